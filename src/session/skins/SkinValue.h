#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "foundation/Engine.h"

namespace engine {
class JsonFields;
class MeshRenderer;
}  // namespace engine

namespace vorrkal {

/// A skill of the tiered shop; GameConstants has the ids.
struct BallSkill {
    std::string SkillId;
    int BaseValue = 0;
    int IncreaseValue = 0;  ///< For each upgrade level of the skin.

    void Fields(JsonFields& f);
};

/// A bonus of the older shop: "ballcount", "income" or "speed", in any letter case.
struct SkinBonusData {
    std::string BonusID;
    float BonusValue = 0;

    std::string BonusText() const;
    void Fields(JsonFields& f);
};

struct SkinValueBonusRemoteData {
    std::string SkinID;  ///< A skin's save key.
    std::vector<SkinBonusData> BonusDatas;

    void Fields(JsonFields& f);
};

struct ShopBallItemRemoteData {
    std::string ItemId;
    std::vector<BallSkill> Skills;
    std::vector<std::string> UpgradableSkills;
    std::string Tier;
    int UnlockLevel = 0;
    bool IsActive = true;
    bool IsActiveForce = true;

    void Fields(JsonFields& f);
};

struct ShopTransforms {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
};

/// A model for the 3D preview, and its pose in each place.
struct ShopBallInfo {
    Template Prefab;
    ShopTransforms FrontTransforms, BackTransforms, WinTransforms, FailTransforms;
    bool HasAnimation = false;
};

/// One colour variant of a skin.
struct MaterialHolder {
    std::vector<std::vector<MaterialPtr>> MaterialsByObject;  ///< For each renderer of the model, in order.
    std::vector<MeshPtr> meshes;                              ///< Likewise; none keeps the model's own.

    /// Gives a model this look. A single list of materials goes to `mainRenderer`, if there is one.
    void Dress(GameObject& model, MeshRenderer* mainRenderer) const;
};

/// A look for the player's balls, and what it adds to the upgrades.
class SkinValue {
public:
    std::string skinName;
    bool isCustom = false;  ///< Its balls carry a model that does not roll with them.
    Template MainBall;
    std::vector<MaterialHolder> MaterialHolders;
    std::vector<Template> BallPrefabs;  ///< Made at start-up: the main ball in each variant, with an id of its own.

    // The tiered shop
    std::string itemID;
    Sprite itemImage;
    std::string tier;
    int unlockLevel = 0;  ///< The shown level number from which it can be had; -1 when no level opens it.
    bool isActive = true;
    bool isActiveForce = true;
    bool onlyNewShopSkin = false;
    std::vector<BallSkill> skills;
    std::vector<std::string> upgradableSkills;

    // The older shop
    std::string saveKey;
    Sprite previewSprite;
    std::string bonusText;
    int bonusBallCount = 0;
    float bonusIncome = 0;
    float bonusSpeed = 0;

    // The 3D preview
    std::vector<ShopBallInfo> shopBallInfos;
    std::vector<int> previewBallIndexes;  ///< The variant on each preview point.
    bool hasMultiUniqueAnims = false;
    bool canRotateInShop = true;
    bool UseShopBallsAsIs = false;
    Vec3 previewPosition, previewRotation, previewScale{1};

    /// The last skill with that id, or an empty one.
    BallSkill GetSkillData(std::string_view skillID) const;
    int GetSkillLevel(std::string_view skillID) const;
    std::vector<BallSkill> GetUpgradableSkills() const;
    bool IsUpgradableSkill(std::string_view skillID) const;
    int NewShopBallCountValue() const;
    float NewShopIncomeValue() const;
    float NewShopSpeedValue() const;
    /// The chance that a pop is multiplied.
    float NewShopLuckValue() const;

    /// What the skin adds under the shop that is in use.
    int ExtraBallCount() const;
    float ExtraIncome() const;
    float ExtraSpeed() const;

    bool IsLock() const;
    void UnLock() const;
    /// These two are the older shop's; the tiered shop's are in ShopPrefManager.
    bool IsPurchased() const;
    void Purchase() const;

    void SetDatas(const ShopBallItemRemoteData& data);
    /// A bonus that is not listed becomes 0.
    void SetBonusDatas(const std::vector<SkinBonusData>& bonuses);
};

}  // namespace vorrkal
