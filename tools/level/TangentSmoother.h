#pragma once

#include <string>

namespace clamber {

class LevelSession;
class Report;

// `clamber-level smooth FILE`: runs the splines' own tangent smoothing (Spline2dController::SmoothTangents) on
// every spline the file holds and writes the tangents that changed back where they stand; nothing else of the
// file changes. Splines of placed templates belong to the template's file and are left alone.
class TangentSmoother {
public:
    // Returns the exit code: 0 done, 1 the file doesn't load or can't be written (it is then left as it was).
    static int Run(LevelSession& session, const std::string& file, Report& report);
};

}  // namespace clamber
