/*
 * Plays the stars of a result: it sets the matching time icon, hides the stars of all three
 * metals, waits, then pops the chosen ones in, each after the one before has finished.
 * PlayAnimation only picks the list and the icon; PlayStarsAnimation is the coroutine that does
 * the work. Both waits can outlast the component, so it is checked through a weak reference before
 * each star.
 */
#include "ui/level/UIStarsAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/ScalingSpawnAnimation.h"

namespace clamber {

void UIStarsAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_timeIcon", _timeIcon);
    binder.Field("_goldStars", _goldStars);
    binder.Field("_silverStars", _silverStars);
    binder.Field("_bronzeStars", _bronzeStars);
    binder.Field("_goldTimeIcon", _goldTimeIcon);
    binder.Field("_silverTimeIcon", _silverTimeIcon);
    binder.Field("_bronzeimeIcon", _bronzeimeIcon);
    binder.Field("_delayBeforeAnimation", _delayBeforeAnimation);
}

// Not a coroutine itself: it hands on the task of the chosen animation, or a finished one for any
// other count.
engine::Task<> UIStarsAnimation::PlayAnimation(StarsCount starsCount) {
    switch (starsCount) {
        case StarsCount::Three:
            return PlayStarsAnimation(_goldStars, _goldTimeIcon);
        case StarsCount::Two:
            return PlayStarsAnimation(_silverStars, _silverTimeIcon);
        case StarsCount::One:
            return PlayStarsAnimation(_bronzeStars, _bronzeimeIcon);
        default:
            return engine::CompletedTask();
    }
}

// The list is taken by value, so the coroutine holds its own copy and the loop stays valid even if
// the component and its lists are destroyed during a wait.
engine::Task<> UIStarsAnimation::PlayStarsAnimation(std::vector<ScalingSpawnAnimation*> stars,
                                                    std::shared_ptr<engine::Image> timeIcon) {
    _timeIcon->SetSprite(std::move(timeIcon));
    // Done before the pause, so that stars left from an earlier play are not seen during it.
    HideAllStars();
    engine::Ref<UIStarsAnimation> self(this);
    // The token ties the wait to the life of this game object.
    co_await engine::Delay(_delayBeforeAnimation, engine::DelayType::GameTime,
                           engine::GetCancellationTokenOnDestroy(gameObject()));
    for (ScalingSpawnAnimation* star : stars) {
        // A star's pop ends early when the screen goes with its scene: then nothing of it is touched again.
        if (!self) {
            co_return;
        }
        co_await star->PlayAnimation();
    }
}

void UIStarsAnimation::HideAllStars() {
    // Covers every metal, not just the one about to play, as an earlier result may have shown
    // another.
    for (const auto* list : {&_goldStars, &_silverStars, &_bronzeStars}) {
        for (ScalingSpawnAnimation* star : *list) {
            star->gameObject().SetActive(false);
        }
    }
}

}  // namespace clamber
