#pragma once

#include "engine/Core.h"
#include "engine/render/Texture.h"
#include "foundation/Engine.h"

namespace vorrkal {

class NewShopBall;
class SkinValue;
class UICameraRenderer;
struct CostumeValue;
struct ShopBallInfo;
struct ShopTransforms;

/// A place on the stage, which can turn what stands on it.
class PreviewPoint : public Component {
public:
    Vec3 degreesPerSecond;

    /// Either way, it faces the front again.
    void SetTurning(bool turns);

private:
    void OnUpdate() override;

    bool isTurning = true;
};

/// Puts skins and costumes on the stage of UICameraRenderer. Each show clears what the one before it placed.
class UIShopPreview : public Component {
public:
    static UIShopPreview* Instance();

    Ref<UICameraRenderer> uiCameraRenderer;
    std::vector<Ref<PreviewPoint>> previewPoints;    ///< Siblings: the front one, then those at the back.
    std::vector<Ref<GameObject>> fakePreviewModels;  ///< One for each point, shown in place of a missing skin.
    Ref<GameObject> costumeMockModel;
    Ref<GameObject> newShopGlow;
    TexturePtr renderTexture;  ///< The stage's picture.

    void HidePreview(bool disableCamera);
    void ShowSkinPreview(const SkinValue* skin);
    void ShowNewShopSkinPreview(const SkinValue& skin, bool showGlow, float size);
    /// The current skin's animated ball, or a face when there is none to show.
    void ShowNewShopSkinWinFail(bool isWin, float size);
    void ShowCostumePreview(const CostumeValue* costume);
    void ShowCostumePreviewInChest(const CostumeValue* costume, Transform& chestTransform);

    /// For making artwork: the stage as it was last drawn.
    static Bitmap ToTexture2D(const Texture& picture) { return picture.ReadPixels(); }
    void SaveTexture(const std::filesystem::path& file = "assets/preview.png") const {
        ToTexture2D(*renderTexture).SavePng(file);
    }

private:
    void OnCreate() override;
    void ShowUniqueBalls(const SkinValue& skin);
    void ShowVariants(const SkinValue& skin);
    void SetStageSize(float size) { previewPoints.front()->transform.Parent()->SetLocalScale(size); }
    Transform& ShowPoint(size_t index);
    GameObject& Place(const Template& model, Transform& parent);
    NewShopBall& PlaceBall(const ShopBallInfo& info, size_t pointIndex, const ShopTransforms& pose);
    void PlaceCostume(const CostumeValue* costume, Transform& parent, float scale);

    std::vector<Ref<GameObject>> previewItems;
};

}  // namespace vorrkal
