/*
 * Shows, hides and replaces popups through a service whose provider maps popup interfaces to
 * fixture scenes, and drives the animated panel beneath them directly where the order of its
 * events matters. A show loads the scene, makes the popup current and fades its panel in; a hide
 * fades it out, clears the current popup and releases the scene unless the provider keeps it. Many
 * tests hold the tasks and step frames by hand, because what they check happens while one request
 * cuts into another.
 */
#include <memory>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"

namespace clamber::testing {
namespace {

class PopupTest : public ScreenTest {
protected:
    PopupTest() {
        provider = std::make_shared<PopupsProvider>(*content);
        provider->RegisterPopup<IInfoPopup>("Ui/InfoPopup");
        provider->RegisterPopup<IOfferPopup>("Ui/OfferPopup");
        service.Construct(provider);
    }

    // Runs frames until the show ends, so the popup it returns stands fully open. Tests that need
    // a moment in between call the service themselves.
    template <class T>
    T* Show() {
        auto task = service.ShowPopup<T>();
        Finish(task);
        return task.Result();
    }

    std::shared_ptr<PopupsProvider> provider;
    PopupService service;
};

TEST_F(PopupTest, ShownPanelIsActiveInFrontAndHiddenOneInactiveBehind) {
    // The service hands out the interface; the cast down to the fixture class gives access to the
    // panel.
    auto* info = dynamic_cast<TestInfoPopup*>(Show<IInfoPopup>());
    ASSERT_NE(info, nullptr);
    engine::GameObject& panel = info->panel().panel()->gameObject();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(info->CanvasOrder(), 10);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << "the fade ends opaque";

    auto hide = info->Hide();
    Finish(hide);
    EXPECT_FALSE(panel.activeSelf());
    // The order drops below zero as well as the object going inactive, so a hidden popup can't
    // stay in front of a shown one.
    EXPECT_EQ(info->CanvasOrder(), -1);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(PopupTest, ShowingAPanelDuringItsHideFinishesTheHideFirst) {
    auto* info = dynamic_cast<TestInfoPopup*>(Show<IInfoPopup>());
    ASSERT_NE(info, nullptr);
    AnimatedUIPanel& panel = info->panel();
    std::vector<std::string> events;
    std::vector<engine::Disposable> subscriptions;
    // Records whether the object is active at the moment of the event, which proves that it is
    // switched off before the end of the hide is announced.
    subscriptions.push_back(panel.OnHideEnd().Subscribe([&](const engine::Unit&) {
        events.push_back(panel.panel()->gameObject().activeSelf() ? "hide end, active" : "hide end, inactive");
    }));
    subscriptions.push_back(
        panel.OnShowStart().Subscribe([&](const engine::Unit&) { events.push_back("show start"); }));

    auto hide = panel.Hide();
    engine.RunFrames(5);
    // No frame runs between this call and the checks, so Show itself must end the hide, raise its
    // event and only then start.
    auto show = panel.Show();
    EXPECT_TRUE(hide.IsCompleted()) << "the running hide ends at once";
    EXPECT_EQ(events, (std::vector<std::string>{"hide end, inactive", "show start"}));
    EXPECT_TRUE(panel.panel()->gameObject().activeSelf());
    Finish(show);
}

// What a tap on a fading panel leads to is refused or lost, so its controls take taps only while it stands shown.
TEST_F(PopupTest, APanelIsInteractableFromTheEndOfItsShowToTheStartOfItsHide) {
    auto* info = dynamic_cast<TestInfoPopup*>(Show<IInfoPopup>());
    ASSERT_NE(info, nullptr);
    AnimatedUIPanel& panel = info->panel();
    auto& group = *panel.panel()->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(group.interactable()) << "shown";

    auto hide = panel.Hide();
    EXPECT_FALSE(group.interactable()) << "hiding";
    Finish(hide);
    auto show = panel.Show();
    engine.RunFrames(5);
    EXPECT_FALSE(group.interactable()) << "showing";
    Finish(show);
    EXPECT_TRUE(group.interactable());

    // Without an animation there is no fade whose end could restore the controls, so the instant
    // path has to set them too.
    auto hideAtOnce = panel.Hide(true);
    Finish(hideAtOnce);
    auto showAtOnce = panel.Show(true);
    Finish(showAtOnce);
    EXPECT_TRUE(group.interactable()) << "shown at once";
}

// Show and Hide return a task that carries the error, so a caller has to look at the task; a
// second Initialize throws straight away.
TEST_F(PopupTest, PanelRefusesUseBeforeInitializeAndASecondInitialize) {
    engine::GameObject& object = engine.scenes().CreateScene("loose").CreateObject("panel");
    auto& panel = object.AddComponent<AnimatedUIPanel>();
    auto show = panel.Show();
    EXPECT_EQ(ErrorOf(show), "UI panel not initialized");
    auto hide = panel.Hide(true);
    EXPECT_EQ(ErrorOf(hide), "UI panel not initialized");
    panel.Initialize();
    EXPECT_THROW(panel.Initialize(), engine::GameError);
}

TEST_F(PopupTest, ShowingAnotherPopupHidesAndReleasesTheFirst) {
    IInfoPopup* info = Show<IInfoPopup>();
    ASSERT_NE(info, nullptr);
    IOfferPopup* offer = Show<IOfferPopup>();
    ASSERT_NE(offer, nullptr);
    // The service stores the common base, so the offer is cast to it and the two pointers compare
    // as the same object.
    EXPECT_EQ(service.currentPopup(), static_cast<IPopup*>(offer));
    EXPECT_EQ(SceneCount(), 1u);

    bool setupCalled = false;
    // The popup is already open, so the task is complete on return with no frame run. Setup is
    // still called, which lets a caller refill an open popup.
    auto same = service.ShowPopup<IOfferPopup>([&](IOfferPopup&) { setupCalled = true; });
    ASSERT_TRUE(same.IsCompleted());
    EXPECT_EQ(same.Result(), offer) << "the current popup is yielded again";
    EXPECT_TRUE(setupCalled);

    auto hide = service.HideCurrentPopup();
    Finish(hide);
    EXPECT_EQ(service.currentPopup(), nullptr);
    EXPECT_EQ(SceneCount(), 0u);
}

// A hide asked for while a popup fades in (the screen under it leaving) takes it away, and none stays current.
TEST_F(PopupTest, APopupHiddenDuringItsShowGoesAway) {
    auto show = service.ShowPopup<IInfoPopup>();
    // Loading takes some frames, so the loop steps until the popup is current and stops there:
    // even all ten frames are about 0.17 s, less than the 0.5 s fade.
    for (int frame = 0; frame < 10 && service.currentPopup() == nullptr; ++frame) {
        engine.RunFrame(kFrame);
    }
    ASSERT_NE(service.currentPopup(), nullptr) << "current from the start of its show";
    ASSERT_FALSE(show.IsCompleted()) << "still fading in";

    auto hide = service.HideCurrentPopup();
    Finish(hide);
    // The interrupted show must end too, without an error and with a null result, or its caller
    // would wait forever.
    Finish(show);
    EXPECT_EQ(show.Result(), nullptr) << "it didn't end up current";
    EXPECT_EQ(service.currentPopup(), nullptr);
    EXPECT_EQ(SceneCount(), 0u) << "released";
}

// Its scene is released when the hide ends, so the same popup asked for meanwhile waits and comes back loaded.
TEST_F(PopupTest, ThePopupShownAgainDuringItsHideIsShownAfterIt) {
    ASSERT_NE(Show<IInfoPopup>(), nullptr);
    auto hide = service.HideCurrentPopup();
    engine.RunFrames(3);
    auto again = service.ShowPopup<IInfoPopup>();
    // The wait covers the rest of the hide, a new load and a whole show, so the limit is twice the
    // usual 120 frames.
    Finish(again, 240);
    EXPECT_TRUE(hide.IsCompleted());
    auto* shown = dynamic_cast<TestInfoPopup*>(again.Result());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(service.currentPopup(), static_cast<IPopup*>(shown));
    EXPECT_EQ(SceneCount(), 1u);
    EXPECT_TRUE(shown->panel().panel()->gameObject().activeSelf());
}

class INotBuiltPopup : public virtual IPopup {};

TEST_F(PopupTest, APopupNotBuiltYetShowsNothingAndTheCurrentOneStays) {
    provider->RegisterPopup<INotBuiltPopup>("");
    IInfoPopup* info = Show<IInfoPopup>();
    // The request ends normally with null instead of failing, and the open popup is neither hidden
    // nor released for it.
    auto shown = service.ShowPopup<INotBuiltPopup>();
    Finish(shown);
    EXPECT_EQ(shown.Result(), nullptr);
    EXPECT_EQ(service.currentPopup(), static_cast<IPopup*>(info));
    EXPECT_EQ(SceneCount(), 1u);
}

TEST_F(PopupTest, NonUnloadablePopupKeepsItsSceneAndInstance) {
    // Set before the first show, so the hide that follows finds the popup marked and leaves its
    // scene loaded.
    provider->MakeNonUnloadable<IInfoPopup>();
    IInfoPopup* info = Show<IInfoPopup>();
    auto hide = service.HideCurrentPopup();
    Finish(hide);
    EXPECT_EQ(SceneCount(), 1u);
    // The same pointer shows that the instance outlived the hide; a reload would have built
    // another.
    EXPECT_EQ(Show<IInfoPopup>(), info) << "shown again without a second initialisation";
}

}  // namespace
}  // namespace clamber::testing
