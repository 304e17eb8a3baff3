/*
 * Holds one sorting order, 0 unless bound data sets it, as an asset that several canvases can
 * share.
 */
#pragma once

#include <cstdint>

#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

class CanvasSortOrderParams : public engine::DataAsset {
public:
    void Bind(engine::FieldBinder& binder) override { binder.Field("_sortingOrder", _sortingOrder); }
    int32_t SortingOrder() const { return _sortingOrder; }

private:
    int32_t _sortingOrder = 0;
};

}  // namespace clamber
