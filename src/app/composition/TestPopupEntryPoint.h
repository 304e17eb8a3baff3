#pragma once

#include <memory>

#include "engine/content/AssetHandle.h"
#include "engine/di/IAsyncStartable.h"

namespace clamber {

class IPopup;
class Tutorial;
class TutorialDatabase;

// Runs a popup's scene opened by itself: initialises the popup, shows it and, once it is closed, hides it. A
// tutorial popup first gets the tutorial of the first tag of the TutorialDatabase the scene's test-mode installers
// register (without one it fails, saying so).
class TestPopupEntryPoint final : public engine::IAsyncStartable {
public:
    TestPopupEntryPoint(IPopup& popup, std::shared_ptr<TutorialDatabase> tutorialDatabase);

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

private:
    engine::Task<> SetFirstTutorialAsync();

    IPopup& _popup;
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
    engine::AssetHandle<Tutorial> _tutorial;
};

}  // namespace clamber
