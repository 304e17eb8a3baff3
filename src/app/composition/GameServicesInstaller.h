#pragma once

#include <memory>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

class LevelRedirections;

// The levels and the player's progress through them: the content loader over the roadmaps "Jungle", "Snow" and
// "MoneyLevel" with the redirections, the ratings, the level metadata and checkpoint records, the first
// tutorial's completion, the last level played and the count of wins towards a money level (one after 7).
class GameServicesInstaller : public AScriptableInstaller {
public:
    static constexpr int32_t kLevelsToMoneyLevel = 7;

    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    std::shared_ptr<LevelRedirections> _redirections;
};

}  // namespace clamber
