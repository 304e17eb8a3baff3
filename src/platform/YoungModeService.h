#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/reactive/ReactiveProperty.h"
#include "meta/BinarySerializer.h"
#include "meta/YoungModeServiceData.h"
#include "platform/IYoungModeService.h"

namespace clamber {

// Keeps the user's age in "YoungMode". Young mode is worked out from the file at every start and, within a run,
// only ever turns on: a later adult age takes effect at the next start.
class YoungModeService final : public IYoungModeService {
public:
    static constexpr std::string_view Filename = "YoungMode";
    // The oldest age treated as a child.
    static constexpr int32_t kChildMaxAge = 12;

    // Reads the stored age; a missing, damaged or unreadable file means no age was asked yet.
    explicit YoungModeService(std::shared_ptr<BinarySerializer> serializer);
    YoungModeService(const YoungModeService&) = delete;
    YoungModeService& operator=(const YoungModeService&) = delete;

    engine::IReadOnlyReactiveProperty<bool>& YoungModeEnabled() override { return _youngModeEnabled; }
    bool IsAgeAsked() const override { return _isAgeAsked; }
    // Saved first: a failed save (GameError) changes nothing.
    void SetAge(int32_t age) override;

    int32_t Age() const { return _data.Age; }

private:
    std::shared_ptr<BinarySerializer> _serializer;
    YoungModeServiceData _data;
    engine::ReactiveProperty<bool> _youngModeEnabled{false};
    bool _isAgeAsked = false;
};

}  // namespace clamber
