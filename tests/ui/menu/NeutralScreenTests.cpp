/*
 * Drives the age wheel through an opened screen and checks which age it selects, where it comes to
 * rest and what is reported when the choice is applied. The fixture opens the screen, keeps
 * pointers to the wheel and to the content it moves, and records each age the screen reports.
 * Tests then move the content directly, set a scroll velocity or press keys, and run frames so the
 * wheel can react before they look. Expected resting places come from the wheel's own panel
 * positions, so no layout numbers are written here.
 */
#include <cmath>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/AgeOption.h"
#include "ui/menu/NeutralScreen.h"
#include "ui/menu/NeutralScreenManager.h"
#include "ui/menu/SnapScrolling.h"

namespace clamber::testing {
namespace {

class NeutralScreenTest : public MenuTest {
protected:
    // Must run before PositionOf or any use of wheel and content, which are null until then. Both
    // are looked up at the same path, since the wheel sits on the very object it moves.
    NeutralScreen& OpenAgeScreen() {
        NeutralScreen& screen = Open<NeutralScreen>("scenes/ui/neutral_screen");
        wheel = &Get<SnapScrolling>(kContent);
        content = &Get<engine::RectTransform>(kContent);
        subscription = screen.OnAgeChosen().Subscribe([this](const int32_t& age) { ages.push_back(age); });
        return screen;
    }
    // Where the content stands for the entry of this age to rest in the middle.
    glm::vec2 PositionOf(int32_t age) const {
        // Entries run from the empty one at index 0 through 99 down to 1, so with 100 entries age
        // 30 is at index 70 and age 99 at index 1. Only ages 1 to 99 are valid: 0 would give index
        // 100, one past the end.
        return wheel->panelPositions()[static_cast<size_t>(wheel->ageOptions().size() - age)];
    }
    engine::Button& Apply() { return Get<engine::Button>("screen/panel/safe/apply"); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(kFrame);
        }
    }

    // A press and release of a key, a frame each.
    void Press(engine::Key k) {
        engine.input().PushKey(k, true);
        Step();
        engine.input().PushKey(k, false);
        Step();
    }

    static constexpr const char* kContent = "screen/panel/safe/wheel/viewport/content";
    SnapScrolling* wheel = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<int32_t> ages;
    // Declared after ages, so it is destroyed before the vector its callback appends to.
    engine::Disposable subscription;
};

TEST_F(NeutralScreenTest, TheWheelHoldsAnEmptyEntryThenTheAgesDownToOne) {
    OpenAgeScreen();
    ASSERT_EQ(wheel->ageOptions().size(), 100u);
    EXPECT_EQ(wheel->ageOptions()[0]->Age(), 0);
    EXPECT_EQ(wheel->ageOptions()[1]->Age(), 99);
    EXPECT_EQ(wheel->ageOptions()[99]->Age(), 1);
    const float step = wheel->panelPositions()[1].y - wheel->panelPositions()[2].y;
    EXPECT_GT(step, 0) << "each entry lies above the one before, so the content moves down to reach it";
    for (size_t i = 1; i < wheel->panelPositions().size(); ++i) {
        EXPECT_FLOAT_EQ(wheel->panelPositions()[i - 1].y - wheel->panelPositions()[i].y, step) << i;
    }
}

TEST_F(NeutralScreenTest, ApplyWorksOnlyWhileARealAgeIsSelected) {
    OpenAgeScreen();
    EXPECT_FALSE(Apply().interactable()) << "the empty first entry is selected";
    Apply().Click();
    // Calls the manager directly, past the button, to show that the refusal of 0 doesn't rest on
    // the button being switched off alone.
    Get<NeutralScreenManager>("screen/panel/safe").ApplyUserAge();
    EXPECT_TRUE(ages.empty()) << "0 is never applied";

    content->SetAnchoredPosition(PositionOf(30));
    Step();
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 30);
    EXPECT_TRUE(Apply().interactable());
    Apply().Click();
    EXPECT_EQ(ages, std::vector<int32_t>{30});

    // A fifth of the position of age 99, the entry right after the empty one, so the empty entry
    // is the nearer of the two and apply must switch off again.
    content->SetAnchoredPosition(PositionOf(99) * 0.2f);
    Step();
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 0) << "back near the start";
    EXPECT_FALSE(Apply().interactable());
}

TEST_F(NeutralScreenTest, ALetGoWheelSnapsOntoTheNearerEntry) {
    OpenAgeScreen();
    const glm::vec2 from = PositionOf(50);
    const glm::vec2 to = PositionOf(49);
    // Seven tenths of the way from 50 to 49 leaves 0.3 of a step to 49 and 0.7 back to 50, so 49
    // has to win.
    content->SetAnchoredPosition(from + (to - from) * 0.7f);
    float distance = std::abs(content->anchoredPosition().y - to.y);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        const float now = std::abs(content->anchoredPosition().y - to.y);
        EXPECT_LT(now, distance) << "closer every physics step, frame " << frame;
        distance = now;
    }
    Step(240);
    EXPECT_NEAR(content->anchoredPosition().y, to.y, 0.01f) << "it comes to rest on age 49";
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 49);
}

TEST_F(NeutralScreenTest, AFastWheelRunsOnBeforeItSnaps) {
    OpenAgeScreen();
    auto& scroll = Get<engine::ScrollRect>("screen/panel/safe/wheel/viewport");
    const glm::vec2 start = PositionOf(60);
    content->SetAnchoredPosition(start);
    wheel->Scrolling(true);
    EXPECT_TRUE(scroll.inertia());
    wheel->Scrolling(false);
    // The velocity is set after the release, so the wheel is already let go when it finds itself
    // moving fast. Negative y moves the content down, towards younger ages, which is why the final
    // age must be below 60.
    scroll.SetVelocity({0, -2000});
    Step();
    EXPECT_LT(content->anchoredPosition().y, start.y) << "it keeps going while fast";
    Step(600);
    EXPECT_FALSE(scroll.inertia()) << "slowed below the threshold, it snaps";
    const int32_t age = wheel->GetCurrentElement()->Age();
    EXPECT_LT(age, 60);
    EXPECT_NEAR(content->anchoredPosition().y, PositionOf(age).y, 0.01f);
}

TEST_F(NeutralScreenTest, KeysAloneTurnTheWheelAndApplyTheAge) {
    OpenAgeScreen();
    engine::FocusNavigator& focus = engine::EventSystem::Current().focus();
    Press(engine::Key::Down);
    ASSERT_NE(focus.focused(), nullptr);
    EXPECT_EQ(focus.focused()->gameObject().name(), "viewport") << "the focus starts on the wheel";
    Press(engine::Key::Enter);
    EXPECT_EQ(focus.focused()->gameObject().name(), "viewport") << "apply can't take it while no age is chosen";
    Press(engine::Key::Up);
    Step(240);
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 10) << "the first turn lands on the first age";
    EXPECT_NEAR(content->anchoredPosition().y, PositionOf(10).y, 0.01f) << "and it rests there";
    // The presses don't wait for the wheel to come to rest, and each still counts: from 10 to 9,
    // 8, 7 and then back to 8.
    for (engine::Key k : {engine::Key::Up, engine::Key::Up, engine::Key::Up, engine::Key::Down}) {
        Press(k);
    }
    Step(240);
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 8) << "up to younger ages, down to older, one a press";
    Press(engine::Key::Enter);
    EXPECT_EQ(focus.focused(), &Apply());
    Press(engine::Key::Enter);
    EXPECT_EQ(ages, std::vector<int32_t>{8});
}

// Down from the empty entry lands on the first age too; at either end of the ages a press goes no further, and
// never back to the empty entry.
TEST_F(NeutralScreenTest, KeysKeepTheWheelOnTheAgesFromTheFirstPressOn) {
    OpenAgeScreen();
    Press(engine::Key::Down);  // shows the focus
    Press(engine::Key::Down);
    Step(240);
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 10);
    // From 10 it takes 89 presses to reach 99, so the last 6 push against the end.
    for (int i = 0; i < 95; ++i) {
        Press(engine::Key::Down);
    }
    Step(240);
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 99) << "the oldest age, not the empty entry past it";
    EXPECT_TRUE(Apply().interactable());
    // From 99 it takes 98 presses to reach 1, so 7 are left over to show that the wheel stops
    // there.
    for (int i = 0; i < 105; ++i) {
        Press(engine::Key::Up);
    }
    Step(240);
    EXPECT_EQ(wheel->GetCurrentElement()->Age(), 1);
}

}  // namespace
}  // namespace clamber::testing
