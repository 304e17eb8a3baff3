/*
 * Checks when an engine calls component hooks and in what order, from waking in a running scene
 * through updates to destruction, along with services, component lookup and a component that
 * throws. Recorder components append their hooks to the list behind gJournal, and tests empty that
 * list between steps so that a comparison covers only what just happened. LifecycleTest points
 * gJournal at its own list; the service test does it by hand because it has to watch the engine
 * itself being torn down. Hooks are written only once a scene runs, so where Run is called decides
 * what a test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Null means nobody is listening, and writers check for that. The pointer doesn't own the list, so
// whoever sets it must reset it before the list goes.
std::vector<std::string>* gJournal = nullptr;

// Doesn't derive from Component, so finding it through GetComponent takes a look at the
// component's real type.
struct IMarked {
    virtual ~IMarked() = default;
    virtual int Mark() const = 0;
};

// Writes every hook it receives as "<object>.<Hook>".
class Recorder : public Component, public IMarked {
public:
    int Mark() const override { return 7; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the object's name at the moment of the hook, so gameObject() must still be usable
    // during OnDestroy.
    void Note(const char* hook) {
        if (gJournal != nullptr) {
            gJournal->push_back(gameObject().name() + "." + hook);
        }
    }
};

class Thrower : public Component {
public:
    void Update() override { throw GameError("broken update"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so journal exists before its address is
    // published.
    LifecycleTest() { gJournal = &journal; }
    // Runs before engine and journal are destroyed, so objects still alive at teardown find a null
    // pointer and write nothing.
    ~LifecycleTest() override { gJournal = nullptr; }

    // Leaves the journal empty, so the next call returns only later entries. Tests also call it
    // and drop the result to get rid of what the set-up wrote.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    Engine engine;
};

TEST_F(LifecycleTest, RunningSceneAwakensEnablesThenStartsBeforeFirstSteps) {
    Scene& scene = engine.scenes().CreateScene("test");
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>();
    GameObject& child = scene.CreateObject("child", &parent.transform());
    // Disabling before Run keeps the child out of OnEnable, Start and the updates, but not out of
    // Awake.
    child.AddComponent<Recorder>().SetEnabled(false);
    EXPECT_TRUE(TakeJournal().empty()) << "nothing lives before the scene runs";

    scene.Run();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake"}))
        << "a disabled component still wakes, but isn't enabled";

    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"parent.Start", "parent.FixedUpdate", "parent.Update", "parent.LateUpdate"}));
}

// Run queues a, b, c for their start. Disabling and enabling a moves it to the back, giving b, c,
// a, and disabling c takes it out, so the first frame starts b and then a.
TEST_F(LifecycleTest, PendingStartsRunInTheOrderComponentsLastBecameLive) {
    Scene& scene = engine.scenes().CreateScene("test");
    Recorder& a = scene.CreateObject("a").AddComponent<Recorder>();
    scene.CreateObject("b").AddComponent<Recorder>();
    Recorder& c = scene.CreateObject("c").AddComponent<Recorder>();
    scene.Run();
    a.SetEnabled(false);
    a.SetEnabled(true);
    c.SetEnabled(false);
    // Empties the whole journal but keeps only the Start entries, so the order of updates can't
    // disturb the comparison.
    auto starts = [&] {
        std::vector<std::string> found;
        for (const std::string& entry : TakeJournal()) {
            if (entry.ends_with(".Start")) {
                found.push_back(entry);
            }
        }
        return found;
    };
    starts();

    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(starts(), (std::vector<std::string>{"b.Start", "a.Start"}))
        << "re-enabled before its start, a waits behind b; disabled c does not start";
    c.SetEnabled(true);
    // Two frames, because a second Start for c would show up only in the second one.
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(starts(), (std::vector<std::string>{"c.Start"})) << "a component starts once";
}

struct CountingService {
    CountingService() { ++made; }
    ~CountingService() {
        if (gJournal != nullptr) {
            gJournal->push_back("service gone");
        }
    }
    // Shared by all engines in the process, so the test sets it to zero before counting.
    static inline int made = 0;
    int value = 0;
};

class JournalSystem : public EngineSystem {
public:
    ~JournalSystem() override {
        if (gJournal != nullptr) {
            gJournal->push_back("system gone");
        }
    }
};

// Without the fixture, the journal must be declared outside the engine's block: the entries under
// test are written by the engine's destructor and read after it.
TEST(EngineServiceTest, EachEngineMakesItsOwnServicesAndDestroysThemAfterScenesAndSystems) {
    std::vector<std::string> journal;
    gJournal = &journal;
    CountingService::made = 0;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<JournalSystem>());
        engine.scenes().CreateScene("test").CreateObject("object").AddComponent<Recorder>();
        engine.scenes().scenes().front()->Run();
        Engine::CurrentService<CountingService>().value = 7;
        // Both ways of asking must give the same object, so the count stays at one.
        EXPECT_EQ(&engine.Service<CountingService>(), &Engine::CurrentService<CountingService>());
        EXPECT_EQ(CountingService::made, 1) << "made on first use, once";
        // Drops the hooks from Run, leaving only what the teardown writes.
        journal.clear();
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"object.OnDisable", "object.OnDestroy", "system gone", "service gone"}));
    EXPECT_THROW(Engine::CurrentService<CountingService>(), GameError) << "no engine, no service";
    Engine second;
    EXPECT_EQ(second.Service<CountingService>().value, 0) << "a new engine starts clean";
    // The second engine outlives this line and is destroyed before the journal. With the pointer
    // cleared, its service no longer writes on the way out.
    gJournal = nullptr;
}

// The scene already runs, so the child's component wakes as it is added. A component is enabled
// only while its own object and the objects above it are active.
TEST_F(LifecycleTest, DeactivatingAParentDisablesItsSubtreeAndReactivatingEnablesIt) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>();
    TakeJournal();

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"child.OnDisable"}));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(TakeJournal().empty()) << "an inactive object gets no updates";

    // The parent is still inactive here, so this changes only the child's own flag and calls no
    // hook.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(TakeJournal().empty()) << "the child's own flag still holds it back";
    child.SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"child.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithItsChildren) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>();
    scene.CreateObject("child", &parent.transform()).AddComponent<Recorder>();
    engine.RunFrame(1.0f / 60.0f);
    TakeJournal();

    Destroy(parent);
    EXPECT_EQ(scene.objects().size(), 2u) << "still there until the frame ends";
    engine.RunFrame(1.0f / 60.0f);
    auto events = TakeJournal();
    // Updates may come earlier in the same frame, so only the last four entries count. The whole
    // subtree is disabled before any of it is destroyed.
    EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()),
              (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(scene.objects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    GameObject& object = scene.CreateObject("object");
    auto& recorder = object.AddComponent<Recorder>();
    TakeJournal();
    // The reference dangles once the next frame ends; from then on the test asks only the object.
    Destroy(recorder);
    engine.RunFrame(1.0f / 60.0f);
    auto events = TakeJournal();
    EXPECT_EQ(events.back(), "object.OnDestroy");
    EXPECT_EQ(events[events.size() - 2], "object.OnDisable");
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST_F(LifecycleTest, UnloadingASceneEndsEveryLife) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.CreateObject("a").AddComponent<Recorder>();
    scene.Run();
    TakeJournal();
    // Works at once, without a frame in between, and leaves the scene reference dangling.
    engine.scenes().UnloadScene(scene);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(engine.scenes().scenes().empty());
}

// The scene never runs, so lookup doesn't depend on components having woken.
TEST_F(LifecycleTest, GetComponentFindsInterfacesAndSearchesChildren) {
    Scene& scene = engine.scenes().CreateScene("test");
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>();
    ASSERT_NE(child.GetComponent<IMarked>(), nullptr);
    EXPECT_EQ(child.GetComponent<IMarked>()->Mark(), 7);
    EXPECT_EQ(parent.GetComponent<IMarked>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<IMarked>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Recorder>(), child.GetComponent<Recorder>());
    child.SetActive(false);
    // The search in children skips inactive objects unless true is passed.
    EXPECT_EQ(parent.GetComponentInChildren<IMarked>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<IMarked>(true), nullptr);
}

TEST_F(LifecycleTest, AFailingComponentIsLoggedAndTheOthersStillRun) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    scene.CreateObject("broken").AddComponent<Thrower>();
    scene.CreateObject("fine").AddComponent<Recorder>();
    // Must exist before the frame runs, since it has to catch the message logged during it.
    LogCapture log;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken update"));
    auto events = TakeJournal();
    EXPECT_NE(std::find(events.begin(), events.end(), "fine.Update"), events.end());
}

TEST_F(LifecycleTest, ReparentingIntoAnotherSceneMovesTheObject) {
    Scene& first = engine.scenes().CreateScene("first");
    Scene& second = engine.scenes().CreateScene("second");
    first.Run();
    GameObject& mover = second.CreateObject("mover");
    mover.AddComponent<Recorder>();
    EXPECT_TRUE(TakeJournal().empty());
    GameObject& anchor = first.CreateObject("anchor");
    // The second scene never ran, so mover has had no hooks yet and gets both of them during this
    // call.
    mover.transform().SetParent(&anchor.transform());
    EXPECT_EQ(&mover.scene(), &first);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"mover.Awake", "mover.OnEnable"}))
        << "joining a running scene starts its life";
    // mover now sits below anchor, so this would close a loop in the hierarchy.
    EXPECT_THROW(anchor.transform().SetParent(&mover.transform()), GameError);
}

}  // namespace
}  // namespace engine
