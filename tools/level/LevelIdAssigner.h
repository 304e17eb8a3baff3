#pragma once

#include <string>

namespace clamber {

class LevelSession;
class Report;

// `clamber-level ids FILE`: gives the level's objects their persistent ids as the authoring manager does
// (LevelObjectIdManager::AssignMissingIds: the level's own manager if it has one, else one starting afresh), and
// writes each new id into the entry of its LevelObjectId. An object whose state a checkpoint record keeps (a
// CheckPoint, any CollectibleBase) but that has no LevelObjectId gets one first: in its own entry's components, or
// for the root of a template's copy in the placement's components, so that each copy has its own id.
class LevelIdAssigner {
public:
    // Returns the exit code: 0 done, 1 when the file doesn't load or an id can't be written into it (an object
    // inside a template's copy, whose entry is the template's); the ids that can be written are written.
    static int Run(LevelSession& session, const std::string& file, Report& report);
};

}  // namespace clamber
