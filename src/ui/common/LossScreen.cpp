/*
 * Sets up a loss screen as it appears, holding back the way out for a moment and polling for an ad
 * while the screen is active.
 */
#include "ui/common/LossScreen.h"

#include "engine/text/Strings.h"
#include "foundation/scheduling/Run.h"
#include "services/remote/RemoteValues.h"
#include "ui/preview/UICameraRenderer.h"

namespace vorrkal {
namespace {

constexpr float kContinueDelaySeconds = 2;

// The icons are taken by value, since the routine runs on after `Show` has returned.
Routine RefreshIcons(const Component& screen, AdIcons icons, float seconds) {
    for (; screen.gameObject.IsActive(); co_await Seconds(seconds)) icons.Refresh();
}

}  // namespace

void LossScreenParts::Show(Component& screen) const {
    // One text holds all the phrases, split at the asterisk: "A*B" offers two.
    const std::vector<std::string> texts = Split(RemoteValues::GetFailPanelMotivationText(), '*');
    motivationText->text = Random().Pick(texts);
    UICameraRenderer::Instance()->ShowRevive();
    continueButton->gameObject.SetActive(false);
    // Ends the icon loop of an earlier show, so that loops do not pile up.
    screen.StopAllRoutines();
    screen.StartRoutine(RefreshIcons(screen, adIcons, waitBetweenCheck));
    Run::After(screen, kContinueDelaySeconds, [button = continueButton] { button->gameObject.SetActive(true); });
}

}  // namespace vorrkal
