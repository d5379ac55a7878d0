/*
 * Builds a tuning panel on its own canvas: four tabbed pages and a code page, each created
 * inactive and stored in the panel's list by index. The controls hold no logic; they call methods
 * of CreativeManager, and the labels and fields it works with are stored in its members as they
 * are built. The opener button asks for the password panel, tabs switch pages by index, and the
 * panel's hide and show events switch off the pages and the opener. All pages must exist before
 * the first hide event, as its handler walks the whole list.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "creative/CreativeManager.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;
using Panel = CreativeManager;

// Five above the overlay order, so that this canvas sorts over the overlays.
constexpr int kCreativeOrder = GameUi::kOverlayOrder + 5;
constexpr Vec2 kCardSize{980, 1500}, kButton{290, 130}, kWideButton{440, 130};
// A title's position is the page index that its tab passes to ShowPanel, so the order must match
// the indices given to AddPage.
constexpr const char* kPageTitles[] = {"MAIN", "CAMERA", "COLOURS", "LEVELS"};

/// A button that calls a method of the panel. Its label is returned, for the labels that the panel rewrites.
Text& AddAction(Panel& panel, Parent parent, std::string name, std::string text, const Place& place,
                void (Panel::*action)(), Color color = kConfirm) {
    const TextButton button = AddButton(parent, std::move(name), std::move(text), place, color);
    // The method pointer is copied into the handler, because the parameter is gone by the time of
    // a click; the panel is captured by reference and must outlive the button.
    button.button.onClick.Subscribe(panel, [&panel, action] { (panel.*action)(); });
    return button.label;
}

// The index serves three times: as the slot in panel.panels, in the object's name and to pick the
// yellow tab. Only the card and ribbon follow size; the tab row is placed by kCardSize, so a page
// with tabs should keep the default size.
GameObject& AddPage(Panel& panel, int index, const std::string& title, Vec2 size = kCardSize) {
    GameObject& page = AddCard(panel, At(0, -40, size), kNavy).gameObject;
    page.name = fmt::format("CreativePage{}", index);
    page.SetActive(false);
    panel.panels[size_t(index)] = page;
    AddRibbon(page, title, At(0, size.y / 2 - 10, {520, 120}), kPurple);
    Button& close = AddCloseButton(page);
    close.gameObject.name = "CloseCreative";
    close.onClick.Subscribe(panel, [&panel] { panel.Hide(); });
    // The code page stops here with a ribbon and a close button, so it offers no tabs to the other
    // pages.
    if (index == Panel::kCodePage) return page;
    // Four tabs of 210 with three gaps of 12 take 876 of the 900 width; a fifth would not fit.
    HorizontalLayout& tabs = AddRow(page, At(0, kCardSize.y / 2 - 150, {900, 100}), 12);
    for (int i = 0; i < 4; ++i) {
        Button& tab = AddButton(tabs, fmt::format("CreativeTab{}", i), kPageTitles[i], Sized(210, 96),
                                i == index ? kYellow : kNeutral)
                          .button;
        tab.onClick.Subscribe(panel, [&panel, i] { panel.ShowPanel(i); });
    }
    return page;
}

/// A row of two buttons, left and right of the middle.
float RowY(int row) { return 480 - 150 * float(row); }
// Rows are 150 apart, which leaves 20 between buttons 130 high: row 0 is at 480, row 3 at 30. Left
// spans -450 to -10 and Right 10 to 450, so the pair also has a gap of 20.
Place Left(int row) { return At(-230, RowY(row), kWideButton); }
Place Right(int row) { return At(230, RowY(row), kWideButton); }

void AddMainPage(Panel& panel) {
    GameObject& page = AddPage(panel, 0, "CREATIVE");
    // These six labels start empty, since their text shows a state that the panel writes through
    // the stored references.
    panel.hideUIElementButtonText = AddAction(panel, page, "HideElements", "", Left(0), &Panel::UpdateUIElements);
    panel.gameSpeedText = AddAction(panel, page, "GameSpeed", "", Right(0), &Panel::GameSpeed);
    panel.failStepButtonText = AddAction(panel, page, "Fail", "", Left(1), &Panel::ChangeFailStatus);
    panel.indicatorStepButtonText = AddAction(panel, page, "Indicator", "", Right(1), &Panel::ChangeVisibleIndicator);
    panel.manuelPowerStepButtonText = AddAction(panel, page, "ManualPower", "", Left(2), &Panel::ChangeManuelPower);
    panel.disableAdsText = AddAction(panel, page, "DisableAds", "", Right(2), &Panel::ChangeDisableAds);

    // Returns a pointer because a lambda's deduced return type drops references; returning the
    // label itself would try to copy it.
    const auto addStepper = [&](int row, const std::string& name, void (Panel::*down)(), void (Panel::*up)()) {
        AddAction(panel, page, name + "Down", "-", At(-360, RowY(row), {130, 120}), down, kRed);
        AddAction(panel, page, name + "Up", "+", At(360, RowY(row), {130, 120}), up);
        return &AddLabel(page, "", At(0, RowY(row), {520, 110}), kHeading.Size(54));
    };
    panel.currencyText = *addStepper(3, "Currency", &Panel::DecreaseCurrency, &Panel::IncreaseCurrency);
    panel.countUpgradeLevelText =
        *addStepper(4, "CountUpgrade", &Panel::DecreaseCountUpdate, &Panel::IncreaseCountUpdate);
    panel.incomeUpgradeLevelText =
        *addStepper(5, "IncomeUpgrade", &Panel::DecreaseIncomeUpdate, &Panel::IncreaseIncomeUpdate);
    // A caption 80 above the row's centre rests on the minus button. Row 4 is at -120, its
    // button's top at -60, and the 40 high caption starts there.
    AddLabel(page, "BALLS", At(-360, RowY(4) + 80, {200, 40}), kLabel.Size(30));
    AddLabel(page, "INCOME", At(-360, RowY(5) + 80, {200, 40}), kLabel.Size(30));

    AddAction(panel, page, "UnlockSkins", "ALL SKINS", Left(6), &Panel::UnlockSkins, kPurple);
    AddAction(panel, page, "CopyLevels", "COPY LEVELS", Right(6), &Panel::CopyToClipBoard, kBlue);
    AddAction(panel, page, "PreviousLevel", "PREVIOUS", At(-300, RowY(7), {280, 130}), &Panel::PreviousLevel, kBlue);
    AddAction(panel, page, "RestartLevel", "RESTART", At(0, RowY(7), {280, 130}), &Panel::RestartLevel, kBlue);
    AddAction(panel, page, "NextLevel", "NEXT", At(300, RowY(7), {280, 130}), &Panel::NextLevel, kBlue);
    AddAction(panel, page, "UseDefault", "RESET ALL", At(0, RowY(8), kWideButton), &Panel::UseDefault, kRed);
}

void AddCameraPage(Panel& panel) {
    GameObject& page = AddPage(panel, 1, "CAMERA");
    // The value label goes straight into the panel's member through the reference, while the
    // slider is returned for the caller to store.
    const auto addSlider = [&](int row, const std::string& name, Ref<Text>& label) {
        label = AddLabel(page, "", At(0, RowY(row) + 40, {800, 60}), kLabel.Size(40));
        Scrollbar& slider = AddSlider(page, name, At(0, RowY(row) - 30, {760, 50}));
        // The new value is dropped: all four sliders share this handler, and the panel is not told
        // which one moved.
        slider.onValueChanged.Subscribe(panel, [&panel](float) { panel.UpdateScrollbarValues(); });
        return Ref<Scrollbar>(slider);
    };
    panel.cameraDistanceScrollbar = addSlider(0, "CameraDistance", panel.cameraDistanceText);
    panel.cameraHeightScrollbar = addSlider(1, "CameraHeight", panel.cameraHeightText);
    panel.cameraCenterLerpScrollbar = addSlider(2, "CenterLerp", panel.cameraCenterLerpText);
    panel.ballSizeScrollbar = addSlider(3, "BallSize", panel.ballSizeInfoText);

    constexpr const char* kAxes[] = {"X", "Y", "Z"};
    const auto addOffsets = [&](int row, const std::string& what, std::array<Ref<InputField>, 3>& fields) {
        AddLabel(page, what, At(-380, RowY(row), {180, 60}), kLabel.Size(40));
        // The axis is also the array index, so X, Y and Z land in 0, 1 and 2. The fields are
        // centred at -150, 70 and 290, with gaps of 20.
        for (int axis = 0; axis < 3; ++axis) {
            InputField& field =
                AddInputField(page, what + kAxes[axis], At(-150 + 220 * float(axis), RowY(row), {200, 96}),
                              ContentType::DecimalNumber, kAxes[axis]);
            // Waits for the end of the edit, so that a half-typed number such as "-" is not passed
            // on at each key.
            field.onEndEdit.Subscribe(panel, [&panel](const std::string&) { panel.UpdateInputFieldValues(); });
            fields[size_t(axis)] = field;
        }
    };
    addOffsets(4, "POS", panel.positionInputs);
    addOffsets(5, "ROT", panel.rotationInputs);
    AddAction(panel, page, "DefaultCamera", "DEFAULT CAMERA", At(0, RowY(7), kWideButton), &Panel::DefaultCameraButton);
}

void AddColoursPage(Panel& panel) {
    GameObject& page = AddPage(panel, 2, "COLOURS");
    // The first three positions are the zone colour numbers passed to SelectZoneColor, so their
    // order matters.
    constexpr std::pair<const char*, Color> kTargets[] = {
        {"SKY", kSky}, {"ROAD", kSand}, {"ROADSIDE", kGreen}, {"NONE", kNeutral}};
    HorizontalLayout& targets = AddRow(page, At(0, RowY(0), {900, 120}), 12);
    for (int i = 0; i < 4; ++i) {
        Button& target = AddButton(targets, fmt::format("Colour{}", kTargets[i].first), kTargets[i].first,
                                   Sized(210, 110), kTargets[i].second)
                             .button;
        // NONE, the fourth button, sends -1 in place of an index.
        target.onClick.Subscribe(panel, [&panel, i] { panel.SelectZoneColor(i < 3 ? i : -1); });
    }
    // Each picker needs two rows: it is 240 high and centred 60 below its row, so it reaches 180
    // down, past the 150 step. Hence rows 1, 3 and 5.
    const auto addPicker = [&](int row, const std::string& name) {
        AddLabel(page, name, At(0, RowY(row) + 100, {600, 50}), kLabel.Size(36));
        ColorPicker& picker = AddColorPicker(page, name + "Picker", At(0, RowY(row) - 60, {640, 240}));
        // White is set before the handler is subscribed, so this first colour cannot reach
        // OnColorChanged while the panel's picker members are still being filled.
        picker.SetColor(kWhite);
        picker.onColorChanged.Subscribe(panel, [&panel](Color) { panel.OnColorChanged(); });
        return Ref<ColorPicker>(picker);
    };
    panel.skyColorPicker = addPicker(1, "SKY");
    panel.roadColorPicker = addPicker(3, "ROAD");
    panel.roadSideColorPicker = addPicker(5, "ROADSIDE");
    AddAction(panel, page, "NextZone", "NEXT ZONE", At(0, RowY(7) - 40, kWideButton), &Panel::ChangeZone, kBlue);
}

void AddLevelsPage(Panel& panel) {
    GameObject& page = AddPage(panel, 3, "LEVELS");
    panel.currentLevelIDText = AddLabel(page, "", At(0, RowY(0), {800, 60}), kLabel.Size(44));
    panel.lastLevelIdText = AddLabel(page, "", At(0, RowY(0) - 60, {800, 50}), kLabel.Size(36));
    panel.uniqueLevelCountText = AddLabel(page, "", At(0, RowY(0) - 110, {800, 50}), kLabel.Size(36));
    // Fills two members of the panel at once, the field and its GO button. No click handler is
    // attached here; the panel receives the button itself.
    const auto addJump = [&](int row, const std::string& name, std::string hint, Ref<InputField>& field,
                             Ref<Button>& button) {
        field = AddInputField(page, name, At(-130, RowY(row), {460, 110}), ContentType::IntegerNumber, std::move(hint));
        button = AddButton(page, name + "Go", "GO", At(250, RowY(row), {220, 120})).button;
    };
    addJump(2, "LevelId", "LEVEL ID", panel.levelIDInputField, panel.levelIDChangeButton);
    addJump(3, "LevelNumber", "LEVEL NUMBER", panel.levelIndexInputField, panel.levelIndexChangeButton);
    AddLabel(page, "CHAIN VALUES", At(0, RowY(5) + 70, {600, 50}), kLabel.Size(36));
    // Fields stand 180 apart from -360. The fifth is centred at 360 and ends at 440, inside the
    // card's half width of 490; a sixth would end at 620, outside it.
    for (int i = 0; i < Panel::kChainCount; ++i) {
        InputField& field =
            AddInputField(page, fmt::format("Chain{}", i), At(-360 + 180 * float(i), RowY(5) - 20, {160, 96}),
                          ContentType::IntegerNumber);
        field.onEndEdit.Subscribe(panel, [&panel](const std::string&) { panel.UpdateChainInputFieldValues(); });
        panel.chainInputFields[size_t(i)] = field;
    }
}

void AddCodePage(Panel& panel) {
    GameObject& page = AddPage(panel, Panel::kCodePage, "ACCESS", {860, 640});
    AddLabel(page, "ENTER THE CODE", At(0, 130, {700, 70}), kHeading.Size(56));
    panel.passwordInputField = AddInputField(page, "CreativeCode", At(0, 0, {640, 120}), ContentType::Password, "CODE");
    AddAction(panel, page, "CheckCode", "OK", At(0, -170, {300, 130}), &Panel::CheckPasswordButton);
}

}  // namespace

void AddCreativeScreen(GameUi& ui) {
    GameObject& canvas = ui.root.AddChild("Creative").Add<Canvas>(kCreativeOrder).gameObject;
    auto& panel = canvas.AddChild("CreativePanel").Add<CreativeManager>();
    panel.rect.Stretch();
    panel.gameInterface = ui.manager.gameObject;
    AddMainPage(panel);
    AddCameraPage(panel);
    AddColoursPage(panel);
    AddLevelsPage(panel);
    AddCodePage(panel);
    // A child of the panel and not of a page, so switching off the pages leaves it alone.
    Button& opener =
        AddIconButton(panel, "Creative", "camera", At(70, -360, {110, 110}, anchor::kTopLeft), kNeutral).button;
    opener.onClick.Subscribe(panel, [&panel] { panel.ShowPasswordPanel(); });
    panel.showButton = opener.gameObject;
    // Each slot is dereferenced without a check, so a new slot in panels needs its own AddPage
    // call.
    panel.onPanelHide.Subscribe(panel, [&panel] {
        for (const auto& page : panel.panels) page->SetActive(false);
    });
    // opener refers to the button in the scene, not to a local object, so the capture stays valid
    // after this function returns. Only the hiding is done here; the panel holds the button as
    // showButton.
    panel.onPanelShow.Subscribe(panel, [&opener] { opener.gameObject.SetActive(false); });
}

}  // namespace vorrkal
