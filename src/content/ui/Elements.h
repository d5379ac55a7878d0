#pragma once

#include <string>

#include "content/ui/Theme.h"
#include "engine/Ui.h"
#include "engine/text/WorldText.h"

/// The kit that every screen is built from. Each Add function makes a last child of `parent`, which is any object or
/// component. This file has the plain elements: places, shapes, labels, icons and containers.
namespace vorrkal::kit {

struct Parent {
    Parent(GameObject& object) : object(object) {}
    Parent(const Component& component) : object(component.gameObject) {}

    GameObject& object;
};

/// Where a widget goes. Its pivot is its centre, so that it scales and turns in place.
struct Place {
    Vec2 position;  ///< Of its centre, from the anchor; Y is up.
    Vec2 size;
    Vec2 anchor = anchor::kCenter;
    Vec2 stretch;  ///< 1 along an axis on which it spans its parent; `size` is then added to the parent's.

    /// With `usual` for a size, unless it has one.
    Place Or(Vec2 usual) const;
    void Apply(RectTransform& rect) const;
};

/// Without a size, a widget takes its usual one, and a label as much room as it needs.
inline Place At(float x, float y, Vec2 size = {}, Vec2 anchor = anchor::kCenter) { return {{x, y}, size, anchor}; }
/// Centred, or wherever a layout puts it.
inline Place Sized(float width, float height) { return {{}, {width, height}}; }
/// The whole parent, less a margin.
inline Place Inside(float margin = 0) { return {{}, Vec2(-2 * margin), anchor::kCenter, {1, 1}}; }
Place Inside(Padding margins);
/// As wide as the parent, along its `anchor::kTop` or `anchor::kBottom`.
Place Strip(Vec2 edge, float height);

/// One colour, with no outline.
Shape Flat(Color color, float radius = 0);
/// Outlined and glossy, on a darker lip: the look of whatever can be pressed.
Shape Raised(Color color, float radius = 40);
/// Outlined and matt: cards, tiles and rows.
Shape Plate(Color color, float radius = 36);
/// A hollow in a card.
Shape Sunken(Color color = theme::kSand, float radius = 32);
/// An outline alone, which marks a selection.
Shape Ring(Color color, float radius = 36, float width = 10);

struct TextStyle {
    float size = theme::kBodyText;
    Color color = theme::kWhite;
    bool isOutlined = true;
    VertexGradient gradient;
    Vec2 alignment = anchor::kCenter;
    bool wraps = false;

    TextStyle Size(float fontSize) const { return With(&TextStyle::size, fontSize); }
    TextStyle Tinted(Color tint) const { return With(&TextStyle::color, tint); }
    TextStyle Left() const { return With(&TextStyle::alignment, anchor::kLeft); }
    TextStyle Right() const { return With(&TextStyle::alignment, anchor::kRight); }
    TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    /// For a Text, or a WorldText.
    template <class AnyText>
    void Apply(AnyText& text) const {
        text.color = color;
        ApplyToBlock(text);
    }

private:
    template <class T>
    TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    void ApplyToBlock(TextBlock& block) const;
};

/// White with a dark outline, which reads on any ground.
inline constexpr TextStyle kTitle{theme::kTitleText};
inline constexpr TextStyle kHeading{theme::kButtonText};
inline constexpr TextStyle kLabel{theme::kBodyText};
inline constexpr TextStyle kCaption{theme::kSmallText};
/// Big and golden: rewards and results.
inline constexpr TextStyle kPrize{.size = theme::kHugeText,
                                  .gradient = VertexGradient::Vertical(Color::Hex(0xFFFBB0), Color::Hex(0xFFA200))};
/// Dark and plain, for sentences on a card.
inline constexpr TextStyle kBody{.color = theme::kNavy, .isOutlined = false, .wraps = true};

/// Gives an object that exists, such as a template's root, its place.
GameObject& Put(Parent object, const Place& place);
/// An empty rectangle.
GameObject& AddGroup(Parent parent, std::string name, const Place& place = Inside());
Image& AddImage(Parent parent, std::string name, Sprite sprite, const Place& place = Inside());
/// `icon` names a file of assets/icons, and the object.
Image& AddIcon(Parent parent, const std::string& icon, const Place& place = {});
/// The text shrinks to fit its place.
Text& AddLabel(Parent parent, std::string text, const Place& place = {}, const TextStyle& style = kLabel);
/// An outlined text in the 3D world, upright and facing the oncoming balls; `size` is an em in world units.
WorldText& AddWorldLabel(Parent parent, std::string text, float size, Vec3 position = {},
                         const TextStyle& style = kLabel);

/// These centre their active children. A row shrinks when they are wider than it.
HorizontalLayout& AddRow(Parent parent, const Place& place = {}, float spacing = 24);
VerticalLayout& AddColumn(Parent parent, const Place& place = {}, float spacing = 24);
GridLayout& AddGrid(Parent parent, const Place& place, int columns, Vec2 cellSize, float spacing = 24);

/// A masked ScrollView, RecyclingList or ScrollSnap.
template <class Scroller>
Scroller& AddScroller(Parent parent, std::string name, const Place& place) {
    GameObject& object = AddGroup(parent, std::move(name), place);
    object.Add<Mask>();
    return object.Add<Scroller>();
}

/// Lays out the view's content as a grid, or with one column as a list, which grows with its children.
GridLayout& FillWithGrid(ScrollView& view, int columns, Vec2 cellSize, float spacing = 24);

}  // namespace vorrkal::kit
