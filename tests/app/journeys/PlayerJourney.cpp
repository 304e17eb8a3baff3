/*
 * Plays the game headless the way a player does, for the journey tests. Boot() loads the bootstrap
 * scene and steps frames until the first transition is over; Press() and Drag() turn element names
 * into window points, push pointer events there and step the frames that carry them. TextOf() and
 * Shows() read the outcome from the loaded scenes. WaitForPressable(), CentreOf() and TextOf()
 * throw when they can't find what was named.
 */
#include "PlayerJourney.h"

#include <optional>
#include <stdexcept>

#include <glm/vec4.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressLocator.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "meta/PaymentServiceData.h"
#include "meta/WinterLevelNotifyService.h"
#include "meta/WinterLevelNotifyServiceSaveData.h"
#include "ui/framework/ILoadingScreenService.h"
#include "ui/framework/IStartScreen.h"
#include "ui/framework/IWinScreen.h"
#include "ui/framework/LoadingScreenService.h"

namespace clamber::testing {
namespace {

// Where a press on the fixture level's touch area clears its spikes (the player runs left; they stand at -24).
constexpr float kJumpX = -21.8f;
// A drag's moves, one a frame, then the frames it is held still so that the wheel under it stops.
constexpr int kDragMoves = 4;
constexpr int kDragHold = 16;

}  // namespace

PlayerJourney::PlayerJourney() {
    Launch();
}

// The font and the time scale are global: the next test starts without them changed.
PlayerJourney::~PlayerJourney() {
    engine::Text::SetDefaultFont(nullptr);
    engine::Time::SetTimeScale(1);
}

// Texts are measured in the game's own font, as the executable does, so that laid-out rectangles are the real ones.
void PlayerJourney::Launch() {
    HeadlessGame::Launch();
    engine::Text::SetDefaultFont(Content().Load<engine::Font>("fonts/inter").shared());
}

void PlayerJourney::Boot() {
    Content().LoadScene("scenes/bootstrap");
    RunUntil(
        [this] {
            // A state name alone is not enough: the loading screen may still be up over the new
            // state's screen.
            auto loading = std::dynamic_pointer_cast<LoadingScreenService>(Resolve<ILoadingScreenService>());
            return AppState() != "" && Settled() && loading->counter() == 0 && !loading->onScreen();
        },
        "the boot's first transition");
}

void PlayerJourney::BootToMenu() {
    StoreAge(30);
    // Read before Boot(), since showing the notice can change the save. Pressing "later" when no
    // notice is due, as after a relaunch, would wait in vain and throw.
    const bool noticeDue = !Saves()
                                .TryLoad<WinterLevelNotifyServiceSaveData>(WinterLevelNotifyService::Filename)
                                .record.popupWasAlreadyShowing;
    Boot();
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    if (noticeDue) {
        Press("later");
    }
}

// Looks once before the first frame, so maxFrames = 0 still finds an element that is ready, and 2
// gives up to three looks. The problem in the exception is that of the last look.
void PlayerJourney::WaitForPressable(const std::string& name, int maxFrames) {
    engine::PressPoint point;
    for (int frame = 0; frame <= maxFrames; ++frame) {
        point = engine::UiPressLocator::Locate(name);
        if (point.found) {
            return;
        }
        RunFrames(1);
    }
    throw std::runtime_error("press " + name + ": " + point.problem + " (still, after " + std::to_string(maxFrames) +
                             " frames; app state " + AppState() + ", game state " + GameState() + ")");
}

void PlayerJourney::Press(const std::string& name, int maxFrames) {
    WaitForPressable(name, maxFrames);
    const glm::vec2 at = engine::UiPressLocator::Locate(name).position;
    // Down and up go in separate frames at the same point, so the press is held for a frame before
    // its release.
    Engine().input().PushPointer(engine::PointerPhase::Down, 0, at);
    RunFrames(1);
    Engine().input().PushPointer(engine::PointerPhase::Up, 0, at);
    RunFrames(1);
}

// Unlike Press() this doesn't wait: the element must be laid out already. The offset is in window
// pixels, y down, so {0, 240} moves to 60, 120, 180 and 240 below the start, one a frame, and is
// released there after the hold.
void PlayerJourney::Drag(const std::string& name, glm::vec2 offset) {
    const glm::vec2 from = CentreOf(name);
    engine::Input& input = Engine().input();
    input.PushPointer(engine::PointerPhase::Down, 0, from);
    RunFrames(1);
    for (int move = 1; move <= kDragMoves; ++move) {
        input.PushPointer(engine::PointerPhase::Move, 0, from + offset * (static_cast<float>(move) / kDragMoves));
        RunFrames(1);
    }
    RunFrames(kDragHold);
    input.PushPointer(engine::PointerPhase::Up, 0, from + offset);
    RunFrames(1);
}

// The middle of the topmost laid-out element of that name, in window pixels (y down from the top).
glm::vec2 PlayerJourney::CentreOf(const std::string& name) {
    engine::Canvas::ForceUpdateCanvases();
    std::optional<glm::vec2> centre;
    engine::CanvasWalk::FromTop([&](const engine::CanvasWalk::Element& element) {
        if (element.gameObject().name() != name) {
            return false;
        }
        const engine::RectTransform& rect = *element.rect;
        centre = glm::vec2(rect.transform().localToWorldMatrix() * glm::vec4(rect.rect().center(), 0, 1));
        return true;
    });
    if (!centre) {
        throw std::runtime_error("no laid-out element is named " + name);
    }
    // World y grows upwards and window y downwards: on a screen 1080 high, 700 becomes 380.
    return {centre->x, static_cast<float>(Engine().input().screenSize().y) - centre->y};
}

std::string PlayerJourney::TextOf(const std::string& idPath) {
    for (const auto& scene : Engine().scenes().scenes()) {
        engine::GameObject* object = scene->FindByIdPath(idPath);
        if (object == nullptr) {
            continue;
        }
        auto* text = object->GetComponent<engine::Text>();
        // A hidden label throws instead of returning text the player can't see, even if a later
        // scene has the same path.
        if (text == nullptr || !text->isActiveAndEnabled()) {
            throw std::runtime_error(idPath + " shows no text");
        }
        return text->text();
    }
    throw std::runtime_error("no loaded scene has " + idPath);
}

// The first active object of that name decides, and a part is looked for among its direct children
// only. A name with no active object gives false, but a missing part throws, so a misspelt part
// can't pass as hidden.
bool PlayerJourney::Shows(const std::string& name, const std::string& part) {
    for (const auto& scene : Engine().scenes().scenes()) {
        for (const auto& object : scene->objects()) {
            if (object->name() != name || !object->activeInHierarchy()) {
                continue;
            }
            if (part.empty()) {
                return true;
            }
            for (engine::Transform* child : object->transform().children()) {
                if (child->gameObject().name() == part) {
                    return child->gameObject().activeInHierarchy();
                }
            }
            throw std::runtime_error(name + " has no part " + part);
        }
    }
    return false;
}

void PlayerJourney::StartLevelFromItsCard(const std::string& roadmap, int32_t level) {
    Press("levels");
    Press(roadmap);
    Press("level_" + std::to_string(level));
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
}

void PlayerJourney::PlayToWin() {
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    Press("touch");
    // The player runs towards smaller x, so this ends on the first frame at or past -21.8, at most
    // 2.2 units before the spikes; the next touch is the jump.
    RunUntil([this] { return PlayerX() <= kJumpX; }, "the run to the spikes");
    Press("touch");
    RunUntil([this] { return ScreenIs<IWinScreen>(); }, "the win screen");
}

void PlayerJourney::StoreCoins(int32_t coins) {
    // Replaces the whole currency record, setting Money to 0. The shop journey calls this before
    // BootToMenu(), so the game starts with its 200 coins.
    Saves().Save(PaymentServiceData{{{ECurrencyType::Coins, coins}, {ECurrencyType::Money, 0}}}, "Currencies");
}

}  // namespace clamber::testing
