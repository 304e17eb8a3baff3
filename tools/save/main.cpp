/*
 * Hands the arguments after the program name to RunSaveTool, returning its code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return clamber::RunSaveTool(args, std::cout, std::cerr);
}
