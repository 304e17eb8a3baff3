#pragma once

#include <cstdint>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The daily chest, which opens again `_minutes` + `_hours` × 60 + `_days` × 1440 minutes after it was last taken.
class DailyRewardInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

    // The interval in minutes (OnLoaded has checked that it fits).
    int32_t TotalMinutes() const { return _minutes + _hours * 60 + _days * 1440; }

private:
    int32_t _minutes = 0;
    int32_t _hours = 0;
    int32_t _days = 0;
};

}  // namespace clamber
