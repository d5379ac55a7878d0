/*
 * Turns short descriptions into UI objects: a Place becomes the anchors, size and position of a
 * RectTransform, and a Shape or TextStyle becomes the look. The makers of images, icons, labels
 * and containers go through AddGroup and Put, so an object has its place before its component is
 * added. AddRow depends on that order, since it reads the width that results. AddWorldLabel goes
 * its own way, with a plain position in the world.
 */
#include "content/ui/Elements.h"

namespace vorrkal::kit {

using namespace theme;

namespace {

template <class Layout>
Layout& WithSpacing(GameObject& object, float spacing) {
    auto& layout = object.Add<Layout>();
    layout.spacing = Vec2(spacing);
    return layout;
}

GridLayout& MakeGrid(GameObject& object, int columns, Vec2 cellSize, float spacing) {
    auto& grid = WithSpacing<GridLayout>(object, spacing);
    grid.columns = columns;
    grid.cellSize = cellSize;
    return grid;
}

}  // namespace

// A stretched place counts as having a size even when that size is zero, so `Inside()` goes on
// filling its parent instead of falling back to `usual`.
Place Place::Or(Vec2 usual) const {
    return size == Vec2{} && stretch == Vec2{} ? Place{position, usual, anchor} : *this;
}

void Place::Apply(RectTransform& rect) const {
    // Where stretch is 1 the anchors become 0 and 1, whatever `anchor` says; where it is 0 both
    // equal `anchor`. Anchor {0.5, 1} with stretch {1, 0} gives {0, 1} and {1, 1}: the whole top
    // edge.
    const Vec2 min = anchor * (1.f - stretch);
    rect.SetAnchors(min, min + stretch);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

Place Inside(Padding margins) {
    const Vec2 low{margins.left, margins.bottom}, high{margins.right, margins.top};
    // Uneven margins move the centre by half their difference. With left and right 24, top 100 and
    // bottom 42, the centre drops by 29 and the size is 48 by 142 less than the parent's.
    return {(low - high) / 2.f, -low - high, anchor::kCenter, {1, 1}};
}

// The centre is shifted inward by half the height, so that the strip touches its edge from inside:
// by -height / 2 at the top, where `edge.y` is 1, and by +height / 2 at the bottom.
Place Strip(Vec2 edge, float height) { return {{0, (0.5f - edge.y) * height}, {0, height}, edge, {1, 0}}; }

Shape Flat(Color color, float radius) { return {.radius = radius, .top = color, .bottom = color}; }

Shape Raised(Color color, float radius) {
    return {.radius = radius,
            .top = Lighter(color, 0.18f),
            .bottom = Darker(color, 0.05f),
            .outline = kOutline,
            .outlineColor = kInk,
            .lip = kLip,
            .lipColor = Darker(color, 0.48f),
            .gloss = 0.34f,
            .shadow = 8};
}

Shape Plate(Color color, float radius) {
    return {.radius = radius,
            .top = Lighter(color, 0.14f),
            .bottom = color,
            .outline = kOutline,
            .outlineColor = kInk,
            .lip = 10,
            .lipColor = Darker(color, 0.3f)};
}

Shape Sunken(Color color, float radius) {
    return {.radius = radius,
            .top = Darker(color, 0.06f),
            .bottom = color,
            .outline = 4,
            .outlineColor = Darker(color, 0.16f)};
}

Shape Ring(Color color, float radius, float width) {
    return {.radius = radius, .outline = width, .outlineColor = color, .hollow = true};
}

// Sets what Text and WorldText share through TextBlock; the colour is set by `Apply` on the
// concrete type.
void TextStyle::ApplyToBlock(TextBlock& block) const {
    block.fontSize = size;
    block.gradient = gradient;
    block.alignment = alignment;
    block.wrap = wraps;
    block.outlineColor = kInk;
    block.outlineWidth = isOutlined ? 0.085f : 0;
    block.outlineDrop = 0.06f;
}

GameObject& Put(Parent object, const Place& place) {
    place.Apply(object.object.GetOrAdd<RectTransform>());
    return object.object;
}

GameObject& AddGroup(Parent parent, std::string name, const Place& place) {
    return Put(parent.object.AddChild(std::move(name)), place);
}

Image& AddImage(Parent parent, std::string name, Sprite sprite, const Place& place) {
    return AddGroup(parent, std::move(name), place).Add<Image>(std::move(sprite));
}

Image& AddIcon(Parent parent, const std::string& icon, const Place& place) {
    return AddImage(parent, icon, Sprite::Icon(icon), place.Or({96, 96}));
}

Text& AddLabel(Parent parent, std::string text, const Place& place, const TextStyle& style) {
    auto& label = AddGroup(parent, "Label", place).Add<Text>();
    label.text = std::move(text);
    style.Apply(label);
    return label;
}

WorldText& AddWorldLabel(Parent parent, std::string text, float size, Vec3 position, const TextStyle& style) {
    auto& label = parent.object.AddChild("Label").Add<WorldText>(std::move(text));
    label.transform.SetLocalPosition(position);
    // `size` replaces the font size of `style`, which is in canvas pixels and would be huge in
    // world units.
    style.Size(size).Apply(label);
    return label;
}

HorizontalLayout& AddRow(Parent parent, const Place& place, float spacing) {
    auto& row = WithSpacing<HorizontalLayout>(AddGroup(parent, "Row", place), spacing);
    // A row without a width has nothing to fit into, so it keeps its children at full size. This
    // is decided once, from the size at creation.
    row.shrinksToFit = row.rect.Size().x > 0;
    return row;
}

VerticalLayout& AddColumn(Parent parent, const Place& place, float spacing) {
    return WithSpacing<VerticalLayout>(AddGroup(parent, "Column", place), spacing);
}

GridLayout& AddGrid(Parent parent, const Place& place, int columns, Vec2 cellSize, float spacing) {
    return MakeGrid(AddGroup(parent, "Grid", place), columns, cellSize, spacing);
}

GridLayout& FillWithGrid(ScrollView& view, int columns, Vec2 cellSize, float spacing) {
    GridLayout& grid = MakeGrid(view.Content().gameObject, columns, cellSize, spacing);
    grid.alignment = anchor::kTop;
    grid.padding = {.top = spacing, .bottom = spacing};
    grid.fitsHeight = true;
    return grid;
}

}  // namespace vorrkal::kit
