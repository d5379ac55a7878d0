#include "engine/text/WorldText.h"

#include "engine/canvas/detail/Painter.h"
#include "engine/core/Application.h"
#include "engine/render/RenderPasses.h"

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

/// The enabled texts, and the pass that draws them.
struct WorldTexts {
    WorldTexts() {
        RenderPasses::Instance().world.push_back([this](const CameraView& view) { Draw(view); });
    }

    void Draw(const CameraView& view) const {
        std::vector<std::pair<float, const WorldText*>> byDepth;
        for (const WorldText* text : enabled)
            if (IsInView(*text, view)) byDepth.emplace_back(view.Depth(text->transform.Position()), text);
        if (byDepth.empty()) return;
        std::ranges::stable_sort(byDepth, std::greater{}, [](const auto& entry) { return entry.first; });

        Painter& painter = Painter::Instance();
        painter.Begin(view.viewProjection);
        for (const auto& [depth, text] : byDepth) {
            const float clarity = 1 - InverseLerp(view.fogStart, view.fogEnd, depth);
            painter.brush = {MatrixOf(*text, view), text->color.WithAlpha(text->color.a * clarity)};
            painter.PaintText(*text, Rect::Around({}, text->box));
        }
        painter.End();
    }

    std::vector<const WorldText*> enabled;
};

}  // namespace

void WorldText::OnEnable() { App().Service<WorldTexts>().enabled.push_back(this); }

void WorldText::OnDisable() { std::erase(App().Service<WorldTexts>().enabled, this); }

}  // namespace engine
