#include "shop/panel/MainPanelShopButton.h"

#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/SkinContainer.h"
#include "ui/common/WarningIcon.h"

namespace vorrkal {

void MainPanelShopButton::OnCreate() {
    Bus().Subscribe<GameEvents::OnCurrencyChange>(this, [this] { RefreshWarning(); });
}

void MainPanelShopButton::OnEnable() {
    const bool isNewShop = RemoteValues::NewShopActive();
    newContent->SetActive(isNewShop);
    if (oldContent) oldContent->SetActive(!isNewShop);
    if (!isNewShop && !oldContent) return gameObject.SetActive(false);
    RefreshWarning();
}

/// On the very first load, the default skin may have been granted since it was enabled.
void MainPanelShopButton::OnStart() { RefreshWarning(); }

void MainPanelShopButton::RefreshWarning() {
    if (RemoteValues::NewShopActive()) warningIcon->ControlIcon(SkinContainer::Instance().CanUpgradeAnySkin());
}

}  // namespace vorrkal
