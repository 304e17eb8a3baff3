/*
 * Moves house-ad cards through two slots, each a scene handle paired with its card.
 * LoadRewardedVideo fills the ready slot, ShowRewardedVideo moves it to the shown slot, and
 * OnCardClosed empties that one and unloads its scene. Init has to complete first, since loads are
 * ignored until then. Results that are known at once are put off to the next frame, so that
 * callers don't get a callback from inside their own call.
 */
#include "platform/HouseAdMediation.h"

#include <SDL_platform.h>

#include <exception>
#include <utility>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "scenes/SceneHelper.h"

namespace clamber {

HouseAdMediation::HouseAdMediation(engine::ContentSystem& content, std::shared_ptr<AdMediationSettings> settings)
    : _content(content), _settings(std::move(settings)) {
    if (!_settings) {
        throw engine::GameError("HouseAdMediation needs its settings");
    }
}

HouseAdMediation::~HouseAdMediation() {
    _alive.reset();
    _shownCardEvents.Dispose();
    _lifetime.Cancel();
}

std::string HouseAdMediation::AppKey() const {
    return _settings->AppKeyFor(SDL_GetPlatform());
}

void HouseAdMediation::Init(const std::string& appKey) {
    // An empty key is ignored without any event, so a caller waiting for completion has to check
    // the key itself.
    if (_initializing || _initialized || appKey.empty()) {
        return;
    }
    _initializing = true;
    CompleteInitializationAsync(_lifetime.Token()).Forget();
}

engine::Task<> HouseAdMediation::CompleteInitializationAsync(engine::CancellationToken token) {
    // The wait lets a caller subscribe even after Init has returned.
    co_await engine::NextFrame(token);
    _initializing = false;
    _initialized = true;
    auto childDirected = _metaData.find("is_child_directed");
    engine::Log::Info("House ads ready (child-directed: {})",
                      childDirected != _metaData.end() ? childDirected->second : "not set");
    _onInitializationCompleted.OnNext();
}

void HouseAdMediation::ValidateIntegration() {
    const engine::AssetReference& scene = _settings->HouseAdScene();
    if (scene.empty()) {
        engine::Log::Error("House ads: AdMediationSettings._houseAdScene is not set; no ad can be shown");
    } else if (_content.catalogue().Find(scene.address) == nullptr) {
        engine::Log::Error("House ads: AdMediationSettings._houseAdScene: no catalogue entry for address \"{}\"",
                           scene.address);
    }
}

void HouseAdMediation::LoadRewardedVideo() {
    if (!_initialized || _loading || _readyCard) {
        return;
    }
    _loading = true;
    LoadCardAsync(_settings->HouseAdScene().address).Forget();
}

engine::Task<> HouseAdMediation::LoadCardAsync(std::string address) {
    // Held in the coroutine's own frame, because the load can outlast the mediation and its
    // members.
    std::weak_ptr<bool> alive = _alive;
    std::string problem;
    engine::SceneHandle handle;
    try {
        handle = co_await _content.LoadSceneAsync(address);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (alive.expired()) {
        // Gone while the scene loaded: nobody will show or release it.
        if (handle.valid()) {
            _content.UnloadScene(handle);
        }
        co_return;
    }
    HouseAdCard* card = nullptr;
    if (problem.empty()) {
        try {
            card = SceneHelper::GetRoot<HouseAdCard>(*handle.scene());
        } catch (const std::exception& error) {
            // Both kinds of failure, a scene that doesn't load and one without the card on its
            // root, end up in `problem` and share one exit below. This scene did load, so it is
            // unloaded here: no slot will own it.
            problem = "scene " + address + ": " + error.what();
            _content.UnloadScene(handle);
        }
    }
    // Lowered before the failure is announced, so a subscriber may call LoadRewardedVideo from its
    // handler without being turned away as still loading.
    _loading = false;
    if (!problem.empty()) {
        engine::Log::Error("House ad can't load: {}", problem);
        _onLoadFailed.OnNext(problem);
        co_return;
    }
    _readyScene = handle;
    _readyCard = card;
}

bool HouseAdMediation::IsRewardedVideoAvailable() const {
    return _initialized && _readyCard;
}

void HouseAdMediation::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Later([this] { _onShowFailed.OnNext("No house ad is loaded"); });
        return;
    }
    // Emptying the ready slot is what lets the next load start while this card is on display.
    _shownScene = std::exchange(_readyScene, {});
    _shownCard = std::exchange(_readyCard, {});
    HouseAdCard& card = *_shownCard;
    _shownCardEvents.Add(card.OnRewarded().Subscribe([this](const engine::Unit&) { _onRewarded.OnNext(); }));
    _shownCardEvents.Add(card.OnClosed().Subscribe([this](const bool& rewarded) { OnCardClosed(rewarded); }));
    card.SetPaused(_paused);
    // The counter runs on across cards and is wrapped by the card itself: with 3 tips, shows 1 to
    // 4 offer entries 0, 1, 2 and 0.
    card.Show(_nextTip++);
}

void HouseAdMediation::OnCardClosed(bool rewarded) {
    // Its scene goes on a later frame: this runs inside the card.
    _shownCardEvents.Clear();
    // The shown slot is emptied before _onClosed fires, so subscribers already find shownCard()
    // null and can show the next card from their handler.
    _shownCard.reset();
    engine::SceneHandle used = std::exchange(_shownScene, {});
    if (used.valid()) {
        _content.UnloadSceneAsync(used).Forget();
    }
    _onClosed.OnNext(rewarded);
}

void HouseAdMediation::OnApplicationPause(bool paused) {
    _paused = paused;
    if (_shownCard) {
        _shownCard->SetPaused(paused);
    }
}

void HouseAdMediation::Later(std::function<void()> action) {
    LaterAsync(std::move(action), _lifetime.Token()).Forget();
}

// `action` and `token` are taken by value: the coroutine's frame must own them, as the caller's
// copies are gone by the next frame.
engine::Task<> HouseAdMediation::LaterAsync(std::function<void()> action, engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    action();
}

}  // namespace clamber
