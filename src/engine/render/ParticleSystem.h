#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;

// A number of particles released at a playback time.
struct ParticleBurst {
    float time = 0;
    int32_t count = 10;
    void Bind(FieldBinder& binder);
};

// What a ParticleSystem emits and how its particles move; designer fields of the component itself.
struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;  // particles a second
    std::vector<ParticleBurst> bursts;
    glm::vec2 lifetime{1.0f, 1.0f};  // [min, max] seconds
    glm::vec2 speed{2.0f, 2.0f};     // [min, max] world units/s
    glm::vec2 size{0.2f, 0.2f};      // [min, max] world units
    float endSize = 1.0f;            // a multiple of the start size, reached at the end of life
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    glm::vec2 gravity{0.0f, 0.0f};  // world units/s²
    float direction = 90.0f;        // degrees, 0 along +x
    float spread = 360.0f;          // full width of the cone, degrees
    float radius = 0.0f;            // particles start within this distance of the emitter
    int32_t maxParticles = 500;
    std::shared_ptr<Image> image;  // a soft disc when not set
    void Bind(FieldBinder& binder);
};

// Particles: emitted continuously and in bursts while playing, each with a lifetime, speed and size drawn
// from a range, flying in a cone, pulled by gravity, and changing size and colour linearly over their life.
// Particles live in the world: moving the emitter doesn't move those already out. Simulated on scaled time;
// random numbers come from the engine's generator so seeded runs repeat.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
    };

    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void Update() override;
    void Render(RenderContext& context) override;

    // Starts (or restarts) playback: bursts fire again from time 0.
    void Play();
    // Stops emitting; particles out already live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int32_t count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return _playing || !_particles.empty(); }
    bool isEmitting() const { return _playing; }
    size_t particleCount() const { return _particles.size(); }
    const std::vector<Particle>& particles() const { return _particles; }
    void Simulate(float seconds);
    ParticleSettings& settings() { return _settings; }

private:
    void Spawn();

    ParticleSettings _settings;

    std::vector<Particle> _particles;
    float _playTime = 0;
    float _emitDebt = 0;  // fraction of a particle owed by the continuous rate
    bool _playing = false;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
