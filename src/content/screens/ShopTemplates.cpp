/*
 * Gives the shop panel a builder for its tabs, one for its pages and one for its tiles, together
 * with the sprites of each tier. A builder adds a component to the object it is handed, makes the
 * child images and labels, and stores references to them in that component's fields. Children made
 * later are drawn over earlier ones, so the order of the calls is also the order of the layers.
 * Several images get no shape in the builders, while TierSprites makes shapes for grounds, borders
 * and ornaments from a rank.
 */
#include "content/screens/ShopTemplates.h"

#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "content/screens/SkinLooks.h"
#include "shop/panel/ShopButton.h"
#include "shop/panel/ShopPanel.h"
#include "shop/panel/ShopTabButton.h"
#include "shop/panel/ShopTabPage.h"
#include "ui/common/WarningIcon.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

// BuildPage lays these out in three columns, so a row is 3 * 322 + 2 * 22 = 1010 wide. A change to
// the tile or the gap changes that width too.
constexpr Vec2 kTileSize{322, 290};
constexpr float kTileGap = 22, kTileRadius = 40;
// The tab's canvas takes this order and its warning icon the next one up, which keeps the icon
// above the tab.
constexpr int kTabOrder = 3;

void BuildTab(GameObject& root) {
    auto& tab = Put(root, At(0, 0, kShopTabSize)).Add<ShopTabButton>();
    root.Add<Canvas>(kTabOrder);
    tab.button = MakeButton(root);
    tab.button->squashes = false;

    // The unselected tabs form one bar, with round ends and a line between two.
    const auto addBorder = [&](Vec2 side, Vec2 size, float x = 0) -> Image& {
        // A tab at the end of the bar needs a round end and one further in needs a line, so all
        // four borders are made and start hidden.
        Image& border = AddImage(root, "Border", {}, At(x, 0, size, side));
        border.gameObject.SetActive(false);
        return border;
    };
    tab.leftOutsideBorder = addBorder(anchor::kLeft, {56, kShopTabSize.y});
    tab.rightOutsideBorder = addBorder(anchor::kRight, {56, kShopTabSize.y});
    tab.unselectedImage = AddImage(root, "Unselected", {}, Inside({-1, -1, 0, 0}));
    tab.leftInsideBorder = addBorder(anchor::kLeft, {4, 52}, -4);
    tab.rightInsideBorder = addBorder(anchor::kRight, {4, 52}, -4);
    // Made after the unselected image and the borders, so it covers them once it is switched on.
    tab.selectedImage = AddImage(root, "Selected", {}, Inside({2, 2, -8, -10}));
    tab.selectedImage->gameObject.SetActive(false);
    tab.tabNameText = AddLabel(root, "", At(0, -25, {kShopTabSize.x - 48, 64}, {0.5f, 0.77f}), kLabel.Size(38));

    tab.warningIcon = AddWarningIcon(root);
    auto& warning = tab.warningIcon->gameObject.Add<Canvas>(kTabOrder + 1);
    warning.rect.SetAnchoredPosition({-10, 4});
    tab.warningIconSelectedPos = {-16, 12};
}

void BuildPage(GameObject& root) {
    auto& page = Put(root, Inside()).Add<ShopTabPage>();
    page.verticalScroll = root.Add<ScrollView>();
    page.gridLayoutGroup = FillWithGrid(*page.verticalScroll, 3, kTileSize, kTileGap);
    const Place line = At(0, -42, {960, 60}, anchor::kTop);
    page.specialTabInfoText =
        AddLabel(*page.gridLayoutGroup, "Win these from the chests at the finish!", line, kLabel.Size(44)).gameObject;
    // The text is a child of the grid and so scrolls with the tiles. Without this flag the grid
    // would give it a cell and push the tiles along.
    page.specialTabInfoText->Add<LayoutElement>().ignoreLayout = true;
}

/// What the tile says along its foot: one of these at most.
void AddTileStates(ShopButton& tile) {
    // Stores the sign through the reference and returns its label. Only the level sign's label is
    // kept; the reward sign needs no later access to its text.
    const auto addLock = [&](Ref<GameObject>& sign, std::string text) -> Text& {
        const Place foot = At(0, 54, {250, 62}, anchor::kBottom);
        sign = AddImage(tile, "Lock", Flat(kInk.WithAlpha(0.88f), Shape::kRound), foot).gameObject;
        return AddIconLabel(*sign, "lock", std::move(text), Inside({14, 14, 0, 2}), kCaption).label;
    };
    tile.unlockButtonText = addLock(tile.unlockButton, "LEVEL <lvl>");
    addLock(tile.rewardOnlySign, "REWARD");

    Button& claim = AddBlankButton(tile, "Claim_", At(0, 56, {256, 84}, anchor::kBottom), kRewardedAd);
    claim.gameObject.Add<Pulse>();
    const IconLabel face = AddFace(claim, "video_ad", "GET IT");
    tile.claimRWButton = claim;
    tile.claimText = face.label;
    tile.claimTextOutlineColor = kInk;
    tile.adIcons = AddLoadingSign(face.icon);

    // The ring and the tag share this hidden parent, so one switch shows or hides both.
    tile.equippedBorder = AddHidden(tile, "Equipped");
    AddImage(*tile.equippedBorder, "Ring", Ring(kGreen, kTileRadius, 12));
    Image& tag =
        AddImage(*tile.equippedBorder, "Tag", Plate(kGreen, Shape::kRound), At(0, 56, {262, 70}, anchor::kBottom));
    AddIconLabel(tag, "check", "EQUIPPED", Inside({18, 18, 0, 10}), kCaption);
}

void BuildTile(GameObject& root) {
    auto& tile = Put(root, At(0, 0, kTileSize)).Add<ShopButton>();
    tile.button = MakeButton(root);
    // Reaches 9 beyond the tile on each side, and its radius is 40 + 9 = 49 to keep the corners
    // parallel. The ground is added after it and covers the middle, which leaves a white rim.
    tile.selectedBorder = AddImage(root, "Selected", Flat(kWhite, kTileRadius + 9), Inside(-9)).gameObject;
    tile.selectedBorder->SetActive(false);
    tile.bg = AddImage(root, "Ground", {});
    // Sits between the ground and the skin, so whatever is put in it shows behind the skin.
    tile.ornamentParent = AddGroup(root, "Ornament").transform;
    tile.itemImage = AddImage(root, "Skin", {}, At(0, 30, {208, 208}));
    tile.lockedColor = Color::Hex(0xA89CBA);
    AddTileStates(tile);

    tile.upgradeLevelTextParent =
        AddImage(root, "Level", Plate(kNavy, 24), At(52, -58, {76, 90}, anchor::kTopLeft)).gameObject;
    tile.upgradeLevelText = AddLabel(*tile.upgradeLevelTextParent, "", Inside({8, 8, 4, 12}), kLabel.Size(46));
    tile.upgradeLevelText->lineSpacing = 0.75f;
}

/// Each rank has one more star, and more light behind the skin.
void BuildOrnament(GameObject& root, int rank) {
    // BuildOrnament takes the first rank - 1 of these. Rank 4 uses all three, so a higher rank
    // needs more entries here.
    constexpr Vec3 kSparkles[] = {{-118, -22, 46}, {-84, 104, 34}, {92, -34, 36}};  // Place and size.
    Put(root, Inside());
    // The glow's alpha goes from 0.25 at rank 0 to 0.57 at rank 4.
    AddGlow(root, At(0, 20, {290, 250}), kWhite.WithAlpha(0.25f + 0.08f * float(rank)));
    if (rank >= 2) AddRays(root, At(0, 8, {270, 270}), kWhite.WithAlpha(0.7f));
    for (int i = 0; i < rank - 1; ++i)
        AddIcon(root, "sparkle", At(kSparkles[i].x, kSparkles[i].y, Vec2(kSparkles[i].z))).gameObject.Add<Pulse>(0.3f);
    // Runs up to and including rank, so rank 0 has one star and rank 4 has five, stacked downwards
    // from -38 to -170.
    for (int star = 0; star <= rank; ++star)
        AddIcon(root, "star", At(-36, -38 - 33 * float(star), {38, 38}, anchor::kTopRight));
}

// The rank is an index into kTierColors, so it must be from 0 to 4.
ShopUIPanelSprites TierSprites(int rank) {
    const Color color = kTierColors[rank];
    Shape tile = Plate(color, kTileRadius);
    tile.top = Lighter(color, 0.3f);
    const Shape stat = Sunken(Lighter(color, 0.74f), 28);
    // The fields must be named in the order in which the struct declares them. The ornament's
    // lambda holds its own copy of rank, because it can run after this function has returned.
    return {.TopPanelBG = Shape{.top = Darker(color, 0.3f), .bottom = Lighter(color, 0.2f)},
            .ShopButtonBG = tile,
            .TabButtonSelectedBG = Raised(color, 32),
            .TabButtonUnselectedBG = Flat(kInk),
            .TabButtonOutsideBorder = Flat(kInk, 28),
            .TabButtonInsideBorder = Flat(Lighter(kNavy, 0.15f), Shape::kRound),
            .SpeedStatBG = stat,
            .BallCountStatBG = stat,
            .IncomeStatBG = stat,
            .LuckStatBG = stat,
            .ShopButtonOrnament = {"ShopOrnament" + std::to_string(rank),
                                   [rank](GameObject& root) { BuildOrnament(root, rank); }}};
}

}  // namespace

void SetShopTemplates(ShopPanel& shop) {
    constexpr int kSpecialRank = std::size(kTierColors) - 1;
    shop.shopTabTemplate = {"Tab_", BuildTab};
    shop.shopPageTemplate = {"ShopPage", BuildPage};
    shop.shopButtonTemplate = {"Skin_", BuildTile};
    // Ranks 0 to 3 go into the list in order, and the last colour, rank 4, is kept apart as the
    // special one. The list is appended to, so a second call for the same shop would add the tiers
    // again.
    for (int rank = 0; rank < kSpecialRank; ++rank) shop.tierSprites.push_back(TierSprites(rank));
    shop.specialSprites = TierSprites(kSpecialRank);
}

}  // namespace vorrkal
