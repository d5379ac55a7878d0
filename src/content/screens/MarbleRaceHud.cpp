// The marble race's throw bar, its tap button with the speed bars, and the first-place cheer.
#include "content/screens/GameUi.h"
#include "ui/hud/MarbleRaceMainPanel.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kBarSize{820, 96};
constexpr float kNeedleWidth = 20;
/// Low on the screen, below the combo's message, so the race stays in view.
constexpr float kStageY = -600;
/// From cool to hot: the speed bars, stacked from the back.
constexpr Color kTapBarColors[] = {kGreen, kYellow, kOrange, kRed};

/// A band as wide as the bar, filled from the left by its share, and placed by its left edge.
Image& AddBand(GameObject& bar, std::string name, Color color) {
    const Shape look{.radius = 14, .top = Lighter(color, 0.25f), .bottom = Darker(color, 0.1f), .gloss = 0.4f};
    Image& band =
        AddImage(bar, std::move(name), look, At(0, 0, {kBarSize.x, kBarSize.y - 2 * kOutline}, anchor::kLeft));
    band.rect.SetPivot({0, 0.5f});
    band.rect.SetAnchoredX(0);
    return band;
}

void AddThrowStage(GameObject& hud, MarbleRaceMainPanel& panel) {
    GameObject& stage = AddGroup(hud, "MarbleRaceThrowPanel", At(0, kStageY, {960, 460}));
    panel.throwPanel = stage;
    AddLabel(stage, "STOP IN THE GREEN!", At(0, 210, {900, 90}), kHeading);
    Image& bar = AddWell(stage, At(0, 100, kBarSize), kNavy);
    panel.barRect = bar.rect;
    panel.grayBar = AddBand(bar.gameObject, "Gray", kSilver);
    panel.greenBar = AddBand(bar.gameObject, "Green", kGreen);
    Image& needle =
        AddImage(bar, "Needle", Raised(kWhite, 8), At(0, 0, {kNeedleWidth, kBarSize.y + 44}, anchor::kLeft));
    needle.rect.SetPivot({0, 0.5f});
    needle.rect.SetAnchoredX(0);
    panel.inputLine = needle.rect;
    panel.throwButton = AddButton(stage, "MarbleRaceThrow", "GO!", At(0, -110, {420, 150}), kOrange).button;
}

void AddTapStage(GameObject& hud, MarbleRaceMainPanel& panel) {
    GameObject& stage = AddGroup(hud, "MarbleRaceTapPanel", At(0, kStageY, {960, 560}));
    panel.tapPanel = stage;
    Image& meter = AddWell(stage, At(0, 190, {720, 84}), kNavy);
    for (const Color color : kTapBarColors) {
        const Shape look{
            .radius = Shape::kRound, .top = Lighter(color, 0.2f), .bottom = Darker(color, 0.15f), .gloss = 0.45f};
        panel.tapBars.emplace_back(AddImage(meter, "SpeedBar", look, Inside(kOutline)));
    }
    AddIcon(meter, "speed", At(-30, 0, {96, 96}, anchor::kLeft));
    Button& tap = AddBlankButton(stage, "MarbleRaceTap", At(0, -110, {380, 240}), kPink);
    panel.tapButton = tap;
    GameObject& face = AddGroup(tap, "Face", OnFace());
    Text& prompt = AddLabel(face, "TAP!", At(0, 0, {300, 150}), kTitle.Size(104));
    panel.tapTapText = AddGroup(face, "TapPrompt", At(0, 0, {80, 40})).transform;
    prompt.transform.SetParent(*panel.tapTapText);
    prompt.transform.SetLocalScale(0.25f);
    panel.tapTapText->SetLocalScale(4);  // It pulses to 4.25.
}

}  // namespace

MarbleRaceMainPanel& AddMarbleRaceHud(Parent mainPanel) {
    GameObject& hud = AddGroup(mainPanel, "MarbleRaceHud");
    auto& panel = hud.Add<MarbleRaceMainPanel>();
    AddThrowStage(hud, panel);
    AddTapStage(hud, panel);
    panel.firstPlaceText = AddLabel(hud, "1ST PLACE!", At(0, 260, {760, 150}), kPrize.Size(120)).rect;
    return panel;
}

}  // namespace vorrkal
