/*
 * Builds the popup that offers a free upgrade for watching an ad and hands its parts to
 * UpgradeRewardPanel. The tutorial panel is copied from ui.events, so it has to be set there
 * beforehand.
 */
#include "content/screens/GameUi.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/upgrades/UpgradeRewardPanel.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

void AddUpgradeRewardScreen(GameUi& ui) {
    auto& popup = ui.AddPopup<UpgradeRewardPanel>();
    ui.events.upgradeRewardPanel = popup;
    popup.tutorialPanel = ui.events.tutorialPanel;

    const PopupFrame frame = AddPopupFrame(popup, "", {880, 1000});
    popup.titleText = frame.title;
    Image& well = AddWell(frame.card, At(0, 130, {740, 460}), kSky);
    // The rays are 860 across in a well of 740 by 460, so the mask trims them to its edges.
    well.gameObject.Add<Mask>();
    AddRays(well, At(0, 0, {860, 860}), kWhite);
    GameObject& prize = AddGroup(well, "Prize", Sized(340, 340));
    prize.Add<Pulse>();
    // Both icons fill the same prize group and pulse with it; they overlap, so one has to be
    // hidden.
    popup.cloneIcon = AddIcon(prize, "ball_heap", Inside()).gameObject;
    popup.incomeIcon = AddIcon(prize, "coin_pile", Inside()).gameObject;
    popup.informationText = AddLabel(frame.card, "", At(0, -170, {720, 110}), kHeading);

    const IconButton claim = AddAdButton(frame.card, "ClaimUpgrade", "GET IT FREE", At(0, -330, {600, 156}));
    popup.claimButton = claim.button;
    popup.adIcons = AddLoadingSign(claim.icon);
    popup.close.button = AddCloseButton(frame.card);
    popup.close.button->gameObject.Add<PopIn>();
}

}  // namespace vorrkal
