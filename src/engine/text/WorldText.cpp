#include "engine/text/WorldText.h"

#include "engine/canvas/detail/Painter.h"
#include "engine/core/Application.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

Mat4 MatrixOf(const WorldText& text, const CameraView& view) {
    const Mat4& world = text.transform.LocalToWorld();
    if (!text.facesCamera) return world;
    return {Vec4(view.right * Length(world[0]), 0), Vec4(view.up * Length(world[1]), 0), Vec4(view.forward, 0),
            world[3]};
}

bool IsInView(const WorldText& text, const CameraView& view) {
    const Mat4& world = text.transform.LocalToWorld();
    const float reach = glm::length(glm::max(text.box, text.LayoutIn(text.box).size));
    return view.Sees(world[3], reach * std::max(Length(world[0]), Length(world[1])), text.gameObject.Layer());
}

/// Canvas pixels from the rectangle to the point; 0 inside.
float DistanceOutside(const Rect& rect, Vec2 point) {
    return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2{}));
}

/// The enabled texts and shields, and the pass that draws them.
struct WorldTexts {
    WorldTexts() {
        RenderPasses::Instance().world.push_back([this](const CameraView& view) { Draw(view, false); });
        RenderPasses::Instance().overWorld.push_back([this](const CameraView& view) { Draw(view, true); });
    }

    /// Those of the texts that are or are not drawn on top, farthest first.
    void Draw(const CameraView& view, bool onTop) const {
        std::vector<std::pair<float, const WorldText*>> byDepth;
        for (const WorldText* text : enabled)
            if (text->drawsOnTop == onTop && IsInView(*text, view))
                byDepth.emplace_back(view.Depth(text->transform.Position()), text);
        if (byDepth.empty()) return;
        std::ranges::stable_sort(byDepth, std::greater{}, [](const auto& entry) { return entry.first; });

        Painter& painter = Painter::Instance();
        painter.Begin(view.viewProjection);
        for (const auto& [depth, text] : byDepth) {
            const Seen seen = SeenOnScreen(*text, view, depth);
            const float clarity = (1 - InverseLerp(view.fogStart, view.fogEnd, depth)) * seen.clarity;
            Mat4 matrix = MatrixOf(*text, view);
            matrix[0] *= seen.scale;
            matrix[1] *= seen.scale;
            painter.brush = {matrix, text->color.WithAlpha(text->color.a * clarity)};
            painter.PaintText(*text, Rect::Around({}, text->box));
        }
        painter.End();
    }

    struct Seen {
        float clarity = 1;  ///< 0 is not drawn.
        float scale = 1;    ///< On the text's own size.
    };

    /// How a floating label shows on the screen: shrunk where it would loom large, faded where it is too small to
    /// read (far labels would only pile into one another), where it passes the camera, and behind a shield.
    Seen SeenOnScreen(const WorldText& text, const CameraView& view, float depth) const {
        if (!text.floats || !view.isScreen || depth < 1e-3f) return {};
        const Mat4& world = text.transform.LocalToWorld();
        const Vec4 clip = view.viewProjection * world[3];
        const Vec2 canvas = Screen::Instance().CanvasSize();
        const Vec2 point = (Vec2(clip) / clip.w * 0.5f + 0.5f) * canvas;
        const Vec2 scale{Length(world[0]), Length(world[1])};
        Vec2 half =
            text.LayoutIn(text.box).size * scale * view.pixelsPerUnit / depth / Screen::Instance().CanvasScale() / 2.f;
        Seen seen;
        if (!view.isOrthographic) {
            const float share = 2 * half.y / canvas.y;
            seen.clarity = InverseLerp(kUnreadable, kReadable, share) * (1 - InverseLerp(kPassing, kPassed, share));
            seen.scale = std::min(1.f, kLargest / share);
            half *= seen.scale;
        }
        for (const WorldTextShield* shield : shields) {
            const Rect covered = shield->rect.WorldRect(), around{covered.min - half, covered.max + half};
            seen.clarity = std::min(seen.clarity, Clamp01(DistanceOutside(around, point) / std::max(half.y, 20.f)));
        }
        return seen;
    }

    /// Shares of the screen's height that a label's line takes.
    static constexpr float kUnreadable = 0.012f, kReadable = 0.02f, kLargest = 0.065f, kPassing = 0.1f, kPassed = 0.16f;

    std::vector<const WorldText*> enabled;
    std::vector<const WorldTextShield*> shields;
};

}  // namespace

void WorldText::OnEnable() { App().Service<WorldTexts>().enabled.push_back(this); }

void WorldText::OnDisable() { std::erase(App().Service<WorldTexts>().enabled, this); }

void WorldTextShield::OnEnable() { App().Service<WorldTexts>().shields.push_back(this); }

void WorldTextShield::OnDisable() { std::erase(App().Service<WorldTexts>().shields, this); }

}  // namespace engine
