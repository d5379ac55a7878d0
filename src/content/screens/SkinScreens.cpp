/*
 * Builds the popup for a newly unlocked skin, the popup that offers a ball upgrade, and the skin
 * reward panel. Each function creates its panel, lays out the children and hands references to the
 * panel's fields. The two popups get their buttons as fields, with no click handlers attached
 * here. The reward panel has its clicks bound here and is shown or hidden by events.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "content/screens/SkinLooks.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "shop/unlock/SkinUpgradeOfferPopupPanel.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/results/SkinRewardPanel.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

// The ad button has this size on all three screens, and so does the free button that shares its
// place on two of them.
constexpr Vec2 kClaimSize{620, 160};

void AddSkills(ShopSkinUnlockPopupPanel& popup, Parent card) {
    // Two columns of 376 with a gap of 16 take 768 of the 780 width, and two rows of 110 take 236
    // of the 240 height.
    GridLayout& grid = AddGrid(card, At(0, -220, {780, 240}), 2, {376, 110}, 16);
    for (const SkillLook& skill : {kSpeedLook, kIncomeLook, kBallsLook, kLuckLook}) {
        GameObject& cell = AddImage(grid, skill.name, Sunken()).gameObject;
        AddIcon(cell, skill.icon, At(56, 0, {80, 80}, anchor::kLeft));
        AddLabel(cell, skill.name, At(48, 26, {240, 44}), kBody.Size(34).Left());
        const Bar bar = AddBar(cell, At(48, -20, {252, 46}), skill.color);
        // Ties the skill's id to the label and fill of its own bar, so the popup can find the
        // right bar by id.
        popup.skills.push_back({skill.id, bar.label, bar.fill});
    }
}

void AddUnlockPopup(GameUi& ui) {
    auto& popup = ui.AddPopup<ShopSkinUnlockPopupPanel>();
    const PopupFrame frame = AddPopupFrame(popup, "", {920, 1260}, kBlue);
    // The card's foot is at 60 - 1260 / 2 = -570. That leaves room under it for the link at -680,
    // which belongs to the popup and not to the card.
    frame.card.Get<RectTransform>().SetAnchoredY(60);
    popup.titleText = frame.title;
    const Place window = At(0, 210, {768, 560});
    AddShowcase(frame.card, window, kSky);
    // Has the same place as the blue window and is made later, so it hides that one whenever it is
    // active.
    popup.purpleBG = AddShowcase(frame.card, window, kPurple);
    // The view is taller than the window and reaches 595, while the window ends at 490, so a model
    // can rise above the frame.
    ui.AddStageView(frame.card, At(0, 275, {640, 640}));
    popup.tierBorderImage = AddImage(frame.card, "Tier", {}, {window.position, window.size + 12.f});
    // One ring for each tier, in the order of kTierColors; the index of a ring is the index of its
    // tier.
    for (const Color tier : kTierColors) popup.tierBorders.emplace_back(Ring(tier, 38, 14));
    popup.ballName = AddLabel(frame.card, "", At(0, 20, {700, 150}), kTitle.Size(76));

    AddSkills(popup, frame.card);

    // The ad button and the free button both stand here, so only one of them should be active at a
    // time.
    const Place claimPlace = At(0, -462, kClaimSize);
    const IconButton claim = AddAdButton(frame.card, "ClaimSkin", "GET IT", claimPlace);
    popup.claimButton = claim.button;
    popup.adIcons = AddLoadingSign(claim.icon);
    popup.claimFreeButton = AddButton(frame.card, "EquipSkin", "EQUIP", claimPlace).button;
    const TextButton close = AddLinkButton(popup, "LeaveSkin", "", At(0, -680));
    close.button.gameObject.Add<PopIn>();
    popup.close.button = close.button;
    popup.closeButtonText = close.label;
    AddConfetti(popup);
}

/// The skin on a disc, with its level on a tag at the foot.
void AddSkinAtLevel(Parent parent, const Place& place, Color color, Ref<Image>& icon, Ref<Text>& level) {
    Image& disc = AddImage(parent, "Disc", Plate(kCream, Shape::kRound), place);
    icon = AddImage(disc, "Skin", {}, Inside({14, 14, 8, 20}));
    // The tag grows more slowly than the disc, so the level stays readable on the small one: a
    // width of 210 gives a tag of 119, and 310 gives 149.
    const Vec2 tagSize = 0.3f * place.size + Vec2{56, 56};
    Image& tag = AddImage(disc, "Level", Plate(color, 34), At(0, -24, tagSize, anchor::kBottom));
    level = AddLabel(tag, "", At(0, 8));
    level->transform.SetLocalScale(1.2f);
}

void AddUpgradeOffer(GameUi& ui) {
    auto& popup = ui.AddPopup<SkinUpgradeOfferPopupPanel>();
    GameObject& card = AddPopupFrame(popup, "BALL UPGRADE", {900, 1040}).card;
    GameObject& window = AddShowcase(card, At(0, 135, {760, 490}), kSky);
    AddSkinAtLevel(window, At(-235, 40, {210, 214}), kGrey, popup.oldIcon, popup.oldLevel);
    AddIcon(window, "arrow_right", At(-55, 40, {104, 104})).gameObject.Add<Pulse>(0.15f);
    // The new ball is larger and a little higher than the old one, and both discs stay within the
    // 760 of the window: from -340 on the left to 335 on the right.
    AddSkinAtLevel(window, At(180, 60, {310, 316}), kGreen, popup.newIcon, popup.newLevel);
    AddLabel(card, "Make your ball stronger!", At(0, -185, {740, 90}), kBody.Size(56));
    const IconButton claim = AddAdButton(card, "UpgradeSkin", "UPGRADE", At(0, -345, kClaimSize));
    popup.claimButton = claim.button;
    popup.adIcons = AddLoadingSign(claim.icon);
    popup.close.button = AddCloseButton(card);
    popup.close.button->gameObject.Add<PopIn>();
}

/// The older shop's.
void AddSkinRewardPanel(GameUi& ui) {
    auto& panel = AddHidden(ui.panels, "SkinRewardPanel").Add<SkinRewardPanel>();
    AddBackdrop(panel, kPurple);
    AddRays(panel, At(0, 250, {1100, 1100}));
    AddHeadline(panel, "NEW BALLS!", kOrange, 680);
    ui.AddStageView(panel, At(0, 280, {620, 620})).gameObject.Add<PopIn>();
    panel.skinNameText = AddLabel(panel, "", At(0, -60, {900, 210}), kTitle.Size(104));

    Image& bonus = AddCard(panel, At(0, -300, {720, 200}), kNavy);
    panel.bonusInformationText = AddLabel(bonus, "", Inside({30, 30, 12, 24}), kHeading.Tinted(kYellow));

    const Place claimPlace = At(0, -550, kClaimSize);
    const IconButton claim = AddAdButton(panel, "ClaimSkin", "GET IT", claimPlace);
    panel.claimButton = OnClick(claim.button, panel, &SkinRewardPanel::ClaimButtonClicked);
    panel.adIcons = AddLoadingSign(claim.icon);
    panel.claimFreeButton = OnClick(AddButton(panel, "EquipSkin", "EQUIP", claimPlace).button, panel,
                                    &SkinRewardPanel::ClaimFreeButtonClicked);
    const TextButton close = AddLinkButton(panel, "LeaveSkin", "", At(0, -730));
    // OnClick gives back the button's object, so the animation can be added in the same statement.
    OnClick(close.button, panel, &SkinRewardPanel::CloseButtonClicked).Add<PopIn>();
    panel.close.button = close.button;
    panel.closeButtonText = close.label;
    AddConfetti(panel);

    // The lambdas refer to the component itself and not to the local name, so they outlive this
    // function. They are subscribed here because the panel starts hidden.
    ui.events.onAwake.Subscribe(panel, [&panel] { panel.Init(); });
    ui.events.onSkinNotAvailable.Subscribe(panel, [&panel] { panel.gameObject.SetActive(false); });
    ui.events.onSkinAvailable.Subscribe(panel, [&panel] {
        // The object is made active first, so that whatever Show starts runs on an active object.
        panel.gameObject.SetActive(true);
        panel.Show();
    });
}

}  // namespace

void AddSkinScreens(GameUi& ui) {
    AddUnlockPopup(ui);
    AddUpgradeOffer(ui);
    AddSkinRewardPanel(ui);
}

}  // namespace vorrkal
