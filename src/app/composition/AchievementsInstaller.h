#pragma once

#include <memory>
#include <vector>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

class AchievementDefinition;

// The achievements of `_achievements`, and what tells them of the skins owned (SkinsOwnedNotifier); wins and
// coins are reported by the win state.
class AchievementsInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    std::vector<std::shared_ptr<AchievementDefinition>> _achievements;
};

}  // namespace clamber
