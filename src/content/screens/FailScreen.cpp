/*
 * Builds what the player sees after losing a level: an offer to continue, then a panel with a
 * retry button once the offer is declined. One template lays out the parts that the offers share,
 * and two functions finish it as a timed or an untimed offer. The offers and the failure panels
 * start hidden, and the notices in `ui.events` drive the change between them: either answer closes
 * the offers, and onNotRevive also opens the failure group. The selectors get their panels first
 * and run Init later, on onAwake.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "ui/hud/UIEventHandler.h"
#include "ui/results/FailPanel.h"
#include "ui/results/RevivePanel.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kBigButton{660, 176};

Button& AddRetryButton(Parent parent, const Place& place, Color color) {
    Button& button = AddBlankButton(parent, "Retry", place, color);
    AddFace(button, "restart", "RETRY");
    return button;
}

/// All of an offer but its headline, and what stands round the heart.
template <class Panel>
Panel& AddReviveOffer(GameUi& ui, std::string name) {
    // The panel component sits on the outer group, and the answers switch only its Main child, so
    // closing an offer leaves the component's own object as it was.
    auto& panel = AddGroup(ui.panels, std::move(name)).Add<Panel>();
    GameObject& main = AddHidden(panel, "Main");
    panel.main = main;
    for (Subject<>* answer : {&ui.events.onRevive, &ui.events.onNotRevive})
        answer->Subscribe(main, [&main] { main.SetActive(false); });
    AddResultBackdrop(main, Darker(kPurple, 0.45f));
    AddRays(main, At(0, 170, {1100, 1100}), kPink);
    AddLabel(main, "KEEP ROLLING FROM HERE", At(0, -220, {900, 80}), kLabel.Size(56));

    const IconButton revive = AddAdButton(main, "Revive", "REVIVE", At(0, -400, kBigButton));
    // The handlers are named through RevivePanel, so Panel must be that class or derive from it.
    // The word `template` is needed because the result of OnClick depends on Panel: without it `<`
    // would be read as less-than.
    OnClick(revive.button, panel, &RevivePanel::ReviveButtonClicked).template Add<Pulse>(0.04f);
    panel.adIcons = AddLoadingSign(revive.icon);
    panel.restartButton =
        OnClick(AddRetryButton(main, At(0, -610, {480, 144}), kNeutral), panel, &RevivePanel::RestartButtonClicked);
    return panel;
}

RevivePanel& AddTimedOffer(GameUi& ui, std::string name) {
    auto& panel = AddReviveOffer<RevivePanel>(ui, std::move(name));
    AddHeadline(*panel.main, "CONTINUE?", kPink);
    Image& dial = AddImage(*panel.main, "Dial", Flat(kInk, Shape::kRound), At(0, 170, {600, 600}));
    dial.gameObject.Add<PopIn>();
    // The dial is built from the back: the dark disc, this radial bar 12 units in, then the face
    // 56 units in. That leaves a ring of 44 units in which the time can be seen.
    panel.progressBar =
        AddImage(dial, "Time", Shape{.radius = Shape::kRound, .top = kYellow, .bottom = kOrange}, Inside(12));
    panel.progressBar->fill = Fill::Radial;
    AddImage(dial, "Face",
             Shape{.radius = Shape::kRound, .top = kWhite, .bottom = kSand, .outline = 12, .outlineColor = kInk},
             Inside(56));
    ui.AddStageView(dial, Inside(70));
    panel.closeButton = OnClick(AddLinkButton(*panel.main, "NoThanks", "NO, THANKS", At(0, -590)).button, panel,
                                &RevivePanel::CloseButtonClicked);
    return panel;
}

NewRevivePanel& AddUntimedOffer(GameUi& ui) {
    auto& panel = AddReviveOffer<NewRevivePanel>(ui, "NewRevivePanel");
    panel.motivationText = AddHeadline(*panel.main, "", kPink);
    ui.AddStageView(*panel.main, At(0, 170, {620, 620})).gameObject.Add<PopIn>();
    return panel;
}

FailPanel& AddFailPanel(const GameUi& ui, Parent parent, std::string name, float loserSide) {
    auto& panel = AddGroup(parent, std::move(name)).Add<FailPanel>();
    AddResultBackdrop(panel, Lerp(kNavy, kBlue, 0.15f));
    panel.shine = AddGlow(panel, At(0, 170, {1100, 1100}), kSky.WithAlpha(0.6f));
    AddHeadline(panel, "LEVEL FAILED", kRed);
    ui.AddStageView(panel, At(0, 170, Vec2(loserSide))).gameObject.Add<PopIn>();
    AddLabel(panel, "HIT A BALL WITH EVERY THROW", At(0, -220, {920, 80}), kLabel.Size(56));
    OnClick(AddRetryButton(panel, At(0, -400, kBigButton), kConfirm), panel, &FailPanel::RestartButtonClicked)
        .Add<Pulse>(0.04f);
    return panel;
}

}  // namespace

void AddFailScreens(GameUi& ui) {
    auto& revive = ui.panels.Add<RevivePanelSelector>();
    revive.DefaultRevivePanel = AddTimedOffer(ui, "RevivePanel");
    revive.AnimatedSkinsRevivePanel = AddTimedOffer(ui, "AnimatedRevivePanel");
    // Both timed offers share one untimed offer, which is built once, before either reference is
    // set.
    revive.DefaultRevivePanel->newFailPanel = revive.AnimatedSkinsRevivePanel->newFailPanel = AddUntimedOffer(ui);
    ui.events.onAwake.Subscribe(revive, [&revive] { revive.Init(); });

    auto& fail = AddHidden(ui.panels, "FailPanels").Add<FailPanelSelector>();
    fail.DefaultFailPanel = AddFailPanel(ui, fail, "FailPanel", 580);
    fail.AnimatedSkinsFailPanel = AddFailPanel(ui, fail, "AnimatedFailPanel", 660);
    ui.events.onAwake.Subscribe(fail, [&fail] { fail.Init(); });
    // The same notice closes the offers through their own subscriptions. The group was built
    // hidden, so it is switched on before Show runs.
    ui.events.onNotRevive.Subscribe(fail, [&fail] {
        fail.gameObject.SetActive(true);
        fail.Show();
    });
}

}  // namespace vorrkal
