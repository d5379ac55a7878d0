/*
 * Sets up the start screen, which is hidden when the start event fires, and the tutorial hints on
 * it. Both hints are built once and start hidden, and TutorialPanel chooses between them when a
 * level is loaded.
 */
#include "content/screens/GameUi.h"
#include "ui/hud/StartPanel.h"
#include "ui/hud/TutorialPanel.h"
#include "ui/hud/UIEventHandler.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr float kHintY = 570;  ///< Between the ball and the upgrade cards.

// The heights leave the lines clear of each other: the caption is 76 high around 84 and ends at
// 122, while the prompt is 96 high around 176 and starts at 128.
constexpr float kTrackHeight = 84, kCaptionY = 84, kFirstLoginPromptY = 176;

/// A hand that slides along a track, with that text over the track where the hand never passes.
RectTransform& AddHint(Parent parent, std::string name, std::string text) {
    GameObject& hint = AddGroup(parent, std::move(name), At(0, kHintY, {640, kTrackHeight}, anchor::kBottom));
    hint.SetActive(false);
    Image& track = AddImage(hint, "Track", Flat(kInk.WithAlpha(0.72f), Shape::kRound));
    AddIcon(track, "arrow_left", At(48, 0, {60, 60}, anchor::kLeft));
    AddIcon(track, "arrow_right", At(-48, 0, {60, 60}, anchor::kRight));
    AddLabel(track, std::move(text), At(0, kCaptionY, {640, 76}), kHeading.Size(60));
    GameObject& hand = AddGroup(track, "Hand", At(10, -46));  // The fingertip on the track.
    // The sway is on the icon and not on the group, so the group's offset stays as the starting
    // place.
    AddIcon(hand, "hand", Sized(110, 110)).gameObject.Add<Sway>(Vec2{240, 0}, 2.4f);
    return hint.Get<RectTransform>();
}

void AddTutorial(GameUi& ui) {
    auto& tutorial = AddGroup(ui.startScreen, "Tutorial").Add<TutorialPanel>();
    tutorial.oldInputContent = AddHint(tutorial, "AimHint", "DRAG TO AIM");
    tutorial.newInputContent = AddHint(tutorial, "LongAimHint", "AIM AND LET GO");
    // A child of the first hint, so it appears only when both it and that hint are active.
    AddLabel(*tutorial.oldInputContent, "FLICK THE BALL!", At(0, kFirstLoginPromptY, {900, 96}), kPrize.Size(76))
        .gameObject.SetActive(false);
    ui.events.tutorialPanel = tutorial;
    ui.events.onLevelLoaded.Subscribe(tutorial, [&tutorial] { tutorial.ShowInput(); });
}

}  // namespace

void AddStartScreen(GameUi& ui) {
    // Binds the screen's object itself, so the lambda does not depend on the `ui` parameter after
    // this function returns.
    ui.events.onStart.Subscribe(ui.startScreen, [&screen = ui.startScreen] { screen.SetActive(false); });
    ui.startPanel.rightPanel = ui.rightColumn.Get<RectTransform>();
    AddTutorial(ui);
}

}  // namespace vorrkal
