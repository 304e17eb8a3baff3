#pragma once

#include <ostream>
#include <span>
#include <string>

namespace clamber {

// clamber-level [--catalogue FILE] COMMAND …, the designers' level tool:
//   smooth FILE        smooths the tangents of every spline of the level and writes them back
//   ids FILE           gives every level object that needs one its persistent id and writes it back
//   check FILE…        reports every broken rule of the levels, one line each
//   map FILE OUT.png   draws the whole level from above
// Levels are read with the game's loader and catalogue (or the one given). Files are rewritten in place, only
// where something changed, through a temporary file renamed over them. Reports go to `out`, usage errors to `err`.
// Returns the exit code: 0 done (and, for check, nothing found), 1 a problem reported, 2 wrong usage.
int RunLevelTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace clamber
