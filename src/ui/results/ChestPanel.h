#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class SuccessPanel;
struct CostumeValue;

/// The three chests of the chest room, and the half turns that swap two of them. A designer's show plays the turns;
/// `StopShuffle` puts every chest back where it started.
class ChestShuffle : public Component {
public:
    Ref<Transform> RotRight, RotLeft;  ///< The pivots between the first two slots and between the last two.
    Ref<Transform> Chest1, Chest2, Chest3;
    std::vector<Ref<Transform>> ChestList;  ///< What the chests' idle motion moves, which a stop puts back.
    float Speed = 0.5f;                     ///< Seconds of a half turn.

    /// Either is ignored while a turn runs.
    void FlipRight(bool direction);
    void FlipLeft(bool direction);
    void StopShuffle();
    bool IsMoving() const { return isMoving; }

private:
    void OnStart() override;
    void Flip(Transform& pivot, Ref<Transform>& first, Ref<Transform>& second, bool direction);
    void ParentBack();
    void ResetTrans();

    std::array<Vec3, 3> slots{};
    std::vector<Vec3> chestListPositions;
    bool isMoving = false;
};

/// The chest room of a chest level, inside the success panel: one chest opens for free and pays the level's coins,
/// the others open for a rewarded ad and pay a multiple of them or the offered costume.
class ChestPanel : public Component {
public:
    struct Chest {
        Ref<GameObject> claimButton, claimRWButton, rewardMoney;
        Ref<Text> rewardMoneyText;
        Ref<Image> rewardCostumeImage, chestImage;
    };

    Ref<SuccessPanel> succesPanel;
    Ref<Image> costumeIcons;
    Ref<Text> totalMoneyPrizeText, pricePoolHeader;
    Ref<GameObject> costumeGivenPanel;
    Ref<ChestShuffle> chestShuffle;
    Ref<GameObject> claimButtons, claimRWButtons;
    std::array<Chest, 3> chests;

    /// Only one chest opens for free, even when the shuffle's end shows the free buttons again.
    void OnOpenChestButtonClicked(int index);
    void OnRewardedButtonClick(int index);
    /// Waits, stops the shuffle, and shows the free buttons.
    void StopShuffle();

    /// Pays at once whatever a chest has won and not yet paid, as the room is left.
    void PayOwed();
    /// Whether the free chest has paid, or owes, the level's coins.
    bool HasPaidLevelCoins() const { return hasPaidLevelCoins; }
    float TotalMoneyPrize() const { return totalMoneyPrize; }
    int OpenedChestCount() const { return openedChestCount; }
    bool IsCostumeGiven() const { return isCostumeGiven; }
    const CostumeValue* TargetCostume() const { return targetCostumeValue; }

private:
    void OnEnable() override;
    void OnDestroy() override { PayOwed(); }
    void InitChests();
    void OpenForMoney(int index, float multiplier);
    Tween Spin(const Chest& chest) const;
    void GiveMoney(int index, float multiplier);
    void OnAdResult(int index, TBRewardedAdResult result);
    bool IsCostumePossible() const;
    bool IsBestPrize() const;
    void GiveCostume(int index, bool isCertain);
    void OnCostumeShown(bool isCertain);
    static float LevelCoins();
    static int ShownLevel();

    AdFlow ads{this};
    const CostumeValue* targetCostumeValue = nullptr;
    int openedChestCount = 0;
    float totalMoneyPrize = 0;
    float owed = 0;  ///< Won by a chest, and paid a second later.
    bool isStarted = false, isCostumeGiven = false, hasPaidLevelCoins = false;
};

}  // namespace vorrkal
