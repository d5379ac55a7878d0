/*
 * Builds the upgrade cards at the bottom of the start screen, together with the dimmed background
 * and the pointing hand used when an upgrade is forced. AddUpgradeScreen makes two sets of three
 * cards, classic and new style, in one row and gives them to UpgradePanel. Both sets are put
 * together from the same helpers and Look constants, so a change there shows in both. The tutorial
 * panel has to exist already, as the viewer is stored in it.
 */
#include "content/screens/GameUi.h"
#include "content/screens/PublisherScreens.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/hud/UIHandler.h"
#include "ui/upgrades/ForceUpgradeViewer.h"
#include "ui/upgrades/UpgradeButton.h"
#include "ui/upgrades/UpgradePanel.h"
#include "ui/upgrades/UpgradeVFX.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kCardSize{316, 300};
// Height of the row's centre: half a card is added so that the cards' lower edge stays 30 above
// the banner.
constexpr float kRowY = kBannerHeight + 30 + kCardSize.y / 2;
constexpr float kCardRadius = 46;

struct Look {
    const char* name;
    const char* title;
    const char* icon;
    Color color;
};
constexpr Look kCount{"UpgradeCount", "BALLS", "ball_count", kBlue};
constexpr Look kIncome{"UpgradeIncome", "INCOME", "coin_pile", kGreen};
constexpr Look kDirection{"UpgradeDirection", "AIM", "aim", kPurple};

Button& AddCardButton(Parent row, const Look& look) {
    Button& card = AddBlankButton(row, look.name, At(0, 0, kCardSize), look.color);
    // Six cards share a row 1008 wide, which is just 3 * 316 + 2 * 30. They start hidden so that
    // one set can be shown without the other.
    card.gameObject.SetActive(false);
    AddLabel(card, look.title, At(0, -48, {230, 60}, anchor::kTop));
    return card;
}

Image& AddPicture(Button& card, const Look& look, Vec2 position, float size) {
    // Added before the icon, so the glow lies behind it, 1.7 times as large: about 197 for a
    // picture of 116.
    AddGlow(card, At(position.x, position.y, Vec2(1.7f * size)), kWhite.WithAlpha(0.7f));
    return AddIcon(card, look.icon, At(position.x, position.y, Vec2(size)));
}

/// The price along the bottom, and what shows whether it can be had.
void AddPrice(Button& card, UpgradeButton& upgrade) {
    // Call this after the picture and the level are in place: the veil made below must come later
    // than they do to darken them.
    Image& plate = AddImage(card, "Price", Flat(kInk.WithAlpha(0.78f), 28), At(0, 68, {276, 72}, anchor::kBottom));
    const IconLabel price = AddIconLabel(plate, "coin", "", Inside({12, 12, 0, 2}), kLabel.Size(48));
    upgrade.currencyText = price.label;
    upgrade.moneyIcon = price.icon.gameObject;
    Image& video = AddIcon(price.root, "video_ad", At(0, 0, price.icon.rect.Size()));
    // Moves the video icon to the front of the price line, where the coin otherwise leads. It has
    // the coin's size, so the text keeps its place when one replaces the other.
    video.transform.SetAsFirstSibling();
    video.gameObject.SetActive(false);
    upgrade.adIcons = AddLoadingSign(video);

    // The lock and the upgrade arrow share this corner, one for a card that can't be bought and
    // one for a card that can.
    const Place corner = At(-22, -18, {76, 76}, anchor::kTopRight);
    upgrade.lockIcons = {AddImage(card, "Veil", Flat(kInk.WithAlpha(0.45f), kCardRadius)).gameObject,
                         AddIcon(card, "lock", corner).gameObject};
    GameObject& arrow = AddGroup(card, "Available", corner);
    AddIcon(arrow, "upgrade", Inside()).gameObject.Add<Sway>(Vec2{0, 6}, 0.9f);
    upgrade.unLockIcon = arrow;
    card.onClick.Subscribe(upgrade, [&upgrade] { upgrade.OnClick(); });
}

UpgradeButton& AddClassicButton(Parent row, const Look& look) {
    Button& card = AddCardButton(row, look);
    auto& upgrade = card.gameObject.Add<UpgradeButton>();
    AddPicture(card, look, {-76, 14}, 116);
    upgrade.levelText = AddLabel(card, "", At(66, 12, {150, 70}), kLabel.Size(56));
    AddPrice(card, upgrade);
    return upgrade;
}

/// The new icon style: a large picture, with the level on a badge. Returns the picture.
Image& DressWithBadge(Button& card, UpgradeButton& upgrade, const Look& look) {
    Image& picture = AddPicture(card, look, {-34, 14}, 122);
    upgrade.levelText = AddTag(card, "", At(84, 10, {92, 70}), kOrange);
    AddPrice(card, upgrade);
    return picture;
}

UpgradeButton& AddNewStyleButton(Parent row, const Look& look) {
    Button& card = AddCardButton(row, look);
    auto& upgrade = card.gameObject.Add<UpgradeButton>();
    DressWithBadge(card, upgrade, look);
    return upgrade;
}

UpgradeButton& AddNewCountButton(Parent row) {
    Button& card = AddCardButton(row, kCount);
    auto& upgrade = card.gameObject.Add<NewCountUpgradeButton>();
    // The picture is kept because this card changes it, choosing from the sprites below, which run
    // from a single ball to a heap.
    upgrade.ballsImage = DressWithBadge(card, upgrade, kCount);
    upgrade.countSprites = {Sprite::Icon("ball"), Sprite::Icon("ball_count"), Sprite::Icon("ball_heap")};
    return upgrade;
}

GameObject& AddForcedBackground(Parent parent) {
    // The negative inset makes the dim layer reach 400 beyond its parent on all four sides.
    GameObject& dim = AddImage(parent, "ForcedUpgrade", Flat(kDim.WithAlpha(0.72f)), Inside(-400)).gameObject;
    dim.Add<TouchArea>();
    dim.SetActive(false);
    GameObject& words = AddGroup(dim, "Words", At(0, 20, {900, 260}));
    words.Add<PopIn>();
    AddLabel(words, "TIME TO UPGRADE!", At(0, 50, {900, 130}), kPrize.Size(104));
    AddLabel(words, "Every upgrade makes your throws pay more.", At(0, -56, {900, 70}));
    return dim;
}

Transform& AddPointingHand(Parent parent) {
    GameObject& pointer = AddGroup(parent, "Pointer", At(0, 0, kCardSize));
    pointer.SetActive(false);
    // The ring lies 12 outside the card, and its radius grows by the same 12, from 46 to 58, so
    // that its corners run parallel to the card's.
    AddImage(pointer, "Ring", Ring(kYellow, kCardRadius + 12), Inside(-12)).gameObject.Add<Pulse>(0.04f);
    GameObject& above = AddGroup(pointer, "Hand", At(-16, 100, {}, anchor::kTop));
    Image& hand = AddIcon(above, "hand", Sized(180, 180));
    // Turned upside down, since the hand hangs above the card and has to point down at it.
    hand.transform.SetLocalEulerAngles({0, 0, 180});
    hand.gameObject.Add<Sway>(Vec2{0, 22}, 0.8f);
    return pointer.transform;
}

/// A new player has nothing to spend, and the hint takes the buttons' place.
void HideAtFirstLogin(UIEventHandler& events, GameObject& buttons) {
    const auto hide = [&buttons] { buttons.SetActive(false); };
    // The shop listener is added inside the first-login handler, so for other players closing the
    // shop leaves the buttons alone. Hiding twice does no harm.
    events.onFirstLogin.Subscribe(buttons, [&events, &buttons, hide] {
        hide();
        events.onShopPanelDisabled.Subscribe(buttons, hide);
    });
}

}  // namespace

void AddUpgradeScreen(GameUi& ui) {
    auto& panel = ui.handler.gameObject.Add<UpgradePanel>();
    auto& viewer = ui.handler.gameObject.Add<ForceUpgradeViewer>();
    viewer.upgradePanel = panel;
    viewer.tutorialPanel = ui.events.tutorialPanel;
    // Made before the row, which therefore stays bright above the dim layer; the pointing hand is
    // added after the row to lie over the cards.
    viewer.background = AddForcedBackground(ui.startScreen);
    ui.events.forceUpgradeViewer = ui.events.tutorialPanel->forceUpgradeViewer = viewer;

    GameObject& row = AddRow(ui.startScreen, At(0, kRowY, {1008, kCardSize.y}, anchor::kBottom), 30).gameObject;
    ui.events.upgradeElements = ui.startPanel.upgradeElements = row;
    // A braced list is evaluated from left to right, so the cards enter the row in the order
    // written here, and the new style list below has to keep the same order.
    panel.classicButtons = {AddClassicButton(row, kCount), AddClassicButton(row, kIncome),
                            AddClassicButton(row, kDirection)};
    panel.newStyleButtons = {AddNewCountButton(row), AddNewStyleButton(row, kIncome),
                             AddNewStyleButton(row, kDirection)};
    viewer.handIcon = AddPointingHand(ui.startScreen);
    HideAtFirstLogin(ui.events, row);
    ui.root.AddChild("UpgradeVFX").Add<UpgradeVFX>();
}

}  // namespace vorrkal
