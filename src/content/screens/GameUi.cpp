/*
 * Assembles the interface of the game scene under one root. AddLayers makes the canvases and
 * groups and returns references to them in a GameUi, which is then passed to one function per
 * screen; the touch blocker, the banner area and the loading screen come last. The GameUi lives
 * only as long as AddGameUi runs, so a callback meant for later must capture the objects it refers
 * to and not the GameUi itself.
 */
#include "content/screens/GameUi.h"

#include "content/screens/PublisherScreens.h"
#include "content/screens/Splash.h"
#include "ui/common/UIBannerManager.h"
#include "ui/common/UISafeArea.h"
#include "ui/common/WarningIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/BannerBackground.h"
#include "ui/hud/LoadingPanel.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/hud/UIHandler.h"
#include "ui/offers/LevelStartOffers.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

// Both lie above the highest order in GameUi, 30, and the loading screen also lies above the
// banner.
constexpr int kBannerAreaOrder = 100, kLoadingOrder = 200;
constexpr int kStagePixels = 512;

GameObject& AddSafeGroup(Parent parent, std::string name) {
    return AddGroup(parent, std::move(name)).Add<UISafeArea>().gameObject;
}

/// In the top 1920 canvas pixels, which a screen taller than 9:16 has below it too: there the road is narrow.
GameObject& AddSideColumn(Parent parent, Vec2 corner) {
    // The centre of the column is the margin plus half a button, 78, in from its side: to the
    // right of a left corner, to the left of a right one.
    const float x = (corner.x == 0 ? 1.f : -1.f) * (kMargin + GameUi::kSideButton.x / 2);
    GameObject& frame = AddGroup(parent, corner.x == 0 ? "LeftFrame" : "RightFrame", Strip(anchor::kTop, 1920));
    VerticalLayout& column = AddColumn(frame, At(x, 1400, {GameUi::kSideButton.x, 600}, corner), 44);
    column.alignment = anchor::kTop;
    return column.gameObject;
}

/// Fades its image in and out after another object, so that the few frames between two popups do not flash.
class Shade : public Component {
public:
    // Must be set before the first update, which reads it without a check.
    Ref<GameObject> leader;

private:
    void OnUpdate() override {
        // The change per frame that takes the alpha from 0 to 1 in 0.2 seconds.
        constexpr float kStep = kFrameSeconds / 0.2f;
        auto& image = gameObject.Get<Image>();
        // Steps from the present alpha, so if the leader is switched back in the middle of a fade,
        // the shade turns round without a jump.
        image.color.a = Clamp01(image.color.a + (leader->IsActiveSelf() ? kStep : -kStep));
        // Only the image is switched off at zero. Switching off the object would stop these
        // updates, and the shade could not fade in again.
        image.SetEnabled(image.color.a > 0);
    }
};

GameObject& AddPopupLayer(Parent canvas, UIManager& manager) {
    auto& controller =
        AddGroup(canvas, "Popups").Add<Canvas>(GameUi::kPopupsOrder).gameObject.Add<PopupPanelController>();
    Image& shade = AddImage(controller, "Shade", Flat(kDim));
    shade.color.a = 0;
    Button& background = MakeButton(AddGroup(controller, "PopupBackground"));
    // The background is switched at once and takes the taps; the shade beside it follows slowly
    // and is what one sees.
    shade.gameObject.Add<Shade>().leader = background.gameObject;
    background.squashes = false;
    background.gameObject.SetActive(false);
    controller.popupBackground = background.gameObject;
    manager.popupPanelController = controller;
    return controller.gameObject;
}

GameUi AddLayers(GameObject& root) {
    GameObject& canvas = root.AddChild("UI").Add<Canvas>().gameObject;
    auto& manager = canvas.Add<UIManager>();
    manager.levelStartOffers = TakeLevelStartOffers;
    // The handler, the events and the start panel are added to this group and not to its two
    // children, so hiding either child does not switch them off.
    GameObject& hud = AddSafeGroup(canvas, "Hud");
    GameObject& inGame = AddGroup(hud, "InGame");
    GameObject& startScreen = AddGroup(hud, "StartScreen");
    // Braced initialisers run in the order written, so Panels, Balance, Popups and Overlay are
    // added to the canvas from back to front. Keep the order when adding a layer.
    return {.root = root,
            .manager = manager,
            .handler = hud.Add<UIHandler>(),
            .events = hud.Add<UIEventHandler>(),
            .startPanel = hud.Add<StartPanel>(),
            .inGame = inGame,
            .startScreen = startScreen,
            .panels = AddGroup(canvas, "Panels"),
            .balance = AddSafeGroup(canvas, "Balance"),
            .popups = AddPopupLayer(canvas, manager),
            .overlay = AddGroup(canvas, "Overlay").Add<Canvas>(GameUi::kOverlayOrder).gameObject,
            .leftColumn = AddSideColumn(startScreen, anchor::kBottomLeft),
            .rightColumn = AddSideColumn(startScreen, anchor::kBottomRight),
            .stage = Texture::RenderTarget(kStagePixels, kStagePixels)};
}

void AddInputBlocker(GameUi& ui) {
    // Made after the screens, so it comes after whatever they put on the overlay.
    ui.manager.inputBlocker = AddGroup(ui.overlay, "InputBlocker").Add<TouchArea>().gameObject;
    ui.manager.inputBlocker->SetActive(false);
}

RectTransform& AddBannerStrip(Parent parent) {
    // Only a shade, since it is seen alone until a banner has loaded.
    const Shape shade{.top = kInk.WithAlpha(0), .bottom = kInk.WithAlpha(0.14f)};
    Image& strip = AddImage(parent, "BannerBackground", shade, Strip(anchor::kBottom, kBannerHeight + 20));
    strip.SetEnabled(false);
    return strip.gameObject.Add<BannerBackground>().rect;
}

void AddBannerArea(GameObject& root) {
    auto& banner = root.AddChild("BannerArea").Add<Canvas>(kBannerAreaOrder).gameObject.Add<UIBannerManager>();
    // Two strips: this one reaches the edge of the screen, the next stays inside the safe area.
    banner.bannerRect = AddBannerStrip(banner);
    banner.bannerSafeRect = AddBannerStrip(AddSafeGroup(banner, "SafeArea"));
}

/// The loader scene's splash, carried on until it fades into the game.
void AddLoadingScreen(GameObject& root) {
    constexpr float kFadeSeconds = 0.35f;
    auto& panel = root.AddChild("LoadingScreen").Add<Canvas>(kLoadingOrder).gameObject.Add<LoadingPanel>();
    panel.content = AddGroup(panel, "Content");
    panel.content->SetActive(false);
    auto& splash = AddGroup(*panel.content, "Splash").Add<CanvasGroup>();
    // The splash lets touches through; the Loading group beside it has a touch area that catches
    // them while it is active.
    splash.blocksRaycasts = false;
    GameObject& sign = AddSplash(splash);
    panel.loadingContent = AddGroup(*panel.content, "Loading").Add<TouchArea>().gameObject;
    // The sign moves out of the splash's group, so it does not fade or grow with it and can be
    // switched off with the Loading group.
    sign.transform.SetParent(panel.loadingContent->transform, false);

    panel.animator = panel.content->Add<Animator>();
    panel.animator->usesRealTime = true;
    panel.animator->AddState("Loading", 1);
    // The state lasts 0.45 seconds and the fade 0.35, so the splash is hidden a tenth of a second
    // before the state ends.
    panel.animator->AddState("LoadingCompleteAnim", kFadeSeconds + 0.1f)
        .Value(splash, splash.alpha, {{0, 1}, {kFadeSeconds, 0}})
        .UniformScale(splash.transform, {{0, 1}, {kFadeSeconds, 1.25f, Ease::InQuad}})
        .Visible(splash.gameObject, 0, kFadeSeconds);
}

}  // namespace

// The views share one texture, so all that are visible at once show the same picture.
Image& GameUi::AddStageView(Parent parent, const Place& place) const { return AddImage(parent, "Stage", stage, place); }

AdIcons AddLoadingSign(Image& videoSign) {
    const Place place = At(0, 0, videoSign.rect.Size());
    GameObject& loading = AddGroup(videoSign.transform.Parent()->gameObject, "Loading", place);
    AddIcon(loading, "loading", Inside(0.12f * place.size.x)).gameObject.Add<Spin>(300);
    // Takes over the sign's index among its siblings, so that in a row the twin stands where the
    // sign does and not at the end.
    loading.transform.SetSiblingIndex(videoSign.transform.SiblingIndex());
    loading.SetActive(false);
    return {videoSign.gameObject, loading};
}

WarningIcon& AddWarningIcon(Parent parent) {
    // AddBadge returns a part inside the badge; its parent is the whole, which is what has to be
    // hidden.
    GameObject& badge = AddBadge(parent).transform.Parent()->gameObject;
    badge.SetActive(false);
    return badge.Add<WarningIcon>();
}

void AddGameUi(GameObject& root) {
    GameUi ui = AddLayers(root);
    AddStage(ui);
    AddHud(ui);
    AddComboCounter(ui);
    AddStartScreen(ui);
    AddBoosterScreens(ui);
    AddUpgradeScreen(ui);
    AddUpgradeRewardScreen(ui);
    AddSuccessScreens(ui);
    AddFailScreens(ui);
    AddSkinScreens(ui);
    AddShopScreen(ui);
    AddOlderShopScreen(ui);
    AddOfferPopups(ui);
    AddOnboarding(ui);
    AddLeagueScreen(ui);
    AddTaskScreen(ui);
    AddCreativeScreen(ui);
    AddChallengeScreens(ui);
    AddBossScreens(ui);

    // From here on the order matters: the blocker has to follow the screens.
    AddInputBlocker(ui);
    AddBannerArea(root);
    AddLoadingScreen(root);
}

}  // namespace vorrkal
