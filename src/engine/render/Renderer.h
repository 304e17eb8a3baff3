#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct RenderContext;

// Base of everything drawn in the world. Renderers are drawn by sorting layer, then by sorting order, then in
// the order they were enabled.
class Renderer : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void OnEnable() final;
    void OnDisable() final;

    const std::string& sortingLayerName() const { return _sortingLayer; }
    // An unknown name is drawn in "Default" and warned about once.
    void SetSortingLayerName(std::string name);
    int32_t sortingLayerIndex() const { return _sortingLayerIndex; }
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }

    virtual void Render(RenderContext& context) = 0;

    // Enabled renderers, in the order they were enabled.
    static const std::vector<Renderer*>& allRenderers();
    // Enable order: a stable tie-breaker for sorting.
    uint64_t enableSequence() const { return _enableSequence; }

protected:
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void ResolveSortingLayer();

    std::string _sortingLayer = "Default";
    int32_t _sortingOrder = 0;
    int32_t _sortingLayerIndex = 1;
    uint64_t _enableSequence = 0;
};

}  // namespace engine
