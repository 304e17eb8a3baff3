#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PortalCheck.h"

namespace engine {
class Scene;
}

namespace clamber {

class LevelSession;
class Report;
class TutorialDatabase;

// `clamber-level check FILE…`: starts each level as loading does (see LevelSession::Start) and reports, one line
// each, every rule it breaks:
// - it loads (the loader's message as it is), and nothing fails while it starts;
// - a level is a scene with one MainGameMode; it has one Player, and one LevelFinish unless it has none but a
//   Portal leads on (a segment may end in a portal instead of a finish);
// - every object whose state a checkpoint record keeps (CheckPoint, CollectibleBase) has a LevelObjectId with an
//   id, and no two ids are the same;
// - portals lead to segments that exist and have the receiver asked for (PortalCheck);
// - edge colliders, also those made from splines, have no too short or crossing edges and no concave corner too
//   sharp for the movement (EdgeColliderCheck). Splines with fewer than two points don't load;
// - every tutorial marker (TutorialCollider) names a tag of the game's tutorial database, when the catalogue has
//   one: the game can't show a tutorial it lacks, and logs it.
class LevelChecker {
public:
    LevelChecker(LevelSession& session, Report& report);

    // Returns the exit code: 0 when no file has a problem, 1 otherwise.
    int Run(const std::vector<std::string>& files);
    // Reports the problems of one file and a closing line; returns how many it found.
    int Check(const std::string& file);

private:
    void CheckStructure(const std::string& file, const engine::Scene& scene);
    void CheckIds(const std::string& file, const engine::Scene& scene);
    void CheckTutorials(const std::string& file, const engine::Scene& scene);

    LevelSession& _session;
    Report& _report;
    PortalCheck _portals;
    // Read on the first tutorial marker met; none when the catalogue has no tutorial database.
    std::shared_ptr<TutorialDatabase> _tutorials;
    bool _tutorialsRead = false;
};

}  // namespace clamber
