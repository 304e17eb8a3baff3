/*
 * Keeps the shared list of enabled renderers and the keys they are sorted by. Enabling resolves
 * the layer name, takes the next sequence number and joins the list before the subclass hook runs;
 * disabling leaves the list first. The list holds plain pointers, so a renderer must be disabled
 * before it is destroyed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t nextSequence = 1;

}  // namespace

void Renderer::Bind(FieldBinder& binder) {
    // Only the name is bound; _sortingLayerIndex follows when OnEnable or SetSortingLayerName
    // resolves it.
    binder.Field("_sortingLayer", _sortingLayer);
    binder.Field("_sortingOrder", _sortingOrder);
}

void Renderer::OnEnable() {
    ResolveSortingLayer();
    _enableSequence = nextSequence++;
    Enabled().push_back(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    std::erase(Enabled(), this);
    OnRendererDisable();
}

void Renderer::SetSortingLayerName(std::string name) {
    _sortingLayer = std::move(name);
    ResolveSortingLayer();
}

void Renderer::ResolveSortingLayer() {
    int32_t index = SortingLayers::IndexOf(_sortingLayer);
    if (index < 0) {
        Log::Warning("{}: unknown sorting layer \"{}\", drawn in Default", gameObject().name(), _sortingLayer);
        _sortingLayer = "Default";
        index = SortingLayers::defaultIndex();
    }
    _sortingLayerIndex = index;
}

const std::vector<Renderer*>& Renderer::allRenderers() {
    return Enabled();
}

}  // namespace engine
