/*
 * Lets a test play both the user and the observer of the game's screens. Data moves in two
 * directions: the flow subscribes through the On... methods, which hand out public subjects that
 * the test fires, and it calls setters whose arguments are kept in public fields that the test
 * reads. ScreenDouble and PopupDouble supply the common show, hide and logging, and the concrete
 * classes add their interface's events and setters. RegisterScreenDoubles has to be called before
 * scenes containing these components are loaded.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/AdvertisementStatus.h"
#include "common/LevelRequest.h"
#include "common/StarsCount.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Task.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "ui/framework/IAchievementsScreen.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/ICheckPointScreen.h"
#include "ui/framework/IDailyRewardPopup.h"
#include "ui/framework/IFirstTutorialScreen.h"
#include "ui/framework/IIngameShopScreen.h"
#include "ui/framework/ILoadingScreen.h"
#include "ui/framework/ILoseScreen.h"
#include "ui/framework/INeutralScreen.h"
#include "ui/framework/INewSkinPopup.h"
#include "ui/framework/IOurGamesScreen.h"
#include "ui/framework/IPauseScreen.h"
#include "ui/framework/IRoadmapScreen.h"
#include "ui/framework/IRoadmapSelectionScreen.h"
#include "ui/framework/ISettingsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/IStartScreen.h"
#include "ui/framework/ITutorialPopup.h"
#include "ui/framework/IWinScreen.h"
#include "ui/framework/IWinterLevelsNotifyPopup.h"

// Stand-ins for the screens and popups in the flow tests: scene components that implement the interfaces the
// flow asks for, log what is shown ("[Screen] Show IPauseScreen"), remember what they were told, and expose
// their buttons as subjects a test fires. Their scenes are in tests/fixtures/flow/.
namespace clamber {
// A forward declaration is enough for the shared_ptr parameter and member below; the source file
// that calls the service includes its full header.
class IAdvertisementService;
}

namespace clamber::testing {

// Every double's show and hide. A show lasts `_showFrames` frames (0: it completes at once).
class ScreenDouble : public engine::Component, public virtual IUiScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    engine::Task<> InitializeAsync() override { co_return; }
    // The argument is ignored: the show time depends on _showFrames alone, even when an instant
    // show is asked for.
    engine::Task<> Show(bool instantly) override;
    engine::Task<> Hide(bool instantly) override;
    // Becomes true only when a show has run to its end, and false again on hide.
    bool shown = false;

protected:
    // Gives the interface's name for the log lines, which is what tests match against. Being pure,
    // it keeps this base from being created by itself.
    virtual const char* Name() const = 0;

private:
    int32_t _showFrames = 0;
};

// ScreenDouble inherits IUiScreen virtually, so a screen interface that does the same shares that
// one base, and the Show and Hide written once above serve both. The other screens here rely on
// the same arrangement.
class StartScreenDouble final : public ScreenDouble, public IStartScreen {
public:
    // The subject is handed out as an observable, so the flow can only subscribe, while a test
    // fires the button through the public field.
    engine::IObservable<engine::Unit>& OnStartGame() override { return startGame; }
    engine::IObservable<engine::Unit>& OnGoToSettings() override { return goToSettings; }
    engine::IObservable<engine::Unit>& OnGoToShop() override { return goToShop; }
    engine::IObservable<engine::Unit>& OnGoToAchievements() override { return goToAchievements; }
    engine::IObservable<engine::Unit>& OnGoToOurGames() override { return goToOurGames; }
    engine::IObservable<engine::Unit>& OnGoToLevels() override { return goToLevels; }
    engine::IObservable<engine::Unit>& OnGoToFirstTutorial() override { return goToFirstTutorial; }
    engine::IObservable<std::string>& OnGoToSpecificRoadmap() override { return goToSpecificRoadmap; }
    engine::Subject<> startGame, goToSettings, goToShop, goToAchievements, goToOurGames, goToLevels, goToFirstTutorial;
    // Unlike the plain buttons, this one carries a value: the roadmap to open.
    engine::Subject<std::string> goToSpecificRoadmap;

protected:
    const char* Name() const override { return "IStartScreen"; }
};

class RoadmapSelectionScreenDouble final : public ScreenDouble, public IRoadmapSelectionScreen {
public:
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    engine::IObservable<std::string>& OnRoadmapRequest() override { return roadmapRequest; }
    engine::Subject<> back;
    // The test chooses the roadmap by the string it fires.
    engine::Subject<std::string> roadmapRequest;

protected:
    const char* Name() const override { return "IRoadmapSelectionScreen"; }
};

class RoadmapScreenDouble final : public ScreenDouble, public IRoadmapScreen {
public:
    engine::IObservable<LevelRequest>& OnLevelRequested() override { return levelRequested; }
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    // Returns the interface, not the double, so that calls can be chained as on a real screen.
    IRoadmapScreen& SetRoadmap(const std::string& value) override {
        roadmap = value;
        return *this;
    }
    // The fired LevelRequest reaches the flow as if the player had picked that level.
    engine::Subject<LevelRequest> levelRequested;
    engine::Subject<> back;
    // Empty until SetRoadmap is called, so a test can't tell an empty name from no call at all.
    std::string roadmap;

protected:
    const char* Name() const override { return "IRoadmapScreen"; }
};

// Offers two ways out, closing or starting, each with its own subject, so a test can take either
// path.
class FirstTutorialScreenDouble final : public ScreenDouble, public IFirstTutorialScreen {
public:
    engine::IObservable<engine::Unit>& OnClose() override { return close; }
    engine::IObservable<engine::Unit>& OnStart() override { return start; }
    engine::Subject<> close, start;

protected:
    const char* Name() const override { return "IFirstTutorialScreen"; }
};

// The menu screens whose only way on is back.
template <class TScreen>
class BackScreenDouble : public ScreenDouble, public TScreen {
public:
    // Overrides the function declared by TScreen, so only an interface with an OnBack of this type
    // fits the template. Name stays pure here, which is why each class below supplies one.
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    engine::Subject<> back;
};
class SettingsScreenDouble final : public BackScreenDouble<ISettingsScreen> {
protected:
    const char* Name() const override { return "ISettingsScreen"; }
};
class AchievementsScreenDouble final : public BackScreenDouble<IAchievementsScreen> {
protected:
    const char* Name() const override { return "IAchievementsScreen"; }
};
class OurGamesScreenDouble final : public BackScreenDouble<IOurGamesScreen> {
protected:
    const char* Name() const override { return "IOurGamesScreen"; }
};
class ShopScreenDouble final : public BackScreenDouble<IShopScreen> {
protected:
    const char* Name() const override { return "IShopScreen"; }
};

// Keeps everything the flow reports about a finished level. The values are optionals, so a test
// can tell a value that was never set from one that was set to zero.
class WinScreenDouble final : public ScreenDouble, public IWinScreen {
public:
    engine::IObservable<engine::Unit>& OnContinue() override { return continueButton; }
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    IWinScreen& SetStars(StarsCount value) override { return Set(stars, value); }
    // Keeps just the amount of money, read at the time of the call, so later changes to the reward
    // aren't seen. The pointer must not be null, as it is used straight away; the same holds for
    // the bonus.
    IWinScreen& SetReward(std::shared_ptr<IReward> value) override { return Set(reward, value->Money()); }
    IWinScreen& SetBonusReward(std::shared_ptr<IReward> value) override { return Set(bonusReward, value->Money()); }
    IWinScreen& SetTime(float value) override { return Set(time, value); }
    // Kept as a pair in the order of the arguments: SetProgress(3, 10) is stored as {3, 10}.
    IWinScreen& SetProgress(int32_t value, int32_t maxValue) override {
        return Set(progress, std::pair{value, maxValue});
    }
    IWinScreen& SetTwoStarTime(float value) override { return Set(twoStarTime, value); }
    IWinScreen& SetThreeStarTime(float value) override { return Set(threeStarTime, value); }
    IWinScreen& SetMoney(int32_t value) override { return Set(money, value); }
    IWinScreen& SetLevel(int32_t value) override { return Set(level, value); }
    // Hiding sets a flag of its own and leaves any stored value in place, so a test can check both
    // separately. Nothing in this class clears these flags again.
    void HideTime() override { timeHidden = true; }
    void HideThreeStarTime() override { threeStarTimeHidden = true; }
    void HideTwoStarTime() override { twoStarTimeHidden = true; }
    void SetBonusLevel() override { bonusLevel = true; }
    void HideBonusReward() override { bonusRewardHidden = true; }

    engine::Subject<> continueButton, back;
    std::optional<StarsCount> stars;
    std::optional<int32_t> reward, bonusReward, money, level;
    std::optional<float> time, twoStarTime, threeStarTime;
    std::optional<std::pair<int32_t, int32_t>> progress;
    bool timeHidden = false, threeStarTimeHidden = false, twoStarTimeHidden = false, bonusLevel = false,
         bonusRewardHidden = false;

protected:
    const char* Name() const override { return "IWinScreen"; }

private:
    // The field and the value have separate template types, so a value of a convertible type is
    // accepted where a single type would make deduction fail. It returns the screen to let each
    // setter stay one line.
    template <class T, class V>
    IWinScreen& Set(std::optional<T>& field, V value) {
        field = value;
        return *this;
    }
};

class LoseScreenDouble final : public ScreenDouble, public ILoseScreen {
public:
    engine::IObservable<engine::Unit>& OnRestart() override { return restart; }
    engine::IObservable<engine::Unit>& OnCheckPoint() override { return checkPoint; }
    ILoseScreen& SetCheckPointState(bool state) override {
        checkPointState = state;
        return *this;
    }
    engine::Subject<> restart, checkPoint;
    // Has three states: unset if the flow never said, otherwise whether it offered the checkpoint.
    std::optional<bool> checkPointState;

protected:
    const char* Name() const override { return "ILoseScreen"; }
};

// The buttons do nothing by themselves: firing one neither hides the screen nor changes shown,
// which is left to the flow's reaction.
class PauseScreenDouble final : public ScreenDouble, public IPauseScreen {
public:
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    engine::IObservable<engine::Unit>& OnContinue() override { return continueButton; }
    engine::IObservable<engine::Unit>& OnRestart() override { return restart; }
    engine::IObservable<engine::Unit>& OnCheckPoint() override { return checkPoint; }
    IPauseScreen& SetCheckPointEnabled(bool state) override {
        checkPointEnabled = state;
        return *this;
    }
    engine::Subject<> back, continueButton, restart, checkPoint;
    // Stays unset until the flow decides, so a test can catch a flow that forgets to.
    std::optional<bool> checkPointEnabled;

protected:
    const char* Name() const override { return "IPauseScreen"; }
};

// Saves after a rewarded ad watched to its end, as the real screen does.
class CheckPointScreenDouble final : public ScreenDouble, public ICheckPointScreen {
public:
    // Has to be called before WatchAdToSave, which awaits an ad from this service.
    void Construct(std::shared_ptr<clamber::IAdvertisementService> advertisementService);
    engine::IObservable<engine::Unit>& OnContinue() override { return continueButton; }
    engine::IObservable<engine::Unit>& OnSave() override { return save; }
    // Shows the ad; reports the save only when it was watched to its end.
    engine::Task<AdvertisementStatus> WatchAdToSave();
    // Fired by WatchAdToSave after a completed ad. Being public, save can also be fired directly
    // by a test that wants to skip the ad.
    engine::Subject<> continueButton, save;

protected:
    const char* Name() const override { return "ICheckPointScreen"; }

private:
    std::shared_ptr<clamber::IAdvertisementService> _advertisementService;
};

class IngameShopScreenDouble final : public ScreenDouble, public IIngameShopScreen {
public:
    engine::IObservable<engine::Unit>& OnClose() override { return close; }
    // Remembers the address only; the effects belong to the caller and must still exist when a
    // test follows the pointer.
    void AttachEffects(ICharacterEffects& value) override { effects = &value; }
    engine::Subject<> close;
    // Null until AttachEffects is called, so a test can check that the flow made the connection.
    ICharacterEffects* effects = nullptr;

protected:
    const char* Name() const override { return "IIngameShopScreen"; }
};

class MainGameModeScreenDouble final : public ScreenDouble, public IMainGameModeScreen {
public:
    engine::IObservable<engine::Unit>& OnBack() override { return back; }
    engine::IObservable<engine::Unit>& OnShop() override { return shop; }
    // Stores a pointer without owning the game mode, so it must not be followed once the mode is
    // destroyed. Nothing here resets it when the screen is hidden.
    IMainGameModeScreen& AttachGame(IMainGameMode& mode) override {
        game = &mode;
        return *this;
    }
    IMainGameModeScreen& SetTimerEnabled(bool value) override {
        timerEnabled = value;
        return *this;
    }
    IMainGameModeScreen& SetShopEnabled(bool value) override {
        shopEnabled = value;
        return *this;
    }
    engine::Subject<> back, shop;
    IMainGameMode* game = nullptr;
    // Separate optionals for the two switches, each unset until its setter is called, so a missing
    // call isn't mistaken for false.
    std::optional<bool> timerEnabled, shopEnabled;

protected:
    const char* Name() const override { return "IMainGameModeScreen"; }
};

class NeutralScreenDouble final : public ScreenDouble, public INeutralScreen {
public:
    engine::IObservable<int32_t>& OnAgeChosen() override { return ageChosen; }
    // The test supplies the age as the fired value, in place of a player's choice.
    engine::Subject<int32_t> ageChosen;

protected:
    const char* Name() const override { return "INeutralScreen"; }
};

// The popups' counterpart to ScreenDouble. Showing has no configurable length, so it completes
// without waiting for a frame.
class PopupDouble : public engine::Component, public virtual IPopup {
public:
    engine::Task<> InitializeAsync() override { co_return; }
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    // Fired by the test alone: Hide doesn't signal it, so a flow waiting for the popup to close
    // goes on only once the test fires closed.
    engine::IObservable<engine::Unit>& OnClosed() override { return closed; }
    engine::Subject<> closed;
    bool shown = false;

protected:
    virtual const char* Name() const = 0;
};

// Adds nothing to the base but its name, since its interface leaves no other function to
// implement.
class NewSkinPopupDouble final : public PopupDouble, public INewSkinPopup {
protected:
    const char* Name() const override { return "INewSkinPopup"; }
};
class TutorialPopupDouble final : public PopupDouble, public ITutorialPopup {
public:
    // Keeps shared ownership, so the tutorial can still be examined after the flow has let go of
    // it.
    void SetTutorial(std::shared_ptr<Tutorial> value) override { tutorial = std::move(value); }
    std::shared_ptr<Tutorial> tutorial;

protected:
    const char* Name() const override { return "ITutorialPopup"; }
};
class BuyBoosterPopupDouble final : public PopupDouble, public IBuyBoosterPopup {
public:
    // Of all the arguments only the action is kept, so prices, pictures and texts can't be checked
    // through this double.
    void SetupPopup(int32_t, std::shared_ptr<engine::Image>, const std::string&, const std::string&,
                    BuyAction action) override {
        buy = std::move(action);
    }
    void SetupPopupForAd(std::shared_ptr<engine::Image>, const std::string&, const std::string&,
                         BuyAction action) override {
        // Goes into the same field as the other setup, so the latest call wins and the field
        // doesn't show which kind of offer it was.
        buy = std::move(action);
    }
    // The test acts as the buyer by calling this, which is meaningful only after one of the two
    // setups has run.
    BuyAction buy;

protected:
    const char* Name() const override { return "IBuyBoosterPopup"; }
};
class DailyRewardPopupDouble final : public PopupDouble, public IDailyRewardPopup {
protected:
    const char* Name() const override { return "IDailyRewardPopup"; }
};
class WinterLevelsNotifyPopupDouble final : public PopupDouble, public IWinterLevelsNotifyPopup {
protected:
    const char* Name() const override { return "IWinterLevelsNotifyPopup"; }
};

// Logs "[LoadingScreen] Show" and "[LoadingScreen] Hide".
class LoadingScreenDouble final : public engine::Component, public ILoadingScreen {
public:
    engine::Task<> InitializeAsync() override { co_return; }
    // Implements ILoadingScreen directly and not through ScreenDouble, so it has its own log tag
    // and takes no show time from the scene file.
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    bool shown = false;
};

// Adds the concrete doubles to the current type registry, so it acts on whichever registry is
// current when it is called.
void RegisterScreenDoubles();

}  // namespace clamber::testing
