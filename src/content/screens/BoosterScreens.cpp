/*
 * Builds what the player sees of the three boosters: a row of buttons for use during play, and one
 * popup for each that introduces the booster and later offers it for an ad. Both are made from the
 * same small table of looks, so a button and its popup share icon and colour. The code here only
 * lays out parts and stores them in the fields of the button and popup components, which switch
 * them later. For that reason nearly everything that depends on state starts hidden.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/boosters/BoosterOfferPopupPanel.h"
#include "ui/hud/StartPanel.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

// `kind` is a reference, not a copy, so a look is valid only as long as the BoosterKind it was
// made from.
struct BoosterLook {
    const BoosterKind& kind;
    std::string buttonName, icon, title, description;
    Color color;
};

// The order counts twice: it is the order of the buttons in the row, and AddBoosterScreens picks
// the looks for its popups by index.
std::array<BoosterLook, 3> Looks() {
    return {{{BoosterKind::PowerPunch(), "PowerPunchBooster", "power_punch", "POWER PUNCH",
              "The next throw hits twice as hard.", kRed},
             {BoosterKind::DoubleShot(), "DoubleShotBooster", "double_shot", "DOUBLE SHOT",
              "A second ball flies beside yours.", kBlue},
             {BoosterKind::FinishBonusBall(), "FinishBonusBallBooster", "finish_ball", "FINISH BALL",
              "A big ball waits at the finish.", kPurple}}};
}

GameObject& AddHiddenGroup(Parent parent, std::string name, const Place& place = Inside()) {
    GameObject& group = AddGroup(parent, std::move(name), place);
    group.SetActive(false);
    return group;
}

// Read from the button's own image, so that the ring and the lock shade follow its corners if the
// shape of icon buttons changes.
float Radius(const Button& button) { return button.gameObject.Get<Image>().sprite.shape.radius; }

/// An armed booster keeps its colour and icon, so that the three stay apart: a green ring, a check over its corner
/// badge and an "ON" pill under it say that it waits for the throw.
GameObject& AddArmedMark(Button& button) {
    GameObject& armed = AddHiddenGroup(button, "Armed");
    // The negative inset lets the ring reach 12 units past the button on each side; its corner
    // radius grows by 10 to stay roughly parallel to the button's corners.
    AddImage(armed, "Ring", Ring(kGreen, Radius(button) + 10, 12), Inside(-12)).gameObject.Add<Pulse>(0.06f);
    AddIcon(AddImage(armed, "Check", Raised(kGreen, Shape::kRound), At(-2, -2, {80, 80}, anchor::kTopRight)), "check",
            Inside(14));
    AddTag(armed, "ON", At(0, -6, {110, 56}, anchor::kBottom), kGreen);
    return armed;
}

BoosterButton& AddBoosterButton(Parent row, const BoosterLook& look) {
    const IconButton face = AddIconButton(row, look.buttonName, look.icon, Sized(176, 176), look.color);
    Button& button = face.button;
    button.greysOut = false;  // Its locked and armed looks say why it does not press.
    auto& booster = button.gameObject.Add<BoosterButton>();
    booster.SetKind(look.kind);
    booster.button = button;
    GameObject& shine = AddGlow(button, Inside(-26), kYellow.WithAlpha(0.5f)).gameObject;
    shine.Add<Pulse>(0.1f);
    // The glow is made after the button's icon, so it is moved to the front of the child list to
    // be drawn beneath it.
    shine.transform.SetSiblingIndex(0);
    booster.shineEffect = shine;

    // The count and the ad badge sit in the same corner, so only one of them should be active at a
    // time. Both start hidden.
    booster.countContent = AddHiddenGroup(button, "Count", At(-6, -6, {70, 70}, anchor::kTopRight));
    booster.countText = AddTag(*booster.countContent, "0", Inside(), kGreen);
    booster.adContent = AddHiddenGroup(button, "Ad", At(-6, -6, {76, 76}, anchor::kTopRight));
    AddIcon(AddImage(*booster.adContent, "Disc", Plate(kRewardedAd, Shape::kRound)), "video_ad", Inside(10));
    booster.lockContent = AddHiddenGroup(button, "Lock");
    AddImage(*booster.lockContent, "Shade", Raised(Darker(kGrey, 0.25f), Radius(button)));
    AddIcon(*booster.lockContent, "lock", At(0, 16, {84, 84}));
    booster.unlockLevelText = AddLabel(*booster.lockContent, "LVL", At(0, -50, {170, 50}), kLabel.Size(40));
    // Added after the badges, so that its check covers whichever of them is showing.
    booster.disabledEffects = {AddArmedMark(button)};
    button.gameObject.SetActive(false);  // Until it is known to be switched on.
    return booster;
}

void AddBoosterRow(GameUi& ui) {
    // Not on the start screen: a button that is left unused can still be pressed after the first touch.
    HorizontalLayout& row = AddRow(ui.inGame, At(0, 600, {700, 176}, anchor::kBottom), 40);
    ui.startPanel.BoostersParentRect = row.rect;
    // The buttons are stored in the order of Looks(). Three of 176 with two gaps of 40 take 608 of
    // the row's 700 units, so a fourth would need a wider row.
    for (const BoosterLook& look : Looks()) ui.startPanel.boosterButtons.push_back(AddBoosterButton(row, look));
}

/// The first page gives one for free; the second offers it for an ad.
void BuildOffer(BoosterOfferPopupPanel& popup, const BoosterLook& look, GameObject& card) {
    // Both pages fill the same card and start hidden, so the popup has to show exactly one of
    // them.
    GameObject& intro = AddHiddenGroup(card, "Introducing");
    popup.introducingParent = intro;
    AddIcon(AddShowcase(intro, At(0, 190, {700, 320}), kSky), look.icon, Sized(270, 270)).gameObject.Add<Pulse>();
    AddLabel(intro, "NEW BOOSTER! " + look.description, At(0, -70, {700, 140}), kBody);
    popup.okButton = AddButton(intro, "Ok", "FREE!", At(0, 150, {460, 150}, anchor::kBottom)).button;
    popup.introCloseButton = AddCloseButton(intro);

    GameObject& offer = AddHiddenGroup(card, "Offer");
    popup.rwParent = offer;
    AddIcon(AddShowcase(offer, At(0, 190, {700, 320}), kSky), look.icon, Sized(270, 270)).gameObject.Add<Pulse>();
    AddLabel(offer, look.description, At(0, -40, {700, 100}), kBody);
    const IconButton claim = AddAdButton(offer, "UseForAd", "USE IT", At(0, 200, {460, 150}, anchor::kBottom));
    popup.claimButton = claim.button;
    // The loading sign belongs to the button's video icon, and the popup keeps it to show whether
    // an ad is ready.
    popup.adIcons = AddLoadingSign(claim.icon);
    popup.closeButton = AddLinkButton(offer, "NoThanks", "NO, THANKS", At(0, 70, {420, 100}, anchor::kBottom)).button;
}

// The popup classes differ by booster, but BuildOffer fills only the fields of their common base.
// The concrete type is returned so that a caller can add its own parts.
template <class Popup>
Popup& AddOffer(GameUi& ui, const BoosterLook& look) {
    auto& popup = ui.AddPopup<Popup>();
    BuildOffer(popup, look, AddPopupFrame(popup, look.title, {880, 1040}, look.color).card);
    return popup;
}

void AddPowerPunchOffer(GameUi& ui, const BoosterLook& look) {
    auto& popup = AddOffer<PowerPunchBoosterOfferPopupPanel>(ui, look);
    // Both pages exist by now, since AddOffer has run BuildOffer; the ball goes on the first page
    // and the info text on the second.
    GameObject& intro = *popup.introducingParent;
    GameObject& ball = AddGroup(intro, "Ball", At(230, 120, {150, 150}));
    popup.ball = ball;
    AddIcon(ball, "ball", Inside()).gameObject.Add<Sway>(Vec2{0, 24}, 1.6f);
    popup.infoText = AddLabel(*popup.rwParent, "", At(0, -150, {700, 110}), kBody.Size(50));
}

}  // namespace

void AddBoosterScreens(GameUi& ui) {
    AddBoosterRow(ui);
    const std::array<BoosterLook, 3> looks = Looks();
    AddPowerPunchOffer(ui, looks[0]);
    AddOffer<DoubleShotBoosterOfferPopupPanel>(ui, looks[1]);
    AddOffer<FinishBonusBallBoosterOfferPopupPanel>(ui, looks[2]);
}

}  // namespace vorrkal
