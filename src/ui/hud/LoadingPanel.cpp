/*
 * Shows the loading cover and, once the ad SDK's event arrives, plays the closing animation at
 * once but switches the outer content off only 3 seconds later.
 */
#include "ui/hud/LoadingPanel.h"

#include "engine/tween/Tween.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {

void LoadingPanel::OnCreate() { Bus().Subscribe<GameEvents::OnTamberAdsSdkInitialized>(this, &LoadingPanel::Hide); }

void LoadingPanel::Show() {
    content->SetActive(true);
    loadingContent->SetActive(true);
}

void LoadingPanel::Hide() {
    animator->Play("LoadingCompleteAnim");
    loadingContent->SetActive(false);
    tween::DelayedCall(this, 3, [this] { content->SetActive(false); });
}

}  // namespace vorrkal
