#include "engine/ui/CanvasRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
namespace {

struct Clip {
    glm::vec2 low;
    glm::vec2 high;
    bool empty() const { return high.x <= low.x || high.y <= low.y; }
};

// Device pixel bounds of a rectangle as drawn.
Clip PixelBounds(const RectTransform& rect, const UiDrawContext& context) {
    auto [low, high] = context.PixelBounds(rect.WorldCorners());
    return {low, high};
}

class BranchDrawer {
public:
    explicit BranchDrawer(GraphicsDevice& device) : _device(device) {}
    ~BranchDrawer() { SDL_RenderSetClipRect(_device.renderer(), nullptr); }

    void Draw(RectTransform& rect, UiDrawContext context, CanvasGroup::State groups, std::optional<Clip> clip) {
        GameObject& object = rect.gameObject();
        if (!object.activeInHierarchy()) {
            return;
        }
        const auto& components = object.components();
        for (const auto& component : components) {
            if (!component->enabled()) {
                continue;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
                groups = group->Apply(groups);
            } else if (dynamic_cast<RectMask2D*>(component.get()) != nullptr) {
                Clip own = PixelBounds(rect, context);
                clip = clip ? Clip{glm::max(clip->low, own.low), glm::min(clip->high, own.high)} : own;
            }
        }
        // A fully transparent or fully clipped branch draws nothing at all.
        if (groups.alpha <= 0.0f || (clip && clip->empty())) {
            return;
        }
        context.alpha = groups.alpha;
        if (rect.visualOffset() != glm::vec2(0.0f)) {
            glm::vec4 shift = rect.transform().localToWorldMatrix() * glm::vec4(rect.visualOffset(), 0.0f, 0.0f);
            context.offset += glm::vec2(shift);
        }
        for (const auto& component : components) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->isActiveAndEnabled()) {
                continue;
            }
            if (clip) {
                Clip bounds = PixelBounds(rect, context);
                if (bounds.high.x < clip->low.x || bounds.low.x > clip->high.x || bounds.high.y < clip->low.y ||
                    bounds.low.y > clip->high.y) {
                    continue;
                }
            }
            ApplyClip(clip);
            graphic->Draw(context);
        }
        for (Transform* child : object.transform().children()) {
            if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) {
                Draw(*childRect, context, groups, clip);
            }
        }
    }

private:
    void ApplyClip(const std::optional<Clip>& clip) {
        if (!clip) {
            if (_clipped) {
                SDL_RenderSetClipRect(_device.renderer(), nullptr);
                _clipped = false;
            }
            return;
        }
        SDL_Rect r{static_cast<int>(std::floor(clip->low.x)), static_cast<int>(std::floor(clip->low.y)), 0, 0};
        r.w = static_cast<int>(std::ceil(clip->high.x)) - r.x;
        r.h = static_cast<int>(std::ceil(clip->high.y)) - r.y;
        if (!_clipped || r.x != _current.x || r.y != _current.y || r.w != _current.w || r.h != _current.h) {
            SDL_RenderSetClipRect(_device.renderer(), &r);
            _current = r;
            _clipped = true;
        }
    }

    GraphicsDevice& _device;
    bool _clipped = false;
    SDL_Rect _current{};
};

glm::vec2 ScreenSize(GraphicsDevice& device) {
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
    if (Text::defaultFont() == nullptr && device.defaultFont() != nullptr) {
        Text::SetDefaultFont(device.defaultFont());
    }
    const glm::vec2 screen = ScreenSize(device);
    canvas.UpdateLayout(screen, Canvas::SafeAreaFor(screen));
    const glm::vec2 output(device.outputSize());
    UiDrawContext context{device};
    context.screenHeight = screen.y;
    context.pixelScale = screen.x > 0 && screen.y > 0 ? output / screen : glm::vec2(1.0f);
    context.canvasScale = canvas.scaleFactor();
    BranchDrawer drawer(device);
    drawer.Draw(canvas.rectTransform(), context, CanvasGroup::State{}, std::nullopt);
}

void CanvasRenderer::DrawAll(GraphicsDevice& device) {
    // Copied: a canvas enabled while drawing (nothing should, but a text's callback might) can't upset the walk.
    std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (Canvas* canvas : canvases) {
        Draw(*canvas, device);
    }
}

void CanvasRenderer::Install(RenderSystem& renderSystem) {
    renderSystem.SetOverlay([](GraphicsDevice& device) { DrawAll(device); });
}

}  // namespace engine
