#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace clamber {

// The last level played, to continue from it. Levels are stored as the caller gives them: the level-run flow
// stores indexes (level number - 1).
class IWalkthroughService {
public:
    virtual ~IWalkthroughService() = default;

    virtual bool HasSave() = 0;
    // (roadmap, level) as stored; ("", -1) when nothing is.
    virtual std::pair<std::string, int32_t> GetLastPlayedLevel() = 0;
    // Written at once; a failed save throws and changes nothing.
    virtual void SetLastPlayedLevel(const std::string& roadmap, int32_t level) = 0;
};

}  // namespace clamber
