/*
 * Builds a hidden shop screen with a skin half and a costume half, and hands the widgets to the
 * components that run it afterwards. Both halves go through the same stage and action button
 * builders and differ in the shop and button types put on them. Control enters by two UI events:
 * awake calls Init on the panel, and the shop panel event activates the root and calls Show,
 * unless the remote values say that the new shop is active. From then on taps go to the shops, the
 * action buttons and the panel's tab and close handlers.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "services/remote/RemoteValues.h"
#include "shop/older/ShopPanel.h"
#include "ui/hud/UIEventHandler.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;
using older::ItemShop;
using older::ShopButton;
using older::ShopPanel;

constexpr float kPreviewY = 120, kNameY = -335, kBonusY = -450, kButtonY = -660;
constexpr Vec2 kTabSize{380, 130}, kButtonSize{620, 170};

/// One face of the action button: an icon, a word, or both.
GameObject& AddButtonFace(Button& button, const std::string& name, const std::string& icon, std::string text) {
    GameObject& face = AddGroup(button, name, OnFace());
    // The faces lie on top of each other in one button, so each starts hidden; two active at once
    // would be drawn over one another.
    face.SetActive(false);
    if (icon.empty()) {
        AddLabel(face, std::move(text), Inside(), kHeading.Size(72));
    } else {
        // The icon begins at -218 and the text box ends at 250, so the pair stays inside the
        // button, which reaches 310 to either side.
        AddIcon(face, icon, At(-170, 0, {96, 96}));
        AddLabel(face, std::move(text), At(50, 0, {400, 110}), kHeading.Size(64));
    }
    return face;
}

// Button_ has to offer the five step fields and an OnClick. It is added to the button's own
// object, so it exists as long as the button whose click it handles.
template <class Button_>
Button_& AddActionButton(Parent parent, const std::string& name) {
    Button& button = AddBlankButton(parent, name, At(0, kButtonY, kButtonSize));
    auto& action = button.gameObject.Add<Button_>();
    action.lockStep = AddButtonFace(button, "Locked", "lock", "LOCKED");
    action.selectStep = AddButtonFace(button, "Select", "", "SELECT");
    action.loadingStep = AddButtonFace(button, "Loading", "loading", "WAIT");
    action.adsStep = AddButtonFace(button, "Claim", "video_ad", "CLAIM");
    action.currentStep = AddButtonFace(button, "Current", "check", "EQUIPPED");
    button.onClick.Subscribe(action, [&action] { action.OnClick(); });
    return action;
}

/// The preview that slides, the arrows that slide it, the name and the bonus.
void AddItemStage(const GameUi& ui, ItemShop& shop, Parent half, const std::string& what) {
    GameObject& window = AddImage(half, "Window", Plate(kSky), At(0, kPreviewY, {760, 760})).gameObject;
    AddRays(window, Inside(), kWhite);
    // The rays hang on the window and the stage view on this group, so moving previewRect slides
    // the picture while the rays stay where they are.
    GameObject& preview = AddGroup(window, "Preview", Inside());
    shop.previewRect = preview.Get<RectTransform>();
    ui.AddStageView(preview, Inside(40));
    // Each arrow covers 365 to 495 from the middle and so overlaps the window, whose edge is at
    // 380, by 15. The arrows are added after the window to lie over it.
    Button& previous = AddIconButton(half, "Previous" + what, "arrow_left", At(-430, kPreviewY, {130, 150})).button;
    previous.onClick.Subscribe(shop, [&shop] { shop.Previous(); });
    Button& next = AddIconButton(half, "Next" + what, "arrow_right", At(430, kPreviewY, {130, 150})).button;
    next.onClick.Subscribe(shop, [&shop] { shop.Next(); });
    shop.itemNameText = AddLabel(half, "", At(0, kNameY, {820, 120}), kTitle.Size(80));
    shop.bonusInformationText = AddLabel(half, "", At(0, kBonusY, {820, 130}), kLabel.Size(48).Tinted(kYellow));
}

void AddSkinHalf(const GameUi& ui, ShopPanel& panel, Parent root) {
    GameObject& half = AddGroup(root, "Skins");
    panel.skinContent = half;
    auto& shop = half.Add<older::SkinShop>();
    panel.skinShop = shop;
    AddItemStage(ui, shop, half, "Skin");
    shop.button = AddActionButton<ShopButton>(half, "SkinAction");
}

void AddCostumeHalf(const GameUi& ui, ShopPanel& panel, Parent root) {
    GameObject& half = AddGroup(root, "Costumes");
    // The halves use the same positions, so one of them has to start inactive. The skin half is
    // the one left on.
    half.SetActive(false);
    panel.costumeContent = half;
    auto& shop = half.Add<older::CostumeShop>();
    panel.costumeShop = shop;
    AddItemStage(ui, shop, half, "Costume");
    auto& button = AddActionButton<older::CostumeShopButton>(half, "CostumeAction");
    shop.button = button;
    // The count hangs on the button itself and not on one of its faces, so switching faces does
    // not hide it; it has to be switched through rwCountPanel.
    GameObject& count = AddGroup(button, "AdCount", At(-20, -10, {150, 66}, anchor::kTopRight));
    button.rwCountPanel = count;
    button.rwCountText = AddTag(count, "0/3", Inside(), kPink);
}

/// A tab and the shadow under it, which the panel colours by the chosen category.
void AddTab(Parent bar, const std::string& name, std::string text, float x, Ref<Image>& image, Ref<Image>& shadow,
            std::function<void()> onClick, Owner owner) {
    // The shadow is added before the button to lie behind it, and 10 lower to show below its edge.
    // Image and shadow are handed back through the two references.
    shadow = AddImage(bar, name + "Shadow", Flat(kWhite, 40), At(x, -10, kTabSize));
    Button& button = AddBlankButton(bar, name, At(x, 0, kTabSize), kWhite);
    image = button.gameObject.Get<Image>();
    AddLabel(button, std::move(text), OnFace(), kHeading.Size(56));
    button.onClick.Subscribe(owner, std::move(onClick));
}

void AddCategories(ShopPanel& panel, Parent root) {
    GameObject& bar = AddGroup(root, "Categories", At(0, 575, {820, 150}));
    panel.categoryContent = bar;
    // With tabs 380 wide at -205 and 205, they cover -395 to -15 and 15 to 395, which leaves a gap
    // of 30 and fits the 820 wide bar.
    AddTab(
        bar, "SkinsTab", "BALLS", -205, panel.skinButtonImage, panel.skinButtonShadow, [&panel] { panel.ShowSkin(); },
        panel);
    AddTab(
        bar, "CostumesTab", "COSTUMES", 205, panel.costumeButtonImage, panel.costumeButtonShadow,
        [&panel] { panel.ShowCostume(); }, panel);
    panel.selectedButtonColor = kYellow;
    panel.selectedShadowColor = Darker(kYellow, 0.3f);
    panel.unselectedButtonColor = Lighter(kNavy, 0.35f);
    panel.unselectedShadowColor = kNavy;
}

}  // namespace

void AddOlderShopScreen(GameUi& ui) {
    GameObject& root = AddGroup(ui.panels, "OlderShop");
    root.SetActive(false);
    auto& panel = root.Add<ShopPanel>();
    AddBackdrop(root, kBlue);
    AddHeadline(root, "SHOP", kOrange, 730);
    AddCategories(panel, root);
    AddSkinHalf(ui, panel, root);
    AddCostumeHalf(ui, panel, root);
    Button& close = AddCloseButton(root, At(-60, -300, {}, anchor::kTopRight));
    close.gameObject.name = "CloseShop";
    // Hide runs while the root is still active. Opening mirrors this: the root is activated first
    // and Show is called after it.
    close.onClick.Subscribe(panel, [&panel, &root] {
        panel.Hide();
        root.SetActive(false);
    });

    // The subscriptions come after all the building, so neither event can reach the panel before
    // its fields are set.
    ui.events.onAwake.Subscribe(panel, [&panel] { panel.Init(); });
    ui.events.onShopPanelEnabled.Subscribe(panel, [&panel, &root] {
        // With the new shop active the event is ignored here, and this root stays hidden.
        if (RemoteValues::NewShopActive()) return;
        root.SetActive(true);
        panel.Show();
    });
}

}  // namespace vorrkal
