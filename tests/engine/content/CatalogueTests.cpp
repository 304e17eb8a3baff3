/*
 * Covers the path from a catalogue file to loaded content. Each test writes small JSON files into
 * a scratch folder, loads a Catalogue that maps addresses to them, and either queries that
 * catalogue or gives it to a ContentSystem to load assets and scenes by address. A faulty
 * catalogue is rejected as a whole when read, while a fault inside a listed file appears when its
 * address is loaded. Error texts are compared exactly, or by their start and end, since they must
 * lead an author to the file and entry at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

// A small data asset for the tests. Its next field refers to another asset of the same type, which
// is what lets two data files form a cycle.
class Speed : public DataAsset {
public:
    float value = 0;
    std::shared_ptr<Speed> next;
    void Bind(FieldBinder& binder) override {
        binder.Field("value", value);
        binder.Field("next", next);
    }
};

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        // Registration comes before any load, since the JSON files choose this class by the name
        // in their "type" field.
        TypeRegistry::Current().RegisterDataAsset<Speed>();
        std::filesystem::create_directories(folder / "levels");
        Write("levels/jungle1.json", R"({"objects": [{"id": "start"}]})");
        Write("levels/jungle2.json", R"({"objects": [{"id": "start"}]})");
        Write("levels/snow1.json", R"({"objects": [{"id": "start"}]})");
        // The component type doesn't exist, yet the catalogue listing this file still loads; the
        // error comes when the scene itself is loaded.
        Write("levels/broken.json", R"({"objects": [{"id": "start", "components": [{"type": "Nope"}]}]})");
        Write("fast.json", R"({"type": "Speed", "value": 9})");
        // A link inside the folder that leads out of it: "etc/passwd" looks like an inner path,
        // and its escape shows once the link is resolved.
        std::filesystem::create_directory_symlink("/etc", folder / "etc");
    }
    // remove_all deletes the link itself and doesn't follow it, so nothing in /etc is touched.
    // This body runs before the members are destroyed, so the path is still valid here.
    ~CatalogueTest() override { std::filesystem::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so a file can be read right after
    // this returns. Opening it doesn't create folders, which is why the constructor makes "levels"
    // first.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // Wraps the entries in a whole catalogue, writes it over any earlier one in the folder, and
    // returns its path, ready for LoadFile. The files it lists are checked for existence on
    // loading, so they have to be written first.
    std::string Catalog(const std::string& entries) {
        Write("catalogue.json", "{\"entries\": [" + entries + "]}");
        return (folder / "catalogue.json").string();
    }
    // Three levels share the label "Level" and differ in their world label; the last two entries
    // have no labels, so the queries below don't match them.
    std::string Standard() {
        return Catalog(R"(
            {"address": "Jungle/Level1", "labels": ["Jungle", "Level"], "kind": "scene", "file": "levels/jungle1.json"},
            {"address": "Jungle/Level2", "labels": ["Jungle", "Level"], "kind": "scene", "file": "levels/jungle2.json"},
            {"address": "Snow/Level1", "labels": ["Snow", "Level"], "kind": "scene", "file": "levels/snow1.json"},
            {"address": "Broken", "kind": "scene", "file": "levels/broken.json"},
            {"address": "data/fast", "kind": "data", "file": "fast.json"})");
    }

    Engine engine;
    clamber::testing::TemporaryFolder scratch;
    // Initialised from scratch, so it must stay declared after it: members are built in the order
    // of declaration.
    std::filesystem::path folder = scratch.path();
};

TEST_F(CatalogueTest, LocateReturnsEntriesCarryingEveryKeyInOrder) {
    Catalogue catalogue = Catalogue::LoadFile(Standard());
    // Reduces the located entries to their addresses, keeping the order Locate gave them, so that
    // the comparison covers the order too.
    auto addresses = [&](const std::vector<std::string>& keys) {
        std::vector<std::string> found;
        for (const auto* location : catalogue.Locate(keys)) {
            found.push_back(location->address);
        }
        return found;
    };
    // Two keys narrow the result, since an entry must carry both: "Level" alone matches three
    // entries, adding "Jungle" leaves two, and "Jungle" with "Snow" leaves none because no entry
    // has both.
    EXPECT_EQ(addresses({"Jungle", "Level"}), (std::vector<std::string>{"Jungle/Level1", "Jungle/Level2"}));
    EXPECT_EQ(addresses({"Level"}).size(), 3u);
    EXPECT_EQ(addresses({"Snow/Level1"}), (std::vector<std::string>{"Snow/Level1"})) << "an address is a key too";
    EXPECT_TRUE(addresses({"Jungle", "Snow"}).empty());
}

// A second catalogue (a test's fixtures) joins the first: its files stay in its own folder, and an address both
// have is refused before anything of it is added.
TEST_F(CatalogueTest, AnotherCatalogueJoinsWithItsOwnFiles) {
    Catalogue catalogue = Catalogue::LoadFile(Standard());
    const std::filesystem::path more = folder / "more";
    std::filesystem::create_directories(more);
    std::ofstream(more / "slow.json") << R"({"type": "Speed", "value": 1})";
    // Writes to the same file at every call. The first catalogue has already been read and joined
    // by the time the second one overwrites it.
    auto write = [&](const std::string& entries) {
        std::ofstream(more / "catalogue.json") << "{\"entries\": [" << entries << "]}";
        return Catalogue::LoadFile((more / "catalogue.json").string());
    };
    catalogue.Add(
        write(R"({"address": "Snow/Level2", "labels": ["Snow", "Level"], "kind": "data", "file": "slow.json"})"));
    ASSERT_NE(catalogue.Find("Snow/Level2"), nullptr);
    // The file is resolved against the folder of the catalogue that listed it, not against that of
    // the catalogue it joined.
    EXPECT_EQ(catalogue.Find("Snow/Level2")->file, (more / "slow.json").string());
    EXPECT_EQ(catalogue.Locate({"Snow", "Level"}).size(), 2u);

    // The new address stands before the clashing one on purpose: adding entry by entry would let
    // data/slow in before data/fast is refused, and the last check would find it.
    Catalogue clashing = write(R"({"address": "data/slow", "kind": "data", "file": "slow.json"},
                                  {"address": "data/fast", "kind": "data", "file": "slow.json"})");
    try {
        catalogue.Add(clashing);
        FAIL() << "an address of both catalogues is refused";
    } catch (const LoadError& error) {
        // The message starts with the joining catalogue's file and the entry, then names the
        // folder of the catalogue that already has the address.
        EXPECT_EQ(std::string(error.what()), (more / "catalogue.json").string() +
                                                 ": data/fast: duplicate address \"data/fast\": it is in " +
                                                 folder.string() + " too");
    }
    EXPECT_EQ(catalogue.Find("data/slow"), nullptr) << "nothing of a refused catalogue is added";
}

// One faulty catalogue and its expected error. The problem leaves out the catalogue's path, which
// depends on the scratch folder and is put in front by the test.
struct BrokenCatalogue {
    const char* name;
    const char* entries;
    const char* problem;
};

class BrokenCatalogueTest : public CatalogueTest, public ::testing::WithParamInterface<BrokenCatalogue> {};

// The faults are found while the catalogue is read; no ContentSystem is involved and no listed
// asset has been asked for.
TEST_P(BrokenCatalogueTest, IsRejectedNamingTheEntry) {
    std::string path = Catalog(GetParam().entries);
    try {
        Catalogue::LoadFile(path);
        FAIL();
    } catch (const LoadError& error) {
        EXPECT_EQ(std::string(error.what()), path + ": " + GetParam().problem);
    }
}

// Apart from the missing kind, each case is well-formed and fails on what its address or file
// refers to. Two cases leave the folder by different ways, one through ".." in the path and one
// through the link made by the fixture, and both must give the same message. The case names become
// test names, so they have to consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenCatalogueTest,
    ::testing::Values(BrokenCatalogue{"DuplicateAddress",
                                      R"({"address": "a", "kind": "data", "file": "fast.json"},
                           {"address": "a", "kind": "data", "file": "fast.json"})",
                                      "a: duplicate address \"a\""},
                      BrokenCatalogue{"MissingFile", R"({"address": "a", "kind": "data", "file": "nowhere.json"})",
                                      "a: file \"nowhere.json\" doesn't exist"},
                      BrokenCatalogue{"FolderAsFile", R"({"address": "a", "kind": "scene", "file": "levels"})",
                                      "a: file \"levels\" is a folder"},
                      BrokenCatalogue{"FileOutsideTheFolder",
                                      R"({"address": "a", "kind": "data", "file": "../etc/passwd"})",
                                      "a: file \"../etc/passwd\" must stay inside the assets folder"},
                      BrokenCatalogue{"LinkOutOfTheFolder", R"({"address": "a", "kind": "data", "file": "etc/passwd"})",
                                      "a: file \"etc/passwd\" must stay inside the assets folder"},
                      BrokenCatalogue{"MissingKind", R"({"address": "a", "file": "fast.json"})",
                                      "a: \"kind\" must be a non-empty string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Handles count the users of an asset. Loading an address that is still held gives the same object
// again, and the system keeps nothing alive on its own: releasing one of two handles leaves the
// asset loaded, releasing the second unloads it.
TEST_F(CatalogueTest, AssetsAreSharedWhileHeldAndReleasedWithTheirLastHandle) {
    auto& content = engine.AddSystem(std::make_unique<ContentSystem>(Catalogue::LoadFile(Standard())));
    AssetHandle<Speed> first = content.Load<Speed>("data/fast");
    AssetHandle<Speed> second = content.Load<Speed>("data/fast");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_FLOAT_EQ(first->value, 9.0f);
    first.Release();
    EXPECT_TRUE(content.IsLoaded("data/fast"));
    second.Release();
    EXPECT_FALSE(content.IsLoaded("data/fast"));
    EXPECT_THROW(content.Load<Speed>("data/missing"), GameError);
    try {
        content.LoadAsset("data/missing");
    } catch (const GameError& error) {
        EXPECT_STREQ(error.what(), "No catalogue entry for address \"data/missing\"");
    }
}

TEST_F(CatalogueTest, ScenesLoadAdditivelyAndUnloadThroughTheirHandle) {
    auto& content = engine.AddSystem(std::make_unique<ContentSystem>(Catalogue::LoadFile(Standard())));
    SceneHandle one = content.LoadScene("Jungle/Level1");
    SceneHandle two = content.LoadScene("Snow/Level1");
    ASSERT_TRUE(one.valid());
    EXPECT_TRUE(one.scene()->isRunning());
    // Loading the second scene leaves the first one open, so both are counted.
    EXPECT_EQ(engine.scenes().scenes().size(), 2u);
    content.UnloadScene(one);
    EXPECT_FALSE(one.valid());
    EXPECT_TRUE(two.valid());
    // The broken scene fails halfway through building, on its unknown component type. One of two
    // scenes was unloaded above, so a count of 1 below means that the half-built scene was
    // removed.
    EXPECT_THROW(content.LoadScene("Broken"), LoadError);
    EXPECT_EQ(engine.scenes().scenes().size(), 1u) << "a broken scene leaves nothing behind";
    // The address exists, but its kind is "data": the catalogue entry decides what an address may
    // be loaded as.
    EXPECT_THROW(content.LoadScene("data/fast"), GameError) << "not a scene";
}

// One cyclic load: the address to ask for, and the start and end of the error expected from it.
struct CycleCase {
    const char* loaded;
    const char* reportedFile;  // where the cycle closes, or where the outermost reference stands
    const char* tail;          // the message's end
};

class AssetCycleTest : public CatalogueTest, public ::testing::WithParamInterface<CycleCase> {};

// Three cycles are written: a template that contains itself, two templates that contain each
// other, and two data assets that refer to each other. Templates are reached through a scene, data
// assets are loaded directly.
TEST_P(AssetCycleTest, IsReportedWithItsChainOfAddresses) {
    Write("self.json", R"({"id": "self", "children": [{"id": "again", "template": {"asset": "templates/self"}}]})");
    Write("a.json", R"({"id": "a", "children": [{"id": "b", "template": {"asset": "templates/b"}}]})");
    Write("b.json", R"({"id": "b", "children": [{"id": "a", "template": {"asset": "templates/a"}}]})");
    Write("ping.json", R"({"type": "Speed", "next": {"asset": "data/pong"}})");
    Write("pong.json", R"({"type": "Speed", "next": {"asset": "data/ping"}})");
    Write("uses_self.json", R"({"objects": [{"id": "x", "template": {"asset": "templates/self"}}]})");
    Write("uses_a.json", R"({"objects": [{"id": "x", "template": {"asset": "templates/a"}}]})");
    // A catalogue doesn't look into the files it lists, so this one loads without complaint and
    // the cycle is met when an address is followed.
    auto& content = engine.AddSystem(std::make_unique<ContentSystem>(Catalogue::LoadFile(Catalog(R"(
        {"address": "templates/self", "kind": "template", "file": "self.json"},
        {"address": "templates/a", "kind": "template", "file": "a.json"},
        {"address": "templates/b", "kind": "template", "file": "b.json"},
        {"address": "data/ping", "kind": "data", "file": "ping.json"},
        {"address": "data/pong", "kind": "data", "file": "pong.json"},
        {"address": "UsesSelf", "kind": "scene", "file": "uses_self.json"},
        {"address": "UsesA", "kind": "scene", "file": "uses_a.json"})"))));
    std::string loaded = GetParam().loaded;
    // Loads the address by the call its prefix asks for and returns the error text. A load that
    // succeeds returns "(loaded)", which can't match the expected start, so the test fails with a
    // readable message.
    auto failure = [&]() -> std::string {
        try {
            if (loaded.starts_with("data/")) {
                content.LoadAsset(loaded);
            } else {
                content.LoadScene(loaded);
            }
        } catch (const LoadError& error) {
            return error.what();
        }
        return "(loaded)";
    };
    std::string first = failure();
    EXPECT_TRUE(first.starts_with((folder / GetParam().reportedFile).string() + ": ")) << first;
    EXPECT_TRUE(first.ends_with(GetParam().tail)) << first;
    // The second attempt has to walk the whole chain again. Had the first left templates/a marked
    // as loading, the repeat would report a cycle at an earlier reference, with a different text.
    EXPECT_EQ(failure(), first) << "a failed load leaves no address behind as still loading";
    EXPECT_TRUE(engine.scenes().scenes().empty());
}

// For UsesA, the scene asks for templates/a, a.json asks for templates/b, and b.json asks for
// templates/a again while that is still loading, so the error stands at b/a in b.json. The chain
// starts at the repeated address and leaves the scene out. For data the reported place is the
// outermost reference, so ping.json is named although pong.json closes the circle.
INSTANTIATE_TEST_SUITE_P(
    Cycles, AssetCycleTest,
    ::testing::Values(
        CycleCase{"UsesSelf", "self.json",
                  "self/again: \"templates/self\" leads back to itself: templates/self -> templates/self"},
        CycleCase{"UsesA", "b.json",
                  "b/a: \"templates/a\" leads back to itself: templates/a -> templates/b -> templates/a"},
        CycleCase{"data/ping", "ping.json",
                  "Speed.next: \"data/ping\" leads back to itself: data/ping -> data/pong -> data/ping"}),
    [](const auto& info) {
        std::string name = info.param.loaded;
        // Test names can't contain a slash, so "data/ping" becomes "dataping".
        std::erase(name, '/');
        return name;
    });

TEST_F(CatalogueTest, AsynchronousSceneLoadsCompleteOnALaterFrame) {
    // The asynchronous calls are used with a Scheduler in the engine; the tests above load
    // synchronously and go without one.
    engine.AddSystem(std::make_unique<Scheduler>());
    auto& content = engine.AddSystem(std::make_unique<ContentSystem>(Catalogue::LoadFile(Standard())));
    auto loading = content.LoadSceneAsync("Jungle/Level1");
    EXPECT_FALSE(loading.IsCompleted());
    EXPECT_TRUE(engine.scenes().scenes().empty());
    // The load was requested between frames and has created no scene yet; one frame is enough to
    // finish it. Its result is read after the ASSERT, so an unfinished load ends the test instead
    // of being asked for a scene.
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(loading.IsCompleted());
    SceneHandle handle = loading.Result();
    EXPECT_TRUE(handle.valid());
    auto unloading = content.UnloadSceneAsync(handle);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(unloading.IsCompleted());
    EXPECT_FALSE(handle.valid());
    // No frame runs after this call: the address is looked up during the call itself, and the
    // returned task already carries the failure.
    auto unknown = content.LoadSceneAsync("Jungle/Level9");
    EXPECT_TRUE(unknown.IsFaulted()) << "an unknown address fails at once";
}

}  // namespace
}  // namespace engine
