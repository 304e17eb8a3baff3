#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"

namespace engine {
class GameObject;
class TextRenderer;
class Transform;
}  // namespace engine

namespace clamber {

class PlayerGraphics;
class PlayerSkin;

// A development tool for the character rig scene: plays the character's graphics as the player's states
// would, without a player. `Hold` shows one animation state and starts it again every `_repeat` seconds;
// `Cycle` goes through every state, `_stateDuration` seconds each; `Runner` runs its `_mover` back and forth
// between `_runBounds`, jumping and turning round at each end and wearing the next of `_skins` after every
// landing. The rig wears the first of `_skins`. Put it after the graphics' object: while holding a state it
// sets the animator's movement parameters that the graphics measured (none, standing still) to those of a
// character doing it.
class CharacterRigDevDriver : public engine::Component {
public:
    enum class EMode { Hold, Cycle, Runner };

    ~CharacterRigDevDriver() override;

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;

    // The animation states in the order Cycle shows them.
    static std::span<const std::string_view> States();

private:
    class SkinSource;

    void Enter(std::string_view state);
    void HoldParameters();
    void UpdateRunner(float frameTime);
    void ShowLabel(const std::string& text);

    PlayerGraphics* _graphics = nullptr;
    EMode _mode = EMode::Hold;
    std::string _state = "Idle";
    float _repeat = 0;  // seconds; 0: once
    float _stateDuration = 1.5f;
    std::vector<std::shared_ptr<PlayerSkin>> _skins;
    std::vector<engine::GameObject*> _effects;  // effect visuals, shown from the start
    engine::TextRenderer* _label = nullptr;
    std::string _caption;  // shown instead of the state's name (Hold) when set
    engine::Transform* _mover = nullptr;
    glm::vec2 _runBounds{-4.0f, 4.0f};  // world x
    float _runSpeed = 5.5f;             // units/s
    float _climbSpeed = 4.5f;
    float _jumpSpeed = 9.0f;
    float _gravity = 37.5f;  // units/s²

    std::shared_ptr<SkinSource> _skinSource;
    std::string _shown;
    float _stateTime = 0;
    size_t _cycleIndex = 0;
    size_t _skinIndex = 0;
    float _direction = -1;  // the runner's heading along x
    float _height = 0;      // the runner's height above its start
    float _verticalSpeed = 0;
    bool _inAir = false;
    float _groundY = 0;
};

inline std::span<const engine::EnumName> EnumNames(CharacterRigDevDriver::EMode) {
    static constexpr engine::EnumName names[] = {{"Hold", 0}, {"Cycle", 1}, {"Runner", 2}};
    return names;
}

}  // namespace clamber
