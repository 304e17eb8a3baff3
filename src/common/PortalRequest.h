#pragma once

#include <cstdint>

namespace clamber {

// Where a portal sends the player: the number of the level segment to load and the receiver to appear at.
struct PortalRequest {
    int32_t TargetSegment = 0;
    int32_t TargetPortal = 0;

    PortalRequest() = default;
    PortalRequest(int32_t targetSegment, int32_t targetPortal)
        : TargetSegment(targetSegment), TargetPortal(targetPortal) {}

    bool operator==(const PortalRequest&) const = default;
};

}  // namespace clamber
