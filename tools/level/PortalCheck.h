#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
struct ResourceLocation;
}  // namespace engine

namespace clamber {

class LevelSession;
class Report;

// Every Portal of a level must lead somewhere: segment N of the level is looked up in the catalogue as the game
// finds it, and must have a PortalReceiver whose _portalId is the portal's _targetPortalId. A level's scenes share
// a roadmap label (any label but "Level" and "LevelSegment"); segment 1 is the level's own scene (labelled
// "Level", its address's first number the level's), segment N ≥ 2 the scene labelled "LevelSegment" whose address
// has exactly the numbers of the level and N ("levels/jungle/level_3_2": level 3, segment 2). The level's
// redirection table is not followed.
class PortalCheck {
public:
    explicit PortalCheck(LevelSession& session) : _session(session) {}

    void Check(const std::string& file, const engine::Scene& scene, Report& report);

    // The runs of decimal digits in an address, as numbers ("levels/a_3_12" → 3, 12).
    static std::vector<int64_t> Numbers(const std::string& address);

private:
    struct Segment {
        std::string address;
        std::string loadError;        // empty when it loads
        std::set<int32_t> receivers;  // the _portalId of every PortalReceiver
    };

    // The scene of segment `number` of the level at `level`; empty with `problem` set when there is none.
    const engine::ResourceLocation* FindSegment(const engine::ResourceLocation& level, int32_t number,
                                                std::string& problem) const;
    const Segment& Load(const engine::ResourceLocation& location);

    LevelSession& _session;
    // Segments loaded once per run of the tool, by address.
    std::map<std::string, Segment> _segments;
};

}  // namespace clamber
