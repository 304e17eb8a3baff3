/*
 * Lays out each view of the menu at several display sizes and looks for texts too big for their
 * boxes, texts lying on foreign controls, controls outside the safe area and controls that keys
 * can't reach. The fixture builds an engine of the given size, registers services filled with a
 * player's progress and loads the room, which stays behind every view. Check then loads one view
 * per language, has it shown, gathers the problems as lines of text and unloads it again. Both
 * tests walk the same list of views, and `_keysOnly` chooses which checks are made.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MenuFixture.h"
#include "engine/data/FieldBinder.h"
#include "engine/platform/Display.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/BinarySerializer.h"
#include "meta/ContentUnlockManager.h"
#include "meta/PaymentService.h"
#include "meta/PlayerSkinService.h"
#include "meta/SaveService.h"
#include "scenes/CustomizationRoom.h"
#include "support/KeysReach.h"
#include "support/TemporaryFolder.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/ILoadingScreen.h"
#include "ui/framework/IPopupMessageView.h"

namespace clamber::testing {
namespace {

// Reads a text's best-fit settings, which it has no getters for, the way a scene file is written out.
class BestFitReader final : public engine::FieldBinder {
public:
    // False makes Bind hand the text's values out instead of replacing them, so reading the
    // settings leaves the text as it was.
    bool loading() const override { return false; }
    // A value arrives without its name, so the name kept by BeginField tells which setting this
    // is.
    void Value(bool& value) override {
        if (_field == "_bestFit") {
            bestFit = value;
        }
    }
    void Value(int32_t&) override {}
    void Value(float& value) override {
        if (_field == "_minSize") {
            minSize = value;
        }
    }
    void Value(std::string&) override {}
    void Value(glm::vec2&) override {}
    void Value(glm::vec3&) override {}
    void Value(engine::Color&) override {}
    void Rotation(glm::quat&) override {}
    void Enum(int32_t&, std::span<const engine::EnumName>, std::string_view) override {}
    // Answers true for the two wanted fields only. The name is kept in either case, as the Value
    // calls go by it.
    bool BeginField(std::string_view name) override {
        _field = name;
        return name == "_bestFit" || name == "_minSize";
    }
    void EndField() override { _field = {}; }
    void BeginRecord() override {}
    void EndRecord() override {}
    // No list is of interest, so each is treated as having no elements.
    size_t BeginList(size_t) override { return 0; }
    void BeginElement(size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    void ObjectReference(engine::GameObject*&) override {}
    void ComponentReference(engine::Component*&, const engine::ReferenceType<engine::Component>&) override {}
    void AssetReference(std::shared_ptr<engine::Asset>&, const engine::ReferenceType<engine::Asset>&) override {}
    [[noreturn]] void Fail(const std::string& problem) const override { throw std::runtime_error(problem); }

    bool bestFit = false;
    float minSize = 0;

private:
    // A view of the caller's name, not a copy, which is why EndField clears it.
    std::string_view _field;
};

// Puts the ids of the parents in front, up to and including the root, so a reported problem can be
// found in the scene.
std::string IdPath(engine::GameObject& object) {
    std::string path = object.id();
    for (engine::Transform* parent = object.transform().parent(); parent != nullptr; parent = parent->parent()) {
        path = parent->gameObject().id() + "/" + path;
    }
    return path;
}

// Every shown text of the scene that needs more room than its box gives it, at the smallest size it may take.
std::vector<std::string> Overflows(engine::Scene& scene) {
    std::vector<std::string> problems;
    for (engine::GameObject* root : scene.rootObjects()) {
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (text->text().empty() || !text->isActiveAndEnabled()) {
                continue;
            }
            // A new reader for each text, so that the settings of the one before can't carry over.
            BestFitReader fit;
            text->Bind(fit);
            const glm::vec2 box = text->rectTransform().rect().size;
            const float nominal = text->fontSize();
            if (fit.bestFit) {
                // Best fit may shrink a text but not enlarge it here: with a smallest size of 18
                // and a nominal size of 14, it is measured at 14.
                text->SetFontSize(std::min(fit.minSize, nominal));
            }
            // A wrapping text is measured within the width of its box, so too many words show up
            // as too much height. Any other text passes 0 in place of a width.
            const glm::vec2 needs = text->Measure(text->wrap() ? box.x : 0);
            // The scene is still checked further and may be drawn after this, so the text must get
            // its own size back.
            text->SetFontSize(nominal);
            // Half a unit of slack for rounding; a line's width beyond the box means a word doesn't fit.
            if (needs.x > box.x + 0.5f || needs.y > box.y + 0.5f) {
                problems.push_back(fmt::format("{}: \"{}\" needs {:.0f}x{:.0f} in a {:.0f}x{:.0f} box",
                                               IdPath(text->gameObject()), text->text(), needs.x, needs.y, box.x,
                                               box.y));
            }
        }
    }
    return problems;
}

// The part of a box that both boxes cover; empty (size 0 or less) when they don't meet.
engine::UiRect Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    // The larger of the lower corners and the smaller of the upper ones. Along one axis, 0 to 10
    // and 6 to 20 give 6 to 10, a size of 4; 0 to 10 and 15 to 20 give a size of -5, which callers
    // have to test for.
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.max(), b.max());
    return {low, high - low};
}

// An object counts as under itself, so a text on the very object of a control belongs to that
// control.
bool IsUnder(engine::GameObject& object, engine::GameObject& ancestor) {
    for (engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Where an element shows on screen: its box, cut by the masks above it.
engine::UiRect ShownBox(engine::GameObject& object) {
    engine::UiRect box = object.GetComponent<engine::RectTransform>()->WorldBounds();
    // Starts at the parent: a mask on the element itself doesn't cut its own box. Each further
    // mask can only make the box smaller, and an empty box stays empty.
    for (engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::RectMask2D>() != nullptr) {
            box = Overlap(box, t->gameObject().GetComponent<engine::RectTransform>()->WorldBounds());
        }
    }
    return box;
}

// Every shown text lying on a control it doesn't belong to (a label hidden behind a button).
std::vector<std::string> TextsOnControls(engine::Scene& scene) {
    std::vector<std::string> problems;
    for (engine::GameObject* root : scene.rootObjects()) {
        // Gathered once per root, so a text is compared only with the controls under the same
        // root.
        std::vector<engine::Selectable*> controls = root->GetComponentsInChildren<engine::Selectable>();
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (text->text().empty() || !text->isActiveAndEnabled()) {
                continue;
            }
            const engine::UiRect shown = ShownBox(text->gameObject());
            // A text scrolled wholly out of its mask isn't seen, so nothing can hide it.
            if (shown.size.x <= 0 || shown.size.y <= 0) {
                continue;
            }
            for (engine::Selectable* control : controls) {
                // The label of a button is meant to lie on it.
                if (IsUnder(text->gameObject(), control->gameObject())) {
                    continue;
                }
                const engine::UiRect both =
                    Overlap(shown, control->gameObject().GetComponent<engine::RectTransform>()->WorldBounds());
                // A pixel or two of touching edges is no overlap.
                if (both.size.x > 2 && both.size.y > 2) {
                    problems.push_back(fmt::format("{}: \"{}\" lies on {}", IdPath(text->gameObject()), text->text(),
                                                   IdPath(control->gameObject())));
                }
            }
        }
    }
    return problems;
}

// Every shown control reaching out of the display's safe area (under a notch, a rounded corner, a system bar).
std::vector<std::string> ControlsOutsideTheSafeArea(engine::Scene& scene, const engine::UiRect& safe) {
    std::vector<std::string> problems;
    for (engine::GameObject* root : scene.rootObjects()) {
        for (engine::Selectable* control : root->GetComponentsInChildren<engine::Selectable>()) {
            const engine::UiRect shown = ShownBox(control->gameObject());
            // A control wholly cut away by its masks, such as one further down a scrolled list,
            // isn't on screen and can't be out of place.
            if (shown.size.x <= 0 || shown.size.y <= 0) {
                continue;
            }
            const engine::UiRect inside = Overlap(shown, safe);
            // More than one unit lost in width or height counts. A control 100 wide with 3 units
            // under a notch keeps 97, less than 99, and is reported.
            if (inside.size.x < shown.size.x - 1 || inside.size.y < shown.size.y - 1) {
                problems.push_back(IdPath(control->gameObject()) + " reaches out of the safe area");
            }
        }
    }
    return problems;
}

// An aggregate, so `insets` can be left out of the braces and is then zero: the whole window is
// safe.
struct Screen {
    glm::ivec2 size;
    const char* name;
    // Window pixels that aren't safe for controls: left, top, right, bottom.
    glm::vec4 insets{0.0f};
};

// GoogleTest prints the parameter through this, so a failed run names its display instead of
// showing raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// Every screen and popup of the menu over the room, laid out for one screen size (and safe area) in both
// languages, filled the way the game fills it. With CLAMBER_MENU_SHOTS set to a folder, each is also drawn there as
// <name>_<language>_<width>x<height>.png.
class MenuLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    // The order matters: the layers, texts, display size and font are in place before Register,
    // which loads the first scene.
    MenuLayoutTest() {
        RegisterGameTypes();
        const std::string assets = std::string(CLAMBER_SOURCE_DIR) + "/assets/";
        engine::LoadLayersFile(assets + "layers.json");
        engine::Localization::Current().LoadTerms(assets + "localization/terms.csv");
        const Screen screen = GetParam();
        const char* shots = std::getenv("CLAMBER_MENU_SHOTS");
        _shots = shots != nullptr ? shots : "";
        engine::EngineOptions options;
        options.catalogue = assets + "catalogue.json";
        // Drawing is asked for only when there is a folder to draw into. `_render` can be null
        // otherwise, so its uses are guarded.
        options.draws = !_shots.empty();
        options.window = engine::WindowOptions{"menu", screen.size, true, false};
        engine::AssembledEngine parts = engine::AssembleEngine(_engine, options);
        _content = parts.content;
        _render = parts.render;
        // The input and the display each keep a size of their own and must be told the window's,
        // or the safe area wouldn't match the layout.
        _engine.input().SetScreenSize(screen.size);
        engine::Display::Current().SetSize(screen.size);
        engine::Display::Current().SetInsets(screen.insets.x, screen.insets.y, screen.insets.z, screen.insets.w);
        auto font = engine::Font::LoadFile(assets + "fonts/Inter-SemiBold.otf");
        // Set even when nothing is drawn, as measuring a text takes a font too.
        engine::Text::SetDefaultFont(font);
        if (_render != nullptr) {
            _render->device().SetDefaultFont(font);
            _render->device().SetDefaultIcons({_content->Load<engine::Image>("art/icons/coin").shared(),
                                               _content->Load<engine::Image>("art/icons/star").shared()});
        }
        // Comes last because it loads assets through `_content` and lays the room out on the
        // display set up above.
        Register();
    }
    // The insets, the default font and the language are global and would otherwise reach the next
    // test.
    ~MenuLayoutTest() override {
        engine::Display::Current().SetInsets(0, 0, 0, 0);
        engine::Text::SetDefaultFont(nullptr);
        engine::Localization::Current().SetCurrentLanguage("English");
    }

    void Register();
    // The scene's own scope is built under `_scope` only if that is set as the parent while the
    // scene loads. It is released straight after, so nothing global is left behind. `_scope` must
    // have been built by then.
    engine::Scene& LoadUnderScope(const std::string& address) {
        const uint64_t parent = SceneScopeParent::Current().Set(*_scope);
        engine::Scene& scene = *_content->LoadScene(address).scene();
        SceneScopeParent::Current().Release(parent);
        for (engine::GameObject* root : scene.rootObjects()) {
            engine::InjectGameObject(*_scope, *root);
        }
        return scene;
    }
    // Runs frames until the task ends, 240 at most, which is four seconds of game time.
    // ASSERT_TRUE returns from this function alone, so after a timeout the caller still goes on to
    // its next step.
    template <class Task>
    void Finish(Task&& task) {
        for (int frame = 0; frame < 240 && !task.IsCompleted(); ++frame) {
            _engine.RunFrame(1.0f / 60.0f);
        }
        ASSERT_TRUE(task.IsCompleted());
        // Asking a failed task for its result raises its error here, so it doesn't go unnoticed.
        if (task.IsFaulted()) {
            task.Result();
        }
    }

    // Shows one view over the room in each language, checks its texts and draws it when asked to.
    void Check(const std::string& name, const std::string& address, std::function<void(engine::Scene&)> show) {
        for (const char* language : {"English", "Russian"}) {
            // Set before the scene is loaded, so its texts are made in this language from the
            // start.
            engine::Localization::Current().SetCurrentLanguage(language);
            engine::Scene& scene = LoadUnderScope(address);
            show(scene);
            // A few frames let the new view settle; the canvases are then brought up to date so
            // that the boxes read below are the final ones.
            _engine.RunFrames(3);
            engine::Canvas::ForceUpdateCanvases();
            // This branch skips the unloading at the end of the loop, so it has to do it itself
            // before going on to the next language.
            if (_keysOnly) {
                for (const std::string& problem : ControlsKeysCantReach()) {
                    ADD_FAILURE() << address << " in " << language << " at " << GetParam().name << ": " << problem;
                }
                _engine.scenes().UnloadScene(scene);
                _engine.RunFrame(1.0f / 60.0f);
                continue;
            }
            std::vector<std::string> problems = Overflows(scene);
            for (std::string& problem : TextsOnControls(scene)) {
                problems.push_back(std::move(problem));
            }
            const engine::PixelRect safe = engine::Display::Current().SafeArea();
            const glm::vec2 size(GetParam().size);
            // SafeArea counts y from the top and the layout's boxes from the bottom, so y is
            // turned over. On the 1080x2340 phone with 132 taken at the top and 96 at the bottom,
            // the safe height is 2112, and 2340 - 132 - 2112 = 96 is its lower edge.
            for (std::string& problem : ControlsOutsideTheSafeArea(
                     scene, {{safe.x, size.y - safe.y - safe.height}, {safe.width, safe.height}})) {
                problems.push_back(std::move(problem));
            }
            for (const std::string& problem : problems) {
                ADD_FAILURE() << address << " in " << language << " at " << GetParam().name << ": " << problem;
            }
            if (_render != nullptr) {
                const std::filesystem::path folder(_shots);
                std::filesystem::create_directories(folder);
                const std::string lang = std::string(language) == "English" ? "en" : "ru";
                // Gives names such as start_en_1920x1080.png.
                _render->SaveScreenshot(
                    (folder / fmt::format("{}_{}_{}x{}.png", name, lang, GetParam().size.x, GetParam().size.y))
                        .string());
            }
            // Only this view goes; the room stays. The frame after it lets the unloading finish
            // before the next view is loaded.
            _engine.scenes().UnloadScene(scene);
            _engine.RunFrame(1.0f / 60.0f);
        }
    }
    // `before` runs between initialising and showing, for a screen that needs something set up at
    // that point.
    void CheckScreen(const std::string& name, const std::string& address,
                     std::function<void(engine::Scene&)> before = {}) {
        Check(name, address, [&](engine::Scene& scene) {
            ABaseScreen* screen = SceneHelper::GetRoot<ABaseScreen>(scene);
            Finish(screen->InitializeAsync());
            if (before) {
                before(scene);
            }
            Finish(screen->Show(true));
        });
    }
    // The same steps for popups, which have a base class of their own and a Show without an
    // argument.
    void CheckPopup(const std::string& name, const std::string& address) {
        Check(name, address, [&](engine::Scene& scene) {
            ABasePopup* popup = SceneHelper::GetRoot<ABasePopup>(scene);
            Finish(popup->InitializeAsync());
            Finish(popup->Show());
        });
    }

    void CheckEveryView();

    // Whether Check looks only at what keys reach, rather than at texts, controls and the safe area.
    bool _keysOnly = false;
    engine::Engine _engine;
    engine::ContentSystem* _content = nullptr;
    engine::RenderSystem* _render = nullptr;
    std::string _shots;
    // Declared ahead of the services and the scope, so it is destroyed after them and the folder
    // outlasts the serializer that uses it.
    TemporaryFolder _folder;
    engine::ContainerBuilder _services;
    std::unique_ptr<engine::Container> _scope;
    // Must stay ahead of `_daily`, which keeps a reference to it: members are set up in the order
    // of declaration and destroyed in reverse.
    CallLog _log;
    // These three are kept under their own types, as Register fills them through fields and calls
    // that the interfaces don't have.
    std::shared_ptr<FakeDailyRewardService> _daily = std::make_shared<FakeDailyRewardService>(_log);
    std::shared_ptr<FakeLevelsStatusService> _levels = std::make_shared<FakeLevelsStatusService>();
    std::shared_ptr<FakeAchievementsService> _achievements = std::make_shared<FakeAchievementsService>();
};

void MenuLayoutTest::Register() {
    auto database = _content->Load<SkinShopDatabase>("data/skins/skin_database").shared();
    _services.RegisterInstance<BinarySerializer>(std::make_shared<BinarySerializer>(_folder.path()));
    _services.RegisterInstance<ISaveService>(std::make_shared<SaveService>());
    _services.RegisterInstance<SkinShopDatabase>(database);
    _services.Register<PaymentService>(engine::Lifetime::Singleton).As<IPaymentService>();
    _services.Register<ContentUnlockManager>(engine::Lifetime::Singleton).As<IContentUnlockManager>();
    _services.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
    _services.RegisterInstance<ILevelsStatusService>(_levels);
    _services.RegisterInstance<IPopupMessageService>(std::make_shared<FakePopupMessageService>());
    _services.RegisterInstance<ITutorialCompletionService>(std::make_shared<FakeTutorialCompletionService>());
    _services.RegisterInstance<IDailyRewardService>(_daily);
    _services.RegisterInstance<IWinterLevelNotifyService>(std::make_shared<FakeWinterLevelNotifyService>(_log));
    _services.RegisterInstance<IAchievementsService>(_achievements);
    _services.RegisterInstance<ISettingsService>(std::make_shared<FakeSettingsService>());
    _services.RegisterInstance<IVibrationService>(std::make_shared<FakeVibrationService>());
    // Everything has to be registered by now; the lines below already resolve services from the
    // built scope.
    _scope = _services.Build();
    // What a player some way into the game has: stars, coins, a skin bought and worn.
    _levels->counts = {{"Jungle", 20}, {"Snow", 12}};
    // Only four of the 20 levels are rated, so the fake gives Zero from level 5 on and the roadmap
    // has both kinds to lay out.
    _levels->ratings["Jungle"] = {StarsCount::Three, StarsCount::Two, StarsCount::Three, StarsCount::One};
    // The sum of the ratings above, 3 + 2 + 3 + 1, entered by hand because the fake doesn't add
    // them up. The two star achievements below use the same 9.
    _levels->totalStars = 9;
    _scope->Resolve<IPaymentService>()->IncreaseCurrency(ECurrencyType::Coins, 420);
    _scope->Resolve<IContentUnlockManager>()->Unlock("skin_mint");
    _scope->Resolve<IPlayerSkinService>()->SetSkin(database->GetSkin("skin_mint").Skin());
    // 754 minutes are 12 hours and 34 minutes. `available` keeps its false, so no reward is
    // waiting.
    _daily->minutesRemaining = 754;
    struct Achievement {
        const char* id;
        const char* medal;
        int max;
        int progress;
    };
    // A mix of finished, begun and untouched achievements, so rows of each kind are laid out.
    // "1666" of "5000" gives the longest progress text.
    const Achievement achievements[] = {
        {"achievement_first_win", "wins", 1, 1},        {"achievement_wins_10", "wins", 10, 4},
        {"achievement_jungle_levels", "levels", 20, 4}, {"achievement_snow_levels", "levels", 12, 0},
        {"achievement_coins_500", "coins", 500, 500},   {"achievement_coins_5000", "coins", 5000, 1666},
        {"achievement_stars_20", "stars", 20, 9},       {"achievement_stars_60", "stars", 60, 9},
        {"achievement_skins_3", "skins", 3, 2},         {"achievement_skins_all", "skins", 9, 2}};
    for (const Achievement& a : achievements) {
        // The medal is one part of the image's address: "coins" loads art/ui/medal_coins, which
        // both coin achievements use.
        _achievements->Add(a.id, a.max, a.progress,
                           _content->Load<engine::Image>(std::string("art/ui/medal_") + a.medal).shared());
    }
    // Loaded last, as its objects are injected from the scope filled above. Check doesn't unload
    // it, so it lies behind each view.
    LoadUnderScope("scenes/menu/customization_room");
}

TEST_P(MenuLayoutTest, EveryTextFitsItsBoxAndNoControlHidesOneInBothLanguages) {
    CheckEveryView();
}

TEST_P(MenuLayoutTest, KeysReachEveryControlOfEveryView) {
    // Has to be set before the walk, since Check reads it for each view and language.
    _keysOnly = true;
    CheckEveryView();
}

// Each call loads, checks and unloads its view before the next begins. A view added here is
// covered by both tests at all the display sizes.
void MenuLayoutTest::CheckEveryView() {
    CheckScreen("age", "scenes/ui/neutral_screen");
    CheckScreen("start", "scenes/ui/start_screen");
    CheckScreen("roadmap_selection", "scenes/ui/roadmap_selection_screen");
    CheckScreen("roadmap", "scenes/ui/roadmap_screen");
    CheckScreen("shop", "scenes/ui/shop_screen");
    CheckScreen("settings", "scenes/ui/settings_screen");
    CheckScreen("achievements", "scenes/ui/achievements_screen");
    CheckScreen("other_games", "scenes/ui/our_games_screen");
    CheckScreen("age", "scenes/ui/neutral_screen");
    CheckPopup("daily_reward", "scenes/popups/daily_reward_popup");
    CheckPopup("winter_notice", "scenes/popups/winter_levels_notify_popup");
    // The loading screen is reached through an interface of its own, so it can't go through
    // CheckScreen and brings its own steps.
    Check("loading", "scenes/ui/loading_screen", [&](engine::Scene& scene) {
        auto* loading = SceneHelper::GetRoot<ILoadingScreen>(scene);
        Finish(loading->InitializeAsync());
        Finish(loading->Show());
    });
    Check("toast", "scenes/ui/toast", [&](engine::Scene& scene) {
        auto* view = SceneHelper::GetRoot<IPopupMessageView>(scene);
        // The toast's task is not waited for: the 30 frames bring the message up, and the checks
        // then look at it. The text is translated inside the lambda because Check has set the
        // language by then.
        view->Show(EPopupMessageType::Red, engine::Localization::Current().Translate("not_enough_money")).Forget();
        _engine.RunFrames(30);
    });
}

// Five displays, each run through both tests. The insets leave the landscape phone 2340 - 132 -
// 132 = 2076 by 1080 - 64 = 1016 pixels for its controls. The names become part of the test names,
// so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         ::testing::Values(Screen{{1920, 1080}, "Landscape16x9"}, Screen{{1440, 1080}, "Landscape4x3"},
                                           Screen{{1080, 2340}, "PortraitPhone"},
                                           Screen{{1080, 2340}, "PortraitPhoneWithNotch", {0, 132, 0, 96}},
                                           Screen{{2340, 1080}, "LandscapePhoneWithNotch", {132, 0, 132, 64}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clamber::testing
