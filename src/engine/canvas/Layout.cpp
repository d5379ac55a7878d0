/*
 * Places the children of a layout group in a row, a column or a grid. `Refresh` measures the
 * children into cells, lets the subclass arrange them, fits the group around the result, and moves
 * each child's pivot. Nested groups are refreshed while measuring, so sizes settle from the inside
 * out. Cell corners count down from the top left, while rectangles count up from the bottom.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/detail/CanvasSystem.h"

namespace engine {
namespace {

Vec2 Total(const Padding& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

Vec2 RoomFor(RectTransform& child, const LayoutElement* element) {
    // Must come before the size is read, since the inner group may resize itself.
    if (auto* inner = child.GetComponent<LayoutGroup>()) inner->Refresh();
    Vec2 size = child.Size();
    for (const int axis : {0, 1}) {
        if (element && element->minSize[axis] > 0) {
            // With a minimum of 100 and a preferred size of 140, the child gets 140. This is
            // written back to the child, unlike the fallback below, which leaves its size at zero.
            size[axis] = std::max(element->minSize[axis], child.PreferredSize()[axis]);
            Vec2 own = child.Size();
            own[axis] = size[axis];
            child.SetSize(own);
        }
        if (size[axis] == 0) size[axis] = child.PreferredSize()[axis];
    }
    return size;
}

/// What has no size of its own spreads out from its pivot as its alignment says.
Vec2 PivotInCell(const RectTransform& child) {
    const auto* text = child.GetComponent<Text>();
    const auto* group = child.GetComponent<LayoutGroup>();
    const Vec2 alignment = text ? text->alignment : group ? group->alignment : child.Pivot();
    // Chosen for each axis: the alignment where the size is zero, the pivot elsewhere.
    return glm::mix(child.Pivot(), alignment, glm::equal(child.Size(), Vec2{}));
}

/// `across` is where a cell sits between the line's left or top edge (0) and the other (1).
Vec2 ArrangeInLine(auto& cells, int axis, float spacing, float across) {
    // Along the line sizes add up, across it the largest counts. Sizes 30 and 50 with a spacing of
    // 10 give corners 0 and 40 and a length of 90.
    Vec2 size;
    for (auto& cell : cells) {
        if (&cell != &cells.front()) size[axis] += spacing;
        cell.corner[axis] = size[axis];
        size[axis] += cell.size[axis];
        size[1 - axis] = std::max(size[1 - axis], cell.size[1 - axis]);
    }
    // Needs a second pass, as the line's full breadth is known only now.
    for (auto& cell : cells) cell.corner[1 - axis] = (size[1 - axis] - cell.size[1 - axis]) * across;
    return size;
}

}  // namespace

void LayoutGroup::OnCreate() { CanvasSystem::Instance().Add(*this); }

Vec2 LayoutGroup::PreferredSize() { return Measure() + Total(padding); }

void LayoutGroup::Rebuild() {
    // Forgetting the last placement makes `Refresh` write positions even if the cells are
    // unchanged.
    placed.clear();
    Refresh();
}

void LayoutGroup::Refresh() {
    if (!IsEnabled()) return;
    const Vec2 content = Measure();
    // May resize the group, so the inner rectangle is taken afterwards.
    FitAround(content + Total(padding));

    const Rect inner{rect.LocalRect().min + Vec2{padding.left, padding.bottom},
                     rect.LocalRect().max - Vec2{padding.right, padding.top}};
    const Vec2 topLeft = inner.min + (inner.Size() - content) * alignment + Vec2{0, content.y};
    // With the content's top at 100, a cell 30 high at corner 20 has its bottom at 50, and a
    // centred pivot lands at 65.
    for (Cell& cell : cells)
        cell.pivot = topLeft + Vec2{cell.corner.x, -cell.corner.y - cell.size.y} + cell.size * PivotInCell(*cell.child);
    // While the arrangement stays the same, children moved by others, such as tweens, are left
    // where they are.
    if (cells == placed) return;
    placed = cells;
    for (const Cell& cell : cells) cell.child->transform.SetLocalPosition({cell.pivot, 0});
}

Vec2 LayoutGroup::Measure() {
    cells.clear();
    for (const Transform* child : transform.Children()) {
        if (!child->gameObject.IsActiveSelf()) continue;
        auto* childRect = child->gameObject.GetComponent<RectTransform>();
        const auto* element = child->gameObject.GetComponent<LayoutElement>();
        if (!childRect || (element && element->ignoreLayout)) continue;
        cells.push_back(
            {childRect, RoomFor(*childRect, element) * (usesChildScale ? Vec2(child->LocalScale()) : Vec2(1))});
    }
    return Arrange(cells);
}

void LayoutGroup::FitAround(Vec2 size) {
    if (fitsWidth || fitsHeight)
        rect.SetSize({fitsWidth ? size.x : rect.Size().x, fitsHeight ? size.y : rect.Size().y});
    // Content 250 wide in a width of 200 gives a scale of 0.8; it returns to 1 once the content
    // fits.
    if (shrinksToFit) transform.SetLocalScale(size.x > rect.Size().x ? rect.Size().x / size.x : 1);
}

Vec2 HorizontalLayout::Arrange(std::vector<Cell>& cells) const {
    // Alignment counts from the bottom, `across` from the top.
    return ArrangeInLine(cells, 0, spacing.x, 1 - alignment.y);
}

Vec2 VerticalLayout::Arrange(std::vector<Cell>& cells) const { return ArrangeInLine(cells, 1, spacing.y, alignment.x); }

Vec2 GridLayout::Arrange(std::vector<Cell>& cells) const {
    // Without this, the formula at the end would give a negative height.
    if (cells.empty()) return {};
    const int count = int(cells.size()), perRow = std::max(columns, 1);
    for (int i = 0; i < count; ++i) {
        // The fixed cell size replaces what was measured.
        cells[i].size = cellSize;
        cells[i].child->SetSize(cellSize);
        cells[i].corner = Vec2(i % perRow, i / perRow) * (cellSize + spacing);
    }
    // Rounds the rows up: 7 cells in 3 columns make 3 rows. The width is that of a full row even
    // when cells are missing, and the spacing after the last cell is taken off.
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing;
}

}  // namespace engine
