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
    class Probe : public EngineSystem {
    public:
        explicit Probe(std::vector<Frame>& out) : _out(out) {}
        void OnUpdate() override {
            Input& input = Engine::Current().input();
            _out.push_back({input.GetPointerDown(), input.GetPointer(), input.GetPointerUp(), input.GetKeyDown(Key::Space)});
        }
        std::vector<Frame>& _out;
    };
    engine.AddSystem(std::make_unique<Probe>(seen));
    engine.RunFrames(9);
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_TRUE(seen[1].down && seen[1].held) << "frame 2: tap presses";
    EXPECT_TRUE(seen[2].up && !seen[2].held) << "frame 3: tap releases";
    EXPECT_TRUE(seen[3].space) << "frame 4: key";
    EXPECT_FALSE(seen[4].space);
    EXPECT_TRUE(seen[6].held && !seen[6].down) << "frame 7: still held";
    EXPECT_TRUE(seen[7].up);
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(10, 20));
}

TEST(InputScriptTest, BrokenLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 tap\n2 jump", "x.input:2: unknown action \"jump\""},
        {"0 tap", "x.input:1: frames count from 1"},
        {"3 down 5", "x.input:1: down needs X Y"},
        {"3 key Shift", "x.input:1: unknown key \"Shift\""},
        {"3 tap 1 2 3", "x.input:1: unexpected \"3\""},
        {"soon tap", "x.input:1: expected \"<frame> <action>\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::Parse(text, "x.input", {0, 0});
            ADD_FAILURE() << text;
        } catch (const GameError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace engine
