/*
 * Draws root canvases through the graphics device, bottom one first. For each canvas, Draw runs
 * the layout, builds a context that maps screen pixels to output pixels, walks the elements and
 * then adds the focus ring. The layout must come first, since the context takes the scale factor
 * it leaves behind. ClipRect carries the device's clip state from element to element during the
 * walk.
 */
#include "engine/ui/CanvasRenderer.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

// A clip box of canvas world space in device pixels (y down).
CanvasWalk::Clip ToPixels(const CanvasWalk::Clip& world, const UiDrawContext& context) {
    // Flipping y swaps the ends, so the world's high edge gives the low one: height 100, scale 2
    // and y from 10 to 30 become 140 to 180.
    return {{world.low.x * context.pixelScale.x, (context.screenHeight - world.high.y) * context.pixelScale.y},
            {world.high.x * context.pixelScale.x, (context.screenHeight - world.low.y) * context.pixelScale.y}};
}

// Remembers the clip last set so that neighbours under the same mask don't set it again. It
// assumes that nothing else changes the device's clip during its lifetime, and leaves the device
// unclipped when destroyed.
class ClipRect {
public:
    explicit ClipRect(GraphicsDevice& device) : _device(device) {}
    ~ClipRect() { _device.SetClipRect(nullptr); }

    // `pixels` in device pixels; none lets the whole output be drawn.
    void Apply(const std::optional<CanvasWalk::Clip>& pixels) {
        if (!pixels) {
            if (_clipped) {
                _device.SetClipRect(nullptr);
                _clipped = false;
            }
            return;
        }
        // Rounded outwards so that partly covered pixels stay in: 10.4 to 20.2 gives x 10 and
        // width 21 - 10 = 11.
        SDL_Rect r{static_cast<int>(std::floor(pixels->low.x)), static_cast<int>(std::floor(pixels->low.y)), 0, 0};
        r.w = static_cast<int>(std::ceil(pixels->high.x)) - r.x;
        r.h = static_cast<int>(std::ceil(pixels->high.y)) - r.y;
        if (!_clipped || r.x != _current.x || r.y != _current.y || r.w != _current.w || r.h != _current.h) {
            _device.SetClipRect(&r);
            _current = r;
            _clipped = true;
        }
    }

private:
    GraphicsDevice& _device;
    bool _clipped = false;
    SDL_Rect _current{};
};

// Draws one element's graphics; false when its branch shows nothing at all (fully transparent or clipped away).
bool DrawElement(const CanvasWalk::Element& element, UiDrawContext context, ClipRect& clipRect) {
    // False also leaves out the children, so a whole hidden branch costs one check.
    if (element.groups.alpha <= 0.0f || (element.drawnClip && element.drawnClip->empty())) {
        return false;
    }
    // The context is this call's own copy, so the values don't leak into the next element.
    context.alpha = element.groups.alpha;
    context.offset = element.offset;
    std::optional<CanvasWalk::Clip> clip;
    if (element.drawnClip) {
        clip = ToPixels(*element.drawnClip, context);
    }
    for (const auto& component : element.gameObject().components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
            continue;
        }
        if (clip) {
            auto [low, high] = context.PixelBounds(element.rect->WorldCorners());
            // Only this element's graphics are skipped: its children may lie outside its rectangle
            // and inside the mask, so the walk goes on.
            if (high.x < clip->low.x || low.x > clip->high.x || high.y < clip->low.y || low.y > clip->high.y) {
                continue;
            }
        }
        clipRect.Apply(clip);
        graphic->Draw(context);
    }
    return true;
}

// The keys' focus, over the canvas it is in and under the canvases above.
void DrawFocus(Canvas& canvas, const UiDrawContext& context) {
    const EventSystem* events = EventSystem::TryCurrent();
    // The dereference below relies on a matching focusedCanvas() meaning that focused() isn't
    // null.
    if (events == nullptr || events->focus().focusedCanvas() != &canvas) {
        return;
    }
    const GameObject& focused = events->focus().focused()->gameObject();
    if (const auto* rect = focused.GetComponent<RectTransform>()) {
        // It fades with the screen it is on.
        UiDrawContext faded = context;
        // The ring is drawn outside the walk, so the opacity has to be evaluated from the object
        // upwards.
        faded.alpha = CanvasGroup::Evaluate(focused).alpha;
        FocusRing::Draw(faded, rect->WorldBounds());
    }
}

glm::vec2 ScreenSize(GraphicsDevice& device) {
    // The same source as Canvas::UpdateLayout() uses, so that both lay out for one size when an
    // engine exists.
    if (Engine* engine = Engine::TryCurrent()) {
        return glm::vec2(engine->input().screenSize());
    }
    return glm::vec2(device.outputSize());
}

}  // namespace

void CanvasRenderer::Draw(Canvas& canvas, GraphicsDevice& device) {
    if (!canvas.isActiveAndEnabled() || !canvas.isRootCanvas()) {
        return;
    }
    // Comes before the layout, in which texts may be measured; a default font that is already set
    // stays.
    if (Text::defaultFont() == nullptr && device.defaultFont() != nullptr) {
        Text::SetDefaultFont(device.defaultFont());
    }
    const glm::vec2 screen = ScreenSize(device);
    canvas.UpdateLayout(screen, Canvas::SafeAreaFor(screen));
    const glm::vec2 output(device.outputSize());
    UiDrawContext context{device};
    context.screenHeight = screen.y;
    // A screen 800 wide on an output of 1600 gives 2; an empty screen falls back to 1 instead of
    // dividing by zero.
    context.pixelScale = screen.x > 0 && screen.y > 0 ? output / screen : glm::vec2(1.0f);
    context.canvasScale = canvas.scaleFactor();
    {
        // The block ends the clipping before DrawFocus, so the last mask can't cut the ring.
        ClipRect clipRect(device);
        CanvasWalk::FromBottom(
            canvas, [&](const CanvasWalk::Element& element) { return DrawElement(element, context, clipRect); });
    }
    DrawFocus(canvas, context);
}

void CanvasRenderer::DrawAll(GraphicsDevice& device) {
    // Copied: a canvas enabled while drawing (nothing should, but a text's callback might) can't upset the walk.
    std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (Canvas* canvas : canvases) {
        Draw(*canvas, device);
    }
}

void CanvasRenderer::Install(RenderSystem& renderSystem) {
    // The callback captures nothing and asks for the canvases anew on each call.
    renderSystem.SetOverlay([](GraphicsDevice& device) { DrawAll(device); });
}

}  // namespace engine
