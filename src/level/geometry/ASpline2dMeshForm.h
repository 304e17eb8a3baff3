#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/DataAsset.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

// A cross-section that mesh generators sweep along splines, shared between them as a data asset: an outline
// in order (not closed) and one normal per outline point.
class ASpline2dMeshForm : public engine::DataAsset {
public:
    // The outline changed: generators using it rebuild.
    engine::IObservable<engine::Unit>& OnUpdated() { return _onUpdated; }

    virtual const std::vector<glm::vec2>& GetForm() = 0;
    virtual const std::vector<glm::vec2>& GetNormals() = 0;

protected:
    void RaiseUpdate() { _onUpdated.OnNext(); }

private:
    engine::Subject<engine::Unit> _onUpdated;
};

}  // namespace clamber
