#pragma once

#include "content/ui/Elements.h"

/// Surfaces, read-outs and ornaments.
namespace vorrkal::kit {

/// Darkens the whole parent, and stops fingers. To close on a tap, use `MakeButton` on a plain image of `theme::kDim`.
Image& AddDim(Parent parent);
/// The opaque ground of a full screen, which stops fingers.
Image& AddBackdrop(Parent parent, Color color = theme::kBlue);
/// Stops fingers.
Image& AddCard(Parent parent, const Place& place, Color color = theme::kCream);
Image& AddWell(Parent parent, const Place& place, Color color = theme::kSand);
/// A title on a band with folded tails, which reach 70 beyond each end. Returns the title.
Text& AddRibbon(Parent parent, std::string title, const Place& place = {}, Color color = theme::kPurple);

struct PopupFrame {
    GameObject& card;  ///< Put the contents here: 130 below its top, and 70 from its other edges.
    Text& title;
};
/// A framed card that springs in, with a ribbon across its top. It goes over a dim; see also `AddCloseButton`.
PopupFrame AddPopupFrame(Parent parent, std::string title, Vec2 size = {880, 1040}, Color color = theme::kPurple);

struct IconLabel {
    GameObject& root;
    Image& icon;
    Text& label;
};
/// An icon and a text, centred together however long the text grows: a price, a reward, a timer.
IconLabel AddIconLabel(Parent parent, const std::string& icon, std::string text, const Place& place = {},
                       const TextStyle& style = kLabel);
/// A dark capsule with an icon over its left end: a counter.
IconLabel AddPill(Parent parent, const std::string& icon, std::string text, const Place& place = {});
/// A word or a number on a small coloured capsule. Returns the text, whose parent is the capsule.
Text& AddTag(Parent parent, std::string text, const Place& place = {}, Color color = theme::kRed);
/// A red disc on the parent's top right corner. Returns the text, whose parent is the disc.
Text& AddBadge(Parent parent, std::string text = "!");

struct Bar {
    GameObject& root;
    Image& fill;  ///< Starts empty; see `Image::SetFillAmount`.
    Text& label;  ///< Starts empty.
};
Bar AddBar(Parent parent, const Place& place = {}, Color color = theme::kGreen);

/// An icon over a line of text, which shows while the list beside it has no active item: "all done" and its like.
GameObject& AddEmptyNote(Parent parent, Transform& list, const std::string& icon, std::string text,
                         const Place& place = Inside());

/// A slider on a track, with a round handle.
Scrollbar& AddSlider(Parent parent, std::string name, const Place& place = {}, Color color = theme::kYellow);
/// A sunken line of text that the keyboard edits once it is tapped. `name` is the object name that scripts tap.
InputField& AddInputField(Parent parent, std::string name, const Place& place = {},
                          ContentType type = ContentType::Standard, std::string placeholder = "");
/// A swatch over three sliders: hue, saturation and brightness.
ColorPicker& AddColorPicker(Parent parent, std::string name, const Place& place = {});

/// Light to put behind a prize. The rays turn slowly.
Image& AddGlow(Parent parent, const Place& place, Color color = theme::kWhite);
Image& AddRays(Parent parent, const Place& place, Color color = theme::kYellow);

}  // namespace vorrkal::kit
