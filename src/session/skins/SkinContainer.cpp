/*
 * Decides which ball skins the shop in use shows, which one is equipped and which one a won level
 * brings. Start-up applies the remote data, makes the ball templates and then sorts by unlock
 * level; the tiered shop's offers come from filtering that sorted list. Ownership there goes by
 * item id through ShopPrefManager, while the older shop works with positions and the skin's own
 * flags. Both lists hold pointers into the catalogue vector, so growing or moving it would leave
 * them dangling.
 */
#include "session/skins/SkinContainer.h"

#include "foundation/BadValues.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "foundation/util/JsonArrayWrapper.h"
#include "services/remote/RemoteValues.h"
#include "session/GameMaths.h"
#include "session/balls/Ball.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

using Skins = SkinContainer::Skins;

constexpr float kMostPrice = GameConstants::MOST_PRICE;

bool IsOwned(const SkinValue* skin) { return ShopPrefManager::IsBallSkinPurchased(skin->itemID); }
// A skin with unlock level 5 is reached at level index 5, not yet at 4.
bool IsReached(const SkinValue* skin) { return skin->unlockLevel <= LevelSystem::GetLevelIndex(); }

template <class Test>
Skins Where(Skins skins, Test test) {
    // The test names what to keep, hence the negation. The list came by value, so the caller's own
    // stays whole.
    std::erase_if(skins, std::not_fn(test));
    return skins;
}

SkinValue* FirstWith(const Skins& skins, std::string SkinValue::*field, std::string_view value) {
    const auto found = std::ranges::find(skins, value, field);
    return found == skins.end() ? nullptr : *found;
}

template <class Record>
std::vector<Record> RemoteRecords(const RemoteText& setting) {
    return JsonOr<JsonArrayWrapper<Record>>(setting.key, setting(), setting.fallback).Datas;
}

}  // namespace

SkinContainer& SkinContainer::Instance() { return App().Service<SkinContainer>(); }

void SkinContainer::Initialize() {
    // Emptied so that the next SkinValues call fills it from the full catalogue again.
    initializedSkinValues.clear();
    RemoteValues::NewShopActive() ? ApplyNewShopData() : ApplyOldShopData();
    for (SkinValue* skin : SkinValues()) MakeBallPrefabs(*skin);
    // Sorted only now, because the remote data may have changed the unlock levels. The sort is
    // stable, so skins of equal level stay in catalogue order.
    sortedSkinValues = SkinValues();
    std::ranges::stable_sort(sortedSkinValues, {}, &SkinValue::unlockLevel);
}

void SkinContainer::ApplyNewShopData() {
    for (const auto& record : RemoteRecords<ShopBallItemRemoteData>(RemoteValues::NewShopBallSkinDatas)) {
        for (SkinValue* skin : SkinValues()) {
            if (skin->itemID == record.ItemId) skin->SetDatas(record);
        }
    }
}

void SkinContainer::ApplyOldShopData() {
    // Filtered before the bonuses are applied, so the loops below see just the skins that this
    // shop shows.
    if (!RemoteValues::NewShopShowNewSkinInOldShop())
        initializedSkinValues = Where(SkinValues(), [](const SkinValue* skin) { return !skin->onlyNewShopSkin; });
    for (const auto& record : RemoteRecords<SkinValueBonusRemoteData>(RemoteValues::OldShopBonusDatas)) {
        for (SkinValue* skin : SkinValues()) {
            if (skin->saveKey == record.SkinID) skin->SetBonusDatas(record.BonusDatas);
        }
    }
}

void SkinContainer::MakeBallPrefabs(SkinValue& skin) {
    skin.BallPrefabs.clear();
    for (const MaterialHolder& holder : skin.MaterialHolders) {
        // Counted across all skins, so no two templates get the same ball id or the same number in
        // their name.
        const int id = ++lastBallId;
        // Captures copies, so the function does not depend on the loop's variables when it runs.
        const auto dress = [holder, id](GameObject& root) {
            Ball& ball = root.Get<Ball>();
            holder.Dress(root, ball.meshRenderer.Get());
            ball.SetBallUniqueID(id);
        };
        skin.BallPrefabs.push_back(skin.MainBall.Variant(skin.MainBall.Name() + "_" + std::to_string(id), dress));
    }
}

const Skins& SkinContainer::SkinValues() const {
    // An empty list counts as not built yet, which lets this be called before Initialize.
    if (initializedSkinValues.empty()) {
        for (const SkinValue& skin : skinValues) initializedSkinValues.push_back(const_cast<SkinValue*>(&skin));
    }
    return initializedSkinValues;
}

SkinValue& SkinContainer::GetCurrentSkinValue() const {
    if (!RemoteValues::NewShopActive()) return *SkinValues().at(size_t(GetCurrentSkinIndex()));
    if (SkinValue* equipped = GetSkin(ShopPrefManager::GetEquippedBallID())) return *equipped;
    // An equipped id that this shop does not list is replaced in the saved data as well, so that
    // later calls and other readers of the key agree.
    ShopPrefManager::SetEquippedBallID(kDefaultSkinID);
    SkinValue* fallback = GetSkin(kDefaultSkinID);
    return fallback ? *fallback : *SkinValues().at(0);
}

int SkinContainer::GetCurrentSkinIndex() const {
    return NearestIndex(CurrentSkinSaveKey.key, CurrentSkinSaveKey.Get(), SkinValues().size());
}

void SkinContainer::EquipItem(const SkinValue& skin) const {
    ShopPrefManager::SetEquippedBallID(skin.itemID);
    // When the older shop does not list the skin, its key is left alone and that shop keeps the
    // skin it had.
    if (const int index = OldShopIndexOf(skin); index >= 0) CurrentSkinSaveKey.Set(index);
}

void SkinContainer::SetCurrentSkinIndex(int index) const {
    // Stored as given, since reading brings it into range. The item id is written only when the
    // index names a real entry.
    CurrentSkinSaveKey.Set(index);
    if (index >= 0 && size_t(index) < SkinValues().size())
        ShopPrefManager::SetEquippedBallID(SkinValues()[size_t(index)]->itemID);
}

// Counts only the skins that the older shop would show. Take a list of three whose second is for
// the new shop only: the third has index 1 when such skins are left out and 2 when they are shown,
// and the second has -1 or 1.
int SkinContainer::OldShopIndexOf(const SkinValue& skin) const {
    if (!RemoteValues::NewShopActive()) return GetSkinIndexBySkinValue(skin);
    const bool showsAll = RemoteValues::NewShopShowNewSkinInOldShop();
    int index = 0;
    for (const SkinValue* each : SkinValues()) {
        if (!showsAll && each->onlyNewShopSkin) continue;
        if (each == &skin) return index;
        ++index;
    }
    return -1;
}

SkinValue* SkinContainer::GetSkin(std::string_view id) const { return FirstWith(SkinValues(), &SkinValue::itemID, id); }

SkinValue* SkinContainer::GetSkinValueWithName(std::string_view name) const {
    return FirstWith(SkinValues(), &SkinValue::skinName, name);
}

int SkinContainer::GetSkinIndexBySkinValue(const SkinValue& skin) const {
    return GameMaths::FindIndex(SkinValues(), &skin);
}

void SkinContainer::Purchase(const SkinValue& skin, bool isEquipItem) const {
    if (RemoteValues::NewShopActive()) {
        skin.UnLock();
        ShopPrefManager::SetBallSkinPurchase(skin.itemID);
        if (isEquipItem) EquipItem(skin);
    } else {
        Purchase(GetSkinIndexBySkinValue(skin), isEquipItem);
    }
    // Fired here and not in the overload by index, so a purchase counts once whichever shop is in
    // use.
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Unlock_a_New_Skin, 1});
}

void SkinContainer::Purchase(int index, bool isEquipItem) const {
    // An index of -1 becomes a huge number in the cast, so this throws before anything is saved.
    const SkinValue& skin = *SkinValues().at(size_t(index));
    skin.UnLock();
    skin.Purchase();
    if (isEquipItem) SetCurrentSkinIndex(index);
}

void SkinContainer::UnLockSkins() const {
    // Each purchase also equips, so the last skin of the list ends up equipped, and each one
    // counts towards the tasks.
    for (const SkinValue* skin : SkinValues()) Purchase(*skin, true);
    SetExp(GetMaxExp());
}

void SkinContainer::IncreaseExp() { RemoteValues::NewShopActive() ? OfferNewShopSkin() : AdvanceOldShop(); }

void SkinContainer::OfferNewShopSkin() {
    SkinValue& next = NewShopGetNextSkinValue();
    // When no skin is left to open, the next one is just the last by unlock level, which may be
    // owned already, so ownership is tested again.
    if (!IsNewSkinUnlocked() || IsOwned(&next)) return Bus().Fire<GameEvents::OnSkinNotAvailable>();
    Bus().Fire(GameEvents::OnNewSkinAvailable{.NewSkin = &next, .IsRewarded = true, .CallNotAvailable = true});
    onNewSkinOffered.Emit();
}

void SkinContainer::AdvanceOldShop() const {
    // Negative when the win unlocked nothing, otherwise the position of the skin that it unlocked.
    const int unlocked = CountWin();
    if (unlocked < 0) return Bus().Fire<GameEvents::OnSkinNotAvailable>();
    Bus().Fire(GameEvents::OnOldShopSkinAvailable{
        .NewSkin = SkinValues()[size_t(unlocked)], .IsRewarded = true, .ShowsPanel = true});
}

SkinValue& SkinContainer::NewShopGetNextSkinValue() const {
    const Skins coming = Where(sortedSkinValues, [](auto* skin) { return !IsReached(skin) && !IsOwned(skin); });
    // The list is sorted, so the front is the skin with the lowest unlock level still ahead.
    return coming.empty() ? *sortedSkinValues.at(sortedSkinValues.size() - 1) : *coming.front();
}

bool SkinContainer::IsNewSkinUnlocked() const {
    // At level index 4 this holds when the next skin opens at 5.
    return NewShopGetNextSkinValue().unlockLevel == LevelSystem::GetLevelIndex() + 1;
}

Skins SkinContainer::GetPurchasedSkins() const { return Where(SkinValues(), IsOwned); }

Skins SkinContainer::GetUnlockedAndNotPurchasedSkins() const {
    return Where(GetAllUnlockedAndNotPurchasedSkins(), [](auto* skin) { return skin->unlockLevel > 0; });
}

Skins SkinContainer::GetAllUnlockedAndNotPurchasedSkins() const {
    return Where(sortedSkinValues, [](auto* skin) { return IsReached(skin) && !IsOwned(skin); });
}

float SkinContainer::NewShopGetSkinSkillLevel(std::string_view skinID, std::string_view skillID) const {
    const SkinValue* skin = GetSkin(skinID);
    return skin ? float(skin->GetSkillLevel(skillID)) : 0;
}

float SkinContainer::GetUpgradeCost(const SkinValue& skin) {
    using Remote = RemoteValues;
    const bool isReturning = PlayerPrefsController::IsUserNewShopReturning();
    float cost = isReturning ? Remote::NewShopUpgradeStartCostReturning() : Remote::NewShopUpgradeStartCost();
    const float factor =
        isReturning ? Remote::NewShopUpgradeCostMultiplierReturning() : Remote::NewShopUpgradeCostMultiplier();
    // One multiplication for each level already bought: a start cost of 100, a factor of 2 and
    // level 3 give 800 if the cap is higher. Stopping at the cap keeps a high level from running
    // the price up to infinity.
    for (int level = ShopPrefManager::GetBallUpgradeLevel(skin.itemID); level > 0 && cost < kMostPrice; --level)
        cost *= factor;
    return std::min(cost, kMostPrice);
}

bool SkinContainer::CanUpgradeAnySkin() const {
    // A price equal to the balance counts as affordable. Without an owned skin the answer is
    // false.
    return std::ranges::any_of(GetPurchasedSkins(), [](const SkinValue* skin) {
        return GetUpgradeCost(*skin) <= Currency::Instance().CurrentCurrency();
    });
}

}  // namespace vorrkal
