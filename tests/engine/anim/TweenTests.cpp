/*
 * Checks tweens and sequences against real scene objects: timing, loops, killing, dead targets,
 * rotation modes and awaiting. The Tweens functions make a tween that registers itself with the
 * current engine's TweenSystem, so that system must be added before a tween is made. Time then
 * moves in one of two ways: Seconds runs whole engine frames, with the time scale and destruction
 * taking part, while Tick steps the tween system alone by an exact amount. Tests that need round
 * numbers use Tick.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Has no alpha or colour, so Fade has nothing to work on.
class Plain : public Component {};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because making a tween without this system throws.
        _tweens = &_engine.AddSystem(std::make_unique<TweenSystem>());
        _scene = &_engine.scenes().CreateScene("tweens");
        _scene->Run();
        _object = &_scene->CreateObject("target");
    }
    // Puts back the time scale that a test may have set to zero, so that a frozen clock can't
    // carry over.
    void TearDown() override { Time::SetTimeScale(1); }

    // Rounds to whole frames; plain truncation could lose a frame when the division lands just
    // under a whole number.
    void Seconds(float seconds) { _engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    glm::vec3 position() const { return _object->transform().position(); }

    Engine _engine;
    TweenSystem* _tweens = nullptr;
    Scene* _scene = nullptr;
    GameObject* _object = nullptr;
};

TEST_F(TweenTest, MoveStartsFromWhereTheTargetIsWhenItStartsAndArrivesOnTime) {
    int completed = 0;
    // The delay of 0.5 s comes on top of the duration, so the move runs from 0.5 to 1.5 s.
    // Starting at 2, it is at 2 + 8 × 0.5 = 6 halfway.
    auto tween = Tweens::Move(_object->transform(), {10, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    // Moved during the delay: the tween starts from here, not from where it was made.
    _object->transform().SetPosition({2, 0, 0});
    Seconds(0.5f);
    EXPECT_NEAR(position().x, 2.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(position().x, 6.0f, 0.1f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(_tweens->activeCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndInfiniteOnesNeverComplete) {
    struct Case {
        LoopType type;
        int32_t loops;
        float seconds;
        float expectedX;
        bool active;
    };
    // A restart loop begins again from 0 and a yoyo runs back, so an odd number of yoyo loops ends
    // at 10 and an even one at 0. The infinite tween after 100.25 s is a quarter into its pass, at
    // 2.5.
    const Case cases[] = {
        {LoopType::Restart, 2, 1.5f, 5.0f, true},  // halfway through the second pass
        {LoopType::Restart, 2, 2.5f, 10.0f, false}, {LoopType::Yoyo, 2, 1.5f, 5.0f, true},  // halfway back
        {LoopType::Yoyo, 2, 2.5f, 0.0f, false},  // an even yoyo ends where it began
        {LoopType::Yoyo, 3, 3.5f, 10.0f, false},    {LoopType::Restart, Tween::kInfinite, 100.25f, 2.5f, true},
    };
    for (const Case& c : cases) {
        _object->transform().SetPosition({0, 0, 0});
        auto tween = Tweens::Move(_object->transform(), {10, 0, 0}, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // The whole time goes by in one step, so a single Tick has to carry over several loop
        // ends.
        _tweens->Tick(c.seconds, c.seconds);
        EXPECT_NEAR(position().x, c.expectedX, 1e-2f) << c.loops << " loops after " << c.seconds << " s";
        EXPECT_EQ(tween->IsActive(), c.active) << c.loops << " loops after " << c.seconds << " s";
        // Some cases leave their tween running, and it would go on moving the same object during
        // the next case.
        tween->Kill();
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    int killed = 0;
    auto stopped = Tweens::LocalMove(_object->transform(), {4, 0, 0}, 1.0f);
    stopped->SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    _tweens->Tick(0.5f, 0.5f);
    // A plain kill leaves x at 2, halfway to 4, and calls OnKill but not OnComplete.
    stopped->Kill();
    _tweens->Tick(1.0f, 1.0f);
    EXPECT_NEAR(position().x, 2.0f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);

    auto finished = Tweens::LocalMove(_object->transform(), {8, 0, 0}, 1.0f);
    finished->OnComplete([&] { ++completed; });
    // No Tick has run, so the tween hasn't begun; killing with completion must still put the
    // target at the end and call OnComplete.
    finished->Kill(true);
    EXPECT_FLOAT_EQ(position().x, 8.0f) << "even before its first step";
    EXPECT_EQ(completed, 1);
    finished->Kill(true);
    finished->Complete();
    EXPECT_EQ(completed, 1) << "a dead tween completes nothing";
}

TEST_F(TweenTest, CompletingAnInfiniteLoopEndsTheLoopPlayingNow) {
    auto spin = Tweens::To([this] { return position().x; },
                           [this](const float& x) {
                               _object->transform().SetPosition({x, 0, 0});
                           },
                           1.0f, 1.0f);
    spin->SetEase(Ease::Linear).SetLoops(Tween::kInfinite, LoopType::Yoyo);
    // An infinite tween has no last value, so Complete takes the end of the current pass. At 1.25
    // s x has come back from 1 to 0.75, and this pass ends at 0.
    _tweens->Tick(1.25f, 1.25f);  // coming back in the second loop
    spin->Complete();
    EXPECT_NEAR(position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(spin->IsActive());
}

TEST_F(TweenTest, ScaledTweensFreezeWithTheTimeScaleAndUnscaledOnesGoOn) {
    GameObject& other = _scene->CreateObject("other");
    auto scaled = Tweens::Move(_object->transform(), {1, 0, 0}, 0.5f);
    auto unscaled = Tweens::Move(other.transform(), {1, 0, 0}, 0.5f);
    // Makes this tween run on unscaled time, which goes on while the time scale is zero. The other
    // one keeps the default and stays alive without moving.
    unscaled->SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(1.0f);
    EXPECT_EQ(position().x, 0.0f);
    EXPECT_FLOAT_EQ(other.transform().position().x, 1.0f);
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_FALSE(unscaled->IsActive());
}

TEST_F(TweenTest, TweensDieWithTheirTargetBeforeTouchingItAgain) {
    int killed = 0;
    auto move = Tweens::Move(_object->transform(), {5, 0, 0}, 1.0f);
    move->OnKill([&] { ++killed; });
    // The second target is a component rather than a transform, so that both ways of losing a
    // target are covered.
    auto& sprite = _scene->CreateObject("sprite").AddComponent<SpriteRenderer>();
    auto fade = Tweens::Fade(sprite, 0.0f, 1.0f);
    Seconds(0.2f);
    Destroy(*_object);
    Destroy(sprite);  // the component alone; its object lives on
    // The sanitizer would catch a tween that touched the destroyed object or component here.
    Seconds(0.5f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    // Losing the target counts as a kill, not a completion: OnKill runs, and the tween isn't
    // reported as complete.
    EXPECT_FALSE(move->IsComplete());
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, AnInactiveObjectThatIsDestroyedStillKillsItsTweens) {
    _object->SetActive(false);
    GameObject& sleeping = _scene->CreateObject("never awake");
    sleeping.SetActive(false);
    // The target is already inactive when the tween is made, so the tie between them can't depend
    // on the object being active.
    auto move = Tweens::Move(sleeping.transform(), {1, 0, 0}, 1.0f);
    Destroy(sleeping);
    Seconds(0.1f);
    EXPECT_FALSE(move->IsActive());
}

TEST_F(TweenTest, FadeScaleAndRotateAnimateTheirOwnProperties) {
    auto& sprite = _object->AddComponent<SpriteRenderer>();
    // Three tweens share one object without disturbing each other, because each writes a different
    // property.
    Tweens::Fade(sprite, 0.25f, 0.5f);
    Tweens::Scale(_object->transform(), 2.0f, 0.5f);
    Tweens::LocalRotate(_object->transform(), {0, 0, 90}, 0.5f);
    // A little more than the 0.5 s duration, so the tweens are past their end whatever the
    // rounding of frames.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.25f);
    EXPECT_EQ(_object->transform().localScale(), glm::vec3(2.0f));
    EXPECT_NEAR(_object->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // The refusal comes when the tween is made, not at its first step.
    EXPECT_THROW(Tweens::Fade(_object->AddComponent<Plain>(), 0, 1), GameError) << "nothing to fade";
}

TEST_F(TweenTest, ASpinAddedToTheStartTurnsAboutTheObjectsOwnAxis) {
    _object->transform().SetLocalEulerAngles({0, 0, 90});  // its own y now points along -x
    auto spin = Tweens::LocalRotate(_object->transform(), {0, 180, 0}, 1.0f, RotateMode::LocalAxisAdd);
    spin->SetEase(Ease::Linear);
    _tweens->Tick(1.0f, 1.0f);
    glm::vec3 up = _object->transform().rotation() * glm::vec3(0, 1, 0);
    glm::vec3 right = _object->transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(up.x, -1.0f, 1e-4f) << "the axis it turned about stays put";
    // After the first quarter turn the object's own x points along +y; half a turn about its own y
    // brings it to -y.
    EXPECT_NEAR(right.y, -1.0f, 1e-4f) << "half a turn about its own y";
}

TEST_F(TweenTest, FullTurnsNeedTheBeyond360Mode) {
    // Taken as an orientation, 360° equals the start, so a shortest-way turn wouldn't move at all.
    // This mode keeps the full angle: 90° after a quarter of the time, where the x part of right
    // is cos 90° = 0. Checking only the end couldn't tell the two apart.
    auto turn = Tweens::LocalRotate(_object->transform(), {0, 360, 0}, 1.0f, RotateMode::FastBeyond360);
    turn->SetEase(Ease::Linear);
    _tweens->Tick(0.25f, 0.25f);
    glm::vec3 right = _object->transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(right.x, 0.0f, 1e-4f) << "a quarter turn about y after a quarter of the time";
    _tweens->Tick(0.75f, 0.75f);
    right = _object->transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndSettlesWhereItBegan) {
    _object->transform().SetLocalPosition({3, 4, 0});
    auto shake = Tweens::ShakePosition(_object->transform(), 0.5f, {1, 0.5f, 0}, 20, 90, true);
    float farthest = 0;
    // Thirty frames of 1/60 s cover the 0.5 s duration. Strength limits each axis by itself, so z
    // with strength 0 must not move at all.
    for (int i = 0; i < 30; ++i) {
        _tweens->Tick(kFrame, kFrame);
        glm::vec3 offset = _object->transform().localPosition() - glm::vec3(3, 4, 0);
        EXPECT_LE(std::abs(offset.x), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 0.5f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        farthest = std::max(farthest, std::abs(offset.x));
    }
    EXPECT_GT(farthest, 0.2f) << "it shook";
    // Compared exactly: the shake must put back the position it started from, not merely come
    // close to it.
    EXPECT_EQ(_object->transform().localPosition(), glm::vec3(3, 4, 0));
    EXPECT_FALSE(shake->IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    std::vector<std::string> events;
    GameObject& other = _scene->CreateObject("other");
    auto first = Tweens::Move(_object->transform(), {1, 0, 0}, 1.0f);
    auto joined = Tweens::Move(other.transform(), {0, 1, 0}, 0.5f);
    auto second = Tweens::Move(_object->transform(), {1, 2, 0}, 1.0f);
    auto inserted = Tweens::To([] { return 0.0f; }, [&](const float&) {}, 1.0f, 0.1f);
    first->SetEase(Ease::Linear).OnComplete([&] { events.push_back("first done"); });
    second->SetEase(Ease::Linear);
    inserted->OnComplete([&] { events.push_back("inserted done"); });
    auto sequence = Tweens::Sequence();
    // The timeline is: first from 0 to 1, joined from 0 to 0.5 because Join starts along with the
    // last appended tween, the callback at 1, a gap until 1.5, then second until 2.5. Insert
    // places its tween at 0.2 without moving the rest, so it ends at 0.3 and the total stays 2.5
    // s.
    sequence->Append(first)
        .Join(joined)
        .AppendCallback([&] { events.push_back("callback"); })
        .AppendInterval(0.5f)
        .Append(second)
        .Insert(0.2f, inserted)
        .OnComplete([&] { events.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(sequence->duration(), 2.5f);

    // This one step passes the ends at 0.3 and 1 and the callback at 1. Events must still come in
    // timeline order, with the tween's completion before the callback at the same moment.
    _tweens->Tick(1.2f, 1.2f);
    EXPECT_EQ(position(), glm::vec3(1, 0, 0)) << "in the interval";
    EXPECT_EQ(other.transform().position(), glm::vec3(0, 1, 0));
    _tweens->Tick(0.8f, 0.8f);
    // The second move starts from where the first ended, half a second in.
    EXPECT_NEAR(position().y, 1.0f, 1e-4f);
    _tweens->Tick(1.0f, 1.0f);
    EXPECT_EQ(position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"inserted done", "first done", "callback", "sequence done"}));
}

TEST_F(TweenTest, ALoopingSequenceOfOnePropertyKeepsItsShapeEveryLoop) {
    // A pulse: up to 2 and back to 1, again and again. After a loop the second half must not hold the
    // first half at its start value.
    auto up = Tweens::Scale(_object->transform(), 2.0f, 0.5f);
    auto down = Tweens::Scale(_object->transform(), 1.0f, 0.5f);
    up->SetEase(Ease::Linear);
    down->SetEase(Ease::Linear);
    auto pulse = Tweens::Sequence();
    pulse->Append(up).Append(down).SetLoops(-1, LoopType::Restart);
    for (int loop = 0; loop < 3; ++loop) {
        // The steps add up to one second, the length of a loop. They stop at 0.25 s, halfway up,
        // and at 0.75 s, halfway down, so both checks expect 1.5.
        _tweens->Tick(0.25f, 0.25f);
        EXPECT_NEAR(_object->transform().localScale().x, 1.5f, 1e-3f) << "rising in loop " << loop;
        _tweens->Tick(0.5f, 0.5f);
        EXPECT_NEAR(_object->transform().localScale().x, 1.5f, 1e-3f) << "falling in loop " << loop;
        _tweens->Tick(0.25f, 0.25f);
    }
}

TEST_F(TweenTest, ASequenceTakesOnlyFreshFiniteTweens) {
    auto sequence = Tweens::Sequence();
    auto once = Tweens::Move(_object->transform(), {1, 0, 0}, 1.0f);
    sequence->Append(once);
    EXPECT_THROW(Tweens::Sequence()->Append(once), GameError) << "already in a sequence";
    auto forever = Tweens::Move(_object->transform(), {1, 0, 0}, 1.0f);
    forever->SetLoops(Tween::kInfinite);
    // A tween without an end would leave no place on the timeline for what comes after it.
    EXPECT_THROW(sequence->Append(forever), GameError);
    auto started = Tweens::Move(_object->transform(), {1, 0, 0}, 1.0f);
    // Lets the loose tween begin playing by itself, after which a sequence can't take it over.
    _tweens->Tick(0.1f, 0.1f);
    EXPECT_THROW(Tweens::Sequence()->Append(started), GameError);
    EXPECT_THROW(sequence->Append(nullptr), GameError);
}

TEST_F(TweenTest, KillingASequenceKillsWhatIsInIt) {
    auto inner = Tweens::Move(_object->transform(), {1, 0, 0}, 1.0f);
    auto sequence = Tweens::Sequence();
    sequence->Append(inner).SetLoops(3, LoopType::Yoyo);
    _tweens->Tick(0.5f, 0.5f);
    sequence->Kill();
    EXPECT_FALSE(inner->IsActive());
    // The inner tween isn't left behind in the system as an entry of its own.
    EXPECT_EQ(_tweens->activeCount(), 0u);
}

// Counts up once the tween's task is done. The tween pointer is taken by value, so the coroutine
// keeps it while suspended; the counter is a reference and must outlive the task.
Task<> AwaitTween(TweenPtr tween, int& finished) {
    co_await tween->ToTask();
    ++finished;
}

TEST_F(TweenTest, ItsTaskFinishesOnCompletionOrKill) {
    int finished = 0;
    auto completes = Tweens::Move(_object->transform(), {1, 0, 0}, 0.5f);
    auto killed = Tweens::Move(_scene->CreateObject("b").transform(), {1, 0, 0}, 5.0f);
    // The coroutine runs at once as far as its co_await, so the count is still 0 here only because
    // it waits for the tween.
    Task<> a = AwaitTween(completes, finished);
    Task<> b = AwaitTween(killed, finished);
    EXPECT_EQ(finished, 0);
    _tweens->Tick(0.6f, 0.6f);
    EXPECT_EQ(finished, 1);
    // The waiting coroutine goes on inside Kill itself; the count is already 2 with no further
    // Tick.
    killed->Kill();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());
    Task<> late = AwaitTween(completes, finished);
    EXPECT_EQ(finished, 3) << "awaiting a finished tween doesn't wait";
}

TEST(TweenSystemTest, MakingATweenWithoutATweenSystemFails) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("no tweens");
    GameObject& object = scene.CreateObject("target");
    EXPECT_THROW(Tweens::Move(object.transform(), {1, 0, 0}, 1.0f), GameError);
}

}  // namespace
}  // namespace engine
