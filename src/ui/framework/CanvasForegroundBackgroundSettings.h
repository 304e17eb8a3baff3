#pragma once

#include <cstdint>

#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// The sorting orders of a canvas while its panel is shown (in front) and hidden (behind).
class CanvasForegroundBackgroundSettings : public engine::DataAsset {
public:
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_foregroundSortingOrder", _foregroundSortingOrder);
        binder.Field("_backgroundSortingOrder", _backgroundSortingOrder);
    }
    int32_t ForegroundSortingOrder() const { return _foregroundSortingOrder; }
    int32_t BackgroundSortingOrder() const { return _backgroundSortingOrder; }

private:
    int32_t _foregroundSortingOrder = 0;
    int32_t _backgroundSortingOrder = 0;
};

}  // namespace clamber
