#pragma once

#include "content/ui/Widgets.h"

/// `name` is the button's object name, by which play scripts tap it.
namespace vorrkal::kit {

/// Makes any object a button. Every button of the game is made here, and so gets its click sound.
Button& MakeButton(Parent object);

/// A raised button with nothing on it; put its contents at `OnFace()`.
Button& AddBlankButton(Parent parent, std::string name, const Place& place = {}, Color color = theme::kConfirm);
/// The top of a raised button, clear of its rim and lip.
Place OnFace();

struct TextButton {
    Button& button;
    Text& label;
};
TextButton AddButton(Parent parent, std::string name, std::string text, const Place& place = {},
                     Color color = theme::kConfirm);
/// Bare text, for the choice that should not tempt: "No, thanks".
TextButton AddLinkButton(Parent parent, std::string name, std::string text, const Place& place = {});

struct IconButton {
    Button& button;
    Image& icon;
    Text& label;
};
/// A square with an icon, and a caption across its lower edge.
IconButton AddIconButton(Parent parent, std::string name, const std::string& icon, const Place& place = {},
                         Color color = theme::kNeutral, std::string caption = {});
/// Named "Close". Unless placed, it sits on the parent's top right corner.
Button& AddCloseButton(Parent parent, const Place& place = At(-28, -28, {}, anchor::kTopRight));

/// An icon and a text that fill a button. One with several states has a face for each, and shows one at a time.
IconLabel AddFace(Button& button, const std::string& icon, std::string text);
/// A coin beside the price.
IconButton AddPriceButton(Parent parent, std::string name, std::string price, const Place& place = {});
/// The video sign beside the text.
IconButton AddAdButton(Parent parent, std::string name, std::string text, const Place& place = {});

/// A button with two looks. It starts with the first; whoever keeps the state shows one and hides the other.
struct TwoStateButton {
    Button& button;
    GameObject& on;
    GameObject& off;
};
/// A square with the icon NAME_on, or NAME_off.
TwoStateButton AddIconToggle(Parent parent, std::string name, const std::string& icon, const Place& place = {});

/// The sprite of a tab's Image in each state.
Shape TabShape(bool isSelected, Color color = theme::kYellow);
/// Starts unselected.
TextButton AddTab(Parent parent, std::string name, std::string text, const Place& place = {});

}  // namespace vorrkal::kit
