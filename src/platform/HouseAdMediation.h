#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/SceneHandle.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/AdMediationSettings.h"
#include "platform/HouseAdCard.h"
#include "platform/IAdMediation.h"

namespace engine {
class ContentSystem;
}

namespace clamber {

// The ad mediation we ship on every platform: it mediates our own house ads. Its rewarded "video" is the card of
// the settings' house-ad scene (HouseAdCard): loading a video loads that scene, showing it shows the card. A shown
// card is used up, its scene unloaded when it closes, so every show needs a load of its own (which may start while
// the previous card is on display). Each show offers the next tip of the card.
class HouseAdMediation final : public IAdMediation {
public:
    struct Segment {
        std::string name;
        int32_t age = 0;
    };

    HouseAdMediation(engine::ContentSystem& content, std::shared_ptr<AdMediationSettings> settings);
    ~HouseAdMediation() override;
    HouseAdMediation(const HouseAdMediation&) = delete;
    HouseAdMediation& operator=(const HouseAdMediation&) = delete;

    std::string AppKey() const override;
    void SetMetaData(const std::string& key, const std::string& value) override { _metaData[key] = value; }
    void SetSegment(const std::string& name, int32_t age) override { _segment = Segment{name, age}; }

    // Completes on the next frame.
    void Init(const std::string& appKey) override;
    engine::IObservable<engine::Unit>& OnInitializationCompleted() override { return _onInitializationCompleted; }
    void ValidateIntegration() override;

    // Loads the card's scene (on a later frame), unless a card is ready or loading.
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override;
    // Without a loaded card, reports a failed show on the next frame.
    void ShowRewardedVideo() override;
    engine::IObservable<engine::Unit>& OnRewardedVideoRewarded() override { return _onRewarded; }
    engine::IObservable<std::string>& OnRewardedVideoShowFailed() override { return _onShowFailed; }
    engine::IObservable<std::string>& OnRewardedVideoLoadFailed() override { return _onLoadFailed; }
    engine::IObservable<bool>& OnRewardedVideoClosed() override { return _onClosed; }

    // The countdown of a card on display stands still while the application is paused.
    void OnApplicationPause(bool paused) override;

    bool initialized() const { return _initialized; }
    const std::map<std::string, std::string>& metaData() const { return _metaData; }
    const std::optional<Segment>& segment() const { return _segment; }
    // The card waiting to be shown, and the one on display; null when there is none.
    HouseAdCard* readyCard() const { return _readyCard.get(); }
    HouseAdCard* shownCard() const { return _shownCard.get(); }
    bool loading() const { return _loading; }

private:
    engine::Task<> CompleteInitializationAsync(engine::CancellationToken token);
    engine::Task<> LoadCardAsync(std::string address);
    // Runs `action` on the next frame, unless this mediation is gone by then.
    void Later(std::function<void()> action);
    engine::Task<> LaterAsync(std::function<void()> action, engine::CancellationToken token);
    void OnCardClosed(bool rewarded);

    engine::ContentSystem& _content;
    std::shared_ptr<AdMediationSettings> _settings;
    std::map<std::string, std::string> _metaData;
    std::optional<Segment> _segment;
    bool _initializing = false;
    bool _initialized = false;
    bool _loading = false;
    bool _paused = false;
    size_t _nextTip = 0;
    engine::SceneHandle _readyScene;
    engine::Ref<HouseAdCard> _readyCard;
    engine::SceneHandle _shownScene;
    engine::Ref<HouseAdCard> _shownCard;
    engine::CompositeDisposable _shownCardEvents;
    engine::Subject<engine::Unit> _onInitializationCompleted;
    engine::Subject<engine::Unit> _onRewarded;
    engine::Subject<std::string> _onShowFailed;
    engine::Subject<std::string> _onLoadFailed;
    engine::Subject<bool> _onClosed;
    // Cancelled when the mediation goes: ends the waits of its callbacks.
    engine::CancellationTokenSource _lifetime;
    // Expires with the mediation: a scene load, which takes no token, checks it when it resumes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace clamber
