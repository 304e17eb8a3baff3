/*
 * Taps the start screen's chest with the real reward, payment and popup services behind it, and
 * checks what follows: coins paid, popup hidden, its scene released, and the chest shut with a day
 * on its timer. The fixture's constructor only fills `services`; the container is built from them
 * when the first scene is loaded, so every registration has to come before that. The test then
 * works in two scenes in turn, pointing `loaded` at the popup so that Click looks for its button
 * there.
 */
#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "meta/BinarySerializer.h"
#include "meta/DailyRewardService.h"
#include "meta/PaymentService.h"
#include "support/TemporaryFolder.h"
#include "ui/framework/IDailyRewardPopup.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"
#include "ui/menu/StartScreen.h"

namespace clamber::testing {
namespace {

// The start screen's chest with the real daily reward, wallet and popup service: the popup is the game's scene,
// loaded when the chest is tapped.
class DailyChestTest : public MenuTest {
protected:
    DailyChestTest() {
        services.RegisterInstance<BinarySerializer>(std::make_shared<BinarySerializer>(folder.path()));
        services.Register<PaymentService>(engine::Lifetime::Singleton).As<IPaymentService>();
        // `content` is read through `this`; the MenuTest constructor has run by then and set it.
        services.RegisterFactory<IPopupsProvider>(
            [this](engine::IObjectResolver&) {
                auto provider = std::make_shared<PopupsProvider>(*content);
                provider->RegisterPopup<IDailyRewardPopup>("scenes/popups/daily_reward_popup");
                return provider;
            },
            engine::Lifetime::Singleton);
        services.Register<PopupService>(engine::Lifetime::Singleton).As<IPopupService>();
        // One day, as in the game.
        services.RegisterFactory<IDailyRewardService>(
            [](engine::IObjectResolver& resolver) {
                // 1440 minutes are 24 hours, hence the "24:00" the timer has to show at the end of
                // the test.
                auto daily = std::make_shared<DailyRewardService>(1440);
                daily->Construct(resolver.Resolve<BinarySerializer>(), resolver.Resolve<IPaymentService>(),
                                 resolver.Resolve<IPopupService>());
                return daily;
            },
            engine::Lifetime::Singleton);
        services.RegisterInstance<ITutorialCompletionService>(std::make_shared<FakeTutorialCompletionService>());
        services.RegisterInstance<IWinterLevelNotifyService>(std::make_shared<FakeWinterLevelNotifyService>(log));
    }

    // A folder of the test's own keeps the saves of other tests out, so the chest starts as on a
    // first run.
    TemporaryFolder folder;
};

TEST_F(DailyChestTest, TakingTheRewardClosesThePopupPaysAndClosesTheChestForADay) {
    Open<StartScreen>("scenes/ui/start_screen");
    // Kept because `loaded` moves on to the popup's scene below, while the last checks look at the
    // chest again.
    engine::Scene* start = loaded;
    auto payment = Scope().Resolve<IPaymentService>();
    // currentPopup() is read from the concrete class. The service is a singleton, so this is the
    // same object the daily reward service shows its popup through.
    auto popups = std::dynamic_pointer_cast<PopupService>(Scope().Resolve<IPopupService>());
    EXPECT_TRUE(start->FindByIdPath("screen/panel/safe/left/chest/open")->activeSelf()) << "a first run starts open";

    Click("screen/panel/safe/left/chest");
    // The popup's scene comes up some frames after the tap; 60 frames of 1/60 s give it one second
    // at most.
    for (int frame = 0; frame < 60 && popups->currentPopup() == nullptr; ++frame) {
        engine.RunFrame(kFrame);
    }
    ASSERT_NE(popups->currentPopup(), nullptr) << "the daily reward popup is up";
    engine.RunFrames(30);
    // Counted while the popup's scene is loaded, so one scene fewer at the end means that scene is
    // gone.
    const size_t scenes = engine.scenes().scenes().size();
    // The popup's scene was loaded last, so it stands at the back of the list.
    loaded = engine.scenes().scenes().back().get();
    Click("screen/panel/frame/take");
    engine.RunFrames(60);

    EXPECT_EQ(payment->GetCurrency(ECurrencyType::Coins).Value(), 50);
    EXPECT_EQ(popups->currentPopup(), nullptr) << "the popup was hidden";
    EXPECT_EQ(engine.scenes().scenes().size(), scenes - 1) << "and its scene released";
    EXPECT_FALSE(start->FindByIdPath("screen/panel/safe/left/chest/open")->activeSelf());
    EXPECT_TRUE(start->FindByIdPath("screen/panel/safe/left/chest/closed")->activeSelf());
    EXPECT_EQ(start->FindByIdPath("screen/panel/safe/left/chest/closed/timer_pill/time")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "24:00");
}

}  // namespace
}  // namespace clamber::testing
