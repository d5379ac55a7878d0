/*
 * Answers what can be read and touched on the canvas by flattening it into a list of nodes in
 * drawing order. Touches search that list from the back, while texts are collected from the front.
 * A button counts as reachable when a touch at one of several probe points would land on it, so
 * the button queries rest on the same hit test as `TopHit`.
 */
#include "engine/canvas/CanvasQuery.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/detail/CanvasSystem.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.02f;

TouchArea* TopHitAmong(const std::vector<CanvasNode>& nodes, Vec2 point) {
    // What is drawn last lies on top, so the first match from the back wins.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!node->area || !node->area->raycastTarget || !node->blocksRaycasts) continue;
        if (node->clip.Contains(point) && node->area->rect.ContainsScreenPoint(point)) return node->area;
    }
    return nullptr;
}

/// Empty unless the node shows a text.
std::string VisibleTextOf(const CanvasNode& node) {
    const auto* text = dynamic_cast<const Text*>(node.graphic);
    if (!text || node.alpha * text->color.a < kFaintestAlpha) return {};
    const Rect& box = text->rect.LocalRect();
    // Measures the laid-out text, not its box, since a large box may be in view while its text is
    // not. With a box 200 wide, a text 100 wide and an alignment of 0.5, the text starts 50 in.
    const Vec2 size = text->LayoutIn(box.Size()).size;
    const Vec2 corner = box.min + (box.Size() - size) * text->alignment;
    const Rect onScreen = Rect{corner, corner + size}.Bounds(text->transform.LocalToWorld());
    return onScreen.Intersection(node.clip).IsEmpty() ? "" : StripMarkup(text->text);
}

std::optional<Vec2> FindPointOn(const CanvasNode& node, const std::vector<CanvasNode>& nodes) {
    const Rect visible = node.area->rect.WorldRect().Intersection(node.clip);
    if (visible.IsEmpty()) return {};
    // Fractions of the visible part, 25 points in all. The middle comes first, so an uncovered
    // button is touched at its centre; the outer values find strips left free at the edges.
    constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : kProbes)
        for (const float x : kProbes)
            if (TopHitAmong(nodes, visible.At({x, y})) == node.area) return visible.At({x, y});
    return {};
}

std::vector<std::string> TextsAmong(const std::vector<CanvasNode>& nodes, const TouchArea* onlyOn) {
    std::vector<std::string> texts;
    for (const CanvasNode& node : nodes) {
        if (onlyOn && node.enclosingArea != onlyOn) continue;
        if (std::string text = VisibleTextOf(node); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        // A run of blanks and line breaks becomes one blank: "Play \n now" gives "Play now".
        const bool isBlank = c == ' ' || c == '\n';
        if (!isBlank || !line.ends_with(' ')) line += isBlank ? ' ' : c;
    }
    return line;
}

}  // namespace

std::vector<std::string> VisibleTexts() { return TextsAmong(CanvasSystem::Instance().Flatten(), nullptr); }

std::vector<ReachableButton> ReachableButtons() {
    const auto nodes = CanvasSystem::Instance().Flatten();
    std::vector<ReachableButton> buttons;
    for (const CanvasNode& node : nodes) {
        auto* button = dynamic_cast<Button*>(node.area);
        // The button's own state is tested before the probing, which may search all nodes 25
        // times.
        if (!button || !button->AcceptsTouches() || node.alpha < kFaintestAlpha) continue;
        if (const auto point = FindPointOn(node, nodes))
            buttons.push_back({button, button->gameObject.name, TextsAmong(nodes, button), *point});
    }
    return buttons;
}

std::optional<ReachableButton> FindReachableButton(std::string_view label) {
    auto buttons = ReachableButtons();
    // Puts the topmost first, as both searches take the first match. A name match on a lower
    // button still beats a text match on a higher one, because all names are tried before any
    // text.
    std::ranges::reverse(buttons);
    auto found = std::ranges::find(buttons, label, &ReachableButton::name);
    if (found == buttons.end()) {
        found = std::ranges::find_if(buttons, [&](const ReachableButton& button) {
            return std::ranges::count(button.texts, OnOneLine(label), OnOneLine) > 0;
        });
    }
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

TouchArea* TopHit(Vec2 point) { return TopHitAmong(CanvasSystem::Instance().Flatten(), point); }

}  // namespace engine
