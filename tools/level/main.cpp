#include <iostream>
#include <string>
#include <vector>

#include "LevelTool.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The tool reports what it finds itself; of the engine's log only errors are worth seeing beside that.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    return clamber::RunLevelTool(args, std::cout, std::cerr);
}
