#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Template.h"
#include "session/skins/UnlockProgress.h"

namespace vorrkal {

/// A decoration that every ball in play wears.
struct CostumeValue {
    std::string costumeName;
    std::string saveKey;
    Template costume;
    Vec3 offset{0, 0.5f, 0};     ///< From the ball's centre, in world axes.
    Vec3 customOffset{0, 1, 0};  ///< The same, on a custom skin.
    Sprite previewSprite;
    Vec3 previewPosition, previewRotation, previewScale{1};
    std::string bonusText;

    bool IsLock() const;
    void UnLock() const;
    bool IsPurchased() const;
    void Purchase() const;
    int GetRwWatchedAmount() const;
    void IncreaseRwWatchedAmount() const;
};

/// The catalogue of costumes. What gives a costume throws when it is empty.
class CostumeContainer final : public UnlockProgress {
public:
    static constexpr PrefInt CurrentCostumeSaveKey{"current_costume_index"};
    static constexpr PrefInt ExpSaveKey{"current_costume_exp"};
    static constexpr PrefInt OfferIndexSaveKey{"costume_offer_index"};
    static constexpr int kNoCostume = -1;

    static CostumeContainer& Instance();
    CostumeContainer() : UnlockProgress(ExpSaveKey) {}

    std::vector<CostumeValue> costumeValues;

    /// Within the catalogue, or `kNoCostume`.
    int GetCurrentCostumeIndex() const;
    void SetCurrentCostumeIndex(int index) const { CurrentCostumeSaveKey.Set(index); }
    /// Null when none is chosen.
    const CostumeValue* GetCurrentCostumeValue() const;
    const CostumeValue& GetNextCostumeValue() const { return At(NextIndex()); }
    int GetNextCostumeIndex() const { return NextIndex(); }
    /// -1 when it is not of this catalogue.
    int GetCostumeIndexByCostumeValue(const CostumeValue& value) const;

    /// Grants a costume without payment, and puts it on.
    void Purchase(int index) const;
    void Purchase(const CostumeValue& value) const { Purchase(GetCostumeIndexByCostumeValue(value)); }
    void UnLockCostumes() const;
    bool GetAllCostumesPurchased() const;
    void IncreaseExp() const;

    /// The chests offer each costume in turn, and after that the last one that is not owned.
    const CostumeValue& GetOfferCostumeValue() const;
    int GetCostumeOfferedIndex() const;
    void ProgressCostumeOfferIndex() const;

private:
    const CostumeValue& At(int index) const { return costumeValues.at(size_t(index)); }
    int EntryCount() const override { return int(costumeValues.size()); }
    bool IsEntryLocked(int index) const override { return At(index).IsLock(); }
    void UnlockEntry(int index) const override { At(index).UnLock(); }
};

}  // namespace vorrkal
