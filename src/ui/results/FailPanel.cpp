/*
 * Shows the loss and restarts the level by way of an interstitial. The selector activates one of
 * two panels by a config flag, and its Show reads the same flag to reach that panel.
 */
#include "ui/results/FailPanel.h"

#include "services/remote/ConfigVars.h"
#include "session/levels/LevelLoader.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {

namespace {

bool AreSkinsAnimated() { return ConfigVars::Instance().is_level_end_skin_animations_active; }

}  // namespace

void FailPanel::Show() {
    ads.Reset();
    UIShopPreview::Instance()->ShowNewShopSkinWinFail(false, 1);
    // The shine goes only with the unanimated variant.
    shine->SetEnabled(!AreSkinsAnimated());
}

void FailPanel::RestartButtonClicked() {
    ads.LeaveThrough(Interstitial::Fail, [] { LevelLoader::Instance().RestartLevel(); });
}

void FailPanelSelector::Init() {
    AnimatedSkinsFailPanel->gameObject.SetActive(AreSkinsAnimated());
    DefaultFailPanel->gameObject.SetActive(!AreSkinsAnimated());
}

void FailPanelSelector::Show() { (AreSkinsAnimated() ? AnimatedSkinsFailPanel : DefaultFailPanel)->Show(); }

}  // namespace vorrkal
