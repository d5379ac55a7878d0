/*
 * Fills the preview stage with balls or costumes and clears it again. Each show method runs
 * HidePreview before it places anything, and then builds through Place, which gives an item the UI
 * camera's layer and an entry in previewItems. That list is what lets the next show remove the
 * item. The old shop's preview, the new shop's, the level-end ball and the costumes differ in
 * which model goes to which point, and in its pose.
 */
#include "ui/preview/UIShopPreview.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/Singleton.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/Layers.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"
#include "ui/preview/NewShopBall.h"
#include "ui/preview/UICameraRenderer.h"

namespace vorrkal {
namespace {

/// Null when none of the skin's models is animated.
const ShopBallInfo* PickAnimated(const SkinValue& skin) {
    std::vector<const ShopBallInfo*> animated;
    for (const ShopBallInfo& info : skin.shopBallInfos) {
        if (info.HasAnimation) animated.push_back(&info);
    }
    return animated.empty() ? nullptr : Random().Pick(animated);
}

size_t VariantAt(const SkinValue& skin, size_t pointIndex) { return size_t(skin.previewBallIndexes.at(pointIndex)); }

void SetPose(Transform& model, const ShopTransforms& pose) {
    model.SetLocalPosition(pose.Position);
    model.SetLocalRotation(pose.Rotation);
    model.SetLocalScale(pose.Scale);
}

}  // namespace

void PreviewPoint::SetTurning(bool turns) {
    isTurning = turns;
    transform.SetLocalRotation({});  // Or a new model could arrive with its back turned.
}

void PreviewPoint::OnUpdate() {
    if (isTurning) transform.Rotate(degreesPerSecond * Time::Delta());
}

UIShopPreview* UIShopPreview::Instance() { return InstanceSlot<UIShopPreview>().Get(); }

void UIShopPreview::OnCreate() { InstanceSlot<UIShopPreview>() = this; }

void UIShopPreview::HidePreview(bool disableCamera) {
    uiCameraRenderer->SetActiveCamera(!disableCamera);
    costumeMockModel->SetActive(false);
    newShopGlow->SetActive(false);
    // The list is emptied before its items are destroyed, so a second call finds nothing left to
    // destroy. An entry whose object is already gone is skipped.
    for (const auto& item : std::exchange(previewItems, {})) {
        if (!item) continue;
        item->SetActive(false);  // It would still be drawn in this frame.
        item->Destroy();
    }
    for (const auto& point : previewPoints) point->gameObject.SetActive(false);
    for (const auto& model : fakePreviewModels) model->SetActive(false);
}

void UIShopPreview::ShowSkinPreview(const SkinValue* skin) {
    // A skin made only for the new shop takes that shop's layout, without the glow and at size 1,
    // when the new shop is off and the remote setting allows it. A null skin goes on to the loop
    // below and gets the fake models.
    if (skin && skin->onlyNewShopSkin && !RemoteValues::NewShopActive() && RemoteValues::NewShopShowNewSkinInOldShop())
        return ShowNewShopSkinPreview(*skin, false, 1);
    HidePreview(false);
    for (size_t i = 0; i < previewPoints.size(); ++i) {
        Transform& point = ShowPoint(i);
        if (skin) {
            // Kinematic, so that physics does not move the ball off its point.
            Place(skin->BallPrefabs.at(VariantAt(*skin, i)), point).Get<Rigidbody>().SetKinematic(true);
        } else {
            fakePreviewModels.at(i)->SetActive(true);
        }
    }
}

void UIShopPreview::ShowNewShopSkinPreview(const SkinValue& skin, bool showGlow, float size) {
    HidePreview(false);
    // Has to follow HidePreview, which switches the glow off.
    newShopGlow->SetActive(showGlow);
    SetStageSize(size);
    skin.hasMultiUniqueAnims ? ShowUniqueBalls(skin) : ShowVariants(skin);
}

void UIShopPreview::ShowUniqueBalls(const SkinValue& skin) {
    const ShopBallInfo* front = PickAnimated(skin);
    if (!front) return ShowVariants(skin);
    previewPoints.front()->SetTurning(false);
    PlaceBall(*front, 0, front->FrontTransforms).RunIdleAnimation();

    std::vector<const ShopBallInfo*> others;
    for (const ShopBallInfo& info : skin.shopBallInfos) {
        if (&info != front) others.push_back(&info);
    }
    Random().Shuffle(others);
    // Point i takes others[i - 1], because point 0 already holds the front ball. With three points
    // the skin needs at least three infos; with fewer, at() throws.
    for (size_t i = 1; i < previewPoints.size(); ++i) PlaceBall(*others.at(i - 1), i, others.at(i - 1)->BackTransforms);
}

void UIShopPreview::ShowVariants(const SkinValue& skin) {
    const ShopBallInfo& first = skin.shopBallInfos.at(0);
    for (size_t i = 0; i < previewPoints.size(); ++i) {
        // Used as they are, point 2 gets the skin's info 2. Otherwise each point gets a copy of
        // the first prefab, dressed by the material holder that previewBallIndexes gives for that
        // point. The pose comes from the first info in both cases.
        NewShopBall& ball = PlaceBall(skin.UseShopBallsAsIs ? skin.shopBallInfos.at(i) : first, i,
                                      i == 0 ? first.FrontTransforms : first.BackTransforms);
        if (!skin.UseShopBallsAsIs)
            skin.MaterialHolders.at(VariantAt(skin, i)).Dress(ball.gameObject, ball.meshRenderer.Get());
        previewPoints[i]->SetTurning(skin.canRotateInShop);
    }
}

void UIShopPreview::ShowNewShopSkinWinFail(bool isWin, float size) {
    // Hides a face that an earlier result may have left on the stage, which HidePreview does not
    // touch.
    uiCameraRenderer->DisableModels();
    HidePreview(false);
    const ShopBallInfo* info = ConfigVars::Instance().is_level_end_skin_animations_active
                                   ? PickAnimated(SkinContainer::Instance().GetCurrentSkinValue())
                                   : nullptr;
    if (!info) return isWin ? uiCameraRenderer->ShowWin() : uiCameraRenderer->ShowLose();
    SetStageSize(size);
    previewPoints.front()->SetTurning(false);
    NewShopBall& ball = PlaceBall(*info, 0, isWin ? info->WinTransforms : info->FailTransforms);
    isWin ? ball.RunWinAnimation() : ball.RunFailAnimation();
}

void UIShopPreview::ShowCostumePreview(const CostumeValue* costume) {
    HidePreview(false);
    costumeMockModel->SetActive(true);
    PlaceCostume(costume, ShowPoint(0), 1);
}

void UIShopPreview::ShowCostumePreviewInChest(const CostumeValue* costume, Transform& chestTransform) {
    constexpr float kSizeInChest = 0.75f, kSeconds = 1;
    HidePreview(false);
    Transform& mock = costumeMockModel->transform;
    mock.SetParent(chestTransform);
    mock.SetLocalScale(0);
    mock.gameObject.SetActive(true);
    // The mock grows to 0.75, so the costume inside it is enlarged by 1 / 0.75, about 1.33. The
    // two cancel out, and the costume ends at its own previewScale relative to the chest.
    PlaceCostume(costume, mock, 1 / kSizeInChest);
    tween::Move(this, mock, chestTransform.Position(), kSeconds);
    // Once grown, the mock moves over to the front point, which HidePreview had switched off and
    // ShowPoint switches on again.
    tween::Scale(this, mock, kSizeInChest, kSeconds).OnComplete([this, &mock] { mock.SetParent(ShowPoint(0)); });
}

Transform& UIShopPreview::ShowPoint(size_t index) {
    PreviewPoint& point = *previewPoints.at(index);
    point.gameObject.SetActive(true);
    return point.transform;
}

GameObject& UIShopPreview::Place(const Template& model, Transform& parent) {
    GameObject& item = model.Instantiate(&parent);
    item.SetActive(true);
    item.SetLayerWithChildren(layer::kUiCamera);
    previewItems.emplace_back(item);
    return item;
}

NewShopBall& UIShopPreview::PlaceBall(const ShopBallInfo& info, size_t pointIndex, const ShopTransforms& pose) {
    GameObject& model = Place(info.Prefab, ShowPoint(pointIndex));
    SetPose(model.transform, pose);
    return model.Get<NewShopBall>();
}

void UIShopPreview::PlaceCostume(const CostumeValue* costume, Transform& parent, float scale) {
    if (!costume) return;
    SetPose(Place(costume->costume, parent).transform,
            {costume->previewPosition, Euler(costume->previewRotation), costume->previewScale * scale});
}

}  // namespace vorrkal
