#pragma once

#include <iostream>
#include <string>

#include "app/composition/CommandLine.h"

namespace clamber {

// The `clamber` executable: builds the engine with its systems, loads what the command line asks for and
// runs frames until the end. Returns the process exit code; errors are printed to `errors`, never thrown.
// Options that can't work (a screenshot into a missing folder, a trace of an object the scene lacks) end
// the run before its first frame.
int RunApplication(const CommandLine& line, std::ostream& errors = std::cerr);

// Every component and asset type the game's files may name.
void RegisterGameTypes();

}  // namespace clamber
