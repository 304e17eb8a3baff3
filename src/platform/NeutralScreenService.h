#pragma once

#include <cstdint>

#include "engine/data/AssetReference.h"
#include "engine/reactive/Subject.h"
#include "platform/INeutralScreenService.h"

namespace clamber {

// Holds the age screen's scene and a stream of ages. Nothing emits on the stream and nothing calls the service:
// the boot meets the screen itself, through the screen service and INeutralScreen::OnAgeChosen.
class NeutralScreenService final : public INeutralScreenService {
public:
    explicit NeutralScreenService(engine::AssetReference neutralAgeScreenScene)
        : _neutralAgeScreenScene(std::move(neutralAgeScreenScene)) {}

    const engine::AssetReference& NeutralAgeScreenScene() const { return _neutralAgeScreenScene; }
    engine::IObservable<int32_t>& OnAgeChosen() { return _onAgeChosen; }

private:
    engine::AssetReference _neutralAgeScreenScene;
    engine::Subject<int32_t> _onAgeChosen;
};

}  // namespace clamber
