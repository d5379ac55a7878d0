/*
 * Runs the off-screen stage. Creation registers the instance and empties the stage; after that a
 * loaded level brings up the shop icon, and a started game switches the camera off. Each show
 * method goes through ShowModel, which turns the camera on and hides the fixed models before it
 * activates its own.
 */
#include "ui/preview/UICameraRenderer.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {

UICameraRenderer* UICameraRenderer::Instance() { return InstanceSlot<UICameraRenderer>().Get(); }

void UICameraRenderer::OnCreate() {
    InstanceSlot<UICameraRenderer>() = this;
    SwitchOff();
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { ShowShopIcon(); });
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { SwitchOff(); });
}

void UICameraRenderer::SwitchOff() {
    SetActiveCamera(false);
    DisableModels();
}

void UICameraRenderer::Borrow() {
    isBorrowed = true;
    DisableModels();
}

// The flag and the stage are cleared before the signal, so a listener finds the stage free and the
// model it puts there is not hidden afterwards.
void UICameraRenderer::GiveBack() {
    isBorrowed = false;
    DisableModels();
    onGivenBack.Emit();
}

void UICameraRenderer::SetActiveFaces(const Faces& faces, int targetIndex) {
    for (int i = 0; i < int(faces.size()); ++i) {
        if (const auto& face = faces[size_t(i)]) face->SetActive(i == targetIndex);
    }
}

void UICameraRenderer::DisableModels() {
    const Faces fixedModels{shopPreviewModel, newShopGlow, shopModel, reviveModel, leaderboardModel};
    for (const Faces& models : {fixedModels, successFaces, failFaces}) SetActiveFaces(models, -1);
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
