#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/CombinedLayerMask.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// A shared settings asset naming a set of layers. Unlike the container it rebuilds its mask whenever its
// settings change (when loaded, or through the setters).
class ScriptableLayerMask : public engine::DataAsset {
public:
    uint32_t Mask() {
        if (!_combinedLayerMask) {
            UpdateMask();
        }
        return _combinedLayerMask->Mask();
    }

    void UpdateMask() {
        CombinedLayerMask combined;
        combined.AddLayers(_layerIds);
        combined.AddLayers(_layerNames);
        _combinedLayerMask = combined;
    }

    void SetLayerIds(std::vector<int32_t> ids) {
        _layerIds = std::move(ids);
        UpdateMask();
    }
    void SetLayerNames(std::vector<std::string> names) {
        _layerNames = std::move(names);
        UpdateMask();
    }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_layerIds", _layerIds);
        binder.Field("_layerNames", _layerNames);
    }
    void OnLoaded() override { UpdateMask(); }

private:
    std::vector<int32_t> _layerIds;
    std::vector<std::string> _layerNames;
    std::optional<CombinedLayerMask> _combinedLayerMask;
};

}  // namespace clamber
