#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "engine/core/GameError.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/LevelCoinsService.h"
#include "level/services/PlayTimeService.h"
#include "platform/IAdvertisementService.h"
#include "player/CharacterEffects.h"
#include "ui/framework/IPopupMessageService.h"

namespace clamber::testing {

// Holds one balance whatever currency is asked for, and screens can observe it. Decreasing doesn't
// check the funds: taking 10 from 9 gives -1, so the code that charges has to compare first.
class FakePaymentService final : public IPaymentService {
public:
    explicit FakePaymentService(int32_t coins = 0) : _coins(coins) {}
    engine::IReadOnlyReactiveProperty<int32_t>& GetCurrency(ECurrencyType) override { return _coins; }
    void IncreaseCurrency(ECurrencyType, int32_t value) override { _coins.SetValue(_coins.Value() + value); }
    void DecreaseCurrency(ECurrencyType, int32_t value) override { _coins.SetValue(_coins.Value() - value); }
    int32_t coins() const { return _coins.Value(); }
    void SetCoins(int32_t coins) { _coins.SetValue(coins); }

private:
    engine::ReactiveProperty<int32_t> _coins;
};

// Each rewarded video waits until the test ends it with Finish (or Fail).
class FakeAdvertisementService final : public IAdvertisementService {
public:
    engine::Task<> InitializeAsync() override { co_return; }
    // Not a coroutine, so the tag is recorded and the pending source made during the call itself,
    // even before the caller awaits the task. There is room for one video at a time.
    engine::Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override {
        tags.push_back(std::move(tag));
        _pending = std::make_unique<engine::TaskCompletionSource<AdvertisementStatus>>();
        return _pending->Task();
    }
    // Call it only while a video is pending. The source is taken out of _pending before it
    // completes, so code that resumes inside SetResult can start the next video without this call
    // clearing it. The temporary keeps the source alive until SetResult returns.
    void Finish(AdvertisementStatus status) { std::exchange(_pending, nullptr)->SetResult(status); }
    // The awaiting code gets a GameError thrown at it instead of a status. The same precondition
    // as for Finish applies.
    void Fail() {
        std::exchange(_pending, nullptr)->SetException(std::make_exception_ptr(engine::GameError("mediation broke")));
    }
    bool showing() const { return _pending != nullptr; }

    // One entry per requested video, in order. Tests compare the whole list, or clear it between
    // cases.
    std::vector<std::string> tags;

private:
    std::unique_ptr<engine::TaskCompletionSource<AdvertisementStatus>> _pending;
};

// The roadmap is the part that tests vary. The rest is fixed: level 1, segment 1, ten levels, no
// context, and loads that complete without loading.
class FakeGameScenesProvider final : public IGameScenesProvider {
public:
    // Inside the parentheses the name means the parameter, so the argument is moved into the
    // member of the same name.
    explicit FakeGameScenesProvider(std::string roadmap = "Jungle") : roadmap(std::move(roadmap)) {}
    IGameContext* CurrentContext() const override { return nullptr; }
    const std::string& CurrentRoadmap() const override { return roadmap; }
    int32_t CurrentLevel() const override { return 1; }
    int32_t CurrentSegment() const override { return 1; }
    engine::Task<> LoadLevelAsync(std::string, int32_t, PreInitSetup) override { co_return; }
    engine::Task<> LoadLevelSegmentAsync(std::string, int32_t, int32_t, PreInitSetup) override { co_return; }
    engine::Task<> UnloadCurrentLevelAsync() override { co_return; }
    int32_t GetLevelsCount(const std::string&) override { return 10; }

    // CurrentRoadmap returns a reference to this, so an assignment takes effect at the next read.
    std::string roadmap;
};

class FakePopupMessageService final : public IPopupMessageService {
public:
    engine::Task<> ShowMessage(EPopupMessageType type, std::string text) override {
        messages.emplace_back(type, std::move(text));
        co_return;
    }
    // Type and text of each message in the order they came; empty means that no toast was asked
    // for.
    std::vector<std::pair<EPopupMessageType, std::string>> messages;
};

// A level as the HUD sees it: the real coin, time and effect services, nothing else.
class FakeMainGameMode final : public IMainGameMode {
public:
    // Win, lose and checkpoint events share one subject that nothing here fires, so observers can
    // subscribe but never hear from it.
    engine::IObservable<engine::Unit>& OnWin() override { return _never; }
    engine::IObservable<engine::Unit>& OnLose() override { return _never; }
    engine::Task<> InitializeAsync() override { co_return; }
    void Restart() override {}
    void RestartFromCheckPoint() override {}
    void SetCustomSaveName(std::string) override {}

    // The qualifier is needed because inside this class the plain name means the function, which
    // hides the type.
    clamber::ILevelCoinsService& LevelCoinsService() override { return coins; }
    ICharacterEffects& PlayerEffects() override { return effects; }
    IPlayTimeService& PlayTimeService() override { return time; }
    engine::IObservable<engine::Unit>& OnCheckPointReached() override { return _never; }
    engine::IObservable<std::string>& OnTutorial() override { return _tutorial; }
    engine::IObservable<PortalRequest>& OnPortalRequest() override { return _portal; }
    // Before "::" the lookup ignores functions, so the body finds the enum without a qualifier,
    // while the return type needs one.
    clamber::StarsCount StarsCount() const override { return StarsCount::Three; }
    // Seconds, fixed so that three stars ask for a faster run (8) than two (12).
    float ThreeStarTime() const override { return 8; }
    float TwoStarTime() const override { return 12; }
    engine::IReadOnlyReactiveProperty<bool>& HintAvailable() override { return _hint; }
    engine::IReadOnlyReactiveProperty<ECheckPointState>& CheckPointState() override { return _checkPoint; }
    void ConfirmCheckpoint() override {}
    void ShowHint() override {}
    void SetPortalSpawn(int32_t) override {}

    // Public, so that tests drive the same objects the accessors above hand to the HUD.
    clamber::LevelCoinsService coins;
    clamber::PlayTimeService time;
    CharacterEffects effects;

private:
    engine::Subject<> _never;
    engine::Subject<std::string> _tutorial;
    engine::Subject<PortalRequest> _portal;
    engine::ReactiveProperty<bool> _hint{false};
    engine::ReactiveProperty<ECheckPointState> _checkPoint{ECheckPointState::Nome};
};

}  // namespace clamber::testing
