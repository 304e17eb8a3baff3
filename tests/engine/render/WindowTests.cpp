/*
 * Checks the window in three respects: how SDL's events become the engine's input, how the main
 * loop passes on the vsync setting, and when a picture is drawn again. Event tests hand made-up
 * events straight to the window and read the result from Input. Drawing tests run an engine with a
 * window and a render system, change something between frames, and read the renderer's counters of
 * unchanged, partly drawn and deferred frames. Those counters run on from frame to frame, so the
 * order of steps in a test matters and each expected number builds on the one before.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameRate.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PartPresenter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// SDL_Event is a union, and motion and button events lay out their fields differently, so the
// position must go into the member that belongs to the type. Passing SDL_TOUCH_MOUSEID as `which`
// marks an event SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A `repeat` other than zero marks a press sent because the key is being held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

// The offscreen window is 400×200 pixels; its events arrive as they would from a real one.
class WindowEventTest : public ::testing::Test {
protected:
    Engine _engine;
    // Members are built in the order they are declared, so the engine must stay above the window
    // it receives. The engine owns the window; this is a reference to it.
    Window& _window = _engine.AddSystem(std::make_unique<Window>(WindowOptions{"events", {400, 200}, true, false}));
    Input& _input = _engine.input();
};

TEST_F(WindowEventTest, MouseButtonsAndMovesArriveAsPointerZero) {
    _window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), _input);
    _window.HandleEvent(Mouse(SDL_MOUSEMOTION, 30, 40), _input);
    _window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 30, 40), _input);
    // A mouse event that SDL made up from a touch is not a second pointer.
    _window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), _input);
    const auto& events = _input.pointerEvents();
    // Four events went in; the one with the touch's mouse id is left out.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].position, glm::vec2(10, 20));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_EQ(events[2].id, 0);
    EXPECT_EQ(_input.screenSize(), glm::ivec2(400, 200));
}

TEST_F(WindowEventTest, FingersTakeTheLowestFreePointerIdInPixels) {
    _window.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), _input);
    _window.HandleEvent(Finger(SDL_FINGERDOWN, 12, 0.25f, 1.0f), _input);
    _window.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), _input);
    _window.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0, 0), _input);
    _window.HandleEvent(Finger(SDL_FINGERMOTION, 999, 0, 0), _input);  // never went down
    const auto& events = _input.pointerEvents();
    // Five events went in, but a motion of a finger that never went down has no pointer to move
    // and adds nothing.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].id, 0);
    // Half of 400×200 is (200, 100); the second finger's (0.25, 1.0) becomes (100, 200).
    EXPECT_EQ(events[0].position, glm::vec2(200, 100));
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[1].position, glm::vec2(100, 200));
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    // Finger 77 took 0 and finger 12 took 1. Lifting 77 freed 0, so finger 5 gets that and not 2.
    EXPECT_EQ(events[3].id, 0) << "the first finger's id is free again";
}

TEST_F(WindowEventTest, KeysMapToTheEnginesKeysAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Two codes lead to Escape: the key itself and SDLK_AC_BACK, the back button on Android.
    const Case cases[] = {{SDLK_SPACE, Key::Space},  {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                          {SDLK_RETURN, Key::Enter}, {SDLK_LEFT, Key::Left},     {SDLK_F11, Key::F11}};
    for (const Case& c : cases) {
        // Forgets the presses of the case before. Escape comes twice in a row, and without this
        // the back button's check could pass on the first one's press.
        _input.BeginFrame();
        _window.HandleEvent(KeyEvent(SDL_KEYDOWN, c.code), _input);
        EXPECT_TRUE(_input.GetKeyDown(c.key)) << SDL_GetKeyName(c.code);
        _window.HandleEvent(KeyEvent(SDL_KEYUP, c.code), _input);
        EXPECT_TRUE(_input.GetKeyUp(c.key)) << SDL_GetKeyName(c.code);
    }
    _input.BeginFrame();
    _window.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1), _input);
    EXPECT_FALSE(_input.GetKeyDown(Key::Space)) << "a held key's repeats are not presses";
    // F11 was among the keys pressed above, and it had no effect on this window.
    EXPECT_FALSE(_window.fullscreen()) << "an offscreen picture has no fullscreen";
}

TEST_F(WindowEventTest, QuitAsksTheEngineToStop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    _window.HandleEvent(quit, _input);
    EXPECT_TRUE(_engine.quitRequested());
}

TEST(WindowTest, ARealWindowOpensOnTheDummyDriverAndPumpsEvents) {
    Engine engine;
    Window& window = engine.AddSystem(std::make_unique<Window>(WindowOptions{"dummy", {320, 240}, false, true}));
    EXPECT_EQ(window.size(), glm::ivec2(320, 240));
    engine.RunFrame(1.0f / 60.0f);
    // Running a frame is what brings the window's size into Input.
    EXPECT_EQ(engine.input().screenSize(), glm::ivec2(320, 240));
}

TEST(WindowTest, TheLoopSwitchesVsyncAsTheFrameRateAsks) {
    Engine engine;
    Window& window = engine.AddSystem(std::make_unique<Window>(WindowOptions{"dummy", {320, 240}, false, true}));
    // Ends the loop after its first frame.
    class OneFrame : public EngineSystem {
    public:
        // Without a request to quit, RunWindowLoop would go on and the test would never end.
        void OnEndOfFrame() override { Engine::Current().RequestQuit(); }
    };
    engine.AddSystem(std::make_unique<OneFrame>());
    FrameRate::Current().SetTargetFrameRate(0);  // nothing to wait for
    FrameRate::Current().SetVSync(false);
    // The test never speaks to the window about vsync itself: the loop has to carry the setting
    // from FrameRate to it.
    RunWindowLoop(engine, window);
    EXPECT_FALSE(window.vsyncRequested());
    EXPECT_FALSE(window.vsync());
}

// A red square two units wide at the origin, drawn as a mesh.
GameObject& AddCard(Scene& scene) {
    GameObject& card = scene.CreateObject("card");
    Mesh square;
    square.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // One colour per corner, all the same, so the square is evenly red and needs no texture.
    square.colors = std::vector<Color>(4, Color{0.9f, 0.2f, 0.1f, 1});
    square.triangles = {0, 1, 2, 0, 2, 3};
    card.AddComponent<MeshFilter>().SetMesh(square);
    card.AddComponent<MeshRenderer>();
    return card;
}

// An idle screen costs next to nothing: a frame that would show what the window shows is left undrawn, until
// something in it changes or the system may have spoilt the picture.
TEST(WindowTest, AWindowsUnchangedPictureIsNotDrawnAgainUntilSomethingChanges) {
    Engine engine;
    Window& window = engine.AddSystem(std::make_unique<Window>(WindowOptions{"dummy", {320, 240}, false, false}));
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(window));
    Scene& scene = engine.scenes().CreateScene("still");
    scene.Run();
    GameObject& eye = scene.CreateObject("camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    GameObject& card = AddCard(scene);

    engine.RunFrames(6);
    // Six frames: one drawn and five left out.
    EXPECT_EQ(render.unchangedFrames(), 5) << "the first frame is drawn, the same picture again is not";
    card.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(render.unchangedFrames(), 5) << "a moved mesh is drawn";
    SDL_Event uncovered{};
    uncovered.type = SDL_WINDOWEVENT;
    // SDL sends this when part of the window has to be shown again, so the picture on screen can't
    // be relied on although nothing in the scene changed.
    uncovered.window.event = SDL_WINDOWEVENT_EXPOSED;
    window.HandleEvent(uncovered, engine.input());
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(render.unchangedFrames(), 5) << "an uncovered window is drawn again";
    // The picture was just drawn, so the next kLongestUnchanged frames are left out and the one
    // after them is drawn regardless. The count thus grows by one less than the number of frames
    // run.
    engine.RunFrames(RenderSystem::kLongestUnchanged + 1);
    EXPECT_EQ(render.unchangedFrames(), 5 + RenderSystem::kLongestUnchanged)
        << "a still picture is drawn again now and then";
}

// Drawn again only where something changed, a window's picture is the one a whole drawing of the frame gives:
// nothing beyond the change is drawn twice (a translucent square over a shaded ground would show it). So it is
// both where the window presents parts, keeping the picture in its back buffer, and where it keeps a texture.
TEST(WindowTest, APictureDrawnAgainWhereItChangedEqualsTheWholeFrame) {
    for (const bool parts : {true, false}) {
        SCOPED_TRACE(parts ? "presenting parts" : "keeping a texture");
        Engine engine;
        Window& window = engine.AddSystem(std::make_unique<Window>(WindowOptions{"dummy", {200, 100}, false, false}));
        ASSERT_TRUE(window.presentsParts()) << "a software renderer's window presents parts";
        if (!parts) {
            // Without a presenter the window falls back on keeping its picture in a texture, the
            // second way to be tested.
            window.SetPartPresenter(nullptr);
        }
        RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(window));
        Scene& scene = engine.scenes().CreateScene("moving");
        scene.Run();
        GameObject& eye = scene.CreateObject("camera");
        eye.transform().SetPosition({0, 0, -10});
        // Half the angle has a tangent of 0.5, so at a distance of 10 the view reaches 5 units up
        // and down: 10 units over 100 pixels.
        eye.AddComponent<Camera>().SetFieldOfView(53.130102f);  // 10 pixels a unit
        // Leaves out the MeshRenderer, so that the caller can add it and set its sorting order in
        // the same go.
        auto square = [&](const char* name, float half, std::vector<Color> colors) -> GameObject& {
            GameObject& object = scene.CreateObject(name);
            Mesh mesh;
            mesh.vertices = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
            mesh.colors = std::move(colors);
            mesh.triangles = {0, 1, 2, 0, 2, 3};
            object.AddComponent<MeshFilter>().SetMesh(mesh);
            return object;
        };
        // 40 units or 400 pixels wide, it fills the whole picture. Its corners differ in colour,
        // so a part drawn with wrong shading would show.
        square("ground", 20,
               {{0.1f, 0.2f, 0.9f, 1}, {0.9f, 0.2f, 0.1f, 1}, {0.2f, 0.9f, 0.1f, 1}, {0.5f, 0.5f, 0.5f, 1}})
            .AddComponent<MeshRenderer>()
            .SetSortingOrder(0);
        GameObject& glass = square("glass", 1, std::vector<Color>(4, Color{1, 1, 1, 0.5f}));
        glass.AddComponent<MeshRenderer>().SetSortingOrder(1);

        engine.RunFrame(1.0f / 60.0f);
        for (int step = 1; step <= 3; ++step) {
            // Each step moves the 20 pixel square 7 pixels sideways, less than its width, so its
            // old and new places overlap. The ground has to be restored where it was before it is
            // blended again.
            glass.transform().SetPosition({0.7f * static_cast<float>(step), 0.3f, 0});
            engine.RunFrame(1.0f / 60.0f);
        }
        // The first frame is drawn whole and isn't counted; the three moves are.
        ASSERT_EQ(render.partlyDrawnFrames(), 3);
        GraphicsDevice& device = window.device();
        bool fresh = false;
        // A null target reads the window's back buffer, where the picture is kept when parts are
        // presented; otherwise the kept texture is read.
        SDL_SetRenderTarget(device.renderer(), parts ? nullptr : device.KeptPicture(device.outputSize(), fresh));
        std::vector<uint32_t> kept(200 * 100);
        ASSERT_EQ(SDL_RenderReadPixels(device.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, kept.data(), 200 * 4), 0);
        // Back to the window before Capture draws; the kept pixels have been copied out by now.
        SDL_SetRenderTarget(device.renderer(), nullptr);
        if (parts) {
            // The first frame alone shows 200 * 100 = 20000 pixels. Staying below twice that means
            // the three changes together cost less than one more full picture.
            EXPECT_LT(window.presentedPixels(), 2 * 200 * 100) << "after the first frame only the changes are shown";
        }
        const Picture whole = render.Capture();
        int differing = 0;
        for (size_t i = 0; i < kept.size(); ++i) {
            // A renderer may round a shaded colour by a step differently into a texture than into the window.
            for (int shift : {0, 8, 16}) {
                // The shift binds tighter than the mask, so this takes out one channel: blue,
                // green, then red. Signed numbers let the difference go below zero before abs.
                const int a = static_cast<int>(kept[i] >> shift & 0xFFu);
                const int b = static_cast<int>(whole.pixels[i] >> shift & 0xFFu);
                differing += std::abs(a - b) > 1 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "colours of the kept picture unlike the whole frame's";
    }
}

// Behind a menu, a world that moves all the time is drawn at the world's frame rate; a change in the overlay is
// drawn in the frame it happens, with the world as it is then.
TEST(WindowTest, AChangeOnlyInTheWorldWaitsForTheWorldsFrameRateAndOneInTheOverlayIsDrawnAtOnce) {
    Engine engine;
    Window& window = engine.AddSystem(std::make_unique<Window>(WindowOptions{"dummy", {320, 240}, false, false}));
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(window));
    Scene& scene = engine.scenes().CreateScene("room");
    scene.Run();
    GameObject& eye = scene.CreateObject("camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    GameObject& card = AddCard(scene);
    // The overlay captures this by reference, so a new value moves the button the next time it is
    // drawn.
    float buttonX = 10;
    render.SetOverlay([&](GraphicsDevice& device) {
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex corners[] = {{{buttonX, 10}, white, {0, 0}},
                                      {{buttonX + 20, 10}, white, {0, 0}},
                                      {{buttonX + 20, 30}, white, {0, 0}},
                                      {{buttonX, 30}, white, {0, 0}}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        device.DrawGeometry(nullptr, corners, 4, indices, 6);
    });
    // With frames of 1/60 second, 30 a second gives the world every second frame.
    render.SetWorldFrameRate(30);

    // Draws the whole picture once, so that the ten moves after it are changes to something
    // already shown.
    engine.RunFrame(1.0f / 60.0f);
    for (int frame = 1; frame <= 10; ++frame) {
        card.transform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        engine.RunFrame(1.0f / 60.0f);
    }
    // Of the ten moves the odd ones wait and the even ones are drawn, each of those bringing in
    // the move that waited before it.
    EXPECT_EQ(render.deferredFrames(), 5) << "every other frame of the moving world waits at 30 a second";
    EXPECT_EQ(render.partlyDrawnFrames(), 5);
    // The eleventh move would be due to wait, so the count staying at 5 shows that the button made
    // the frame be drawn.
    card.transform().SetPosition({1.1f, 0, 0});
    buttonX = 15;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(render.deferredFrames(), 5) << "a change in the overlay doesn't wait";
    EXPECT_EQ(render.partlyDrawnFrames(), 6);
    // 0 lifts the limit on the world's rate.
    render.SetWorldFrameRate(0);
    // Counts on from the card's last place at 1.1, so all three frames really move it. A card left
    // where it was would give unchanged frames, which say nothing about waiting.
    for (int frame = 12; frame <= 14; ++frame) {
        card.transform().SetPosition({0.1f * static_cast<float>(frame), 0, 0});
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(render.deferredFrames(), 5) << "without a world frame rate every change is drawn";
}

}  // namespace
}  // namespace engine
