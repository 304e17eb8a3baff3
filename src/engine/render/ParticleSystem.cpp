/*
 * Emits, moves and draws particles. Update hands the frame's time to Simulate, which ages and
 * moves the living particles, removes the expired ones, and then adds new ones from bursts and the
 * continuous rate through Emit and Spawn. Render turns whatever is alive into one batch of quads.
 * Play resets the clock and the owed fraction but keeps particles already out, and after Stop,
 * Simulate goes on moving those that remain.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderGeometry.h"

namespace engine {
namespace {

// Sorts the ends first, so a range entered as [3, 1] works like [1, 3].
float Between(glm::vec2 range) {
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// `t` isn't clamped. Render passes age / lifetime, which stays below 1 because Simulate removes a
// particle once its age reaches its lifetime.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleBurst::Bind(FieldBinder& binder) {
    binder.Field("_time", time);
    binder.Field("_count", count);
}

void ParticleSettings::Bind(FieldBinder& binder) {
    binder.Field("_duration", duration);
    binder.Field("_looping", looping);
    binder.Field("_playOnAwake", playOnAwake);
    binder.Field("_rateOverTime", rateOverTime);
    binder.Field("_bursts", bursts);
    binder.Field("_lifetime", lifetime);
    binder.Field("_speed", speed);
    binder.Field("_size", size);
    binder.Field("_endSize", endSize);
    binder.Field("_startColor", startColor);
    binder.Field("_endColor", endColor);
    binder.Field("_gravity", gravity);
    binder.Field("_direction", direction);
    binder.Field("_spread", spread);
    binder.Field("_radius", radius);
    binder.Field("_maxParticles", maxParticles);
    binder.Field("_image", image);
}

void ParticleSystem::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    // The settings' fields are the component's own in scene files.
    _settings.Bind(binder);
}

void ParticleSystem::Awake() {
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0;
    _emitDebt = 0;
    // Bursts at time 0 go out at once, not a frame late.
    for (const ParticleBurst& burst : _settings.bursts) {
        // Simulate fires bursts strictly later than the step's start, so one at time 0 would be
        // missed in the first pass without this.
        if (burst.time <= 0) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) {
        _particles.clear();
    }
}

// Stops at maxParticles and drops the rest of the count, without making up for it later. A count
// of zero or less adds nothing.
void ParticleSystem::Emit(int32_t count) {
    for (int32_t i = 0; i < count && static_cast<int32_t>(_particles.size()) < _settings.maxParticles; ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn() {
    // The spread is centred on the direction: with direction 90, spread 360 and a random value of
    // 0.25 the angle is 90 - 0.25 * 360 = 0 degrees, along +x.
    float angle = glm::radians(_settings.direction + (Random::value() - 0.5f) * _settings.spread);
    glm::vec2 heading{std::cos(angle), std::sin(angle)};
    glm::vec3 origin = transform().position();
    if (_settings.radius > 0) {
        origin += glm::vec3(Random::insideUnitCircle() * _settings.radius, 0.0f);
    }
    // The lifetime's floor of a millisecond keeps Render's division by it away from zero.
    _particles.push_back({origin, heading * Between(_settings.speed), 0.0f,
                          std::max(1e-3f, Between(_settings.lifetime)), Between(_settings.size)});
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += _settings.gravity * seconds;
        particle.position += glm::vec3(particle.velocity * seconds, 0.0f);
    }
    // Removing before emitting frees room under maxParticles for this step's new particles, which
    // start at age 0 and first move in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) {
        return;
    }
    float before = _playTime;
    float after = before + seconds;
    for (const ParticleBurst& burst : _settings.bursts) {
        // Open at the start and closed at the end, so a burst on the border between two steps
        // fires in one of them, not in both.
        if (burst.time > before && burst.time <= after) {
            Emit(burst.count);
        }
    }
    // Carries the fraction from step to step: at 10 a second and steps of 0.016 s each adds 0.16,
    // so the seventh reaches 1.12, emits one particle and keeps 0.12.
    _emitDebt += _settings.rateOverTime * seconds;
    int32_t due = static_cast<int32_t>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);
    _playTime = after;
    if (_playTime >= _settings.duration) {
        if (_settings.looping && _settings.duration > 0) {
            // Keeps the overshoot so that loops don't drift: with a duration of 1, a time of 1.03
            // becomes 0.03. Bursts up to 0.03 fire here because the next step looks only at times
            // after it. The test for a duration above 0 keeps fmod from dividing by zero.
            _playTime = std::fmod(_playTime, _settings.duration);
            for (const ParticleBurst& burst : _settings.bursts) {
                if (burst.time <= _playTime) {
                    Emit(burst.count);
                }
            }
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Render(RenderContext& context) {
    if (_particles.empty()) {
        return;
    }
    SDL_Texture* texture = nullptr;
    if (_settings.image != nullptr) {
        // One texture serves all the particles, so it is asked for at the largest size one can
        // reach: a size of 0.2 growing to an endSize of 2 at 100 pixels per unit gives 40 pixels.
        float largest =
            std::max(_settings.size.x, _settings.size.y) * std::max(1.0f, _settings.endSize) * context.pixelsPerUnit;
        texture = context.device.ImageTexture(*_settings.image, {largest, largest});
    } else {
        texture = context.device.SoftDiscTexture();
    }
    _vertices.clear();
    _indices.clear();
    for (const Particle& particle : _particles) {
        float life = particle.age / particle.lifetime;
        // Half the width in pixels: a size of 0.2 with endSize 0.5, halfway through life at 100
        // pixels per unit, is 0.2 * 0.75 * 0.5 * 100 = 7.5.
        float half = particle.size * (1.0f + (_settings.endSize - 1.0f) * life) * 0.5f * context.pixelsPerUnit;
        glm::vec2 centre = context.ToScreen(particle.position);
        Color color = Lerp(_settings.startColor, _settings.endColor, life);
        int base = static_cast<int>(_vertices.size());
        _vertices.push_back(MakeVertex(centre + glm::vec2(-half, -half), color, {0, 0}));
        _vertices.push_back(MakeVertex(centre + glm::vec2(half, -half), color, {1, 0}));
        _vertices.push_back(MakeVertex(centre + glm::vec2(half, half), color, {1, 1}));
        _vertices.push_back(MakeVertex(centre + glm::vec2(-half, half), color, {0, 1}));
        // Two triangles that share the diagonal from the first corner to the third; `base` shifts
        // them to this particle's four vertices.
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.device.DrawGeometry(texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()));
}

}  // namespace engine
