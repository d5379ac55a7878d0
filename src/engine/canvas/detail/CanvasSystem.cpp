/*
 * Turns the trees of UI objects into one sorted list of nodes and paints it, and keeps rects and
 * layouts up to date. The layout phase refreshes what depends on the canvas size and then the
 * layout groups. Drawing, called from the render overlay, flattens the trees afresh and hands each
 * visible graphic to the shared painter. No list of nodes is kept, so a change to an object shows
 * the next time one is made.
 */
#include "engine/canvas/detail/CanvasSystem.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <utility>
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/detail/Painter.h"

#include "engine/core/Application.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr Vec2 kSquash{0.04f, 0.09f};  ///< The share of its size that a pressed button loses.

template <class T>
const T* FindEnabled(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Shrinks about a point a fifth of the way up the button, so its top moves more than its base. At
// depth 1 the scale is 0.96 by 0.91. The pivot is in world space, because the squash is applied
// after the object's own matrix. Squash and saturation pass on to the children.
void ApplyButtonLook(const Button& button, CanvasNode& node) {
    if (!button.interactable && button.greysOut) node.saturation = 0;
    const float depth = button.PressDepth();
    if (depth == 0) return;
    const Vec3 center{button.rect.WorldRect().At({0.5f, 0.2f}), 0};
    node.press = Clamp01(depth);
    node.squash = glm::translate(glm::scale(glm::translate(node.squash, center), {1.f - kSquash * depth, 1}), -center);
}

/// `node` arrives as the parent left it.
void Collect(const GameObject& object, CanvasNode node, std::vector<CanvasNode>& nodes) {
    node.graphic = FindEnabled<Graphic>(object);
    node.area = object.GetComponent<TouchArea>();
    // Only the button's own graphic is told of the press; its children just inherit the squash.
    node.press = 0;
    if (node.area) node.enclosingArea = node.area;
    if (const auto* button = dynamic_cast<const Button*>(node.area)) ApplyButtonLook(*button, node);
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas hides its whole subtree, whereas a disabled group or mask merely has
        // no effect.
        if (!canvas->IsEnabled()) return;
        node.sortingOrder = canvas->sortingOrder;
    }
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        node.alpha *= Clamp01(group->alpha);
        node.blocksRaycasts &= group->blocksRaycasts;
    }
    // Added before its children, so that they draw over it, and before the mask below, which clips
    // the children but not its own graphic.
    if (node.graphic || node.area) nodes.push_back(node);

    if (const auto* mask = FindEnabled<Mask>(object)) node.clip = node.clip.Intersection(mask->rect.WorldRect());
    for (const Transform* child : object.transform.Children())
        if (child->gameObject.IsActiveSelf()) Collect(child->gameObject, node, nodes);
}

}  // namespace

CanvasSystem& CanvasSystem::Instance() { return App().Service<CanvasSystem>(); }

// A canvas with a RectTransform above it is left to the walk from its root; starting there as well
// would list its nodes twice.
bool CanvasSystem::IsRoot(const Canvas& canvas) {
    const Transform* parent = canvas.transform.Parent();
    return !parent || !parent->gameObject.GetComponentInParent<RectTransform>();
}

CanvasSystem::CanvasSystem() {
    App().On(Phase::Layout).Subscribe(this, [this] { LayOut(); });
    RenderPasses::Instance().overlay.emplace(RenderPasses::kCanvasOrder, [this] { Draw(); });
}

void CanvasSystem::Add(Canvas& canvas) {
    // Drops canvases that are gone. This happens only here, so the other loops test each
    // reference.
    std::erase_if(canvases, std::logical_not{});
    canvases.push_back(canvas);
    canvas.rect.Refresh();
}

void CanvasSystem::Add(LayoutGroup& layout) { layouts.push_back(layout); }

std::vector<CanvasNode> CanvasSystem::Flatten() const {
    std::vector<CanvasNode> nodes;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && IsRoot(*canvas))
            Collect(canvas->gameObject, {.clip = {{}, Screen::Instance().CanvasSize()}}, nodes);
    }
    // Stable, so that nodes of equal order stay in tree order.
    std::ranges::stable_sort(nodes, {}, &CanvasNode::sortingOrder);
    return nodes;
}

void CanvasSystem::LayOut() {
    if (const Vec2 size = Screen::Instance().CanvasSize(); std::exchange(laidOutSize, size) != size) {
        for (const Ref<Canvas>& canvas : canvases)
            if (canvas) canvas->rect.Refresh();
    }
    std::erase_if(layouts, std::logical_not{});
    for (const Ref<LayoutGroup>& layout : layouts)
        if (layout->IsActiveAndEnabled()) layout->Refresh();
}

void CanvasSystem::Draw() const {
    const Screen& screen = Screen::Instance();
    // Depth becomes 0, or a tilted object could leave the projection's range of -1 to 1 and be
    // cut.
    const Mat4 flatten = glm::scale(Mat4{1}, {1, 1, 0});
    Painter& painter = Painter::Instance();
    painter.Begin(glm::ortho(0.f, screen.CanvasSize().x, 0.f, screen.CanvasSize().y) * flatten, screen.CanvasScale());
    for (const CanvasNode& node : Flatten()) {
        if (!node.graphic || node.alpha * node.graphic->color.a <= 0 || node.clip.IsEmpty()) continue;
        // Replaces the whole brush, so that nothing one graphic set in it reaches the next.
        painter.brush = {.matrix = node.squash * node.graphic->transform.LocalToWorld(),
                         .tint = node.graphic->color * Color{1, 1, 1, node.alpha},
                         .clip = node.clip,
                         .saturation = node.saturation};
        Guard([&] { node.graphic->Paint(painter, node.press); });
    }
    painter.End();
}

}  // namespace engine
