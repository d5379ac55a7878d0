/*
 * Builds the screens that follow a won level: two classic panels that differ in name and winner
 * size, and one that shows the result and the ranking together. The Add functions each fill in
 * some fields of the SuccessPanel they are given, and the all-in-one panel reuses most of them. A
 * selector holds the two classic panels, both of which point to the same all-in-one panel, and it
 * is initialised by the awake event.
 */
#include <fmt/format.h>
#include "content/art/Particles.h"
#include "content/screens/ChestRoom.h"
#include "content/screens/GameUi.h"
#include "content/screens/RankLadder.h"
#include "content/screens/ResultParts.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/results/ChallengeLevelDynamicBar.h"
#include "ui/results/Leaderboard.h"
#include "ui/results/SuccessPanel.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

// Heights from the middle of the screen, going down: skin progress, multiplier bar, claim button,
// close link. The progress card is 230 high, so it ends at -330, above the bar.
constexpr float kProgressY = -215, kBarY = -398, kClaimY = -600, kCloseY = -765;

/// It comes with the result or the ladder: the popups before them lie over the finish.
void AddWinBackdrop(Parent parent) {
    // Moves the backdrop behind the children that are already there, so it may be added at any
    // point.
    AddResultBackdrop(parent, Lerp(kBlue, kPurple, 0.45f)).transform.SetSiblingIndex(0);
}

void AddHeader(SuccessPanel& panel, float y) {
    panel.logoContent = AddGroup(*panel.completeContent, "Logo");
    AddHeadline(*panel.logoContent, "LEVEL COMPLETE!", kPink, y);
    AddConfetti(*panel.completeContent);
}

void AddWinner(const GameUi& ui, Parent parent, Vec2 position, float side) {
    GameObject& winner = AddGroup(parent, "Winner", {position, Vec2(side)});
    winner.Add<PopIn>();
    AddRays(winner, At(0, 0, Vec2(2.2f * side)), kYellow);
    ui.AddStageView(winner, Inside());
    // Each star has its place and size as shares of `side`. For a side of 480 the first is at
    // (-326, 96) with a size of 125.
    for (const Vec3 star :
         {Vec3{-0.68f, 0.2f, 0.26f}, {0.7f, 0.26f, 0.2f}, {-0.58f, -0.24f, 0.14f}, {0.6f, -0.16f, 0.17f}}) {
        Image& icon = AddIcon(winner, "star", {Vec2(star) * side, Vec2(star.z * side)});
        // Tilts each star by its place: the one at -0.68 turns by about 20 degrees, and those on
        // the right turn the other way.
        icon.transform.SetLocalEulerAngles({0, 0, -30 * star.x});
        icon.gameObject.Add<Pulse>(0.2f);
    }
}

void AddCoins(SuccessPanel& panel, const Place& place) {
    // The text size follows the height of the place, so 160 gives 128 and 130 gives 104.
    panel.currencyText =
        AddIconLabel(*panel.completeContent, "coin", "", place, kPrize.Size(0.8f * place.size.y)).label;
}

void AddDomeCoins(SuccessPanel& panel) {
    GameObject& dome = AddGroup(*panel.completeContent, "Dome", At(380, 30, {280, 150}));
    dome.SetActive(false);
    panel.domeCoinContent = dome;
    // AddTag returns the label, and the field needs the whole tag, so this takes the label's
    // parent.
    panel.domeRewardLabel = AddTag(dome, "DOME", At(0, 50, {190, 58}), kTeal).transform.Parent()->gameObject;
    panel.domeCoinIcon = AddIcon(dome, "coin", At(-90, -24, {64, 64})).gameObject;
    panel.domeCoinText = AddLabel(dome, "", At(36, -24, {170, 76}), kLabel.Size(60).Left());
}

void AddSkinProgress(SuccessPanel& panel) {
    GameObject& card = AddCard(*panel.completeContent, At(0, kProgressY, {880, 230}), kNavy).gameObject;
    panel.progressContent = card;
    panel.progressText = AddLabel(card, "", At(-100, 40, {600, 128}), kLabel.Size(46));
    panel.progressText->lineSpacing = 0.82f;
    panel.progressBar = AddBar(card, At(-100, -60, {600, 54})).fill;
    GameObject& preview = AddImage(card, "NextSkin", Plate(kSky, Shape::kRound), At(320, 4, {186, 190})).gameObject;
    // The shadow has the size of the skin, lies 10 lower and is made first, so it shows only below
    // the skin.
    panel.previewBackgroundImage = AddImage(preview, "Shadow", {}, At(0, -4, {160, 160}));
    panel.previewBackgroundImage->color = kInk.WithAlpha(0.3f);
    panel.previewImage = AddImage(preview, "Skin", {}, At(0, 6, {160, 160}));
    panel.previewImage->gameObject.Add<Pulse>();
}

void AddBadge(SuccessPanel& panel, Parent claim) {
    // The multiplier is read once, when the panel is built; a value of 5 gives "5X". AddButtons
    // also hands this label to the bar.
    const MultiplierBadge badge = AddMultiplierBadge(claim, fmt::format("{}X", RemoteValues::GetExtraCurrency()));
    panel.extraXContent = badge.rect;
    panel.extraXContentImage = badge.image;
    panel.xContentColors.assign(std::begin(kMultiplierColors), std::end(kMultiplierColors));
    panel.extraText = badge.label;
}

void AddButtons(SuccessPanel& panel) {
    GameObject& holder = AddGroup(*panel.completeContent, "Offer", At(0, kClaimY));
    holder.Add<Pulse>(0.03f);
    // The field holds the whole group, so hiding the claim button hides the badge with it.
    panel.claimButton = holder;
    const MultiplierClaim claim = AddMultiplierClaim(holder);
    OnClick(claim.button, panel, &SuccessPanel::OnClaimButtonClicked);
    panel.adIcons = claim.adIcons;
    panel.bonusCurrencyText = claim.amount;
    AddBadge(panel, holder);

    panel.dynamicBar = AddMultiplierBar(*panel.completeContent, {0, kBarY});
    // The bar gets the badge's label and the claim amount, so AddBadge and the lines that fill
    // those two fields must come first.
    panel.dynamicBar->bonusText = panel.extraText;
    panel.dynamicBar->extraClaimText = panel.bonusCurrencyText;

    panel.close.button = AddLinkButton(*panel.completeContent, "NoThanks", "NO, THANKS", At(0, kCloseY)).button;
    // The link starts hidden but already has its handler, so it only has to be switched on.
    OnClick(*panel.close.button, panel, &SuccessPanel::OnCloseButtonClicked).SetActive(false);
    panel.close.button->gameObject.Add<PopIn>();
}

template <class Panel>
Panel& AddEmptyPanel(Parent parent, std::string name) {
    auto& panel = AddGroup(parent, std::move(name)).Add<Panel>();
    // The ladder goes under "Main" beside "Result", so either can be shown without the other.
    panel.main = AddHidden(panel, "Main");
    panel.completeContent = AddHidden(*panel.main, "Result");
    AddWinBackdrop(*panel.completeContent);
    return panel;
}

/// The ladder as a screen of its own, which a tap anywhere hurries on.
void AddLadderScreen(const GameUi& ui, SuccessPanel& panel) {
    Leaderboard& ladder = AddRankLadder(*panel.main, {0, -190}, 1);
    panel.leaderboard = ladder;
    // The rays go to the back first and the backdrop then goes behind them. In the other order the
    // backdrop would cover the rays.
    AddRays(ladder, At(0, 650, {800, 800})).transform.SetSiblingIndex(0);
    AddWinBackdrop(ladder);
    ui.AddStageView(ladder, At(0, 660, {400, 400}));
    AddHeadline(ladder, "RANKING", kOrange, 380);
    ladder.skipText = AddLabel(ladder, "TAP TO CONTINUE", At(0, -750), kHeading.Size(58)).gameObject;
    ladder.skipText->SetActive(false);
    ladder.skipText->Add<Pulse>();
    // Made last so that it lies over the rest of the ladder and receives the taps.
    OnClick(MakeButton(AddGroup(ladder, "SkipLadder")), ladder, &Leaderboard::SkipButtonClicked);
}

SuccessPanel& AddClassicPanel(const GameUi& ui, std::string name, float winnerSide) {
    auto& panel = AddEmptyPanel<SuccessPanel>(ui.panels, std::move(name));
    AddWinner(ui, *panel.completeContent, {0, 335}, winnerSide);
    AddHeader(panel, 680);
    AddCoins(panel, At(0, 15, {460, 160}));
    AddSkinProgress(panel);
    AddButtons(panel);
    AddDomeCoins(panel);
    AddChestRoom(panel);
    AddLadderScreen(ui, panel);
    return panel;
}

AllInOneSuccessPanel& AddAllInOnePanel(const GameUi& ui) {
    auto& panel = AddEmptyPanel<AllInOneSuccessPanel>(ui.panels, "AllInOneSuccessPanel");
    // The winner and the coins are smaller and moved to the left, which leaves the right side to
    // the ladder at 222. This panel has no separate ladder screen and no dome coins.
    AddWinner(ui, *panel.completeContent, {-305, 340}, 270);
    AddHeader(panel, 700);
    AddCoins(panel, At(-305, 90, {360, 130}));
    AddSkinProgress(panel);
    AddButtons(panel);
    AddChestRoom(panel);
    panel.leaderboard = AddRankLadder(*panel.main, {222, 245}, 0.6f);
    return panel;
}

}  // namespace

void AddSuccessScreens(GameUi& ui) {
    auto& selector = ui.panels.Add<SuccessPanelSelector>();
    selector.DefaultSuccessPanel = AddClassicPanel(ui, "SuccessPanel", 480);
    selector.AnimatedSkinsSuccessPanel = AddClassicPanel(ui, "AnimatedSuccessPanel", 540);
    // The right side runs once, so a single all-in-one panel is built and shared by both classic
    // panels. Both of them must already be set, because this line reaches through the selector's
    // fields.
    selector.DefaultSuccessPanel->newSuccessPanel = selector.AnimatedSkinsSuccessPanel->newSuccessPanel =
        AddAllInOnePanel(ui);
    ui.events.onAwake.Subscribe(selector, [&selector] { selector.Init(); });
}

}  // namespace vorrkal
