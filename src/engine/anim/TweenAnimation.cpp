/*
 * Builds a tween from the bound list of steps and holds the handle to it. Play kills the previous
 * tween, has MakeStep turn each step into a tween, and puts them on a Sequence unless there is
 * just one. Loops, delay and clock are then set on the outer tween. Since each Play builds afresh,
 * edits to the steps take effect at the next one.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/IHasAlpha.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void TweenStep::Bind(FieldBinder& binder) {
    binder.Field("_type", type);
    binder.Field("_target", target);
    binder.Field("_endValue", endValue);
    binder.Field("_color", color);
    binder.Field("_duration", duration);
    binder.Field("_ease", ease);
    binder.Field("_join", join);
    binder.Field("_relative", relative);
    binder.Field("_rotateMode", rotateMode);
    binder.Field("_vibrato", vibrato);
    binder.Field("_randomness", randomness);
    binder.Field("_fadeOut", fadeOut);
}

void TweenAnimation::Bind(FieldBinder& binder) {
    binder.Field("_steps", _steps);
    binder.Field("_loops", _loops);
    binder.Field("_loopType", _loopType);
    binder.Field("_delay", _delay);
    binder.Field("_unscaledTime", _unscaledTime);
    binder.Field("_autoPlay", _autoPlay);
}

void TweenAnimation::Start() {
    if (_autoPlay) {
        Play();
    }
}

void TweenAnimation::OnDisable() {
    Kill();
}

// Does nothing when no tween is held. If the tween has already ended, its own Kill returns early
// and only the handle is dropped.
void TweenAnimation::Kill(bool complete) {
    if (_tween != nullptr) {
        _tween->Kill(complete);
        _tween.reset();
    }
}

// Returns null for an Interval, and throws GameError when the target lacks the component that a
// Fade or Tint needs.
TweenPtr TweenAnimation::MakeStep(const TweenStep& step) {
    Transform& target = step.target != nullptr ? *step.target : transform();
    RotateMode mode = step.rotateMode;
    TweenPtr tween;
    switch (step.type) {
        case TweenStepType::Move: {
            auto move = Tweens::Move(target, step.endValue, step.duration);
            // SetRelative belongs to Tweener, not Tween, so it is called before the pointer is
            // stored as a TweenPtr. Only the two move steps read the relative flag.
            move->SetRelative(step.relative);
            tween = move;
            break;
        }
        case TweenStepType::LocalMove: {
            auto move = Tweens::LocalMove(target, step.endValue, step.duration);
            move->SetRelative(step.relative);
            tween = move;
            break;
        }
        case TweenStepType::Scale:
            tween = Tweens::Scale(target, step.endValue, step.duration);
            break;
        case TweenStepType::Rotate:
            tween = Tweens::Rotate(target, step.endValue, step.duration, mode);
            break;
        case TweenStepType::LocalRotate:
            tween = Tweens::LocalRotate(target, step.endValue, step.duration, mode);
            break;
        case TweenStepType::Fade: {
            auto* faded = target.gameObject().GetComponent<IHasAlpha>();
            if (faded == nullptr) {
                throw GameError("TweenAnimation: " + target.gameObject().name() + " has nothing to fade");
            }
            // IHasAlpha is found as an interface, so a cast across to its Component is needed.
            // Only x of the end value counts.
            tween = Tweens::Fade(*dynamic_cast<Component*>(faded), step.endValue.x, step.duration);
            break;
        }
        case TweenStepType::ShakePosition:
            tween = Tweens::ShakePosition(target, step.duration, step.endValue, step.vibrato, step.randomness,
                                          step.fadeOut);
            break;
        case TweenStepType::Tint: {
            auto* sprite = target.gameObject().GetComponent<SpriteRenderer>();
            if (sprite == nullptr) {
                throw GameError("TweenAnimation: " + target.gameObject().name() + " has no SpriteRenderer to tint");
            }
            tween = Tweens::To([sprite] { return sprite->color(); },
                               [sprite](const Color& value) { sprite->SetColor(value); }, step.color, step.duration);
            // The lambdas hold a bare sprite pointer. Linking to the component ends the tween
            // before they are called on a destroyed sprite.
            tween->SetLink(sprite->gameObject(), sprite);
            break;
        }
        case TweenStepType::Interval:
            return nullptr;
    }
    // A shake keeps the ease it was made with, and the step's own is ignored.
    if (step.type != TweenStepType::ShakePosition) {
        tween->SetEase(step.ease);
    }
    return tween;
}

void TweenAnimation::Play() {
    // Comes before the empty check, so playing with no steps still stops the old tween. If
    // MakeStep throws, no tween is held.
    Kill();
    if (_steps.empty()) {
        return;
    }
    // A lone Interval has no tween of its own, so it takes the sequence path.
    if (_steps.size() == 1 && _steps[0].type != TweenStepType::Interval) {
        _tween = MakeStep(_steps[0]);
    } else {
        auto sequence = Tweens::Sequence();
        // Steps of 1 s, 2 s (joined) and 1 s start at 0, 0 and 2 s, 3 s in all. An interval
        // doesn't move the point that Join uses: a step joined after one starts with the last
        // tween before the interval.
        for (const TweenStep& step : _steps) {
            if (step.type == TweenStepType::Interval) {
                sequence->AppendInterval(step.duration);
            } else if (step.join) {
                sequence->Join(MakeStep(step));
            } else {
                sequence->Append(MakeStep(step));
            }
        }
        _tween = sequence;
    }
    // These act on the whole, not on each step: a 3 s sequence with 2 loops plays for 6 s, after a
    // single delay.
    _tween->SetLoops(_loops, _loopType).SetDelay(_delay).SetUpdate(_unscaledTime).SetLink(gameObject());
}

}  // namespace engine
