#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/StarsCount.h"
#include "engine/localization/Localization.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "meta/IAchievement.h"
#include "meta/IAchievementsService.h"
#include "meta/IDailyRewardService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWinterLevelNotifyService.h"
#include "platform/ISettingsService.h"
#include "platform/IVibrationService.h"
#include "ui/framework/IPopupMessageService.h"

namespace clamber::testing {

// What the services were asked to do, in order, shared by the fakes of one test.
using CallLog = std::vector<std::string>;

// Both flags start false. Callers get the properties themselves, not copies, so a screen that
// subscribed hears of a change made through a Mark call or directly by the test.
class FakeTutorialCompletionService : public ITutorialCompletionService {
public:
    engine::IReadOnlyReactiveProperty<bool>& IsCompleted() override { return completed; }
    engine::IReadOnlyReactiveProperty<bool>& IsNotified() override { return notified; }
    void MarkCompleted() override { completed.SetValue(true); }
    void MarkNotified() override { notified.SetValue(true); }

    engine::ReactiveProperty<bool> completed{false};
    engine::ReactiveProperty<bool> notified{false};
};

// Keeps no time and pays no coins: a test sets the fields, the screen reads them, and the actions
// only leave a line in the log.
class FakeDailyRewardService : public IDailyRewardService {
public:
    explicit FakeDailyRewardService(CallLog& log) : _log(log) {}

    // Nothing is awaited, so the task has no frames to wait for once it runs.
    engine::Task<> InitializeAsync() override {
        _log.push_back("daily: initialize");
        co_return;
    }
    bool IsRewardAvailable() override { return available; }
    int32_t MinutesRemaining() override { return minutesRemaining; }
    int32_t AmountCoinsReward() const override { return amount; }
    engine::IObservable<engine::Unit>& OnCounterWasReseted() override { return counterWasReseted; }
    void HideDailyRewardScreen() override { _log.push_back("daily: hide popup"); }
    void ShowDailyRewardPopup() override { _log.push_back("daily: show popup"); }
    // The call is logged even when the answer is false, so a test can tell a refused reward from
    // one that wasn't asked for.
    bool Reward() override {
        _log.push_back("daily: reward");
        return rewardDue;
    }
    // Leaves `available` and `minutesRemaining` alone and doesn't fire `counterWasReseted`; a test
    // that wants those to change does it itself.
    void ResetCounter() override { _log.push_back("daily: reset counter"); }

    bool available = false;
    // What Reward() answers: false when the chest isn't due.
    bool rewardDue = true;
    int32_t minutesRemaining = 0;
    int32_t amount = 50;
    engine::Subject<engine::Unit> counterWasReseted;

private:
    CallLog& _log;
};

// Shows nothing and decides nothing: TryShowPopup logs every request, whether or not a notice
// would be due.
class FakeWinterLevelNotifyService : public IWinterLevelNotifyService {
public:
    explicit FakeWinterLevelNotifyService(CallLog& log) : _log(log) {}

    engine::Task<> InitializeAsync() override {
        _log.push_back("winter: initialize");
        co_return;
    }
    void TryShowPopup() override { _log.push_back("winter: try show popup"); }
    // Has the same name as a method of the daily reward fake; the "winter:" prefix keeps the two
    // apart in a shared log.
    void HideDailyRewardScreen() override { _log.push_back("winter: hide popup"); }
    void ShowWinterRoadmap() override { _log.push_back("winter: show winter roadmap"); }
    engine::IObservable<std::string>& OnGoWinterRoadmap() override { return goWinterRoadmap; }

    engine::Subject<std::string> goWinterRoadmap;

private:
    CallLog& _log;
};

// Ratings by roadmap, level 1 first; a roadmap's level count is set apart from its ratings.
class FakeLevelsStatusService : public ILevelsStatusService {
public:
    // An unknown roadmap has 0 levels: operator[] adds the missing entry with a zero. Each
    // question is noted first, repeated ones too.
    int32_t GetLevelsCount(const std::string& roadmap) override {
        countsAsked.push_back(roadmap);
        return counts[roadmap];
    }
    StarsCount GetStars(const std::string& roadmap, int32_t level) override {
        // Levels count from 1 and the list from 0: with four ratings, level 4 reads index 3 and
        // level 5 gives Zero. Testing `level >= 1` before the cast keeps 0 and negative levels
        // from turning into huge indexes.
        const std::vector<StarsCount>& rated = ratings[roadmap];
        return level >= 1 && static_cast<size_t>(level) <= rated.size() ? rated[static_cast<size_t>(level) - 1]
                                                                        : StarsCount::Zero;
    }
    // `level` must be 1 or more. The list grows to reach it and never shrinks, with Zero in the
    // gaps: rating level 3 of an empty roadmap leaves Zero, Zero and the new rating. Neither
    // `totalStars` nor `starsChanged` is touched.
    void SetStars(const std::string& roadmap, int32_t level, StarsCount stars) override {
        std::vector<StarsCount>& rated = ratings[roadmap];
        rated.resize(std::max(rated.size(), static_cast<size_t>(level)), StarsCount::Zero);
        rated[static_cast<size_t>(level) - 1] = stars;
    }
    // Set by hand rather than summed from `ratings`, and given for any single roadmap as well.
    int32_t GetTotalStars() override { return totalStars; }
    int32_t GetRoadmapStars(const std::string&) override { return totalStars; }
    // This answer and the two below are fixed, whatever `ratings` holds.
    int32_t GetLastCompletedLevel(const std::string&) override { return -1; }
    int32_t GetCompletedLevelsCount(const std::string&) override { return 0; }
    int32_t GetTotalCompletedLevels() override { return 0; }
    engine::IObservable<std::string>& OnStarsChanged() override { return starsChanged; }

    std::map<std::string, int32_t> counts;
    std::map<std::string, std::vector<StarsCount>> ratings;
    int32_t totalStars = 0;
    std::vector<std::string> countsAsked;
    engine::Subject<std::string> starsChanged;
};

class FakePopupMessageService : public IPopupMessageService {
public:
    // `text` is taken by value, so the coroutine owns it and can move it into the list.
    engine::Task<> ShowMessage(EPopupMessageType type, std::string text) override {
        messages.emplace_back(type, std::move(text));
        co_return;
    }

    std::vector<std::pair<EPopupMessageType, std::string>> messages;
};

// Progress stays at the number given here, as callers only get a read-only view of it. The sprite
// may be null, which is what Add passes by default.
class FakeAchievement : public IAchievement {
public:
    FakeAchievement(std::string id, int32_t maxProgress, int32_t progress, std::shared_ptr<engine::Image> sprite)
        : _id(std::move(id)), _maxProgress(maxProgress), _sprite(std::move(sprite)), _progress(progress) {}

    const std::string& Id() const override { return _id; }
    int32_t MaxProgress() const override { return _maxProgress; }
    const std::shared_ptr<engine::Image>& Sprite() const override { return _sprite; }
    engine::IReadOnlyReactiveProperty<int32_t>& Progress() override { return _progress; }

private:
    std::string _id;
    int32_t _maxProgress;
    std::shared_ptr<engine::Image> _sprite;
    engine::ReactiveProperty<int32_t> _progress;
};

class FakeAchievementsService : public IAchievementsService {
public:
    // Hands out the live list, so an Add made while someone walks through it can invalidate their
    // iterators.
    const std::vector<IAchievement*>& Achievements() override { return _view; }
    // The notices are ignored: progress is what Add was given, not something earned by playing.
    void NotifyLevelWon(const std::string&) override {}
    void NotifyCoinsCollected(int32_t) override {}
    void NotifySkinsOwned(int32_t) override {}

    void Add(std::string id, int32_t maxProgress, int32_t progress, std::shared_ptr<engine::Image> sprite = {}) {
        // `_owned` keeps the objects alive and `_view` holds the plain pointers the interface asks
        // for. Each object has its own allocation, so the pointers stay valid when `_owned` grows.
        _owned.push_back(std::make_unique<FakeAchievement>(std::move(id), maxProgress, progress, std::move(sprite)));
        _view.push_back(_owned.back().get());
    }

private:
    std::vector<std::unique_ptr<FakeAchievement>> _owned;
    std::vector<IAchievement*> _view;
};

// Switches the engine's language as the real service does.
class FakeSettingsService : public ISettingsService {
public:
    engine::ReactiveProperty<bool>& SoundEnabled() override { return sound; }
    engine::ReactiveProperty<bool>& VibrationEnabled() override { return vibration; }
    // English turns into Russian, and any other language into English. The language is global, so
    // the change outlives this object and the test's fixture has to put it back.
    void ChangeLanguage() override {
        ++languageChanges;
        engine::Localization& localization = engine::Localization::Current();
        localization.SetCurrentLanguage(localization.CurrentLanguage() == "English" ? "Russian" : "English");
    }

    engine::ReactiveProperty<bool> sound{true};
    engine::ReactiveProperty<bool> vibration{false};
    int languageChanges = 0;
};

// Counts the short vibrations only; switching vibration on or off leaves no trace.
class FakeVibrationService : public IVibrationService {
public:
    void OffVibration() override {}
    void OnVibration() override {}
    void VibrateShort() override { ++shortVibrations; }

    int shortVibrations = 0;
};

}  // namespace clamber::testing
