#pragma once

#include "content/ui/Kit.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class ChallengeLevelDynamicBar;
struct GameUi;

// What the screens at a level's end have in common.

/// A hidden group that fills its parent.
GameObject& AddHidden(kit::Parent parent, std::string name);
/// The ground of a result screen, which stops fingers.
Image& AddResultBackdrop(kit::Parent parent, Color color);
/// A ribbon across the top of the screen that springs in. Returns its text.
Text& AddHeadline(kit::Parent parent, std::string title, Color color, float y = 650);
/// A window in a popup's card, with turning rays, for a prize.
GameObject& AddShowcase(kit::Parent card, const kit::Place& place, Color color);
/// Fired from both sides of the screen each time the parent is shown.
void AddConfetti(kit::Parent parent);
/// Its two texts are the screen's to set.
ChallengeLevelDynamicBar& AddMultiplierBar(kit::Parent parent, Vec2 position);
/// The rewarded claim of a prize times the bar's multiplier: the video sign, a coin and the amount.
struct MultiplierClaim {
    Button& button;
    AdIcons adIcons;
    Text& amount;  ///< Starts empty.
};
MultiplierClaim AddMultiplierClaim(kit::Parent parent);
/// The multiplier that flies onto the claim button's corner.
struct MultiplierBadge {
    RectTransform& rect;
    Image& image;
    Text& label;
};
MultiplierBadge AddMultiplierBadge(kit::Parent claim, std::string text);
/// Puts the picture of a won level's result, on its rays, at that place.
using AddWinArt = std::function<void(kit::Parent content, const kit::Place& place)>;
/// The top of a won level's result: its ground, its picture, a headline and the coins, which it returns.
Text& AddWinHeader(kit::Parent content, const AddWinArt& addArt, Color ground, std::string title, Color ribbon,
                   float coinsY);
/// The winner on the stage.
AddWinArt StageArt(const GameUi& ui);
/// The colour of each of the bar's multipliers, from 1.
inline constexpr Color kMultiplierColors[] = {theme::kBlue, theme::kYellow, theme::kPink};

/// Wires a button to a method of its screen.
template <class Screen, class Base>
GameObject& OnClick(Button& button, Screen& screen, void (Base::*method)()) {
    button.onClick.Subscribe(screen, [&screen, method] { (screen.*method)(); });
    return button.gameObject;
}

}  // namespace vorrkal
