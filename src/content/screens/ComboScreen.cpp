/*
 * Builds the combo number, the fever bar and the combo message as inactive objects and hands them
 * to a ComboCounter added to the handler's object. The table of messages goes into the shared
 * GameConfigs first. Two nested canvas groups keep two fades apart: the outer follows the start
 * screen, the inner is the counter's.
 */
#include "content/screens/GameUi.h"
#include "session/GameConfigs.h"
#include "ui/hud/ComboCounter.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/UIHandler.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

/// Fades its object out while the start screen shows, whose buttons take the same corner.
class GivesWayToStartScreen : public Component {
public:
    Ref<GameObject> startScreen;

private:
    // Rewrites the alpha every late update, so another value set on this group would not last. It
    // needs startScreen set and a CanvasGroup on the same object.
    void OnLateUpdate() override { gameObject.Get<CanvasGroup>().alpha = startScreen->IsActive() ? 0 : 1; }
};

// Limits must rise from row to row; INT32_MAX closes the table, so no int count lies above it. A
// count of 40 is past GOOD!'s 35 and within GREAT!'s 70.
std::vector<ComboInfo> ComboTable() {
    const auto row = [](int upTo, const char* message, Color color) {
        return ComboInfo{upTo, message, Lighter(color, 0.75f), color};
    };
    return {row(15, "NICE!", kSky),
            row(35, "GOOD!", kGreen),
            row(70, "GREAT!", kYellow),
            row(120, "SUPER!", kOrange),
            row(200, "AMAZING!", kPink),
            row(350, "INCREDIBLE!", kPurple),
            row(INT32_MAX, "LEGENDARY!", kRed)};
}

void AddNumber(Parent parent, ComboCounter& counter) {
    GameObject& content = AddGroup(parent, "ComboCount", At(-180, -380, {280, 220}, anchor::kTopRight));
    content.SetActive(false);
    content.Add<WorldTextShield>();
    counter.content = content.Get<RectTransform>();
    counter.countText = AddLabel(content, "", At(0, 20, {270, 170}), kPrize.Size(140));
    AddLabel(content, "COMBO", At(0, -76), kLabel.Size(46));
}

void AddFeverBar(Parent parent, ComboCounter& counter) {
    const Bar bar = AddBar(parent, At(0, 270, {640, 68}, anchor::kBottom), kOrange);
    bar.root.SetActive(false);
    counter.comboModeContent = bar.root.Add<CanvasGroup>();
    counter.comboBarFill = bar.fill;
    counter.comboBarWhiteBorders = {AddImage(bar.root, "Border", Ring(kWhite, Shape::kRound, 8), Inside(-7))};
    AddLabel(bar.root, "FEVER", At(0, -46, {}, anchor::kBottom), kPrize.Size(58));
    // Both points have no size and only mark places, 20 in from either end of the 640 wide bar, so
    // they lie 600 apart.
    counter.indicatorStartPos = AddGroup(bar.root, "Start", At(20, 14, {}, anchor::kLeft)).transform;
    counter.indicatorEndPos = AddGroup(bar.root, "End", At(-20, 14, {}, anchor::kRight)).transform;
    counter.indicator = AddIcon(bar.root, "fire", Sized(116, 116)).transform;
}

}  // namespace

// All of it keeps off the road ahead of the ball.
void AddComboCounter(GameUi& ui) {
    GameConfigs::Instance().comboInfos = ComboTable();
    auto& counter = ui.handler.gameObject.Add<ComboCounter>();
    GameObject& corner = AddGroup(ui.inGame, "ComboCorner");
    corner.Add<CanvasGroup>().blocksRaycasts = false;
    corner.Add<GivesWayToStartScreen>().startScreen = ui.startScreen;
    counter.canvasGroup = AddGroup(corner, "Combo").Add<CanvasGroup>();
    AddNumber(*counter.canvasGroup, counter);
    AddFeverBar(*counter.canvasGroup, counter);

    // Hangs outside ComboCorner, so the corner's fade does not touch it. The start panel holds
    // this outer object, the counter the label inside.
    ui.startPanel.comboMessage = AddGroup(ui.inGame, "ComboMessage");
    counter.messageText =
        AddLabel(*ui.startPanel.comboMessage, "", At(0, 420, {800, 160}, anchor::kBottom), kPrize.Size(120));
    counter.messageRoot = counter.messageText->transform;
    counter.messageRoot->SetLocalEulerAngles({0, 0, 5});
    counter.messageRoot->gameObject.SetActive(false);
}

}  // namespace vorrkal
