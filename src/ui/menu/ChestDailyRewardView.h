#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

class IDailyRewardService;

// The start screen's chest: open while the daily reward can be taken, closed with the time left until then.
// The time is refreshed every `_intervalForUpdateTimerMinutes` minutes of game time while the view lives.
class ChestDailyRewardView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Init(std::shared_ptr<IDailyRewardService> dailyRewardService);
    void UpdateChestState();
    void OpenChest();
    void CloseChest();
    // Restarts the refresh loop.
    void StartCounter();

private:
    void StopCounter();
    engine::Task<> CountAsync(engine::CancellationToken cancellation);

    engine::GameObject* _chestOpen = nullptr;
    engine::UiImage* _chestClosed = nullptr;
    engine::Text* _timer = nullptr;
    int32_t _intervalForUpdateTimerMinutes = 1;

    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace clamber
