#pragma once

#include <iostream>
#include <string>

#include "app/composition/CommandLine.h"
#include "engine/assembly/EngineAssembly.h"

namespace clamber {

// The `clamber` executable: builds the engine with its systems, loads what the command line asks for and
// runs frames until the end. Returns the process exit code; errors are printed to `errors`, never thrown.
// Options that can't work (a screenshot into a missing folder, a trace of an object the scene lacks) end
// the run before its first frame. `--trace` lines go to `trace`.
int RunApplication(const CommandLine& line, std::ostream& errors = std::cerr, std::ostream& trace = std::cout);

// Every component and asset type the game's files may name, the engine's included.
void RegisterGameTypes();

// The game's engine as the executable builds it: every type registered, then the engine's systems in order.
// Game-level tests that want a whole engine build theirs with it too.
engine::AssembledEngine AssembleGame(engine::Engine& engine, const engine::EngineOptions& options);

}  // namespace clamber
