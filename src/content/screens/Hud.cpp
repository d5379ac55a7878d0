/*
 * Builds what is shown over the running level, from the level number and the balance to the
 * settings tray and the status signs, and sets up the pool of income texts that rise in the world.
 * The functions here mostly create objects, hide those that wait for their moment, and leave
 * references in the handler, the start panel or the main panel, which can then fill and switch
 * them. The rest is wired to notices: the start of the level shows the restart button and closes
 * the settings, and the handler's switches drive the tray and its toggles.
 */
#include "content/screens/GameUi.h"
#include "session/effects/CameraBillboard.h"
#include "session/effects/UIHudSpawner.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/CollectedBallUI.h"
#include "ui/hud/LevelProgress.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MarbleRaceMainPanel.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UICurrencyMovement.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/hud/UIHandler.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr float kTopRow = kHudTopRow;
constexpr Vec2 kSmallButton{112, 120};
// Places count from the anchor to the centre of an element, so half its width is added to the
// margin; `kPillX` does the same.
constexpr float kFirstButtonX = kMargin + kSmallButton.x / 2;
constexpr Vec2 kPillSize{250, 80};
constexpr float kPillX = kMargin + kPillSize.x / 2;

void AddLevelProgress(GameUi& ui) {
    AddGroup(ui.inGame, "TopRow", Strip(anchor::kTop, kHudTop)).Add<WorldTextShield>();
    Text& level = AddLabel(ui.inGame, "", At(0, kTopRow + 24, {380, 76}, anchor::kTop), kHeading.Size(62));
    // The handler gets the text itself, the start panel the object that carries it.
    ui.handler.levelText = level;
    ui.startPanel.levelText = level.gameObject;

    // The flag reaches 8 + 36 = 44 units past the right end of the bar. Shifting the bar left by
    // half of that, 22, centres the two together.
    const Bar bar = AddBar(ui.inGame, At(-22, kTopRow - 40, {330, 42}, anchor::kTop));
    AddIcon(bar.root, "flag", At(8, 10, {72, 72}, anchor::kRight));
    bar.root.Add<LevelProgress>().progressBar = bar.fill;
    ui.startPanel.progressBar = bar.root;
}

void AddBalance(GameUi& ui) {
    const IconLabel pill = AddPill(ui.balance, "coin", "", At(-kPillX, kTopRow, kPillSize, anchor::kTopRight));
    ui.handler.currencyText = pill.label;
    auto& coins = AddGroup(ui.balance, "FlyingCoins").Add<UICurrencyMovement>();
    // The target is the coin of the pill and not the whole pill.
    coins.target = pill.icon.rect;
    coins.animatedCoinPrefab = {"FlyingCoin",
                                [](GameObject& root) { Put(root, Sized(76, 76)).Add<Image>(Sprite::Icon("coin")); }};
}

void AddRestartButton(GameUi& ui) {
    // A group of its own, hidden until onStart, keeps the button away before the level begins. Its
    // own active flag stays free for the start panel, which also gets a reference to it.
    GameObject& whilePlaying = AddGroup(ui.inGame, "WhilePlaying");
    whilePlaying.SetActive(false);
    ui.events.onStart.Subscribe(whilePlaying, [&whilePlaying] { whilePlaying.SetActive(true); });

    const Place place = At(kFirstButtonX + kSmallButton.x + 20, kTopRow, kSmallButton, anchor::kTopLeft);
    Button& restart = AddIconButton(whilePlaying, "Restart", "restart", place, kOrange).button;
    restart.gameObject.Add<PopIn>();
    // The capture binds the handler itself. Capturing `ui` by reference would leave the callback
    // with a GameUi that is gone by the time of the click.
    restart.onClick.Subscribe(ui.handler, [&handler = ui.handler] { handler.OnClickRestartLevel(); });
    ui.startPanel.replayButton = restart.gameObject;
    ui.handler.restartRW = AddIcon(restart, "video_ad", At(-6, 10, {64, 64}, anchor::kBottomRight)).gameObject;
}

// Both callbacks copy `show`, because callers pass a temporary that ends with the call.
void OnSwitch(Owner owner, Subject<>& on, Subject<>& off, const std::function<void(bool)>& show) {
    on.Subscribe(owner, [show] { show(true); });
    off.Subscribe(owner, [show] { show(false); });
}

Button& AddOutputToggle(Parent parent, std::string name, const std::string& icon, Subject<>& on, Subject<>& off) {
    const TwoStateButton toggle = AddIconToggle(parent, std::move(name), icon, At(0, 0, kSmallButton));
    // The toggle is a local, so it is captured by value. Both pictures change in one call, which
    // keeps exactly one of them on.
    OnSwitch(toggle.button, on, off, [toggle](bool isOn) {
        toggle.on.SetActive(isOn);
        toggle.off.SetActive(!isOn);
    });
    return toggle.button;
}

/// A tray that opens beside the gear, over the level number.
void AddSettings(GameUi& ui) {
    UIHandler& handler = ui.handler;
    GameObject& tray = AddCard(ui.inGame, At(kMargin + 270, kTopRow, {572, 160}, anchor::kTopLeft), kNavy).gameObject;
    tray.Add<PopIn>();
    tray.SetActive(false);
    // The tray begins 16 units left of the margin and its row 136 further in, at 120 past the
    // margin. The gear ends at 112, so the first button clears it by 8.
    HorizontalLayout& row = AddRow(tray, Inside({.left = 136, .bottom = 4}), 22);
    handler.soundButton = AddOutputToggle(row, "Sound", "sound", handler.onEnableSound, handler.onDisableSound);
    handler.hapticButton =
        AddOutputToggle(row, "Vibration", "vibration", handler.onEnableHaptic, handler.onDisableHaptic);
    AddIconButton(row, "Privacy", "shield", At(0, 0, kSmallButton), kPurple)
        .button.onClick.Subscribe(handler, [&handler] { handler.OnPrivacyButtonClicked(); });

    // Added after the tray, whose left end lies under it, so the gear stays on top and can close
    // what it opened.
    handler.settingButton =
        AddIconButton(ui.inGame, "Settings", "gear", At(kFirstButtonX, kTopRow, kSmallButton, anchor::kTopLeft)).button;
    OnSwitch(tray, handler.onEnableSettings, handler.onDisableSettings, [&tray, &panel = ui.startPanel](bool isOpen) {
        tray.SetActive(isOpen);
        // The tray covers these two, so they are made transparent. Their active flags are left
        // alone, since the start panel holds the same objects.
        for (const auto& covered : {panel.levelText, panel.progressBar})
            covered->GetOrAdd<CanvasGroup>().alpha = isOpen ? 0 : 1;
    });
    // Goes through the handler instead of hiding the tray here, so that its own record of the
    // settings is told as well.
    ui.events.onStart.Subscribe(handler, [&handler] { handler.SetSettingsOpen(false); });
}

void AddBallCounter(GameUi& ui) {
    // Hangs on the handler's object and not on `inGame`, so it can stay visible when that layer is
    // hidden.
    auto& counter = AddGroup(ui.handler, "CollectedBalls").Add<CollectedBallUI>();
    counter.gameObject.SetActive(false);
    // The return type is written out because a lambda would otherwise return the RectTransform by
    // value, and the references below need the real one.
    const auto addPill = [&](const Place& place) -> RectTransform& {
        const IconLabel pill = AddPill(counter, "ball_count", "0", place);
        pill.root.Add<WorldTextShield>();
        // Both labels go into one list, so the same count can be written to either side.
        counter.texts.emplace_back(pill.label);
        return pill.root.Get<RectTransform>();
    };
    counter.leftContent = addPill(At(kPillX + 10, kTopRow - 136, kPillSize, anchor::kTopLeft));
    counter.rightContent = addPill(At(-kPillX, kTopRow - 116, kPillSize, anchor::kTopRight));
    // Has no size and shows nothing: it only marks a point 300 below the top.
    counter.finishTargetContent = AddGroup(counter, "FinishTarget", At(0, -300, {}, anchor::kTop)).Get<RectTransform>();
    ui.handler.collectedBallUI = counter;
}

void AddWindWarning(GameUi& ui) {
    Image& sign =
        AddImage(ui.inGame, "WindWarning", Plate(kBlue, Shape::kRound), At(0, 600, {700, 140}, anchor::kBottom));
    AddIconLabel(sign, "wind", "WIND AHEAD!", Inside({40, 40, 0, 10}), kTitle.Size(76));
    sign.gameObject.SetActive(false);
    ui.handler.windMessage = sign.transform;
}

// Starts hidden, so a sign takes up its place in the column only when its effect begins.
GameObject& AddStatusDisc(Parent column, std::string name) {
    GameObject& disc = AddImage(column, std::move(name), Plate(kNavy, Shape::kRound), Sized(124, 128)).gameObject;
    disc.Add<PopIn>();
    disc.SetActive(false);
    return disc;
}

void AddMainPanel(GameUi& ui) {
    auto& panel = AddGroup(ui.inGame, "MainPanel").Add<MainPanel>();
    ui.manager.mainPanelController = panel.gameObject.Add<MainPanelController>();
    ui.manager.mainPanelController->panels = {panel};

    VerticalLayout& signs = AddColumn(panel, At(kMargin + 62, -670, {124, 720}, anchor::kTopLeft), 16);
    signs.alignment = anchor::kTop;
    panel.magnetCountdown = AddStatusDisc(signs, "Magnet");
    // Added before the magnet icon, so the yellow disc that runs down lies behind it.
    panel.magnetCountdownFillImage =
        AddImage(*panel.magnetCountdown, "Time", Flat(kYellow, Shape::kRound), At(0, 4, {104, 104}));
    panel.magnetCountdownFillImage->fill = Fill::Radial;
    AddIcon(*panel.magnetCountdown, "magnet", At(0, 4, {78, 78}));
    panel.windIcon = AddStatusDisc(signs, "Wind");
    AddIcon(*panel.windIcon, "wind", At(0, 4, {86, 86})).gameObject.Add<Pulse>(0.15f);

    // Booster indicators go into the same column as the two discs, so the layout stacks them all
    // without overlap.
    panel.boosterParent = signs.transform;
    panel.boosterTemplate = {"BoosterIndicator", [](GameObject& root) { Put(root, Sized(108, 108)).Add<Image>(); }};

    panel.bottleThrowText = AddLabel(panel, "", At(0, 90, {640, 130}), kPrize.Size(96));
    panel.bottleThrowText->gameObject.SetActive(false);
    panel.marbleRaceMainPanel = AddMarbleRaceHud(panel);
}

/// Where each text of the pool sits beside the point that it rises from, in its own units: the pool hands its texts
/// out in turn, so the balls of one pop, which all start at one point, fan their texts out into an arch.
constexpr std::array<Vec2, 3> kIncomeTextFan{{{0, 0.9f}, {-2.5f, 0}, {2.5f, 0}}};

/// Each new text takes the next place of the fan.
Recipe IncomeTextRecipe() {
    // The counter lives in the recipe and goes up with each text built: the first sits 0.9 up, the
    // next two 2.5 to either side, and a fourth would start over. A copy of the recipe counts for
    // itself.
    return [next = size_t(0)](GameObject& root) mutable {
        root.Add<CameraBillboard>();
        GameObject& label = root.AddChild("Label");
        // The offset is on the child, so it turns with the root and the fan keeps its shape as
        // seen from the camera.
        label.transform.SetLocalPosition(Vec3(kIncomeTextFan[next++ % kIncomeTextFan.size()], 0));
        auto& text = label.Add<WorldText>();
        kPrize.Size(1.1f).Apply(text);
        text.outlineColor = Darker(kOrange, 0.6f);
        text.outlineWidth = 0.14f;  // Thick enough to read over a crowd of balls and sparks.
        text.drawsOnTop = true;     // Else the balls of its own pop hide it.
        root.Add<IncomeTextInGame>().text = text;
    };
}

}  // namespace

void AddHud(GameUi& ui) {
    ui.handler.inGamePanel = ui.inGame;
    ui.handler.startPanel = ui.startPanel;
    AddLevelProgress(ui);
    AddBalance(ui);
    AddRestartButton(ui);
    AddSettings(ui);
    AddBallCounter(ui);
    AddWindWarning(ui);
    AddMainPanel(ui);
    // Hangs on the scene's root and not on the canvas, since these texts stand in the world.
    auto& incomeTexts = ui.root.AddChild("IncomeTexts").Add<UIHudSpawner>();
    incomeTexts.incomeTextInGamePrefab = {"IncomeText", IncomeTextRecipe()};
    // Every ball of a pop asks for one: one for each place of the fan, and more would bury the pop.
    incomeTexts.poolAmount = int(kIncomeTextFan.size());
}

}  // namespace vorrkal
