/*
 * Lays out each level screen and popup on four shapes of screen and looks for what breaks.
 * Problems walks the loaded scenes and lists texts larger than their boxes and buttons outside the
 * safe area; an empty list passes. Texts are checked in English and Russian, with long values
 * filled in by ShowEverything. A second test shows each view alone and checks that keys reach its
 * controls, and a third runs the tutorial pages through the portrait phone. Scenes stay loaded
 * while the shapes change, and are unloaded before the next language or view.
 */
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LevelUiFakes.h"
#include "LevelUiFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusSearch.h"
#include "support/KeysReach.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"
#include "ui/level/BuyBoosterPopup.h"
#include "ui/level/CheckPointScreen.h"
#include "ui/level/FirstTutorialScreen.h"
#include "ui/level/IAnimatedMoneyIndicator.h"
#include "ui/level/IngameShopScreen.h"
#include "ui/level/LoseScreen.h"
#include "ui/level/MainGameModeScreen.h"
#include "ui/level/NewSkinPopup.h"
#include "ui/level/PauseScreen.h"
#include "ui/level/TutorialPopup.h"
#include "ui/level/WinScreen.h"

namespace clamber::testing {
namespace {

// Insets default to zero, so a plain screen needs only a name and a size.
struct Shape {
    const char* name;
    glm::ivec2 size;
    // A notched phone's insets (left, top, right, bottom), in pixels.
    glm::vec4 insets{0.0f};
};

// The order counts: the tutorial test takes the portrait phone as entry 2. Its insets of 132 at
// the top and 63 at the bottom leave 2340 - 195 = 2145 pixels of height; the landscape phone loses
// the same from its width.
const Shape kShapes[] = {
    {"16:9", {1920, 1080}},
    {"4:3", {1440, 1080}},
    {"portrait phone", {1080, 2340}, {0, 132, 0, 63}},
    {"landscape phone", {2340, 1080}, {132, 0, 63, 0}},
};

// Every screen and popup laid out with long values, in every language and on every shape of screen: no text
// leaves its box, and every control lies inside the safe area.
class LayoutTest : public LevelUiTest {
protected:
    void UseShape(const Shape& shape) {
        SetScreen(shape.size);
        // Set for each shape, zeros included, so that a notch doesn't carry over to a shape
        // without one.
        engine::Display::Current().SetInsets(shape.insets.x, shape.insets.y, shape.insets.z, shape.insets.w);
    }

    // What doesn't fit, one line per problem, for the loaded scenes laid out now.
    std::string Problems(const std::string& where) {
        // Texts and screen size have just changed, and the boxes measured below must already
        // reflect that.
        engine::Canvas::ForceUpdateCanvases();
        const engine::UiRect safe = engine::Canvas::SafeAreaFor(glm::vec2(screen));
        std::ostringstream problems;
        for (const auto& scene : engine.scenes().scenes()) {
            for (const auto& object : scene->objects()) {
                // Hidden parts, such as the price while the video mark shows, may be badly laid
                // out without harm.
                if (!object->activeInHierarchy()) {
                    continue;
                }
                auto* rect = object->GetComponent<engine::RectTransform>();
                if (rect == nullptr) {
                    continue;
                }
                if (auto* text = object->GetComponent<engine::Text>(); text != nullptr && !text->text().empty()) {
                    CheckText(*object, *text, *rect, where, problems);
                }
                // Objects whose id ends in "dim" are exempt, so they may reach under the notch and
                // to the screen's edges.
                if (object->GetComponent<engine::Button>() != nullptr && !InsideSafeArea(*rect, safe) &&
                    !object->id().ends_with("dim")) {
                    problems << where << ": " << Path(*object) << " lies outside the safe area\n";
                }
            }
        }
        return problems.str();
    }

    // Compares the size a text needs with its box. A wrapping text is measured at the box's width,
    // so too much of it shows as excess height; any other is measured with 0 for the width and may
    // exceed the box in either direction. In a box 200 wide, a need of 200.4 passes and 200.6 is
    // reported.
    static void CheckText(engine::GameObject& object, engine::Text& text, engine::RectTransform& rect,
                          const std::string& where, std::ostream& problems) {
        // Half a unit of slack for rounding; the text must fit at its own size, not only when shrunk.
        constexpr float kSlack = 0.5f;
        const glm::vec2 box = rect.rect().size;
        const glm::vec2 needed = text.Measure(text.wrap() ? box.x : 0.0f);
        if (needed.x > box.x + kSlack || needed.y > box.y + kSlack) {
            problems << where << ": " << Path(object) << " \"" << text.text() << "\" needs " << needed.x << "x"
                     << needed.y << " in a box of " << box.x << "x" << box.y << "\n";
        }
    }

    // Compares the edges of the control's world bounds with the safe area, allowing one unit of
    // rounding on each side.
    static bool InsideSafeArea(const engine::RectTransform& rect, const engine::UiRect& safe) {
        const engine::UiRect bounds = rect.WorldBounds();
        constexpr float kSlack = 1.0f;
        return bounds.min.x >= safe.min.x - kSlack && bounds.min.y >= safe.min.y - kSlack &&
               bounds.max().x <= safe.max().x + kSlack && bounds.max().y <= safe.max().y + kSlack;
    }

    // Climbs to the root and joins the ids on the way back, giving a path like
    // "hud/panel/safe/back", in the form the tests use to find objects.
    static std::string Path(engine::GameObject& object) {
        engine::Transform* parent = object.transform().parent();
        return parent == nullptr ? object.id() : Path(parent->gameObject()) + "/" + object.id();
    }

    // Loads and fills every level screen and popup, each in a scene of its own.
    void ShowEverything() {
        payment->SetCoins(99999);
        // Snow has the higher prices.
        scenes->roadmap = "Snow";
        auto& hud = Shown<MainGameModeScreen>("scenes/ui/main_game_mode_screen", true);
        mode.coins.SetMaxCoins(888);
        mode.coins.ResetCoins(888);
        mode.time.ResetTime(888);
        // Lights all four indicators, since Problems skips inactive objects and would otherwise
        // not look at them.
        for (ECharacterEffectType effect : {ECharacterEffectType::X3Jump, ECharacterEffectType::Magnet,
                                            ECharacterEffectType::Coin2X, ECharacterEffectType::Shield}) {
            mode.effects.AddEffectTime(effect, 60);
        }
        hud.AttachGame(mode);

        auto& win = Shown<WinScreen>("scenes/ui/win_screen", true);
        win.SetStars(StarsCount::Zero)
            .SetLevel(88)
            .SetTime(99.99f)
            .SetThreeStarTime(99.99f)
            .SetTwoStarTime(99.99f)
            .SetReward(std::make_shared<Reward>(8888))
            .SetBonusReward(std::make_shared<Reward>(3));
        win.AnimatedMoneyIndicator().SetStartMoney(999999);

        Shown<LoseScreen>("scenes/ui/lose_screen", true);
        Shown<PauseScreen>("scenes/ui/pause_screen", true);
        Shown<FirstTutorialScreen>("scenes/ui/first_tutorial_screen", true);
        Shown<NewSkinPopup>("scenes/popups/new_skin_popup", true);
        Shown<CheckPointScreen>("scenes/ui/checkpoint_screen", true);
        Shown<IngameShopScreen>("scenes/ui/ingame_shop_screen", true);
        auto& offer = Shown<BuyBoosterPopup>("scenes/popups/buy_booster_popup", true);
        engine::Localization& terms = engine::Localization::Current();
        offer.SetupPopup(8888, content->Load<engine::Image>("art/ui/booster_coin2x").shared(),
                         terms.Translate("booster_coinx2"), terms.Translate("booster_coinx2_d"), {});
        tutorial = &Shown<TutorialPopup>("scenes/popups/tutorial_popup", true);
    }

    FakeMainGameMode mode;
    TutorialPopup* tutorial = nullptr;
};

TEST_F(LayoutTest, EveryTextFitsItsBoxAndEveryControlTheSafeAreaInEveryLanguageAndShape) {
    for (const char* language : {"English", "Russian"}) {
        engine::Localization::Current().SetCurrentLanguage(language);
        ShowEverything();
        for (const Shape& shape : kShapes) {
            // The scenes are loaded once per language and only laid out anew for each shape, so a
            // layout must also adapt while it is up.
            UseShape(shape);
            // Comparing with an empty string makes a failure print the whole list of problems, not
            // just the first.
            EXPECT_EQ(Problems(std::string(language) + ", " + shape.name), "");
        }
        for (const engine::SceneHandle& handle : handles) {
            content->UnloadScene(handle);
        }
        // The handles now name unloaded scenes; kept, they would be unloaded again at the end of
        // the next round.
        handles.clear();
        engine.RunFrame(kFrame);
    }
}

// Each screen and popup of a level alone over the level: keys reach every control on it, on every shape.
TEST_F(LayoutTest, KeysReachEveryControlOfEveryScreenAndShape) {
    payment->SetCoins(99999);
    // Each view is a function and not a loaded screen, so it loads when its turn comes and has the
    // screen to itself. Otherwise the focus search would also find the controls of the other
    // views.
    const std::vector<std::pair<const char*, std::function<void()>>> views = {
        {"hud", [&] { Shown<MainGameModeScreen>("scenes/ui/main_game_mode_screen", true).AttachGame(mode); }},
        {"win", [&] { Shown<WinScreen>("scenes/ui/win_screen", true); }},
        {"lose", [&] { Shown<LoseScreen>("scenes/ui/lose_screen", true); }},
        {"pause", [&] { Shown<PauseScreen>("scenes/ui/pause_screen", true); }},
        {"checkpoint", [&] { Shown<CheckPointScreen>("scenes/ui/checkpoint_screen", true); }},
        {"in-level shop", [&] { Shown<IngameShopScreen>("scenes/ui/ingame_shop_screen", true); }},
        {"new skin", [&] { Shown<NewSkinPopup>("scenes/popups/new_skin_popup", true); }},
        {"tutorial", [&] { Shown<TutorialPopup>("scenes/popups/tutorial_popup", true); }},
        {"booster offer", [&] {
             Shown<BuyBoosterPopup>("scenes/popups/buy_booster_popup", true)
                 .SetupPopup(50, content->Load<engine::Image>("art/ui/booster_coin2x").shared(), "", "", {});
         }}};
    for (const auto& [name, show] : views) {
        show();
        for (const Shape& shape : kShapes) {
            UseShape(shape);
            // The new shape needs a frame and a layout before the search, which goes by where the
            // controls lie.
            engine.RunFrame(kFrame);
            engine::Canvas::ForceUpdateCanvases();
            std::vector<engine::FocusSearch::Candidate> controls;
            // Only the returned control matters here: null means that keys would have nowhere to
            // start.
            EXPECT_NE(engine::FocusSearch::Collect(controls), nullptr) << name << ", " << shape.name << ": no focus";
            for (const std::string& problem : ControlsKeysCantReach()) {
                // Adds a failure without ending the test, so one run reports the unreachable
                // controls of all nine views on all four shapes.
                ADD_FAILURE() << name << ", " << shape.name << ": " << problem;
            }
        }
        for (const engine::SceneHandle& handle : handles) {
            content->UnloadScene(handle);
        }
        handles.clear();
        engine.RunFrame(kFrame);
    }
}

// The pages of every tutorial, and the short bonus-level title, on the smallest canvas: the portrait phone's.
TEST_F(LayoutTest, EveryTutorialPageFitsThePopup) {
    UseShape(kShapes[2]);
    for (const char* language : {"English", "Russian"}) {
        engine::Localization::Current().SetCurrentLanguage(language);
        auto& popup = Shown<TutorialPopup>("scenes/popups/tutorial_popup", true);
        // Stays valid for the whole round, as the popup is unloaded only at its end. The pages are
        // swapped by setting this text, not by going through the tutorial.
        engine::Text& text = TextAt("tutorial/panel/safe/frame/text");
        for (const char* term :
             {"tutorial_run", "tutorial_jump", "tutorial_hold", "tutorial_walls", "tutorial_air_jump",
              "tutorial_ceiling", "tutorial_coins", "tutorial_hazards", "tutorial_stars", "tutorial_checkpoint"}) {
            text.SetText(engine::Localization::Current().Translate(term));
            EXPECT_EQ(Problems(std::string(language) + ", " + term), "");
        }
        (void)popup;
        // The tutorial popup is still loaded, so the check below covers it too, with its last
        // page.
        auto& win = Shown<WinScreen>("scenes/ui/win_screen", true);
        win.SetBonusLevel();
        EXPECT_EQ(Problems(std::string(language) + ", bonus level"), "");
        for (const engine::SceneHandle& handle : handles) {
            content->UnloadScene(handle);
        }
        handles.clear();
        engine.RunFrame(kFrame);
    }
}

}  // namespace
}  // namespace clamber::testing
