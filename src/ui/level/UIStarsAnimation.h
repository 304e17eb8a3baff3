#pragma once

#include <memory>
#include <vector>

#include "common/StarsCount.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class UiImage;
}  // namespace engine

namespace clamber {

class ScalingSpawnAnimation;

// The win screen's stars: gold ones for three, silver for two, bronze for one, popping in one after another
// after a pause, with the stopwatch of the same metal.
class UIStarsAnimation : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    // Zero completes at once and changes nothing.
    engine::Task<> PlayAnimation(StarsCount starsCount);

private:
    engine::Task<> PlayStarsAnimation(std::vector<ScalingSpawnAnimation*> stars,
                                      std::shared_ptr<engine::Image> timeIcon);
    void HideAllStars();

    engine::UiImage* _timeIcon = nullptr;
    std::vector<ScalingSpawnAnimation*> _goldStars;
    std::vector<ScalingSpawnAnimation*> _silverStars;
    std::vector<ScalingSpawnAnimation*> _bronzeStars;
    std::shared_ptr<engine::Image> _goldTimeIcon;
    std::shared_ptr<engine::Image> _silverTimeIcon;
    std::shared_ptr<engine::Image> _bronzeimeIcon;
    // Seconds of game time.
    float _delayBeforeAnimation = 0;
};

}  // namespace clamber
