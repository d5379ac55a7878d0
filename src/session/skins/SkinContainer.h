#pragma once

#include "engine/core/Subject.h"
#include "session/skins/SkinValue.h"
#include "session/skins/UnlockProgress.h"

namespace vorrkal {

/// The catalogue of ball skins. The tiered shop knows a skin by its item id and offers it from its unlock level on;
/// the older shop knows it by its position, and unlocks one after another.
class SkinContainer final : public UnlockProgress {
public:
    using Skins = std::vector<SkinValue*>;

    static constexpr PrefInt CurrentSkinSaveKey{"current_skin_index"};
    static constexpr PrefInt ExpSaveKey{"current_skin_exp"};
    static constexpr const char* kDefaultSkinID = "classic";

    static SkinContainer& Instance();
    SkinContainer() : UnlockProgress(ExpSaveKey) {}

    std::vector<SkinValue> skinValues;  ///< Must hold the default skin, and stay as it is once it has been asked for.
    MaterialPtr jelloMat, jelloNoNoiseMat, lavaMat, magnetMat;  ///< For balls in those states.
    /// After the bus has announced the tiered shop's offer of a skin for a won level; its popup opens on this.
    Subject<> onNewSkinOffered;

    /// Applies the remote data, and makes the ball templates; once, at start-up.
    void Initialize();

    /// The skins of the shop in use, in catalogue order, and by unlock level.
    const Skins& SkinValues() const;
    const Skins& SortedSkinValues() const { return sortedSkinValues; }

    SkinValue& GetCurrentSkinValue() const;
    int GetCurrentSkinIndex() const;
    /// Each shop keeps the equipped skin in a key of its own; both are written, so that switching shops keeps it.
    void SetCurrentSkinIndex(int index) const;
    void EquipItem(const SkinValue& skin) const;

    /// These give null, or -1, when there is none.
    SkinValue* GetSkin(std::string_view id) const;
    SkinValue* NewShopGetSkinValueWithId(std::string_view id) const { return GetSkin(id); }
    SkinValue* GetSkinValueWithName(std::string_view name) const;
    int GetSkinIndexBySkinValue(const SkinValue& skin) const;

    /// Grants a skin without payment, which counts towards the tasks.
    void Purchase(const SkinValue& skin, bool isEquipItem) const;
    /// The older shop's part of that, which counts towards nothing.
    void Purchase(int index, bool isEquipItem) const;
    void UnLockSkins() const;
    /// After a won level: announces the skin that it makes available, or that there is none.
    void IncreaseExp();

    // The older shop
    SkinValue& GetNextSkinValue() const { return *SkinValues().at(size_t(NextIndex())); }
    int GetNextSkinIndex() const { return NextIndex(); }

    // The tiered shop
    /// The first that a later level opens and that is not owned, or else the last.
    SkinValue& NewShopGetNextSkinValue() const;
    bool IsNewSkinUnlocked() const;
    Skins GetPurchasedSkins() const;
    /// Leaves out those that no level has to open.
    Skins GetUnlockedAndNotPurchasedSkins() const;
    Skins GetAllUnlockedAndNotPurchasedSkins() const;
    float NewShopGetSkinSkillLevel(std::string_view skinID, std::string_view skillID) const;
    /// The price of the skin's next upgrade level.
    static float GetUpgradeCost(const SkinValue& skin);
    bool CanUpgradeAnySkin() const;

private:
    int EntryCount() const override { return int(SkinValues().size()); }
    bool IsEntryLocked(int index) const override { return SkinValues()[size_t(index)]->IsLock(); }
    void UnlockEntry(int index) const override { SkinValues()[size_t(index)]->UnLock(); }

    void ApplyNewShopData();
    void ApplyOldShopData();
    /// Within the older shop's list, which may leave out skins of the tiered one; -1 when it is not there.
    int OldShopIndexOf(const SkinValue& skin) const;
    void MakeBallPrefabs(SkinValue& skin);
    void OfferNewShopSkin();
    void AdvanceOldShop() const;

    mutable Skins initializedSkinValues;
    Skins sortedSkinValues;
    int lastBallId = 0;
};

}  // namespace vorrkal
