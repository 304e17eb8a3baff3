/*
 * Checks that a wait bound to a game object's destroy token ends together with that object. A
 * component starts an endless frame loop with that token; destroying its object cancels the
 * pending wait, and the loop ends with nothing logged and nothing left waiting in the scheduler. A
 * second part unloads a scene holding an inactive object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

class Blinker : public Component {
public:
    int blinks = 0;
    void Start() override { Loop(GetCancellationTokenOnDestroy(gameObject())).Forget(); }

private:
    Task<> Loop(CancellationToken token) {
        while (true) {
            co_await NextFrame(token);
            ++blinks;
        }
    }
};

TEST(DestroyCancellationTest, ATaskTiedToAnObjectEndsSilentlyWhenTheObjectGoes) {
    Engine engine;
    engine.AddSystem(std::make_unique<Scheduler>());
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    GameObject& lamp = scene.CreateObject("lamp");
    lamp.AddComponent<Blinker>();
    engine.RunFrames(5);
    // The bound is below the five frames run, leaving room for frames that pass before the loop's
    // first resume.
    EXPECT_GE(lamp.GetComponent<Blinker>()->blinks, 3);

    LogCapture log;
    Destroy(lamp);
    engine.RunFrames(5);
    EXPECT_TRUE(log.lines().empty()) << "a cancelled wait ends its task without an error";
    EXPECT_EQ(Scheduler::Current().WaitingCount(), 0u);

    GameObject& never = scene.CreateObject("never");
    never.SetActive(false);
    CancellationToken token = GetCancellationTokenOnDestroy(never);
    engine.scenes().UnloadScene(scene);
    EXPECT_TRUE(token.IsCancellationRequested()) << "also for an object that never woke";
}

}  // namespace
}  // namespace engine
