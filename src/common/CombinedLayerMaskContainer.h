#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/CombinedLayerMask.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// Designer-set layers (numbers and names) as a value inside a component. The mask is built on its first read
// (numbers, then names) and kept from then on, even if the lists change later.
class CombinedLayerMaskContainer {
public:
    CombinedLayerMaskContainer() = default;
    CombinedLayerMaskContainer(std::vector<int32_t> ids, std::vector<std::string> names)
        : _layerIds(std::move(ids)), _layerNames(std::move(names)) {}

    uint32_t Mask() const {
        if (!_combinedLayerMask) {
            CombinedLayerMask combined;
            combined.AddLayers(_layerIds);
            combined.AddLayers(_layerNames);
            _combinedLayerMask = combined;
        }
        return _combinedLayerMask->Mask();
    }

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_layerIds", _layerIds);
        binder.Field("_layerNames", _layerNames);
    }

    std::vector<int32_t> _layerIds;
    std::vector<std::string> _layerNames;

private:
    mutable std::optional<CombinedLayerMask> _combinedLayerMask;
};

}  // namespace clamber
