#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "LevelUiFakes.h"
#include "app/composition/CompositionTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/TweenSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerTicker.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Display.h"
#include "engine/reactive/Disposable.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTypes.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "meta/MetaTypes.h"
#include "scenes/SceneScopeParent.h"
#include "scenes/SceneTypes.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/level/LevelUiTypes.h"

namespace clamber::testing {

inline std::string SourcePath(const std::string& relative) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + relative;
}

// A headless engine with the game's catalogue, terms and font, an event system to tap the screens' real buttons,
// and helpers to load a screen scene and run its tasks on the virtual clock. Scenes load under a root scope, as
// in the game (not as scenes opened by themselves), whose services are the fakes below and a popup service that
// shows the real booster offer.
class LevelUiTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelUiTest() {
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        RegisterUiFrameworkTypes();
        RegisterLevelUiTypes();
        RegisterMetaTypes();
        RegisterSceneTypes();
        RegisterCompositionTypes();
        engine.AddSystem(std::make_unique<engine::ContainerTicker>());
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        events = &engine.AddSystem(std::make_unique<engine::EventSystem>());
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        content = &engine.AddSystem(
            std::make_unique<engine::ContentSystem>(engine::Catalogue::LoadFile(SourcePath("assets/catalogue.json"))));
        engine::Localization::Current().LoadTerms(SourcePath("assets/localization/terms.csv"));
        engine::Text::SetDefaultFont(content->Load<engine::Font>("fonts/inter").shared());
        SetScreen({1920, 1080});
        popups = std::make_shared<PopupsProvider>(*content);
        popups->RegisterPopup<IBuyBoosterPopup>("scenes/popups/buy_booster_popup");
        popupService->Construct(popups);
        engine::ContainerBuilder builder;
        builder.RegisterInstance<IAdvertisementService>(ads);
        builder.RegisterInstance<IPaymentService>(payment);
        builder.RegisterInstance<IGameScenesProvider>(scenes);
        builder.RegisterInstance<IPopupMessageService>(messages);
        builder.RegisterInstance<IPopupService>(popupService);
        root = builder.Build();
        rootHandle = SceneScopeParent::Current().Set(*root);
    }

    ~LevelUiTest() override {
        SceneScopeParent::Current().Release(rootHandle);
        engine::Time::SetTimeScale(1);
        engine::Localization::Current().SetCurrentLanguage("English");
        engine::Display::Current().SetInsets(0, 0, 0, 0);
        engine::Display::Current().SetSize({1920, 1080});
        engine::Text::SetDefaultFont(nullptr);
    }

    void SetScreen(glm::ivec2 size) {
        engine.input().SetScreenSize(size);
        engine::Display::Current().SetSize(glm::vec2(size));
        engine::Display::Current().SetInsets(0, 0, 0, 0);
        screen = size;
    }

    // The root component T of a scene loaded from the catalogue.
    template <class T>
    T& Load(const std::string& address) {
        engine::SceneHandle handle = content->LoadScene(address);
        handles.push_back(handle);
        for (const auto& object : handle.scene()->objects()) {
            if (object->transform().parent() == nullptr) {
                if (T* found = object->GetComponent<T>()) {
                    return *found;
                }
            }
        }
        throw std::runtime_error(address + " has no " + typeid(T).name() + " on a root object");
    }

    // Load<T>, then initialised and shown (a screen at once when `instantly`; a popup has no other way).
    template <class T>
    T& Shown(const std::string& address, bool instantly = false) {
        T& screen = Load<T>(address);
        auto init = screen.InitializeAsync();
        Finish(init);
        if constexpr (std::is_base_of_v<ABaseScreen, T>) {
            auto show = screen.Show(instantly);
            Finish(show);
        } else {
            auto show = screen.Show();
            Finish(show);
        }
        return screen;
    }

    // An object of any loaded scene by its id path ("win/panel/safe/frame/continue").
    engine::GameObject& Find(const std::string& path) {
        for (const auto& scene : engine.scenes().scenes()) {
            if (engine::GameObject* found = scene->FindByIdPath(path)) {
                return *found;
            }
        }
        throw std::runtime_error("no object " + path);
    }
    engine::Text& TextAt(const std::string& path) { return *Find(path).GetComponent<engine::Text>(); }

    template <class Task>
    void Finish(Task& task, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            engine.RunFrame(kFrame);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within " << maxFrames << " frames";
        if (task.IsFaulted()) {
            task.Result();
        }
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // A finger's tap at the middle of the object's rectangle, routed by the event system like a real one: what
    // lies on top there takes it.
    void Tap(engine::GameObject& object) {
        engine::Canvas::ForceUpdateCanvases();
        glm::vec2 centre = engine::RectTransform::Of(object).WorldBounds().center();
        TapAt(centre);
    }
    void Tap(const std::string& path) { Tap(Find(path)); }
    // `at` in canvas world space (screen pixels from the lower left).
    void TapAt(glm::vec2 at) {
        glm::vec2 window{at.x, static_cast<float>(screen.y) - at.y};
        engine.input().PushPointer(engine::PointerPhase::Down, 0, window);
        engine.RunFrame(kFrame);
        engine.input().PushPointer(engine::PointerPhase::Up, 0, window);
        engine.RunFrame(kFrame);
    }
    void PressBack() {
        engine.input().PushKey(engine::Key::Escape, true);
        engine.RunFrame(kFrame);
        engine.input().PushKey(engine::Key::Escape, false);
        engine.RunFrame(kFrame);
    }

    // Counts the events of a stream.
    template <class Stream>
    std::shared_ptr<int> Count(Stream& stream) {
        auto count = std::make_shared<int>(0);
        subscriptions.push_back(stream.Subscribe([count](const auto&) { ++*count; }));
        return count;
    }

    engine::Engine engine;
    engine::EventSystem* events = nullptr;
    engine::ContentSystem* content = nullptr;
    glm::ivec2 screen{1920, 1080};
    std::vector<engine::SceneHandle> handles;
    std::vector<engine::Disposable> subscriptions;
    std::shared_ptr<FakeAdvertisementService> ads = std::make_shared<FakeAdvertisementService>();
    std::shared_ptr<FakePaymentService> payment = std::make_shared<FakePaymentService>();
    std::shared_ptr<FakeGameScenesProvider> scenes = std::make_shared<FakeGameScenesProvider>();
    std::shared_ptr<FakePopupMessageService> messages = std::make_shared<FakePopupMessageService>();
    std::shared_ptr<PopupsProvider> popups;
    std::shared_ptr<PopupService> popupService = std::make_shared<PopupService>();
    std::unique_ptr<engine::Container> root;
    uint64_t rootHandle = 0;
};

}  // namespace clamber::testing
