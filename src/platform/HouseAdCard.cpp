/*
 * Runs one countdown per show. Show fills the remaining time and raises the panel, Update drains
 * it each frame, and both ways out, running dry and Close, meet in End, which hides the panel and
 * notifies the subscribers.
 */
#include "platform/HouseAdCard.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace clamber {

void HouseAdCard::Bind(engine::FieldBinder& binder) {
    binder.Field("_panel", _panel);
    binder.Field("_tipText", _tipText);
    binder.Field("_countdownText", _countdownText);
    binder.Field("_closeButton", _closeButton);
    if (binder.BeginField("_duration")) {
        engine::BindValue(binder, _duration);
        // Written as a negation so that NaN is rejected too; `_duration <= 0` would let it
        // through.
        if (binder.loading() && !(_duration > 0)) {
            binder.Fail(fmt::format("should be above 0 seconds, found {}", _duration));
        }
        binder.EndField();
    }
    binder.Field("_tips", _tips);
}

void HouseAdCard::Awake() {
    if (_closeButton != nullptr) {
        _closeClick = _closeButton->OnClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
    if (_panel) {
        _panel->SetActive(false);
    }
}

void HouseAdCard::Show(size_t tip) {
    if (_showing) {
        return;
    }
    _showing = true;
    _paused = false;
    _remaining = _duration;
    // The empty check also guards the modulo against a zero divisor. With 3 tips, tip 7 shows
    // entry 7 % 3 = 1.
    if (_tipText != nullptr && !_tips.empty()) {
        _tipText->SetText(engine::Localization::Current().Translate(_tips[tip % _tips.size()]));
    }
    ShowRemaining();
    if (_panel) {
        _panel->SetActive(true);
    }
}

void HouseAdCard::Update() {
    if (!_showing || _paused) {
        return;
    }
    _remaining -= engine::Time::unscaledDeltaTime();
    if (_remaining <= 0) {
        _remaining = 0;
        End(true);
        return;
    }
    ShowRemaining();
}

void HouseAdCard::Close() {
    if (_showing) {
        End(false);
    }
}

void HouseAdCard::OnDestroy() {
    _closeClick.Dispose();
    // Whoever waits for the show must hear that it is over, even when the card goes with its scene.
    Close();
}

void HouseAdCard::ShowRemaining() {
    if (_countdownText != nullptr) {
        // Rounding up shows "1" for 0.2 seconds left, so "0" never appears while time remains.
        _countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_remaining))));
    }
}

void HouseAdCard::End(bool rewarded) {
    // Cleared before anyone is notified, so a subscriber that calls Close doesn't end the show
    // twice.
    _showing = false;
    if (_panel) {
        _panel->SetActive(false);
    }
    if (rewarded) {
        _onRewarded.OnNext();
    }
    _onClosed.OnNext(rewarded);
}

}  // namespace clamber
