#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// What a level screen opened by itself needs of the game, for its scene's test-mode installers: a wallet that
// keeps its coins in memory, videos that are never ready, the roadmap it pretends to be on, the booster offer
// shown by a popup service of its own, toasts written to the log, and the tutorials a tutorial popup opened by
// itself shows the first of.
class TutorialDatabase;

class PreviewServicesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _coins = 120;
    std::string _roadmap = "Jungle";
    // None: no tutorials.
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
};

}  // namespace clamber
