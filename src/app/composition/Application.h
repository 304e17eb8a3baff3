#pragma once

#include <string>

#include "app/composition/CommandLine.h"

namespace clamber {

// The `clamber` executable: builds the engine with its systems, loads what the command line asks for and
// runs frames until the end. Returns the process exit code; errors are printed, never thrown.
int RunApplication(const CommandLine& line);

// Every component and asset type the game's files may name.
void RegisterGameTypes();

}  // namespace clamber
