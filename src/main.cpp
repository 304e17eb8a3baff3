#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/composition/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    clamber::CommandLine line;
    try {
        line = clamber::CommandLine::Parse(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << "clamber: " << error.what() << "\n" << clamber::CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << clamber::CommandLine::Usage();
        return 0;
    }
    return clamber::RunApplication(line);
}
