#pragma once

#include <cstdint>

#include "common/PortalRequest.h"
#include "engine/reactive/IObservable.h"

namespace clamber {

// Carries a touched portal's destination to the level controller.
class IPortalService {
public:
    virtual ~IPortalService() = default;

    virtual engine::IObservable<PortalRequest>& OnPortalEnter() = 0;
    virtual void EnterPortal(int32_t targetSegment, int32_t targetPortal) = 0;
};

}  // namespace clamber
