/*
 * Loads scenes, templates and data assets from JSON files and checks both the objects built and
 * the exact text of the errors. The fixture registers the component and asset types with the
 * current TypeRegistry, writes JSON to a temporary folder and installs a FileResolver that turns
 * asset addresses into those files. LoadSceneFile then builds the objects, lets components read
 * their fields through Bind, and resolves references given as paths of ids. A scene that fails to
 * load must leave nothing in the engine, and one that loads waits for Run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"
#include "engine/data/TypeRegistry.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

enum class Mood { Calm, Angry };
// The argument only selects the overload for Mood. The numbers must match the enumerators, and the
// array is static so that the returned span stays valid after the call. The names are what the
// data may contain, and they are listed in this order in the error for an unknown one.
inline std::span<const EnumName> EnumNames(Mood) {
    static constexpr EnumName names[] = {{"Calm", 0}, {"Angry", 1}};
    return names;
}

// A plain record rather than a component, usable as a single field or as a list element. Errors
// inside it carry the whole path, as in _ranges[0].mx.
struct Range {
    float min = 0, max = 0;
    void Bind(FieldBinder& binder) {
        binder.Field("min", min);
        binder.Field("max", max);
    }
};

class Tuning : public DataAsset {
public:
    float speed = 1;
    // A value of the wrong kind is reported with the asset's type in front, as Tuning.speed.
    void Bind(FieldBinder& binder) override { binder.Field("speed", speed); }
};

struct IWaypoint {
    virtual ~IWaypoint() = default;
};

class Waypoint : public Component, public IWaypoint {};

// Useless without a waypoint beside it and a seat to ride on.
class Rider : public Component {
public:
    GameObject* seat = nullptr;
    // The name must match the one passed to NeedsField in the fixture, and it is also the one
    // shown in errors.
    void Bind(FieldBinder& binder) override { binder.Field("_seat", seat); }
};

// Gathers many kinds of field in one component so that one scene file can exercise them together.
// The initial values matter: a field missing from the data keeps them.
class EveryKind : public Component {
public:
    bool flag = false;
    int32_t count = 3;
    int32_t minutes = 1;
    float speed = 0;
    std::string label = "default";
    glm::vec2 offset{0};
    glm::vec3 point{0};
    // glm takes w first, so this is the identity rotation.
    glm::quat turn{1, 0, 0, 0};
    Color tint;
    Mood mood = Mood::Calm;
    Range range;
    std::vector<glm::vec2> points;
    std::vector<Range> ranges;
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    // A plain pointer like this one would dangle after its target is destroyed, whereas the Ref
    // fields below read null.
    IWaypoint* waypoint = nullptr;
    std::shared_ptr<Tuning> tuning;
    Ref<IWaypoint> waypointRef;
    Ref<GameObject> targetRef;
    std::vector<Ref<Waypoint>> waypointRefs;

    // The strings are the keys in the data. A key that no line here names, such as _sped, makes
    // the load fail as an unknown field.
    void Bind(FieldBinder& binder) override {
        binder.Field("_flag", flag);
        binder.Field("_count", count);
        // The minimum and the unit both end up in the error: a value of 0 gives "should be at
        // least 1 minute, found 0".
        binder.FieldAtLeast("_minutes", minutes, 1, "minute");
        binder.Field("_speed", speed);
        binder.Field("_label", label);
        binder.Field("_offset", offset);
        binder.Field("_point", point);
        binder.Field("_turn", turn);
        binder.Field("_tint", tint);
        binder.Field("_mood", mood);
        binder.Field("_range", range);
        binder.Field("_points", points);
        binder.Field("_ranges", ranges);
        binder.Field("_target", target);
        binder.Field("_anchor", anchor);
        binder.Field("_waypoint", waypoint);
        binder.Field("_tuning", tuning);
        binder.Field("_waypointRef", waypointRef);
        binder.Field("_targetRef", targetRef);
        binder.Field("_waypointRefs", waypointRefs);
    }
};

// Addresses to files in a temporary folder.
class FileResolver : public IAssetResolver {
public:
    // The file name's ending decides how the address loads, so a template must be written with a
    // name ending in .template.json; anything else is read as a data asset.
    std::shared_ptr<Asset> LoadAsset(std::string_view address) override {
        auto found = files.find(std::string(address));
        if (found == files.end()) {
            // The loader puts the object and field in front of this text, giving "a:
            // EveryKind._tuning: Unknown address x".
            throw GameError("Unknown address " + std::string(address));
        }
        if (found->second.ends_with(".template.json")) {
            return SceneTemplate::Load(found->second);
        }
        return LoadDataAssetFile(found->second, this);
    }
    std::map<std::string, std::string> files;
};

class SceneLoadingTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, and the types must be registered
    // before a test loads data that names them.
    SceneLoadingTest() {
        auto& registry = TypeRegistry::Current();
        registry.RegisterComponent<EveryKind>();
        registry.RegisterComponent<Waypoint>().As<IWaypoint>();
        // Both needs are checked during loading. Without an IWaypoint on the object the error is
        // "needs an IWaypoint", and a seat that is left out or null gives "must be set".
        registry.RegisterComponent<Rider>().Needs<IWaypoint>().NeedsField("_seat");
        registry.RegisterDataAsset<Tuning>();
        std::filesystem::create_directories(folder);
        IAssetResolver::SetCurrent(&resolver);
    }
    ~SceneLoadingTest() override {
        // Withdraws the resolver while it still exists, since the pointer set as current would
        // otherwise dangle.
        IAssetResolver::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Returns the full path, which the error messages begin with. The temporary stream closes at
    // the end of its statement, so the text is on disk before the path is returned. Writing the
    // same name again replaces the file.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

    clamber::testing::TemporaryFolder scratch;
    std::filesystem::path folder = scratch.path();
    // Declared before engine, so it is destroyed after the engine and its scenes.
    FileResolver resolver;
    Engine engine;
};

TEST_F(SceneLoadingTest, EveryFieldKindLoadsByName) {
    // The address must be known before the scene loads, because _tuning is resolved during
    // loading.
    resolver.files["data/tuning"] = Write("tuning.json", R"({"type": "Tuning", "speed": 7.5})");
    // References go by id, not by name, so the object named Holder is reached as holder. The
    // component refers to holder/way although that child comes later in the file, so references
    // can't depend on the order of the objects.
    std::string file = Write("scene.json", R"({"objects": [
      {"id": "holder", "name": "Holder", "layer": 5, "tag": "Player",
       "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
       "components": [{"type": "EveryKind", "_flag": true, "_count": -4, "_speed": 2.5, "_label": "привет",
         "_offset": [1, -1], "_point": [1, 2, 3], "_turn": [0, 0, 45], "_tint": "#FF000080", "_mood": "Angry",
         "_range": {"min": 1, "max": 2}, "_points": [[0, 0], [1, 1]], "_ranges": [{"min": 3}],
         "_target": {"ref": "holder/way"}, "_anchor": {"ref": "holder"},
         "_waypoint": {"ref": "holder/way", "component": "IWaypoint"}, "_tuning": {"asset": "data/tuning"}}],
       "children": [{"id": "way", "active": false, "components": [{"type": "Waypoint"}]}]}]})");

    Scene& scene = LoadSceneFile(engine.scenes(), file, "scene");
    GameObject* holder = scene.FindByIdPath("holder");
    // Stops the test here on failure, since the lines below follow the pointer.
    ASSERT_NE(holder, nullptr);
    auto* c = holder->GetComponent<EveryKind>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(holder->name(), "Holder");
    EXPECT_EQ(holder->layer(), 5);
    EXPECT_EQ(holder->tag(), "Player");
    EXPECT_FLOAT_EQ(holder->transform().position().y, 2.0f);
    // A single number for rotation turns the object around z, in degrees.
    EXPECT_NEAR(holder->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(holder->transform().localScale().x, 2.0f);
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(c->count, -4);
    EXPECT_FLOAT_EQ(c->speed, 2.5f);
    EXPECT_EQ(c->label, "привет");
    EXPECT_EQ(c->offset, glm::vec2(1, -1));
    EXPECT_EQ(c->point, glm::vec3(1, 2, 3));
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(c->turn)).z, 45.0f, 1e-3f);
    // The last two hex digits are alpha: 80 is 128, so the value is 128 / 255, about 0.502.
    EXPECT_NEAR(c->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(c->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(c->range.max, 2.0f);
    ASSERT_EQ(c->points.size(), 2u);
    ASSERT_EQ(c->ranges.size(), 1u);
    EXPECT_FLOAT_EQ(c->ranges[0].min, 3.0f);
    EXPECT_FLOAT_EQ(c->ranges[0].max, 0.0f) << "a field missing from the data keeps its default";
    EXPECT_EQ(c->target, scene.FindByIdPath("holder/way"));
    // The same form of reference gives a GameObject or its Transform, depending on the type of the
    // field.
    EXPECT_EQ(c->anchor, &holder->transform());
    EXPECT_EQ(c->waypoint, scene.FindByIdPath("holder/way")->GetComponent<IWaypoint>());
    ASSERT_NE(c->tuning, nullptr);
    EXPECT_FLOAT_EQ(c->tuning->speed, 7.5f);
    EXPECT_FALSE(scene.FindByIdPath("holder/way")->activeSelf());
    EXPECT_FALSE(scene.isRunning()) << "a loaded scene waits to be run";
}

// Covers a Ref to an interface, a Ref to an object and a list of Refs. The holder survives, so its
// fields can still be read after way is gone.
TEST_F(SceneLoadingTest, RefFieldsLoadLikeReferencesAndReadNullOnceTheirTargetsAreDestroyed) {
    std::string file = Write("scene.json", R"({"objects": [
      {"id": "holder", "components": [{"type": "EveryKind",
         "_waypointRef": {"ref": "holder/way", "component": "IWaypoint"}, "_targetRef": {"ref": "holder/way"},
         "_waypointRefs": [{"ref": "holder/way", "component": "Waypoint"}, {"ref": "holder/other", "component": "Waypoint"}]}],
       "children": [{"id": "way", "components": [{"type": "Waypoint"}]},
                    {"id": "other", "components": [{"type": "Waypoint"}]}]}]})");
    Scene& scene = LoadSceneFile(engine.scenes(), file, "scene");
    scene.Run();
    engine.RunFrame(1.0f / 60);
    auto* c = scene.FindByIdPath("holder")->GetComponent<EveryKind>();
    GameObject* way = scene.FindByIdPath("holder/way");
    // Fetched before the destruction, to compare with the list's second entry afterwards.
    Waypoint* other = scene.FindByIdPath("holder/other")->GetComponent<Waypoint>();
    EXPECT_EQ(c->waypointRef.get(), way->GetComponent<IWaypoint>());
    EXPECT_EQ(c->targetRef.get(), way);
    ASSERT_EQ(c->waypointRefs.size(), 2u);
    EXPECT_EQ(c->waypointRefs[0].get(), way->GetComponent<Waypoint>());
    EXPECT_EQ(c->waypointRefs[1].get(), other);

    Destroy(*way);
    // Destroy only queues the object, so the refs are cleared once this frame ends.
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(c->waypointRef.get(), nullptr) << "the component went with its object";
    EXPECT_EQ(c->targetRef.get(), nullptr);
    EXPECT_EQ(c->waypointRefs[0].get(), nullptr);
    EXPECT_EQ(c->waypointRefs[1].get(), other) << "a Ref to a target still alive keeps it";
}

// One scene that must fail to load. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits only.
struct BrokenCase {
    const char* name;
    const char* scene;
    const char* expected;  // the tail of the message after the file name
};

class BrokenSceneTest : public SceneLoadingTest, public ::testing::WithParamInterface<BrokenCase> {};

// Runs once for each case with its own folder and engine. The whole message is compared, so a
// change of wording in the loader shows up here. An exception other than LoadError isn't caught
// and fails the test as well.
TEST_P(BrokenSceneTest, FailsNamingFileObjectAndFieldAndLeavesNothing) {
    std::string file = Write("broken.json", GetParam().scene);
    try {
        LoadSceneFile(engine.scenes(), file, "broken");
        FAIL() << "loading should fail";
    } catch (const LoadError& error) {
        EXPECT_EQ(std::string(error.what()), file + ": " + GetParam().expected);
    }
    EXPECT_TRUE(engine.scenes().scenes().empty()) << "nothing half-loaded stays behind";
}

// The numeric cases probe separate limits. 1e39 fits a double but not a float, whose largest value
// is about 3.4e38; 1e400 doesn't even fit a double. 18446744073709551615 is 2^64 - 1, too large
// for a signed 64-bit integer. 4294967296 is 2^32, which would turn into the valid layer 0 if cut
// to 32 bits. An object whose id can't be read is named by its position, as in objects[1]. In the
// malformed files the comma is column 13 and the brace after it column 14, or 25 and 26 with the
// extra field.
INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"UnknownType", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})",
                   "a: unknown component type \"Nope\""},
        BrokenCase{
            "UnknownField",
            R"({"objects": [{"id": "a", "children": [{"id": "b", "components": [{"type": "EveryKind", "_sped": 1}]}]}]})",
            "a/b: EveryKind._sped: unknown field"},
        BrokenCase{
            "UnknownFieldInARecord",
            R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_ranges": [{"min": 1, "mx": 2}]}]}]})",
            "a: EveryKind._ranges[0].mx: unknown field"},
        BrokenCase{"BelowItsLeast",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_minutes": 0}]}]})",
                   "a: EveryKind._minutes: should be at least 1 minute, found 0"},
        BrokenCase{"WrongKind", R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_count": 1.5}]}]})",
                   "a: EveryKind._count: expected a whole number, found 1.5"},
        BrokenCase{"WrongKindInList",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_points": [[0, 0], [1]]}]}]})",
                   "a: EveryKind._points[1]: expected [x, y], found a list"},
        BrokenCase{"UnknownEnumName",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_mood": "Sad"}]}]})",
                   "a: EveryKind._mood: unknown Mood \"Sad\" (known: Calm, Angry)"},
        BrokenCase{
            "DanglingReference",
            R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_target": {"ref": "a/ghost"}}]}]})",
            "a: EveryKind._target: dangling reference \"a/ghost\""},
        BrokenCase{"ReferenceToAMissingComponent",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_waypoint": {"ref": "a"}}]}]})",
                   "a: EveryKind._waypoint: dangling reference \"a\": it has no IWaypoint"},
        BrokenCase{"RefToAMissingComponent",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_waypointRef": {"ref": "a"}}]}]})",
                   "a: EveryKind._waypointRef: dangling reference \"a\": it has no IWaypoint"},
        BrokenCase{"UnknownAsset",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_tuning": {"asset": "x"}}]}]})",
                   "a: EveryKind._tuning: Unknown address x"},
        BrokenCase{"PositionBeyondAFloat", R"({"objects": [{"id": "a", "transform": {"position": [1e39, 0]}}]})",
                   "a: transform.position: expected a number, found one out of range"},
        BrokenCase{"ScaleBeyondAFloat", R"({"objects": [{"id": "a", "transform": {"scale": [1, -1e39]}}]})",
                   "a: transform.scale: expected a number, found one out of range"},
        BrokenCase{"NumberBeyondADouble",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_speed": -1e400}]}]})",
                   "a: EveryKind._speed: expected a number, found one out of range"},
        BrokenCase{"WholeNumberBeyondADouble",
                   R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_count": 2e400}]}]})",
                   "a: EveryKind._count: expected a whole number, found a number out of range"},
        BrokenCase{
            "WholeNumberBeyondAnInt64",
            R"({"objects": [{"id": "a", "components": [{"type": "EveryKind", "_count": 18446744073709551615}]}]})",
            "a: EveryKind._count: number 18446744073709551615 is out of range"},
        BrokenCase{"LayerBeyondAnInt32", R"({"objects": [{"id": "a", "layer": 4294967296}]})",
                   "a: layer: expected a layer name or a number 0..31"},
        BrokenCase{"IdNotAString", R"({"objects": [{"id": "a"}, {"id": 5}]})", "objects[1]: id: expected a string"},
        BrokenCase{"ChildIdNotAString", R"({"objects": [{"id": "a", "children": [{"id": "b"}, {"id": [5]}]}]})",
                   "a/children[1]: id: expected a string"},
        BrokenCase{"MissingSibling",
                   R"({"objects": [{"id": "a", "components": [{"type": "Rider", "_seat": {"ref": "a"}}]}]})",
                   "a: Rider: needs an IWaypoint"},
        BrokenCase{"NeededFieldLeftOut",
                   R"({"objects": [{"id": "a", "components": [{"type": "Rider"}, {"type": "Waypoint"}]}]})",
                   "a: Rider._seat: must be set"},
        BrokenCase{
            "NeededFieldNull",
            R"({"objects": [{"id": "a", "components": [{"type": "Rider", "_seat": null}, {"type": "Waypoint"}]}]})",
            "a: Rider._seat: must be set"},
        BrokenCase{"DuplicateId", R"({"objects": [{"id": "a"}, {"id": "a"}]})", "a: duplicate id \"a\""},
        BrokenCase{"UnknownLayer", R"({"objects": [{"id": "a", "layer": "Nowhere"}]})",
                   "a: layer: unknown layer \"Nowhere\""},
        BrokenCase{"MalformedJson", "{\"objects\": [\n  {\"id\": \"a\",}\n]}",
                   "malformed JSON at line 2, column 14: syntax error while parsing object key - unexpected '}'; "
                   "expected string literal"},
        BrokenCase{"MalformedJsonAfterANumberBeyondADouble", "{\"objects\": [\n  {\"id\": \"a\", \"x\": 1e999,}\n]}",
                   "malformed JSON at line 2, column 26: syntax error while parsing object key - unexpected '}'; "
                   "expected string literal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadingTest, ObjectsNestedDeeperThanTheLimitAreRefused) {
    // Builds a single chain of objects that all have the id o. For a depth of 2 it opens two
    // objects and closes both, then the outer list, so the text stays valid JSON at any depth.
    auto nested = [](int depth) {
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i) {
            text += R"({"id": "o", "children": [)";
        }
        for (int i = 0; i < depth; ++i) {
            text += "]}";
        }
        return text + "]}";
    };
    // The path of the deepest object allowed, one o for each level. The loop starts at 1 because
    // the string already holds the first.
    std::string limitPath = "o";
    for (int i = 1; i < SceneBuilder::kMaxObjectDepth; ++i) {
        limitPath += "/o";
    }
    std::string file = Write("deep.json", nested(SceneBuilder::kMaxObjectDepth));
    // Exactly at the limit the load must still succeed, and this scene stays in the engine for the
    // count at the end.
    EXPECT_NE(LoadSceneFile(engine.scenes(), file, "deep").FindByIdPath(limitPath), nullptr);
    // Far beyond the limit is where building by recursion used to overflow the stack.
    for (int depth : {SceneBuilder::kMaxObjectDepth + 1, 20000}) {
        file = Write("deeper.json", nested(depth));
        try {
            LoadSceneFile(engine.scenes(), file, "deeper");
            ADD_FAILURE() << depth << " levels should be refused";
        } catch (const LoadError& error) {
            // Both depths give the same message, since the path stops at the last level allowed
            // however much deeper the file goes. The 256 is written out here, while the path
            // follows kMaxObjectDepth, so changing the constant means changing this text too.
            EXPECT_EQ(std::string(error.what()), file + ": " + limitPath + ": objects nest deeper than 256 levels");
        }
    }
    EXPECT_EQ(engine.scenes().scenes().size(), 1u) << "only the scene within the limit stays";
}

TEST_F(SceneLoadingTest, DeclaredNeedsAreMetAnywhereOnTheObjectAndCheckedInTemplates) {
    // The Waypoint comes after the Rider that needs it, so the check can't be made while the list
    // is still being read. The seat is simply the object itself.
    std::string file = Write("riders.json", R"({"objects": [
        {"id": "a", "components": [{"type": "Rider", "_seat": {"ref": "a"}}, {"type": "Waypoint"}]}]})");
    EXPECT_NO_THROW(LoadSceneFile(engine.scenes(), file, "riders")) << "a sibling later in the list counts";
    // Has a seat but no waypoint, so the missing sibling is the only thing wrong with it.
    std::string bare =
        Write("bare.template.json", R"({"id": "bare", "components": [{"type": "Rider", "_seat": {"ref": "bare"}}]})");
    try {
        // No scene or instance is involved, so the error appears before anything is placed.
        SceneTemplate::Load(bare);
        FAIL() << "a template is checked when it loads";
    } catch (const LoadError& error) {
        EXPECT_EQ(std::string(error.what()), bare + ": bare: Rider: needs an IWaypoint");
    }
}

TEST_F(SceneLoadingTest, TemplatesInstantiateWithTheirOwnReferencesAndStartLiving) {
    // Inside the template, paths start at the template's own root id, gate. In the scene the same
    // child is found under the id of its placement, as level/first/post.
    resolver.files["templates/gate"] = Write("gate.template.json", R"({"id": "gate",
        "components": [{"type": "EveryKind", "_target": {"ref": "gate/post"}}],
        "children": [{"id": "post", "components": [{"type": "Waypoint"}]}]})");
    // Two placements of one template: the first overrides the position, the second adds components
    // of its own. The Rider added there names level/first, a path that exists only in the scene
    // file.
    std::string file = Write("scene.json", R"({"objects": [{"id": "level", "children": [
        {"id": "first", "template": {"asset": "templates/gate"}, "transform": {"position": [5, 0]}},
        {"id": "second", "template": {"asset": "templates/gate"},
         "components": [{"type": "Rider", "_seat": {"ref": "level/first"}}, {"type": "Waypoint"}]}]}]})");
    Scene& scene = LoadSceneFile(engine.scenes(), file, "scene");
    scene.Run();
    GameObject* first = scene.FindByIdPath("level/first");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().position().x, 5.0f);
    EXPECT_EQ(first->GetComponent<EveryKind>()->target, scene.FindByIdPath("level/first/post"))
        << "a template's references point into its own instance";
    EXPECT_EQ(scene.FindByIdPath("level/second")->GetComponent<EveryKind>()->target,
              scene.FindByIdPath("level/second/post"));
    ASSERT_NE(scene.FindByIdPath("level/second")->GetComponent<Rider>(), nullptr)
        << "a placement's own components land on its copy";
    EXPECT_EQ(scene.FindByIdPath("level/second")->GetComponent<Rider>()->seat, first)
        << "and read their references in the placing file";
    // What the second placement adds must not leak into the other copy.
    EXPECT_EQ(first->GetComponent<Rider>(), nullptr);

    auto original = std::dynamic_pointer_cast<SceneTemplate>(resolver.LoadAsset("templates/gate"));
    // The parent is in a running scene, so the copy is live as soon as this call returns.
    GameObject& copy = Instantiate(*original, &first->transform());
    EXPECT_EQ(copy.transform().parent(), &first->transform());
    EXPECT_TRUE(copy.GetComponent<EveryKind>()->isActiveAndEnabled());
    // The child at index 0 is the copy's own post, so the target must not point at the one
    // belonging to first.
    EXPECT_EQ(copy.GetComponent<EveryKind>()->target, &copy.transform().GetChild(0)->gameObject());
}

TEST_F(SceneLoadingTest, BrokenDataAssetNamesItsFileAndField) {
    std::string file = Write("bad.json", R"({"type": "Tuning", "speed": "fast"})");
    try {
        // Called without a resolver, as this file refers to no other assets. With no scene object
        // to name, the path in the error starts at the asset's type.
        LoadDataAssetFile(file);
        FAIL();
    } catch (const LoadError& error) {
        EXPECT_EQ(std::string(error.what()), file + ": Tuning.speed: expected a number, found a string");
    }
    try {
        // A folder must be refused with its own message rather than reported as broken JSON.
        LoadDataAssetFile(folder.string());
        FAIL();
    } catch (const LoadError& error) {
        EXPECT_EQ(std::string(error.what()), folder.string() + ": expected a file, found a folder");
    }
}

}  // namespace
}  // namespace engine
