/*
 * Checks the text format for scripted input and its playback. Parse turns lines of "frame action
 * arguments" into events, expanding a tap, key or press into a down and an up one frame later, and
 * InputScriptPlayer delivers them to the engine's Input on their frames. Mistakes in the text are
 * reported by Parse with file and line. A press names a UI object, whose place is looked up
 * through a PressLocator when its frame is played, so that failure comes during the run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/InputScript.h"

namespace engine {
namespace {

TEST(InputScriptTest, TapsAndKeysReachInputOnTheirFrames) {
    Engine engine;
    auto script = InputScript::Parse("# a jump, then a held press\n2 tap\n4 key Space\n6 down 10 20\n8 up 10 20\n",
                                     "test.input", {960, 540});
    engine.AddSystem(std::make_unique<InputScriptPlayer>(std::move(script)));
    struct Frame {
        bool down, held, up, space;
    };
    std::vector<Frame> seen;
    // Samples the input during the update phase of each frame, as game code would see it. It keeps
    // a reference to the caller's vector, which must outlive the frames run.
    class Probe : public EngineSystem {
    public:
        explicit Probe(std::vector<Frame>& out) : _out(out) {}
        void OnUpdate() override {
            Input& input = Engine::Current().input();
            _out.push_back(
                {input.GetPointerDown(), input.GetPointer(), input.GetPointerUp(), input.GetKeyDown(Key::Space)});
        }
        std::vector<Frame>& _out;
    };
    engine.AddSystem(std::make_unique<Probe>(seen));
    engine.RunFrames(9);
    ASSERT_EQ(seen.size(), 9u);
    // Entries count from 0 and frames from 1, so seen[1] is frame 2. A press or release is visible
    // for a single frame, while held stays true in between: the press on frame 6 still reads as
    // held on frame 7, but no longer as down.
    EXPECT_TRUE(seen[1].down && seen[1].held) << "frame 2: tap presses";
    EXPECT_TRUE(seen[2].up && !seen[2].held) << "frame 3: tap releases";
    EXPECT_TRUE(seen[3].space) << "frame 4: key";
    EXPECT_FALSE(seen[4].space);
    EXPECT_TRUE(seen[6].held && !seen[6].down) << "frame 7: still held";
    EXPECT_TRUE(seen[7].up);
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(10, 20));
}

TEST(InputScriptTest, EveryKeyHasANameThatReadsBack) {
    for (size_t i = 0; i < static_cast<size_t>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        // Starts as Count, which is no real key, so a parse that reports success without setting
        // its result is caught below.
        Key read = Key::Count;
        ASSERT_TRUE(ParseKeyName(KeyName(key), read)) << "key " << i << " is named \"" << KeyName(key) << "\"";
        EXPECT_EQ(read, key) << KeyName(key);
    }
}

TEST(InputScriptTest, BrokenLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 tap\n2 jump", "x.input:2: unknown action \"jump\""},
        {"0 tap", "x.input:1: frames count from 1"},
        {"3 down 5", "x.input:1: down needs X Y"},
        {"3 key Shift", "x.input:1: unknown key \"Shift\""},
        {"3 tap 1 2 3", "x.input:1: unexpected \"3\""},
        {"soon tap", "x.input:1: expected a frame number, not \"soon\""},
        {"\n12x tap", "x.input:2: expected a frame number, not \"12x\""},
        {"-3 tap", "x.input:1: frames count from 1"},
        {"-99999999999999999999 tap", "x.input:1: frames count from 1"},
        // The frame after the last one still has to fit: a tap or key releases there.
        {"1000000001 tap", "x.input:1: frame 1000000001 is beyond the last frame a script may name, 1000000000"},
        {"9223372036854775807 key Space",
         "x.input:1: frame 9223372036854775807 is beyond the last frame a script may name, 1000000000"},
        {"99999999999999999999 tap",
         "x.input:1: frame 99999999999999999999 is beyond the last frame a script may name, 1000000000"},
        {"3 tap 5x 6", "x.input:1: bad coordinate \"5x\""},
        {"3 down 5 y", "x.input:1: bad coordinate \"y\""},
        {"3 move nan 1", "x.input:1: bad coordinate \"nan\""},
        {"3 up 1 1e999", "x.input:1: bad coordinate \"1e999\""},
        {"3 tap 5", "x.input:1: tap needs X Y"},
        {"3 keydown", "x.input:1: keydown needs a key name"},
        {"3", "x.input:1: missing action"},
        {"3 press", "x.input:1: press needs the name of a UI object"},
        {"3 press   # nothing", "x.input:1: press needs the name of a UI object"},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::Parse(text, "x.input", {0, 0});
            // Records the failure and goes on, so one accepted text doesn't hide the results of
            // the other cases.
            ADD_FAILURE() << text;
        } catch (const GameError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(InputScriptTest, APressNamesTheRestOfItsLineAndReleasesOnTheNextFrame) {
    auto script = InputScript::Parse("\n 7  press  Shop  Button  # to the shop\r", "x.input", {0, 0});
    ASSERT_EQ(script.events().size(), 2u);
    for (const InputScript::Event& event : script.events()) {
        EXPECT_EQ(event.target, "Shop  Button");
        EXPECT_EQ(event.line, 2);
    }
    EXPECT_EQ(script.events()[0].frame, 7);
    EXPECT_EQ(script.events()[0].phase, PointerPhase::Down);
    EXPECT_EQ(script.events()[1].frame, 8);
    EXPECT_EQ(script.events()[1].phase, PointerPhase::Up);
}

TEST(InputScriptTest, APressFailsTheRunWhenItsElementCantBeFound) {
    // An empty locator stands for a run with no UI at all. The other one reports that the object
    // can't be pressed, and its reason has to appear in the error after the line and the name.
    const std::pair<PressLocator, const char*> cases[] = {
        {PressLocator{}, "x.input:2: press Play: there is no UI to press in"},
        {[](const std::string&) {
             return PressPoint{false, {}, "covered by \"Block\""};
         },
         "x.input:2: press Play: covered by \"Block\""},
    };
    for (const auto& [locate, message] : cases) {
        Engine engine;
        engine.AddSystem(
            std::make_unique<InputScriptPlayer>(InputScript::Parse("1 tap\n2 press Play", "x.input", {0, 0}), locate));
        // Frame 1 has to pass, as the press is due on frame 2. It runs outside the try block, so
        // an error thrown too early fails the test instead of being taken for the expected one.
        engine.RunFrames(1);
        try {
            engine.RunFrames(1);
            ADD_FAILURE() << message;
        } catch (const GameError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// The release falls on frame 1000000001, a number that a script line itself may not use. The limit
// applies to what is written, and the extra frame must be stored without being refused or wrapping
// round.
TEST(InputScriptTest, TheLastFrameAScriptMayNameStillReleasesOnTheNext) {
    auto script = InputScript::Parse("1000000000 tap 1 2", "x.input", {0, 0});
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[1].frame, InputScript::kMaxFrame + 1);
    EXPECT_EQ(script.events()[1].position, glm::vec2(1, 2));
}

TEST(InputScriptTest, AFolderOrAnEmptyNameIsNoScript) {
    // An empty name is shown in quotes, since the message would otherwise begin with a bare colon.
    // The folder is the source directory, which exists wherever the tests were built.
    const std::pair<std::string, std::string> cases[] = {
        {CLAMBER_SOURCE_DIR, std::string(CLAMBER_SOURCE_DIR) + ": is a folder, not an input script"},
        {"", "\"\": can't open the input script"},
    };
    for (const auto& [path, message] : cases) {
        try {
            InputScript::LoadFile(path, {0, 0});
            ADD_FAILURE() << "\"" << path << "\" loaded";
        } catch (const GameError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace engine
