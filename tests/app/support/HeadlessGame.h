#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/StarsCount.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "meta/BinarySerializer.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/UiScreenService.h"

namespace clamber {
class IMainGameMode;
}

namespace clamber::testing {

// The game as the executable runs it, headless on the virtual clock, in a data folder of its own: the game's
// catalogue joined by the fixture levels of tests/fixtures/flow ("Jungle" 1 to 3, "Snow" 1 of two segments and
// 2 and 3, money levels 1 to 3). A derived fixture says which bootstrap scene to open and calls Launch() from its
// constructor.
class HeadlessGame : public ::testing::Test {
protected:
    HeadlessGame();
    ~HeadlessGame() override;

    // Builds the engine with every game type registered; a derived fixture adds its own registrations.
    virtual void Launch();
    // Ends the run and starts the game again on the same data folder (the log starts afresh).
    void Relaunch();
    // A stored age makes the boot go straight on to the menu.
    void StoreAge(int32_t age);

    void RunFrames(int frames);
    // Runs frames until `done` (checked before each), failing the test after `maxFrames`.
    void RunUntil(const std::function<bool()>& done, const std::string& what, int maxFrames = 2000);

    engine::Container& Root();
    engine::Engine& Engine() { return *_engine; }
    engine::ContentSystem& Content() { return *_parts.content; }
    template <class T>
    std::shared_ptr<T> Resolve();

    // The current screen or popup as T; throws when it is another one.
    template <class T>
    T& Screen();
    template <class T>
    T& Popup();
    // Whether the current screen is an I and no transition runs; whether the current popup is an I.
    template <class I>
    bool ScreenIs();
    template <class I>
    bool PopupIs();
    // A component of a loaded scene, shown or not (a screen while its show still runs).
    template <class T>
    T& Find(bool includeInactive = false);

    // The plain class names of the current application and game states ("" for none).
    std::string AppState();
    std::string GameState();
    bool Settled();
    IMainGameMode& Level();
    float PlayerX();

    // The log's lines since the test began (or the last ClearLog) that start with `prefix`, in order.
    std::vector<std::string> Lines(const std::string& prefix) const;
    // The transitions requested of the application and game machines ("Go to AppStateMenu"), in order.
    std::vector<std::string> Transitions() const;
    bool Logged(engine::LogLevel level, const std::string& text) const { return _log.Contains(level, text); }
    void ClearLog() { _log.Clear(); }

    // Reads the save files as the game would.
    BinarySerializer& Saves() { return _saves; }
    std::string SaveFile(const std::string& key) const;
    // Decoded from their files: the wallet's coins, a level's rating (index from 0), an achievement's progress.
    int32_t SavedCoins();
    StarsCount SavedStars(const std::string& roadmap, int32_t index);
    int32_t SavedAchievement(const std::string& id);

    // The scope of the loaded level scene.
    engine::Container& LevelScope();

    const std::filesystem::path dataFolder;

private:
    engine::LogCapture _log;
    std::unique_ptr<engine::Engine> _engine;
    engine::AssembledEngine _parts;
    BinarySerializer _saves;
};

template <class T>
std::shared_ptr<T> HeadlessGame::Resolve() {
    return Root().template Resolve<T>();
}

template <class T>
T& HeadlessGame::Screen() {
    auto service = std::dynamic_pointer_cast<UiScreenService>(Resolve<IUiScreenService>());
    T* screen = dynamic_cast<T*>(service->currentScreen());
    if (screen == nullptr) {
        throw std::runtime_error(std::string("the current screen is not a ") + typeid(T).name());
    }
    return *screen;
}

template <class T>
T& HeadlessGame::Popup() {
    auto service = std::dynamic_pointer_cast<PopupService>(Resolve<IPopupService>());
    T* popup = dynamic_cast<T*>(service->currentPopup());
    if (popup == nullptr) {
        throw std::runtime_error(std::string("the current popup is not a ") + typeid(T).name());
    }
    return *popup;
}

template <class I>
bool HeadlessGame::ScreenIs() {
    auto service = std::dynamic_pointer_cast<UiScreenService>(Resolve<IUiScreenService>());
    return dynamic_cast<I*>(service->currentScreen()) != nullptr && Settled();
}

template <class I>
bool HeadlessGame::PopupIs() {
    auto service = std::dynamic_pointer_cast<PopupService>(Resolve<IPopupService>());
    return dynamic_cast<I*>(service->currentPopup()) != nullptr;
}

template <class T>
T& HeadlessGame::Find(bool includeInactive) {
    for (const auto& scene : Engine().scenes().scenes()) {
        if (T* found = scene->template FindObjectOfType<T>(includeInactive)) {
            return *found;
        }
    }
    throw std::runtime_error(std::string("no loaded scene holds a ") + typeid(T).name());
}

}  // namespace clamber::testing
