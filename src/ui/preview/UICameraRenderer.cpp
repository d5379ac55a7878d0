#include "ui/preview/UICameraRenderer.h"

#include "foundation/Singleton.h"
#include "foundation/events/EventAssets.h"

namespace vorrkal {

UICameraRenderer* UICameraRenderer::Instance() { return InstanceSlot<UICameraRenderer>().Get(); }

void UICameraRenderer::OnCreate() {
    InstanceSlot<UICameraRenderer>() = this;
    SwitchOff();
    Signals().onNextLevelLoaded.Subscribe(this, [this] { ShowShopIcon(); });
    Signals().onGameStarted.Subscribe(this, [this] { SwitchOff(); });
}

void UICameraRenderer::SwitchOff() {
    SetActiveCamera(false);
    DisableModels();
}

void UICameraRenderer::DisableModels() {
    const Faces fixedModels{shopPreviewModel, newShopGlow, shopModel, reviveModel, leaderboardModel};
    for (const Faces& models : {fixedModels, successFaces, failFaces}) {
        for (const auto& model : models) {
            if (model) model->SetActive(false);
        }
    }
}

void UICameraRenderer::ShowModel(const Ref<GameObject>& model) {
    SetActiveCamera(true);
    DisableModels();
    if (model) model->SetActive(true);
}

void UICameraRenderer::ShowWin() {
    log::Info("ShowWin");
    ShowModel(Random().Pick(successFaces));
}

void UICameraRenderer::ShowShopPreview(Transform& shopSkin) {
    shopSkin.SetParent(shopPreviewModel->transform);
    ShowModel(shopPreviewModel);
}

}  // namespace vorrkal
