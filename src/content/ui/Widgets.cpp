/*
 * Assembles surfaces, read-outs and input controls from the plain elements, and hands back the
 * parts that a screen will change later. Many makers place their root first and then read its
 * resolved size, from which they derive icon sizes, font sizes and margins, so a widget keeps its
 * proportions at any height. Children are added from back to front, and a part that must lie under
 * an earlier one is moved to sibling index 0. EmptyNote is the one piece that goes on working by
 * itself, watching a list on each late update.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Motion.h"

namespace vorrkal::kit {

using namespace theme;

namespace {

Image& Blocking(Image& image) {
    image.gameObject.Add<TouchArea>();
    return image;
}

Shape Track() {
    return {.radius = Shape::kRound,
            .top = Darker(kNavy, 0.35f),
            .bottom = kNavy,
            .outline = kOutline,
            .outlineColor = kInk};
}

// Needs the ribbon to be placed already, since it reads its height. For a height of 150 the tail
// is a square of 162, centred on the ribbon's end and 30 below its middle.
void AddRibbonTail(GameObject& ribbon, Vec2 end, Color color) {
    const float height = ribbon.Get<RectTransform>().Size().y;
    Image& tail = AddIcon(ribbon, "ribbon_tail", At(0, -0.2f * height, Vec2(1.08f * height), end));
    AddIcon(tail, "ribbon_tail_face", Inside()).color = Darker(color, 0.28f);
    // The mirroring is on the tail, so the tinted face, its child, turns with it.
    if (end == anchor::kRight) tail.transform.SetLocalScale({-1, 1, 1});
}

/// Shows its object's children while the list has no active child.
class EmptyNote : public Component {
public:
    Ref<Transform> list;

private:
    void OnLateUpdate() override {
        const auto& items = list->Children();
        // Looks at each item's own flag, so hiding the whole list does not make it count as empty.
        // A list with no children at all does.
        const bool isEmpty =
            std::ranges::none_of(items, [](const Transform* item) { return item->gameObject.IsActiveSelf(); });
        // Switches the children and not the note's own object, which carries this component and
        // has to stay active to keep watching.
        for (Transform* part : transform.Children()) part->gameObject.SetActive(isEmpty);
    }
};

}  // namespace

// The note must not be a child of `list` itself: its own active object would count as an item, and
// the text would never show.
GameObject& AddEmptyNote(Parent parent, Transform& list, const std::string& icon, std::string text,
                         const Place& place) {
    GameObject& note = AddGroup(parent, "EmptyNote", place);
    note.Add<EmptyNote>().list = list;
    AddIcon(note, icon, At(0, 90, {150, 150}));
    // A place with a width leaves 40 free on each side of the text, so 800 gives 720. A stretched
    // place has a `size` of zero or less here, and the text gets 700.
    AddLabel(note, std::move(text), At(0, -60, {place.size.x > 0 ? place.size.x - 80 : 700, 160}), kBody.Size(54));
    return note;
}

Image& AddDim(Parent parent) { return Blocking(AddImage(parent, "Dim", Flat(kDim))); }

Image& AddBackdrop(Parent parent, Color color) {
    return Blocking(AddImage(parent, "Backdrop", Shape{.top = Lighter(color, 0.12f), .bottom = Darker(color, 0.62f)}));
}

Image& AddCard(Parent parent, const Place& place, Color color) {
    Shape shape = Plate(color, 44);
    shape.shadow = 10;
    return Blocking(AddImage(parent, "Card", shape, place));
}

// Unlike a card it adds no TouchArea.
Image& AddWell(Parent parent, const Place& place, Color color) {
    return AddImage(parent, "Well", Sunken(color), place);
}

Text& AddRibbon(Parent parent, std::string title, const Place& place, Color color) {
    GameObject& ribbon = AddGroup(parent, "Ribbon", place.Or({700, 150}));
    AddRibbonTail(ribbon, anchor::kLeft, color);
    AddRibbonTail(ribbon, anchor::kRight, color);
    Shape band = Plate(color, 20);
    band.top = Lighter(color, 0.25f);
    band.shadow = 6;
    // Added after the tails, to cover their inner halves, and before the title, which has to lie
    // on top.
    AddImage(ribbon, "Band", band);
    return AddLabel(ribbon, std::move(title), Inside({36, 36, 8, 18}), kTitle);
}

PopupFrame AddPopupFrame(Parent parent, std::string title, Vec2 size, Color color) {
    Shape border = Plate(color, 72);
    border.lip = 18;
    border.shadow = 18;
    GameObject& card = Blocking(AddImage(parent, "Frame", border, At(0, 0, size))).gameObject;
    card.Add<PopIn>();
    const Shape paper{
        .radius = 50, .top = kWhite, .bottom = kCream, .outline = 5, .outlineColor = Darker(color, 0.55f)};
    // The bottom margin adds the lip, so that the paper keeps the same 24 from the visible face of
    // the border as it does at the sides.
    AddImage(card, "Paper", paper, Inside({24, 24, 100, 24 + border.lip}));
    // Picks a ribbon that stands out from the border: the default purple has more blue than red
    // and gets orange, while a red frame gets purple.
    const Color contrast = color.b > color.r ? kOrange : kPurple;
    // At the default width of 880 the ribbon is 560 wide, which leaves room for the tails inside
    // the card. Its centre is 16 above the card's top edge, so it hangs 57 into the card, short of
    // the paper.
    return {card, AddRibbon(card, std::move(title), At(0, 16, {size.x - 320, 146}, anchor::kTop), contrast)};
}

IconLabel AddIconLabel(Parent parent, const std::string& icon, std::string text, const Place& place,
                       const TextStyle& style) {
    HorizontalLayout& row = AddRow(parent, place, 0.22f * style.size);
    // Initialisers in braces run from left to right, so the icon becomes the row's first child and
    // the text its second.
    return {row.gameObject, AddIcon(row, icon, At(0, 0, Vec2(1.3f * style.size))),
            AddLabel(row, std::move(text), {}, style)};
}

IconLabel AddPill(Parent parent, const std::string& icon, std::string text, const Place& place) {
    Image& pill = AddImage(parent, "Pill", Track(), place.Or({270, 84}));
    const float height = pill.rect.Size().y;
    // At the usual height of 84 the icon is 105 square and centred 27 from the left end, so it
    // sticks out on the left, above and below. The text begins 88 in, just past the icon's right
    // edge at 79.
    return {
        pill.gameObject, AddIcon(pill, icon, At(0.32f * height, 0, Vec2(1.25f * height), anchor::kLeft)),
        AddLabel(pill, std::move(text), Inside({1.05f * height, 0.35f * height, 0, 4}), kLabel.Size(0.62f * height))};
}

Text& AddTag(Parent parent, std::string text, const Place& place, Color color) {
    Shape shape = Plate(color, Shape::kRound);
    shape.lip = 6;
    shape.outline = 5;
    Image& tag = AddImage(parent, "Tag", shape, place.Or({170, 64}));
    const float height = tag.rect.Size().y;
    return AddLabel(tag, std::move(text), Inside({0.2f * height, 0.2f * height, 0, 6}), kLabel.Size(0.62f * height));
}

Text& AddBadge(Parent parent, std::string text) {
    Text& label = AddTag(parent, std::move(text), At(-12, -12, {66, 66}, anchor::kTopRight));
    // Relies on AddTag making the text a direct child of the capsule.
    label.transform.Parent()->gameObject.name = "Badge";
    return label;
}

Bar AddBar(Parent parent, const Place& place, Color color) {
    Image& track = AddImage(parent, "Bar", Track(), place.Or({560, 60}));
    const Shape liquid{
        .radius = Shape::kRound, .top = Lighter(color, 0.2f), .bottom = Darker(color, 0.15f), .gloss = 0.45f};
    // The margin equals the track's outline, so the liquid never covers it.
    Image& fill = AddImage(track, "Fill", liquid, Inside(kOutline));
    fill.SetFillAmount(0);
    return {track.gameObject, fill,
            AddLabel(track, "", Inside({.bottom = 3}), kLabel.Size(0.64f * track.rect.Size().y))};
}

Scrollbar& AddSlider(Parent parent, std::string name, const Place& place, Color color) {
    Image& track = AddImage(parent, std::move(name), Track(), place.Or({560, 50}));
    auto& slider = track.gameObject.Add<Scrollbar>();
    const float side = track.rect.Size().y + 26;
    Image& handle = AddImage(track, "Handle", Raised(color, Shape::kRound), At(0, 0, Vec2(side)));
    slider.handle = handle.rect;
    // Sets the start value without telling listeners, who should hear only of changes by the
    // player.
    slider.SetValueWithoutNotify(0);
    return slider;
}

InputField& AddInputField(Parent parent, std::string name, const Place& place, ContentType type,
                          std::string placeholder) {
    Image& well = AddImage(parent, std::move(name), Sunken(), place.Or({320, 90}));
    auto& field = well.gameObject.Add<InputField>();
    field.contentType = type;
    field.squashes = false;
    const float size = 0.55f * well.rect.Size().y;
    field.textComponent = AddLabel(well, "", Inside({24, 24, 0, 0}), kBody.Size(size).Tinted(kInk).Left());
    // Has the same margins, size and alignment as the typed text, so that the two start at the
    // same point.
    field.placeholder = AddLabel(well, std::move(placeholder), Inside({24, 24, 0, 0}),
                                 kBody.Size(size).Tinted(kInk.WithAlpha(0.4f)).Left());
    return field;
}

ColorPicker& AddColorPicker(Parent parent, std::string name, const Place& place) {
    GameObject& root = AddGroup(parent, std::move(name), place.Or({600, 300}));
    auto& picker = root.Add<ColorPicker>();
    // The swatch spans -295 to -165 and the sliders -140 to 280, side by side within the root's
    // 600.
    picker.swatch = AddImage(root, "Swatch", Plate(kWhite), At(-230, 0, {130, 240}));
    picker.hue = AddSlider(root, "Hue", At(70, 90, {420, 44}));
    // The hue track, in the colours that it leads to.
    HorizontalLayout& rainbow = AddRow(*picker.hue, Inside(8), 0);
    // Moves the colours behind the handle, which AddSlider has already added. The two tints below
    // need the same.
    rainbow.transform.SetSiblingIndex(0);
    constexpr int kHues = 12;
    // Twelve strips fill the track exactly: 420 by 44 less 8 on each side is 404 by 28. The last
    // hue is 11/12, since 1 would be the first one again.
    for (int i = 0; i < kHues; ++i)
        AddImage(rainbow, "Hue", Flat(ColorFromHsv(float(i) / kHues, 1, 1)), Sized(404.f / kHues, 28));
    picker.saturation = AddSlider(root, "Saturation", At(70, 0, {420, 44}));
    picker.saturationTrack = AddImage(*picker.saturation, "Tint", Flat(kWhite, Shape::kRound), Inside(6));
    picker.saturationTrack->transform.SetSiblingIndex(0);
    picker.brightness = AddSlider(root, "Brightness", At(70, -90, {420, 44}));
    picker.brightnessTrack = AddImage(*picker.brightness, "Tint", Flat(kWhite, Shape::kRound), Inside(6));
    picker.brightnessTrack->transform.SetSiblingIndex(0);
    return picker;
}

Image& AddGlow(Parent parent, const Place& place, Color color) {
    Image& glow = AddIcon(parent, "glow", place);
    glow.color = color;
    // Lets the light stretch to an oblong place instead of staying round.
    glow.keepAspect = false;
    return glow;
}

Image& AddRays(Parent parent, const Place& place, Color color) {
    Image& rays = AddIcon(parent, "rays", place);
    rays.color = color;
    rays.gameObject.Add<Spin>();
    // The glow is a child of the rays, inset by 14% of their width: 70 on each side for rays 500
    // wide.
    AddGlow(rays, Inside(0.14f * rays.rect.Size().x), Lighter(color, 0.5f));
    return rays;
}

}  // namespace vorrkal::kit
