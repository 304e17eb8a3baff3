/*
 * Runs a booster's countdown as a task that lowers the image's fill each frame. Each play or stop
 * cancels the earlier run through its token source and makes a new source, so a single countdown
 * drives the image at a time.
 */
#include "ui/level/BoosterUIAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void BoosterUIAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_image", _image);
}

// An indicator woken by its first play (it was inactive in the file) stays shown.
void BoosterUIAnimation::Awake() {
    if (_cancellationTokenSource == nullptr) {
        gameObject().SetActive(false);
    }
}

void BoosterUIAnimation::OnDestroy() {
    // Ends a countdown still running, as it uses this object and its image.
    if (_cancellationTokenSource != nullptr) {
        _cancellationTokenSource->Cancel();
    }
}

void BoosterUIAnimation::PlayAnimation(float duration) {
    // Must come before SetActive: it creates the token source that Awake checks, and without one
    // Awake would hide the object again.
    ResetAnimation();
    gameObject().SetActive(true);
    ChangeFillAmount(duration, _cancellationTokenSource->Token()).Forget();
}

void BoosterUIAnimation::StopAnimation() {
    ResetAnimation();
    gameObject().SetActive(false);
}

void BoosterUIAnimation::ResetAnimation() {
    if (_cancellationTokenSource != nullptr) {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _image->SetFillAmount(1);
}

engine::Task<> BoosterUIAnimation::ChangeFillAmount(float duration, engine::CancellationToken cancellation) {
    float elapsed = 0;
    // Full, as ResetAnimation has just set it. With a duration of 10 s, the fill is 0.75 after 2.5
    // s.
    const float start = _image->fillAmount();
    const float target = 0;
    // The indicator then stays visible until StopAnimation or a new play. A duration of 0 skips
    // the loop instead and hides it at once.
    if (duration < 0) {
        _image->SetFillAmount(1);
        co_return;
    }
    while (elapsed < duration && !cancellation.IsCancellationRequested()) {
        _image->SetFillAmount(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime();
        // A cancellation ends the countdown here, leaving the ring as it is.
        co_await engine::NextFrame(cancellation);
    }
    // A cancelled run must not empty or hide the image, which may already belong to a newer run.
    if (cancellation.IsCancellationRequested()) {
        co_return;
    }
    _image->SetFillAmount(target);
    gameObject().SetActive(false);
}

}  // namespace clamber
