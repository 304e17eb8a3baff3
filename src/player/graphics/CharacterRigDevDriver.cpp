/*
 * Drives a PlayerGraphics without a player, in one of three modes. Start gives the graphics a
 * private skin source and then the first animation; Update either holds or cycles states through
 * Enter, or moves the runner along x with a small jump simulation. Enter makes the calls a state
 * needs once, while HoldParameters writes the animator's movement values every frame. Without
 * _graphics, Start logs an error and Update does nothing.
 */
#include "player/graphics/CharacterRigDevDriver.h"

#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/TextRenderer.h"
#include "meta/IPlayerSkinService.h"
#include "meta/PlayerSkin.h"
#include "player/graphics/PlayerGraphics.h"

namespace clamber {
namespace {

// Cycle goes by this order and Enter compares against these spellings, so a name added here needs
// a branch there or it ends in the warning.
constexpr std::array<std::string_view, 13> kStates = {"Idle",      "Run",        "Jump",  "Push",      "InAirDown",
                                                      "Land",      "LandIdle",   "Climb", "Grab_Left", "Grab_Right",
                                                      "SlideLeft", "SlideRight", "Dead"};

// The movement a character in the air has while it rises or falls, in units/s.
constexpr float kAirSpeed = 8.0f;

// In the list above this picks out Grab_Right and SlideRight; the other states are shown facing
// left.
bool FacesRight(std::string_view state) {
    return state.ends_with("Right");
}

}  // namespace

// The rig's own skin, so that rigs side by side can wear different ones.
class CharacterRigDevDriver::SkinSource final : public IPlayerSkinService {
public:
    engine::IReadOnlyReactiveProperty<std::shared_ptr<PlayerSkin>>& CurrentSkin() override { return _current; }
    void SetSkin(std::shared_ptr<PlayerSkin> skin) override { _current.SetValue(std::move(skin)); }
    void SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) override { _current.SetValue(std::move(skin)); }
    void RemovePreviewSkin() override {}

private:
    engine::ReactiveProperty<std::shared_ptr<PlayerSkin>> _current;
};

CharacterRigDevDriver::~CharacterRigDevDriver() = default;

std::span<const std::string_view> CharacterRigDevDriver::States() {
    return kStates;
}

void CharacterRigDevDriver::Bind(engine::FieldBinder& binder) {
    binder.Field("_graphics", _graphics);
    binder.Field("_mode", _mode);
    binder.Field("_state", _state);
    binder.Field("_repeat", _repeat);
    binder.Field("_stateDuration", _stateDuration);
    binder.Field("_skins", _skins);
    binder.Field("_effects", _effects);
    binder.Field("_label", _label);
    binder.Field("_caption", _caption);
    binder.Field("_mover", _mover);
    binder.Field("_runBounds", _runBounds);
    binder.Field("_runSpeed", _runSpeed);
    binder.Field("_climbSpeed", _climbSpeed);
    binder.Field("_jumpSpeed", _jumpSpeed);
    binder.Field("_gravity", _gravity);
}

void CharacterRigDevDriver::Start() {
    if (_graphics == nullptr) {
        engine::Log::Error("CharacterRigDevDriver on {} has no graphics to drive", gameObject().name());
        return;
    }
    _skinSource = std::make_shared<SkinSource>();
    if (!_skins.empty()) {
        // Set before Construct, so the first skin is already current when the graphics subscribe.
        _skinSource->SetSkin(_skins.front());
    }
    _graphics->Construct(_skinSource);
    for (engine::GameObject* effect : _effects) {
        if (effect != nullptr) {
            effect->SetActive(true);
        }
    }
    switch (_mode) {
        case EMode::Hold:
            Enter(_state);
            ShowLabel(_caption.empty() ? _state : _caption);
            break;
        case EMode::Cycle:
            Enter(kStates[0]);
            ShowLabel(std::string(kStates[0]));
            break;
        case EMode::Runner:
            if (_mover != nullptr) {
                _groundY = _mover->position().y;
            }
            _graphics->TurnLeft();
            _graphics->PlayRunAnimation();
            ShowLabel(_skins.empty() ? std::string() : _skins.front()->Id());
            break;
    }
}

// What the player's states ask of the graphics on entering each state.
void CharacterRigDevDriver::Enter(std::string_view state) {
    PlayerGraphics& graphics = *_graphics;
    _shown = state;
    _stateTime = 0;
    // Has to come first: SetForwardSpeed, PlayClimbAnimation and PlaySlideAnimation read the side
    // the graphics face. Run at the default speed passes -5.5 while facing left, which the
    // graphics keep as 5.5 forward.
    FacesRight(state) ? graphics.TurnRight() : graphics.TurnLeft();
    float facing = FacesRight(state) ? 1.0f : -1.0f;
    // A wall ahead: on the left while facing left.
    glm::vec2 wallNormal(-facing, 0.0f);
    // Undoes what the previous state left, as only some branches below set a rotation or a speed.
    graphics.SetZeroRotation();
    graphics.SetForwardSpeed(0);
    if (state == "Idle") {
        graphics.PlayIdleAnimation();
    } else if (state == "Run") {
        graphics.SetForwardSpeed(facing * _runSpeed);
        graphics.PlayRunAnimation();
    } else if (state == "Jump") {
        graphics.PlayJumpAnimation();
        graphics.PlayJumpEffect();
    } else if (state == "Push") {
        graphics.PlayPushAnimation();
        // 0.7071 is about 1/√2, so this is a unit vector 45 degrees up: (-0.7071, 0.7071) for
        // Push, which faces left.
        graphics.PlayPushEffect(glm::vec2(0.7071f * facing, 0.7071f));
    } else if (state == "InAirDown") {
        graphics.PlayFallAnimation();
    } else if (state == "Land") {
        // The fall marks the graphics as coming out of the air, so the run call below shows the
        // landing instead of the plain run. LandIdle uses the same trick.
        graphics.PlayFallAnimation();
        graphics.SetForwardSpeed(facing * _runSpeed);
        graphics.PlayRunAnimation();
    } else if (state == "LandIdle") {
        graphics.PlayFallAnimation();
        graphics.PlayIdleAnimation();
    } else if (state == "Climb") {
        graphics.SetWallClimbingRotation(wallNormal);
        graphics.SetForwardSpeed(facing * _climbSpeed);
        graphics.PlayClimbAnimation(true);
    } else if (state == "Grab_Left" || state == "Grab_Right") {
        graphics.SetWallClimbingRotation(wallNormal);
        // With the speed zeroed above and no forcing, the graphics choose the hanging pose, on the
        // side they face.
        graphics.PlayClimbAnimation(false);
    } else if (state == "SlideLeft" || state == "SlideRight") {
        graphics.PlaySlideAnimation();
    } else if (state == "Dead") {
        graphics.PlayDeadAnimation();
    } else {
        engine::Log::Warning("CharacterRigDevDriver: no state named {}", state);
    }
}

void CharacterRigDevDriver::Update() {
    if (_graphics == nullptr) {
        return;
    }
    float frameTime = engine::Time::deltaTime();
    _stateTime += frameTime;
    switch (_mode) {
        case EMode::Hold:
            // Enter restarts _stateTime, so a _repeat of 2 starts the state again about every 2
            // seconds.
            if (_repeat > 0 && _stateTime >= _repeat) {
                Enter(_state);
            }
            HoldParameters();
            break;
        case EMode::Cycle:
            if (_stateTime >= _stateDuration) {
                // Wraps after the last state: from index 12, 13 % 13 gives 0, Idle again.
                _cycleIndex = (_cycleIndex + 1) % kStates.size();
                Enter(kStates[_cycleIndex]);
                ShowLabel(std::string(kStates[_cycleIndex]));
            }
            HoldParameters();
            break;
        case EMode::Runner:
            UpdateRunner(frameTime);
            break;
    }
}

// The graphics measured a rig standing still; a character in the state would be moving like this.
void CharacterRigDevDriver::HoldParameters() {
    engine::Animator* animator = _graphics->animator();
    if (animator == nullptr) {
        return;
    }
    float speed = 0;
    // PlayerGraphics computes this as height change over distance, so it runs from -1 (straight
    // down) to 1 (straight up).
    float yDirection = 0;
    if (_shown == "Run" || _shown == "Land") {
        speed = _runSpeed;
    } else if (_shown == "Jump" || _shown == "Push") {
        speed = kAirSpeed;
        yDirection = 0.8f;
    } else if (_shown == "InAirDown") {
        speed = kAirSpeed;
        yDirection = -0.8f;
    } else if (_shown == "Climb") {
        speed = _climbSpeed;
        yDirection = 1;
    }
    animator->SetFloat("Speed", speed);
    animator->SetFloat("yDirection", yDirection);
    // States with no vertical movement count as moving up, since 0 passes the test.
    animator->SetBool("MovingUp", yDirection >= 0);
}

void CharacterRigDevDriver::UpdateRunner(float frameTime) {
    if (_mover == nullptr) {
        return;
    }
    glm::vec3 position = _mover->position();
    position.x += _direction * _runSpeed * frameTime;
    // Tested only on the ground, so one crossing starts one jump. With the defaults a jump lasts
    // about 2 * 9 / 37.5 = 0.48 s and carries the runner 0.48 * 5.5 = 2.64 units back inside the
    // bounds before the next test.
    if (!_inAir && (position.x < _runBounds.x || position.x > _runBounds.y)) {
        // An air jump turns the run round, as in a level.
        _inAir = true;
        _verticalSpeed = _jumpSpeed;
        _direction = position.x < _runBounds.x ? 1.0f : -1.0f;
        _direction > 0 ? _graphics->TurnRight() : _graphics->TurnLeft();
        _graphics->PlayJumpAnimation();
        _graphics->PlayJumpEffect();
    }
    if (_inAir) {
        // The height changes before gravity is taken off the speed, so with a positive jump speed
        // and frame time the take-off frame rises and doesn't count as a landing.
        _height += _verticalSpeed * frameTime;
        _verticalSpeed -= _gravity * frameTime;
        if (_height <= 0) {
            _height = 0;
            _inAir = false;
            _graphics->PlayLandSound();
            _graphics->PlayRunAnimation();
            if (!_skins.empty()) {
                // The first landing moves on from skin 0 to skin 1. The check for an empty list
                // also keeps the modulo from dividing by zero.
                _skinIndex = (_skinIndex + 1) % _skins.size();
                _skinSource->SetSkin(_skins[_skinIndex]);
                ShowLabel(_skins[_skinIndex]->Id());
            }
        }
    }
    position.y = _groundY + _height;
    _mover->SetPosition(position);
    // Given in world x, so the heading's sign belongs in it; the graphics were turned the same
    // way, which makes their kept speed positive in both directions.
    _graphics->SetForwardSpeed(_inAir ? 0.0f : _direction * _runSpeed);
}

void CharacterRigDevDriver::ShowLabel(const std::string& text) {
    if (_label != nullptr) {
        _label->SetText(text);
    }
}

}  // namespace clamber
