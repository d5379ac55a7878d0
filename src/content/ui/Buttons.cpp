/*
 * Builds the buttons of the interface: plain, link, icon, close, price, ad, toggle and tab. Most
 * makers draw a raised image through `AddBlankButton`, then lay a label, an icon or both on its
 * face; `MakeButton` adds the `Button` component and the click sound for all of them. Text, icons
 * and rounding are derived from the size of the finished rectangle, so the image has to be placed
 * before its content. Rows of icon and label also get a `NarrowsFirst`, which refits the label in
 * each late update.
 */
#include "content/ui/Buttons.h"

namespace vorrkal::kit {

using namespace theme;

namespace {

constexpr Vec2 kSquareSize{140, 148};

/// A short, round pop.
const AudioClip& ClickSound() {
    // Static, so the clip is built once, on the first call.
    static const AudioClip clip("Click", {{.seconds = 0.07f, .hertz = 520, .endHertz = 880, .volume = 0.35f},
                                          {.wave = Wave::Noise, .seconds = 0.015f, .hertz = 4000, .volume = 0.06f}});
    return clip;
}

// A button 100 high gets text of size 44; `kTitleText` caps the size on tall ones.
TextStyle StyleFor(const Button& button) { return kHeading.Size(std::min(0.44f * button.rect.Size().y, kTitleText)); }

// `share` is a part of the square's width alone: 0.56 of a disc 112 wide gives an icon of about
// 63. The offset of about half of `kLip` centres it on the face instead of the whole image.
Image& AddCentredIcon(Parent square, const std::string& icon, float share) {
    const float side = share * square.object.Get<RectTransform>().Size().x;
    return AddIcon(square, icon, At(0, kLip / 2 - 1, {side, side}));
}

IconButton AddButtonWithFace(Button& button, const std::string& icon, std::string text) {
    const IconLabel face = AddFace(button, icon, std::move(text));
    return {button, face.icon, face.label};
}

/// `addLook` builds the look of one state under the button, and returns it.
TwoStateButton AddTwoStates(GameObject& root, const std::function<Image&(bool isOn)>& addLook) {
    // Members of a braced list are built from left to right, so the "on" look is added first. The
    // toggle starts out showing it, as only the "off" look is hidden.
    const TwoStateButton states{MakeButton(root), addLook(true).gameObject, addLook(false).gameObject};
    states.off.SetActive(false);
    return states;
}

}  // namespace

Button& MakeButton(Parent object) {
    auto& button = object.object.Add<Button>();
    button.clickSound = ClickSound();
    return button;
}

Button& AddBlankButton(Parent parent, std::string name, const Place& place, Color color) {
    Image& image = AddImage(parent, std::move(name), {}, place.Or(kButtonSize));
    // Set after the image exists, because the rounding depends on its final height: 30 for a
    // height of 100, and at most 46.
    image.sprite = Raised(color, std::min(0.3f * image.rect.Size().y, 46.f));
    return MakeButton(image);
}

// One edge leaves out `kLip` as well as the outline, so that content sits on the face and not on
// the lip.
Place OnFace() { return Inside({24, 24, kOutline, kOutline + kLip}); }

TextButton AddButton(Parent parent, std::string name, std::string text, const Place& place, Color color) {
    Button& button = AddBlankButton(parent, std::move(name), place, color);
    return {button, AddLabel(button, std::move(text), OnFace(), StyleFor(button))};
}

TextButton AddLinkButton(Parent parent, std::string name, std::string text, const Place& place) {
    // A bare group with no image behind it: only the text shows.
    Button& button = MakeButton(AddGroup(parent, std::move(name), place.Or({480, 110})));
    return {button, AddLabel(button, std::move(text), Inside(), kLabel.Size(56))};
}

IconButton AddIconButton(Parent parent, std::string name, const std::string& icon, const Place& place, Color color,
                         std::string caption) {
    Button& button = AddBlankButton(parent, std::move(name), place.Or(kSquareSize), color);
    // Wider than the button by 30, so a caption may stick out by 15 on either side.
    const Place captionPlace = At(0, 8, {button.rect.Size().x + 30, 50}, anchor::kBottom);
    return {button, AddCentredIcon(button, icon, 0.72f),
            AddLabel(button, std::move(caption), captionPlace, kCaption.Size(40))};
}

Button& AddCloseButton(Parent parent, const Place& place) {
    Image& disc = AddImage(parent, "Close", Raised(kDanger, Shape::kRound), place.Or({112, 120}));
    AddCentredIcon(disc, "close", 0.56f);
    return MakeButton(disc);
}

/// Narrows the label of an icon and a label in a row, down to `narrowest` of its width, before the row has to shrink
/// both: a long number on a button stays tall enough to read.
class NarrowsFirst : public Component {
public:
    // Has to be set before the first late update, which reads it without a check; `AddFace` does
    // so right after adding the component.
    Ref<RectTransform> label;
    float narrowest = 0.7f;

private:
    // Finds the width left for the label and scales it to fit. In a row of 300 with an icon of 60
    // and a spacing of 10, 230 is left: a label of 287.5 gets a scale of 0.8, while one of 400
    // would need 0.575 and stops at 0.7, leaving the rest to the row.
    void OnLateUpdate() override {
        const auto& row = gameObject.Get<HorizontalLayout>();
        float room = row.rect.Size().x;
        for (const Transform* child : transform.Children()) {
            // The label is what gets fitted, and hidden children take no room. Each other child
            // costs its width and one gap.
            if (child == &label->transform || !child->gameObject.IsActiveSelf()) continue;
            room -= child->gameObject.Get<RectTransform>().Size().x + row.spacing.x;
        }
        // At least 1, so that an empty label doesn't divide by zero.
        const float natural = std::max(label->PreferredSize().x, 1.f);
        // The upper limit of 1 keeps a short label from being stretched.
        const float share = Clamp(room / natural, narrowest, 1);
        // Writes only when the scale differs, so a label that already fits isn't touched each
        // frame.
        if (label->transform.LocalScale().x != share) label->transform.SetLocalScale({share, 1, 1});
    }
};

IconLabel AddFace(Button& button, const std::string& icon, std::string text) {
    const IconLabel face = AddIconLabel(button, icon, std::move(text), OnFace(), StyleFor(button));
    // Lets the row count the label at its narrowed width; `NarrowsFirst` depends on that.
    face.root.Get<HorizontalLayout>().usesChildScale = true;
    face.root.Add<NarrowsFirst>().label = face.label.rect;
    return face;
}

IconButton AddPriceButton(Parent parent, std::string name, std::string price, const Place& place) {
    return AddButtonWithFace(AddBlankButton(parent, std::move(name), place, kConfirm), "coin", std::move(price));
}

IconButton AddAdButton(Parent parent, std::string name, std::string text, const Place& place) {
    return AddButtonWithFace(AddBlankButton(parent, std::move(name), place, kRewardedAd), "video_ad", std::move(text));
}

TwoStateButton AddIconToggle(Parent parent, std::string name, const std::string& icon, const Place& place) {
    GameObject& root = AddGroup(parent, std::move(name), place.Or(kSquareSize));
    // Each state has its own square and icon: an `icon` of "x" needs the icons "x_on" and "x_off".
    return AddTwoStates(root, [&](bool isOn) -> Image& {
        Image& square = AddImage(root, isOn ? "On" : "Off", Raised(isOn ? kConfirm : kGrey));
        AddCentredIcon(square, icon + (isOn ? "_on" : "_off"), 0.68f);
        return square;
    });
}

// `color` matters only for a selected tab; the others share one flat navy plate.
Shape TabShape(bool isSelected, Color color) {
    return isSelected ? Raised(color, 32) : Plate(Lighter(kNavy, 0.18f), 32);
}

TextButton AddTab(Parent parent, std::string name, std::string text, const Place& place) {
    const TextButton tab = AddButton(parent, std::move(name), std::move(text), place.Or({320, 116}));
    // Replaces the raised sprite from `AddButton`, so a new tab starts out unselected.
    tab.button.gameObject.Get<Image>().sprite = TabShape(false);
    return tab;
}

}  // namespace vorrkal::kit
