/*
 * Changes a level card's look by switching its marks on and off. SetNormal, SetLocked and
 * SetBonusCompleted each stop the pulse and then set the same three marks, so the last call wins
 * whatever came before. SetNext builds on SetNormal and adds an endless pulse, while the stars are
 * set independently of these states.
 */
#include "ui/menu/LevelCardButton.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace clamber {

void LevelCardButton::Bind(engine::FieldBinder& binder) {
    binder.Field("_button", _button);
    binder.Field("_levelText", _levelText);
    binder.Field("_normal", _normal);
    binder.Field("_locked", _locked);
    binder.Field("_bonusCompleted", _bonusCompleted);
    binder.Field("_oneStar", _oneStar);
    binder.Field("_twoStars", _twoStars);
    binder.Field("_threeStars", _threeStars);
    binder.Field("_next", _next);
    binder.Field("_pulseScale", _pulseScale);
    binder.Field("_pulseTime", _pulseTime);
}

engine::IObservable<engine::Unit>& LevelCardButton::OnClicked() {
    return _button->OnClick();
}

void LevelCardButton::SetLevel(int32_t level) {
    _levelText->SetText(std::to_string(level));
}

void LevelCardButton::SetStars(StarsCount stars) {
    // Each mark is compared with its own value, so two stars show `_twoStars` alone and clear a
    // mark left from before.
    SetActive(_oneStar, stars == StarsCount::One);
    SetActive(_twoStars, stars == StarsCount::Two);
    SetActive(_threeStars, stars == StarsCount::Three);
}

void LevelCardButton::SetNormal() {
    StopPulse();
    SetActive(_normal, true);
    SetActive(_locked, false);
    SetActive(_bonusCompleted, false);
}

void LevelCardButton::SetLocked() {
    StopPulse();
    SetActive(_normal, false);
    SetActive(_locked, true);
    SetActive(_bonusCompleted, false);
}

void LevelCardButton::SetBonusCompleted() {
    StopPulse();
    // A completed bonus level keeps the normal look, with its own mark added.
    SetActive(_normal, true);
    SetActive(_locked, false);
    SetActive(_bonusCompleted, true);
}

void LevelCardButton::SetNext() {
    // Also ends an earlier pulse, so repeated calls never run two tweens on one mark.
    SetNormal();
    if (_next == nullptr) {
        return;
    }
    _next->SetActive(true);
    _pulse = engine::Tweens::Scale(_next->transform(), _pulseScale, _pulseTime);
    // Yoyo runs each second loop backwards: with the defaults, 0.6 seconds up to 1.06 and 0.6
    // back.
    _pulse->SetEase(engine::Ease::InOutSine).SetLoops(engine::Tween::kInfinite, engine::LoopType::Yoyo);
}

void LevelCardButton::StopPulse() {
    if (_pulse != nullptr) {
        // The tween never finishes by itself, and it must end before the scale is reset or it
        // would overwrite it.
        _pulse->Kill();
        _pulse = nullptr;
    }
    if (_next != nullptr) {
        _next->transform().SetLocalScale(glm::vec3(1));
        _next->SetActive(false);
    }
}

void LevelCardButton::SetActive(engine::GameObject* object, bool active) {
    // Marks are optional, so one that is not bound is skipped.
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace clamber
