/*
 * Packs the segment and portal numbers into one PortalRequest and publishes it to the subscribers
 * of OnPortalEnter. The numbers are passed on unchecked and nothing is remembered between calls.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "level/services/IPortalService.h"

namespace clamber {

class PortalService final : public IPortalService {
public:
    engine::IObservable<PortalRequest>& OnPortalEnter() override { return _onPortalEnter; }
    void EnterPortal(int32_t targetSegment, int32_t targetPortal) override {
        _onPortalEnter.OnNext(PortalRequest(targetSegment, targetPortal));
    }

private:
    engine::Subject<PortalRequest> _onPortalEnter;
};

}  // namespace clamber
