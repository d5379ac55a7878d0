/*
 * Builds the screens of a boss level: the popup that invites the player, the clock shown during
 * the fight, and the two results. The popup is registered with the game's UI directly, while the
 * other three are handed to one controller, which the UI manager keeps. Those three start
 * inactive, and the texts left empty here belong to fields that their panels fill in.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "ui/boss/BossLevelScreens.h"
#include "ui/common/UISafeArea.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

/// A picture for each boss level, by its id.
const ChallengeLevelLevelDataList kBossPictures{
    {{316, Sprite::Icon("skull")}, {395, Sprite::Icon("fire")}, {232, Sprite::Icon("crown")}}};

void AddInvitation(GameUi& ui) {
    auto& popup = ui.AddPopup<BossLevelPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "BOSS LEVEL!", {880, 1080}, kRed).card;
    GameObject& window = AddShowcase(card, At(0, 200, {740, 380}), Darker(kRed, 0.3f));
    popup.levelsImage = AddImage(window, "Picture", {}, Sized(260, 260));
    popup.levelsImageDefault = Sprite::Icon("skull");
    // The picture itself is made without a sprite. The popup gets this list, keyed by level id,
    // and the skull above for a level that has no entry.
    popup._bossLevelsLevelDataList = kBossPictures;
    AddIconLabel(card, "clock", "BEAT IT BEFORE THE CLOCK!", At(0, -50, {740, 70}), kBody.Size(46));
    popup.rewardText = AddIconLabel(card, "coin", "", At(0, -150, {600, 110}), kPrize.Size(96)).label;
    popup.acceptButton = AddButton(card, "Accept", "PLAY", At(0, -310, {480, 150})).button;
    popup.acceptButton->gameObject.Add<Pulse>(0.04f);
    popup.rejectButton = AddLinkButton(card, "NoThanks", "NO, THANKS", At(0, -450)).button;
}

BossLevelIngamePanel& AddInGamePanel(Parent parent) {
    auto& panel = AddGroup(parent, "BossLevelIngamePanel").Add<BossLevelIngamePanel>();
    panel.gameObject.SetActive(false);
    // Only the contents sit in the safe area, a strip along the top, so that a notch cannot cover
    // the clock.
    GameObject& top = AddGroup(panel, "Top", Strip(anchor::kTop, 0)).Add<UISafeArea>().gameObject;
    const IconLabel clock = AddPill(top, "clock", "", At(0, -kHudTop - 60, {260, 96}, anchor::kTop));
    panel.timeContent = clock.root;
    panel.remainingTimeText = clock.label;
    return panel;
}

BossLevelFailPanel& AddFailPanel(const GameUi& ui, Parent parent) {
    auto& panel = AddGroup(parent, "BossLevelFailPanel").Add<BossLevelFailPanel>();
    panel.gameObject.SetActive(false);
    // The backdrop and the rays come first because later children are drawn over earlier ones.
    AddResultBackdrop(panel, Darker(kRed, 0.5f));
    AddRays(panel, At(0, 170, {1100, 1100}), kOrange);
    panel.loss.motivationText = AddHeadline(panel, "", kRed);
    ui.AddStageView(panel, At(0, 170, {600, 600})).gameObject.Add<PopIn>();
    AddLabel(panel, "THE BOSS IS STILL STANDING", At(0, -220, {900, 80}), kLabel.Size(56));
    const IconButton revive = AddAdButton(panel, "Revive", "", At(0, -400, {660, 176}));
    panel._retryRWButton = revive.button;
    // The revive button is made with an empty label, which the panel keeps as its time text, so
    // the button's wording comes wholly from there.
    panel._timeText = revive.label;
    panel.loss.adIcons = AddLoadingSign(revive.icon);
    revive.button.gameObject.Add<Pulse>(0.04f);
    panel.loss.continueButton = AddLinkButton(panel, "Continue", "GIVE UP", At(0, -600)).button;
    return panel;
}

BossLevelSuccessPanel& AddSuccessPanel(Parent parent) {
    auto& panel = AddGroup(parent, "BossLevelSuccessPanel").Add<BossLevelSuccessPanel>();
    panel.gameObject.SetActive(false);
    // The result has a hidden group of its own, so activating the panel does not yet show it.
    GameObject& content = AddHidden(panel, "Result");
    panel.completeContent = content;
    // No ball stands on the stage after a boss: a trophy takes its place.
    const AddWinArt trophy = [](Parent at, const Place& place) {
        AddIcon(at, "trophy", place).gameObject.Add<PopIn>();
        // The sparkle is placed relative to the trophy: for a trophy at (0, 100) it stands at
        // (190, 270), up and to the right.
        AddIcon(at, "sparkle", At(place.position.x + 190, place.position.y + 170, {120, 120})).gameObject.Add<Pulse>();
    };
    panel.currencyText = AddWinHeader(content, trophy, Lerp(kRed, kPurple, 0.5f), "BOSS DEFEATED!", kOrange, -20);
    panel.claimButton = AddButton(content, "Claim", "CLAIM", At(0, -330, {540, 156})).button;
    panel.claimButton->gameObject.Add<Pulse>(0.04f);
    return panel;
}

}  // namespace

void AddBossScreens(GameUi& ui) {
    auto& controller = AddGroup(ui.panels, "BossLevels").Add<BossLevelPanelController>();
    // A braced list is evaluated from left to right, so the panels are also created, and stacked,
    // in this order.
    controller.panels = {AddInGamePanel(controller), AddSuccessPanel(controller), AddFailPanel(ui, controller)};
    ui.manager.bossLevelPanelController = controller;
    AddInvitation(ui);
}

}  // namespace vorrkal
