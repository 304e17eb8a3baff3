#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/DataAsset.h"

namespace clamber {

// Which scene serves a level's segment when it is not the segment's own: an entry of a level's setup says that
// segment `Segment` of level `Level` is served by segment `TargetSegment` of level `TargetLevel`. Setups are not
// tied to a roadmap. Every number must be given, and be 1 or more (segment 1 is a level's own scene).
class LevelRedirections : public engine::DataAsset {
public:
    struct RedirectionEntry {
        // 0: not given in the file.
        int32_t _segment = 0;
        int32_t _targetLevel = 0;
        int32_t _targetSegment = 0;

        int32_t Segment() const { return _segment; }
        int32_t TargetLevel() const { return _targetLevel; }
        int32_t TargetSegment() const { return _targetSegment; }
        void Bind(engine::FieldBinder& binder);
    };

    struct LevelSetup {
        int32_t _level = 0;
        std::vector<RedirectionEntry> _redirectionEntries;

        int32_t Level() const { return _level; }
        const std::vector<RedirectionEntry>& RedirectionEntries() const { return _redirectionEntries; }
        void Bind(engine::FieldBinder& binder);
    };

    const std::vector<LevelSetup>& LevelsSetup() const { return _levelsSetup; }

    void Bind(engine::FieldBinder& binder) override;
    // Refuses a number left out.
    void OnLoaded() override;

private:
    std::vector<LevelSetup> _levelsSetup;
};

}  // namespace clamber
