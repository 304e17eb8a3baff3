/*
 * Checks that recorded input can be played back. A script is played into an engine that also holds
 * an InputRecorder, and the file it writes is parsed again and compared with the script event by
 * event. The recorder works in a ".tmp" file beside its target and moves it into place on
 * Finish(), so the tests also check what remains when Finish() isn't called. Targets that can't be
 * written to are refused when the recorder is constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/InputRecorder.h"
#include "engine/core/InputScript.h"

namespace engine {
namespace {

// Returns a path with nothing at it. The temporary folder outlives a run, so a recording or ".tmp"
// file left by an earlier one would otherwise spoil the checks on which files exist.
std::string Scratch(const std::string& name) {
    const std::string folder = ::testing::TempDir() + "clamber_input_recorder_test";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".tmp");
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays `script` on a screen of `screen` pixels while recording, for `frames` frames.
void PlayAndRecord(const std::string& script, glm::ivec2 screen, int frames, const std::string& into) {
    Engine engine;
    // The size is set before any frame runs, since the recorded positions depend on it.
    engine.input().SetScreenSize(screen);
    engine.AddSystem(std::make_unique<InputScriptPlayer>(InputScript::Parse(script, "played.input", {0, 0})));
    InputRecorder& recorder = engine.AddSystem(std::make_unique<InputRecorder>(into, "made by a test"));
    engine.RunFrames(frames);
    // Without this call the recording would stay in its ".tmp" file and nothing would appear at
    // the requested path.
    recorder.Finish();
}

// Keeps the events of one kind in their order in the script, so that pointer and key events can be
// compared separately.
std::vector<InputScript::Event> EventsOf(const InputScript& script, InputScript::Event::Kind kind) {
    std::vector<InputScript::Event> events;
    for (const InputScript::Event& event : script.events()) {
        if (event.kind == kind) {
            events.push_back(event);
        }
    }
    return events;
}

TEST(InputRecorderTest, ARecordingPlaysBackAsTheEventsItHeard) {
    // Taps expand to down and up, keys to press and release; a key pressed and released in one frame keeps
    // its order, and positions between pixels stay exact.
    const std::string script =
        "2 tap 960 540\n"
        "4 key Space\n"
        "5 down 10.25 20.125\n6 move 11.3 21.7\n6 move 12 22\n8 up 0.1 1079.9\n"
        "9 keydown Escape\n9 keyup Escape\n"
        "10 keydown GamepadSouth\n";
    const std::string path = Scratch("events.input");
    // The last event falls on frame 10, but the recorder counts the frames that ran, so the file
    // must say 12.
    PlayAndRecord(script, Input::kDefaultScreenSize, 12, path);

    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << "moved into place";
    const std::string text = ReadAll(path);
    // rfind with position 0 tests whether the text starts with the note.
    EXPECT_EQ(text.rfind("# made by a test\n", 0), 0u) << text;
    EXPECT_NE(text.find("# 12 frames\n"), std::string::npos) << text;

    // Input keeps the pointer's events and the keys' apart, so each keeps its order, not their interleaving.
    for (auto kind : {InputScript::Event::Kind::Pointer, InputScript::Event::Kind::Key}) {
        // The expected events come from parsing the script, not from a list by hand, so taps and
        // keys are expanded in the same way on both sides.
        const auto expected = EventsOf(InputScript::Parse(script, "played.input", {0, 0}), kind);
        const auto recorded = EventsOf(InputScript::LoadFile(path, {0, 0}), kind);
        // A length mismatch ends the test here, because the loop indexes both lists.
        ASSERT_EQ(recorded.size(), expected.size()) << text;
        for (size_t i = 0; i < expected.size(); ++i) {
            const InputScript::Event& want = expected[i];
            const InputScript::Event& got = recorded[i];
            EXPECT_EQ(got.frame, want.frame) << "event " << i << "\n" << text;
            if (kind == InputScript::Event::Kind::Pointer) {
                EXPECT_EQ(got.phase, want.phase) << "event " << i;
                // Compared without tolerance: a coordinate such as 11.3 has to be written with
                // enough digits to read back as the same float.
                EXPECT_EQ(got.position, want.position) << "event " << i;
            } else {
                EXPECT_EQ(got.key, want.key) << "event " << i;
                EXPECT_EQ(got.down, want.down) << "event " << i;
            }
        }
    }
}

TEST(InputRecorderTest, PositionsAreScaledToTheHeadlessScreen) {
    const std::string path = Scratch("scaled.input");
    // Both coordinates grow by 1.5 on the way into the file: 640, 360 becomes 960, 540, and the
    // right edge at 1280 becomes 1920. A recording therefore doesn't depend on the size of the
    // screen it was made on.
    PlayAndRecord("1 down 640 360\n2 up 1280 0\n", {1280, 720}, 2, path);
    const auto recorded = InputScript::LoadFile(path, {0, 0}).events();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].position, glm::vec2(960, 540));
    EXPECT_EQ(recorded[1].position, glm::vec2(1920, 0));
}

TEST(InputRecorderTest, AnUnfinishedRecordingNeverReplacesTheFile) {
    struct Case {
        const char* name;
        int frames;
        bool keepsTemporary;
    };
    // With no frames run there is nothing worth keeping and the temporary file is gone; after
    // three frames it stays, so that what was heard isn't lost.
    const Case cases[] = {
        {"no frame run", 0, false},
        {"frames run", 3, true},
    };
    for (const Case& c : cases) {
        const std::string path = Scratch("unfinished.input");
        std::ofstream(path) << "1 tap\n";
        {
            Engine engine;
            engine.AddSystem(std::make_unique<InputScriptPlayer>(InputScript::Parse("2 tap", "x.input", {0, 0})));
            engine.AddSystem(std::make_unique<InputRecorder>(path, ""));
            engine.RunFrames(c.frames);
        }
        EXPECT_EQ(ReadAll(path), "1 tap\n") << c.name;
        EXPECT_EQ(std::filesystem::exists(path + ".tmp"), c.keepsTemporary) << c.name;
        if (c.keepsTemporary) {
            // The script's tap is recorded as separate events, so the file holds "2 down" and not
            // "2 tap".
            EXPECT_NE(ReadAll(path + ".tmp").find("2 down"), std::string::npos) << c.name << ": the frames it heard";
        }
    }
}

TEST(InputRecorderTest, AFolderOrAMissingFolderIsRefused) {
    const std::string folder = ::testing::TempDir() + "clamber_input_recorder_test";
    // This test doesn't use Scratch(), so it makes the folder itself; the subfolder "none" is
    // deliberately left out.
    std::filesystem::create_directories(folder);
    const std::pair<std::string, std::string> cases[] = {
        {folder, folder + ": is a folder, not a file to record into"},
        {folder + "/none/a.input", folder + "/none/a.input: the folder \"" + folder + "/none\" doesn't exist"},
    };
    for (const auto& [path, message] : cases) {
        try {
            // The constructor does the refusing, before any engine or frame is involved, so a bad
            // path can't cost a whole session of play.
            InputRecorder recorder(path, "");
            ADD_FAILURE() << path << " was accepted";
        } catch (const GameError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace engine
