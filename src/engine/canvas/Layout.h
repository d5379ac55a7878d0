#pragma once

#include <vector>

#include "engine/canvas/RectTransform.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Tells the layout above how to treat this object.
class LayoutElement : public UiComponent {
public:
    Vec2 minSize;  ///< A side above 0 is given to the object, unless it prefers more.
    bool ignoreLayout = false;
};

/// Places the active children, late in each frame in which their cells have changed; so a child may be moved by hand
/// in between. Disable it to switch it off. A child's side that is 0 takes the room that its text or layout prefers.
class LayoutGroup : public UiComponent, public HasPreferredSize {
public:
    Padding padding;
    Vec2 spacing;
    Vec2 alignment{0.5f};       ///< Of the children inside the rectangle; see `anchor`.
    bool fitsWidth = false;     ///< Resizes the rectangle around the children.
    bool fitsHeight = false;    ///< Likewise.
    bool shrinksToFit = false;  ///< Scales the object down while the children are wider than it.
    bool usesChildScale = false;

    Vec2 PreferredSize() override;
    /// Places the children now.
    void Rebuild();
    /// Places them if anything has changed; the canvas calls it.
    void Refresh();

protected:
    struct Cell {
        RectTransform* child;
        Vec2 size;
        Vec2 corner;  ///< Its top left, rightwards and downwards from the first cell's.
        Vec2 pivot;   ///< Where the child's pivot goes, in the group's space.

        bool operator==(const Cell&) const = default;
    };
    /// Sets each cell's corner, and returns the size of them all.
    virtual Vec2 Arrange(std::vector<Cell>& cells) const = 0;

private:
    void OnCreate() override;
    void OnEnable() override { placed.clear(); }
    Vec2 Measure();
    void FitAround(Vec2 size);

    std::vector<Cell> cells, placed;
};

/// A row, from the left.
class HorizontalLayout : public LayoutGroup {
    Vec2 Arrange(std::vector<Cell>& cells) const override;
};

/// A column, from the top.
class VerticalLayout : public LayoutGroup {
    Vec2 Arrange(std::vector<Cell>& cells) const override;
};

/// Rows of equal cells, from the top left. It gives each child the cell's size.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    int columns = 3;

private:
    Vec2 Arrange(std::vector<Cell>& cells) const override;
};

}  // namespace engine
