/*
 * Remembers the last played roadmap and level, loading them once and answering later reads from
 * memory.
 */
#include "meta/WalkthroughService.h"

#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

void WalkthroughService::Construct(std::shared_ptr<BinarySerializer> serializer) {
    if (!serializer) {
        throw engine::GameError("WalkthroughService needs a serializer");
    }
    _serializer = std::move(serializer);
    _data = _serializer->Load<WalkthroughServiceData>(Filename);
}

std::pair<std::string, int32_t> WalkthroughService::GetLastPlayedLevel() {
    // A record without a roadmap gives an empty name, with the level passed on unchanged.
    return {_data.Roadmap.value_or(""), _data.Level};
}

void WalkthroughService::SetLastPlayedLevel(const std::string& roadmap, int32_t level) {
    if (!_serializer) {
        throw engine::GameError("WalkthroughService is not constructed");
    }
    WalkthroughServiceData changed{roadmap, level};
    _serializer->Save(changed, Filename);
    // Kept only after the save succeeds; if it throws, GetLastPlayedLevel still returns the
    // previous pair.
    _data = std::move(changed);
}

}  // namespace clamber
