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

// Every Portal of a level must lead somewhere: segment N of the level is looked up in the catalogue as the game's
// content loader finds it, and must have a PortalReceiver whose _portalId is the portal's _targetPortalId. A
// level's scenes carry the name of its roadmap (Roadmaps::WithLevels()); segment 1 is the level's own scene
// (labelled "Level", the first run of digits of its address the level's number), segment N ≥ 2 the scene labelled
// "LevelSegment" whose address has exactly two runs of digits, the level's number and N ("Jungle/Level3_Segment2").
// The level redirections are not followed.
class PortalCheck {
public:
    explicit PortalCheck(LevelSession& session) : _session(session) {}

    void Check(const std::string& file, const engine::Scene& scene, Report& report);

private:
    struct Segment {
        std::string address;
        std::string loadError;        // empty when it loads
        std::set<int32_t> receivers;  // the _portalId of every PortalReceiver
    };

    // The scene of segment `number` of the level at `level`; nullptr with `problem` set when there is none.
    const engine::ResourceLocation* FindSegment(const engine::ResourceLocation& level, int32_t number,
                                                std::string& problem) const;
    // The roadmap a level's scene carries, or empty.
    static std::string RoadmapOf(const engine::ResourceLocation& level);
    const Segment& Load(const engine::ResourceLocation& location);

    LevelSession& _session;
    // Segments loaded once per run of the tool, by address.
    std::map<std::string, Segment> _segments;
};

}  // namespace clamber
