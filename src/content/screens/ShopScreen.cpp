/*
 * Builds the shop panel, with the preview on top, the pages below it and the upgrade card at the
 * bottom, and the start screen button that asks for it. The Add functions fill the fields of one
 * shared ShopPanel, so the panel holds the references it needs to run the screen. The templates
 * have to be set before the preview, which reads the first tier's sprite. Choices and gains come
 * back through the panel's subjects, and the stage answers them.
 */
#include "content/art/Particles.h"
#include "content/screens/GameUi.h"
#include "content/screens/PublisherScreens.h"
#include "content/screens/ResultParts.h"
#include "content/screens/ShopTemplates.h"
#include "content/screens/SkinLooks.h"
#include "session/sound/SFXPlayer.h"
#include "shop/panel/MainPanelShopButton.h"
#include "shop/panel/ShopPanel.h"
#include "shop/panel/ShopPanelController.h"
#include "shop/panel/ShopPanelStat.h"
#include "ui/common/UISafeArea.h"
#include "ui/common/UISwipeDetector.h"
#include "ui/common/WarningIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UIHandler.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr int kShopOrder = 1;  ///< Over the game's balance, and under its own tabs.
// The tabs are centred on the preview's lower edge at 620, and the pages begin 64 further down.
constexpr float kTopHeight = 620, kPagesTop = 684;
// The card starts 128 above the bottom, 18 clear of the banner, and ends at 590, which is where
// the pages stop.
constexpr float kCardHeight = 462, kCardBottom = kBannerHeight + 18;

void AddHeader(ShopPanel& shop) {
    constexpr float kRow = -88;
    // The safe area is applied to the header alone, so the backdrop and the preview are not moved
    // by it.
    GameObject& header = AddGroup(shop, "Header").Add<UISafeArea>().gameObject;
    shop.backButton =
        AddIconButton(header, "CloseShop", "arrow_left", At(kMargin + 60, kRow, {120, 126}, anchor::kTopLeft), kRed)
            .button;
    shop.skinNameText = AddLabel(header, "", At(0, kRow, {380, 110}, anchor::kTop), kTitle);
    shop.currencyText = AddPill(header, "coin", "", At(-kMargin - 130, kRow, {260, 84}, anchor::kTopRight)).label;
}

/// The stage answers every choice with a bounce, and every gain with stars and a sound.
void AddReactions(ShopPanel& shop, Image& stage) {
    shop.onSkinSelected.Subscribe(stage, [&stage] {
        // A choice can follow within the 0.3 seconds of the last bounce. Without the kill, two
        // tweens would pull at the same scale.
        tween::Kill(stage.transform);
        stage.transform.SetLocalScale(0.8f);
        tween::Scale(stage, stage.transform, 1.f, 0.3f).SetEase(Ease::OutBack);
    });
    const auto celebrate = [&stage](Subject<>& gain, ParticleSettings effect, void (SFXPlayer::*sound)()) {
        // Each gain gets a particle system of its own, played by its handler. The handler keeps
        // the system and the sound and none of celebrate's other locals.
        ParticleSystem& burst = AddParticles(stage.gameObject, "Burst", fx::OnDemand(fx::OverCanvas(effect)));
        gain.Subscribe(burst, [&burst, sound] {
            burst.Play();
            (SFXPlayer::Instance()->*sound)();
        });
    };
    // Slower and wider than the confetti of the result screens, which flies at 12 to 32 with a
    // spread of 26.
    ParticleSettings confetti = fx::Confetti(), stars = fx::Stars(kYellow, 18);
    confetti.speed = {6, 14};
    confetti.spread = 70;
    stars.speed = {12, 22};
    celebrate(shop.onSkinClaimed, confetti, &SFXPlayer::PlaySuccess);
    celebrate(shop.onSkinUpgraded, stars, &SFXPlayer::PlayBuy);
}

void AddPreview(GameUi& ui, ShopPanel& shop) {
    // front() needs at least one tier in tierSprites, so this cannot run before the templates are
    // set.
    shop.topPanelBG = AddImage(shop, "Top", shop.tierSprites.front().TopPanelBG, Strip(anchor::kTop, kTopHeight));
    Image& top = *shop.topPanelBG;
    top.gameObject.Add<Mask>();
    AddRays(top, At(0, -60, {1300, 1300}), kWhite.WithAlpha(0.5f));
    // A circle squashed to 0.16 of its height, about 61 of 380, so that it looks like a disc lying
    // flat. The stage view is added later and stands over it.
    AddImage(top, "Pedestal", Flat(kInk.WithAlpha(0.2f), Shape::kRound), At(0, -210, {380, 380}))
        .transform.SetLocalScale({1, 0.16f, 1});
    AddReactions(shop, ui.AddStageView(top, At(0, -34, {490, 490})));
}

void AddPages(ShopPanel& shop) {
    shop.scroll =
        AddScroller<ScrollSnap>(shop, "Pages", Inside({.top = kPagesTop, .bottom = kCardBottom + kCardHeight}));
    // Turning by drag is off, and the swipe detector below watches the same area.
    shop.scroll->turnsByDrag = false;
    shop.swipeDetector = shop.gameObject.Add<UISwipeDetector>();
    shop.swipeDetector->swipeArea = shop.scroll->rect;
    shop.tabParent = AddRow(shop, At(0, -kTopHeight, {4 * kShopTabSize.x, kShopTabSize.y}, anchor::kTop), 0).transform;
}

ShopPanelStatFill& AddSegments(Parent stat, std::string name, Color color) {
    constexpr int kSegments = 10;
    constexpr float kPitch = 35;
    GameObject& bar = AddGroup(stat, std::move(name), At(46, -20));
    const Shape segment{.radius = 7, .top = Lighter(color, 0.2f), .bottom = color};
    // Ten segments at a pitch of 35 have their centres from -157.5 to 157.5. Each is 30 wide, so
    // the set measures 345 and leaves 6 at both ends of the 357 wide track.
    for (int i = 0; i < kSegments; ++i)
        AddImage(bar, "Segment", segment, At((float(i) - (kSegments - 1) / 2.f) * kPitch, 0, {kPitch - 5, 34}));
    return bar.Add<ShopPanelStatFill>();
}

ShopPanelStat& AddStat(Parent grid, const SkillLook& skill) {
    Image& cell = AddImage(grid, skill.name, {});
    auto& stat = cell.gameObject.Add<ShopPanelStat>();
    stat.bg = cell;
    AddIcon(cell, skill.icon, At(56, 0, {82, 82}, anchor::kLeft));
    AddLabel(cell, skill.name, At(46, 28, {350, 44}), kBody.Size(36).Left());
    AddImage(cell, "Track", Flat(kInk, 13), At(46, -20, {357, 46}));
    // The three sets share one position, and the order of adding is their depth. The navy one is
    // kept in no field and shows where neither fill covers it.
    AddSegments(cell, "Empty", kNavy);
    // Red is behind, so that it shows only what the selected skin would lose.
    stat.redFills = AddSegments(cell, "Equipped", kRed);
    // With 7 segments filled for the equipped skin and 5 for the selected one, green hides the
    // first five and red remains on two.
    stat.greenFills = AddSegments(cell, "Selected", kGreen);
    return stat;
}

void AddLevelBar(ShopPanel& shop, Parent card) {
    constexpr Vec2 kSize{470, 72};
    AddLabel(card, "BALL LEVEL", At(-248, -76, {kSize.x - 16, 56}), kBody.Size(44).Left());
    const Bar bar = AddBar(card, At(-248, -146, kSize), kYellow);
    const float height = kSize.y - 2 * kOutline;
    // The fill is always full, and its length is set by its width instead. With the pivot on the
    // left, a change of width moves the right end alone.
    bar.fill.SetFillAmount(1);
    bar.fill.rect.SetPivot(anchor::kLeft);
    At(kOutline, 0, Vec2(height), anchor::kLeft).Apply(bar.fill.rect);
    shop.upgradeLevelFillImage = bar.fill.rect;
    // The shortest fill is as wide as it is high, which leaves room for its rounded ends; the
    // longest stops at the outline.
    shop.upgradeLevelFillImageMinMax = {height, kSize.x - 2 * kOutline};
    shop.upgradeLevelText = bar.label;
}

/// One of the upgrade button's looks, which is the parent of what this returns.
IconLabel AddUpgradeFace(Parent button, Color color, std::string caption, const std::string& icon, std::string text) {
    Image& face = AddImage(button, "Face", Raised(color, 46));
    AddLabel(face, std::move(caption), At(0, 46, {400, 50}), kLabel.Size(40));
    return AddIconLabel(face, icon, std::move(text), At(0, -16, {420, 76}), kHeading.Size(58));
}

void AddUpgradeButton(ShopPanel& shop, Parent card) {
    // AddUpgradeFace returns the line of icon and text, and the face is its direct parent. Putting
    // another group between them would make this pick the wrong object.
    const auto faceOf = [](const IconLabel& line) -> GameObject& { return line.root.transform.Parent()->gameObject; };
    Button& button = MakeButton(AddGroup(card, "UpgradeBall", At(248, -118, {476, 164})));
    // The button has its own locked look, so it does not grey out by itself.
    button.greysOut = false;
    shop.upgradeButton = button;

    // The price, free and fully upgraded faces lie on top of each other, and none is hidden here.
    // Which one shows is for the panel to set through the three content fields.
    const IconLabel price = AddUpgradeFace(button, kConfirm, "UPGRADE", "coin", "");
    shop.upgradeButtonNormalContent = faceOf(price);
    shop.upgradeButtonCostText = price.label;
    const IconLabel free = AddUpgradeFace(button, kRewardedAd, "UPGRADE", "video_ad", "FREE");
    shop.upgradeButtonRWContent = faceOf(free);
    shop.upgradeAdIcons = AddLoadingSign(free.icon);
    shop.upgradeButtonMaxContent = faceOf(AddUpgradeFace(button, kPurple, "FULLY UPGRADED", "crown", "MAX"));

    // Added after the faces, so the dark, half clear plate lies over whichever one is on and lets
    // it show through.
    shop.upgradeButtonLockedImage =
        AddImage(button, "Locked", Flat(Darker(kGrey, 0.5f).WithAlpha(0.68f), 46)).gameObject;
    AddIcon(*shop.upgradeButtonLockedImage, "lock", At(62, 6, {80, 80}, anchor::kLeft));
    shop.upgradeButtonTween =
        AddIcon(button, "sparkle", At(-52, -48, {46, 46}, anchor::kTopRight)).gameObject.Add<Pulse>(0.3f).gameObject;
}

void AddUpgradeCard(ShopPanel& shop) {
    // The position is the card's centre: 128 plus half of 462 puts it 359 above the bottom edge.
    Image& card = AddCard(shop, At(0, kCardBottom + kCardHeight / 2, {1032, kCardHeight}, anchor::kBottom));
    // Two cells of 479 and a gap of 14 make the width of 972, and two rows of 108 with the same
    // gap the height of 230. A fifth stat would not fit.
    GridLayout& grid = AddGrid(card, At(0, 92, {972, 230}), 2, {479, 108}, 14);
    shop.speedStat = AddStat(grid, kSpeedLook);
    shop.incomeStat = AddStat(grid, kIncomeLook);
    shop.ballCountStat = AddStat(grid, kBallsLook);
    shop.luckStat = AddStat(grid, kLuckLook);
    AddLevelBar(shop, card);
    AddUpgradeButton(shop, card);
}

void AddStartScreenButton(GameUi& ui) {
    GameObject& root = AddGroup(ui.rightColumn, "Shop", At(0, 0, GameUi::kSideButton));
    root.Add<WorldTextShield>();
    auto& opener = root.Add<MainPanelShopButton>();
    // Both looks call the same handler. The older shop's screen checks for itself, when the shop
    // panel event comes, whether it should open.
    const auto openShop = [&handler = ui.handler] { handler.OnShopButtonClicked(); };
    Button& button = AddIconButton(root, "Shop", "shop", Inside(), kPink, "SHOP").button;
    button.onClick.Subscribe(opener, openShop);
    opener.newContent = button.gameObject;
    opener.warningIcon = AddWarningIcon(button);
    // The older shop's look, a button of its own with the same name.
    Button& older = AddIconButton(root, "Shop", "ball", Inside(), kBlue, "BALLS").button;
    older.onClick.Subscribe(opener, openShop);
    opener.oldContent = older.gameObject;
    // The start panel gets the group and not one of the buttons, so it handles both looks as one.
    ui.startPanel.shopButton = root;
}

}  // namespace

void AddShopScreen(GameUi& ui) {
    // The controller sits on a group that stays active, while the panel below it starts hidden.
    auto& controller = AddGroup(ui.panels, "ShopController").Add<ShopPanelController>();
    auto& shop = AddHidden(controller, "ShopPanel").Add<ShopPanel>();
    shop.gameObject.Add<Canvas>(kShopOrder);
    shop.gameObject.Add<CanvasGroup>();
    shop.gameObject.Add<FadeIn>();
    controller.panels = {shop};
    ui.manager.shopPanelController = controller;

    // This has to stay ahead of AddPreview, which takes its background from the tier sprites.
    SetShopTemplates(shop);
    AddBackdrop(shop, kNavy);
    AddPreview(ui, shop);
    AddHeader(shop);
    AddPages(shop);
    AddUpgradeCard(shop);
    AddStartScreenButton(ui);
}

}  // namespace vorrkal
