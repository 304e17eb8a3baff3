#include <iostream>
#include <string>
#include <vector>

#include "app/composition/Application.h"
#include "engine/core/GameError.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    clamber::CommandLine line;
    try {
        line = clamber::CommandLine::Parse(arguments);
    } catch (const engine::GameError& error) {
        std::cerr << "clamber: " << error.what() << "\n" << clamber::CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << clamber::CommandLine::Usage();
        return 0;
    }
    return clamber::RunApplication(line);
}
