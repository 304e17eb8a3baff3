// The JSON readers of scenes, templates, data assets and the catalogue: any input either loads or fails with a
// LoadError (a GameError); nothing else escapes, and nothing crashes, overflows the stack or leaks. The input is
// read through a catalogue that lists the input itself as a template and as a data asset, so that an input can
// place itself or refer to itself, next to fixed valid entries and a fixed pair of templates that place each other.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/data/AssetReference.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"
#include "engine/data/TypeRegistry.h"

namespace {

enum class Mood { Calm, Angry };
std::span<const engine::EnumName> EnumNames(Mood) {
    static constexpr engine::EnumName names[] = {{"Calm", 0}, {"Angry", 1}};
    return names;
}

struct Range {
    float min = 0, max = 0;
    void Bind(engine::FieldBinder& binder) {
        binder.Field("min", min);
        binder.Field("max", max);
    }
};

class Tuning : public engine::DataAsset {
public:
    float speed = 0;
    std::vector<int32_t> steps;
    std::shared_ptr<Tuning> next;
    engine::AssetReference later;
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("speed", speed);
        binder.Field("steps", steps);
        binder.Field("next", next);
        binder.Field("later", later);
    }
};

struct IWaypoint {
    virtual ~IWaypoint() = default;
};

class Waypoint : public engine::Component, public IWaypoint {};

// Every kind of field the binder knows, so that inputs can reach all of the reader.
class EveryKind : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_flag", _flag);
        binder.Field("_count", _count);
        binder.Field("_speed", _speed);
        binder.Field("_label", _label);
        binder.Field("_offset", _offset);
        binder.Field("_point", _point);
        binder.Field("_turn", _turn);
        binder.Field("_tint", _tint);
        binder.Field("_mood", _mood);
        binder.Field("_range", _range);
        binder.Field("_points", _points);
        binder.Field("_ranges", _ranges);
        binder.Field("_flags", _flags);
        binder.Field("_target", _target);
        binder.Field("_anchor", _anchor);
        binder.Field("_waypoint", _waypoint);
        binder.Field("_tuning", _tuning);
        binder.Field("_template", _template);
    }

private:
    bool _flag = false;
    int32_t _count = 0;
    float _speed = 0;
    std::string _label;
    glm::vec2 _offset{0};
    glm::vec3 _point{0};
    glm::quat _turn{1, 0, 0, 0};
    engine::Color _tint;
    Mood _mood = Mood::Calm;
    Range _range;
    std::vector<glm::vec2> _points;
    std::vector<Range> _ranges;
    std::vector<bool> _flags;
    engine::GameObject* _target = nullptr;
    engine::Transform* _anchor = nullptr;
    IWaypoint* _waypoint = nullptr;
    std::shared_ptr<Tuning> _tuning;
    std::shared_ptr<engine::SceneTemplate> _template;
};

// Declares a sibling and a field it needs.
class Rider : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override { binder.Field("_seat", _seat); }

private:
    engine::GameObject* _seat = nullptr;
};

struct World {
    std::filesystem::path folder;
    std::string input;
    std::optional<engine::Catalogue> catalogue;
    std::unique_ptr<engine::Engine> engine;
};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

World& TheWorld() {
    static World world = [] {
        World made;
        std::string pattern = (std::filesystem::temp_directory_path() / "clamber-fuzz-scene-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        made.folder = pattern;
        made.input = (made.folder / "input.json").string();
        WriteFile(made.input, "{}");
        WriteFile(made.folder / "template.json", R"({"id": "gate", "components": [{"type": "Waypoint"},
            {"type": "Rider", "_seat": {"ref": "gate/post"}}], "children": [{"id": "post"}]})");
        WriteFile(made.folder / "tuning.json", R"({"type": "Tuning", "speed": 2, "steps": [1, 2]})");
        WriteFile(made.folder / "ping.json",
                  R"({"id": "ping", "children": [{"id": "c", "template": {"asset": "loop/pong"}}]})");
        WriteFile(made.folder / "pong.json",
                  R"({"id": "pong", "children": [{"id": "c", "template": {"asset": "loop/ping"}}]})");
        WriteFile(made.folder / "catalogue.json", R"({"entries": [
            {"address": "self/template", "kind": "template", "file": "input.json"},
            {"address": "self/data", "kind": "data", "file": "input.json"},
            {"address": "self/scene", "kind": "scene", "file": "input.json"},
            {"address": "fixed/template", "kind": "template", "file": "template.json"},
            {"address": "fixed/data", "kind": "data", "file": "tuning.json"},
            {"address": "loop/ping", "kind": "template", "file": "ping.json"},
            {"address": "loop/pong", "kind": "template", "file": "pong.json"}]})");
        made.catalogue = engine::Catalogue::LoadFile((made.folder / "catalogue.json").string());
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        made.engine = std::make_unique<engine::Engine>();
        auto& registry = engine::TypeRegistry::Current();
        registry.RegisterComponent<EveryKind>();
        registry.RegisterComponent<Waypoint>().As<IWaypoint>();
        registry.RegisterComponent<Rider>().Needs<IWaypoint>().NeedsField("_seat");
        registry.RegisterDataAsset<Tuning>();
        return made;
    }();
    return world;
}

template <class Read>
void Expect(Read&& read) {
    try {
        read();
    } catch (const engine::GameError&) {
        // A refused input: the outcome we want for anything broken.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& world = TheWorld();
    WriteFile(world.input, std::string(reinterpret_cast<const char*>(data), size));
    // A fresh content system each time: nothing cached from an earlier input.
    engine::ContentSystem content(*world.catalogue);
    engine::SceneManager& scenes = world.engine->scenes();
    Expect([&] {
        engine::Scene& scene = engine::LoadSceneFile(scenes, world.input, "fuzz", &content);
        scenes.UnloadScene(scene);
    });
    Expect([&] { content.LoadAsset("self/template"); });
    Expect([&] { engine::LoadDataAssetFile(world.input, &content); });
    Expect([&] { engine::Catalogue::LoadFile(world.input); });
    if (!scenes.scenes().empty()) {
        std::abort();  // a failed load left a scene behind
    }
    return 0;
}
