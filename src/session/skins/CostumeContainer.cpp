/*
 * Keeps what the player has of each costume in saved preferences, under the costume's save key
 * plus a suffix, and picks the costume to wear or to offer. Granting one marks it unlocked and
 * purchased and then makes it the current one. The worn index and the offer index are checked
 * against the catalogue's size whenever they are read.
 */
#include "session/skins/CostumeContainer.h"

#include "engine/core/Application.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"

namespace vorrkal {
namespace {

constexpr const char* kLockState = "_costume_lock_state";
constexpr const char* kPurchaseState = "_costume_purchase_state";
constexpr const char* kAdsWatched = "_rw_watched_amount";

}  // namespace

// Zero stands for locked, the opposite sense of the key's name: UnLock stores true.
bool CostumeValue::IsLock() const { return Prefs::GetInt(saveKey + kLockState) == 0; }
void CostumeValue::UnLock() const { Prefs::SetBool(saveKey + kLockState, true); }
bool CostumeValue::IsPurchased() const { return Prefs::GetBool(saveKey + kPurchaseState); }
void CostumeValue::Purchase() const { Prefs::SetBool(saveKey + kPurchaseState, true); }
int CostumeValue::GetRwWatchedAmount() const { return Prefs::GetInt(saveKey + kAdsWatched); }
void CostumeValue::IncreaseRwWatchedAmount() const { Prefs::SetInt(saveKey + kAdsWatched, GetRwWatchedAmount() + 1); }

CostumeContainer& CostumeContainer::Instance() { return App().Service<CostumeContainer>(); }

int CostumeContainer::GetCurrentCostumeIndex() const {
    const int stored = CurrentCostumeSaveKey.Get();
    // A negative number means that no costume is worn, so it must not be brought into range like
    // the others.
    if (stored < 0 || costumeValues.empty()) return kNoCostume;
    return NearestIndex(CurrentCostumeSaveKey.key, stored, costumeValues.size());
}

const CostumeValue* CostumeContainer::GetCurrentCostumeValue() const {
    const int index = GetCurrentCostumeIndex();
    return index == kNoCostume ? nullptr : &At(index);
}

int CostumeContainer::GetCostumeIndexByCostumeValue(const CostumeValue& value) const {
    const auto found = std::ranges::find(costumeValues, value.saveKey, &CostumeValue::saveKey);
    return found == costumeValues.end() ? -1 : int(found - costumeValues.begin());
}

void CostumeContainer::Purchase(int index) const {
    At(index).UnLock();
    At(index).Purchase();
    SetCurrentCostumeIndex(index);
}

void CostumeContainer::UnLockCostumes() const {
    // Each grant also puts the costume on, so the last of the catalogue ends up worn.
    for (int index = 0; index < EntryCount(); ++index) Purchase(index);
    SetExp(GetMaxExp());
}

bool CostumeContainer::GetAllCostumesPurchased() const {
    return std::ranges::all_of(costumeValues, &CostumeValue::IsPurchased);
}

void CostumeContainer::IncreaseExp() const {
    CountWin() < 0 ? Bus().Fire<GameEvents::OnNewCostumeNotAvailable>()
                   : Bus().Fire<GameEvents::OnNewCostumeAvailable>();
}

const CostumeValue& CostumeContainer::GetOfferCostumeValue() const {
    if (GetCostumeOfferedIndex() < EntryCount()) return At(GetCostumeOfferedIndex());
    // Once each costume has had its turn, the search runs from the back for one that is not owned.
    // When all are owned, the first is given.
    const auto missing = std::find_if_not(costumeValues.rbegin(), costumeValues.rend(),
                                          [](const CostumeValue& costume) { return costume.IsPurchased(); });
    return missing == costumeValues.rend() ? At(0) : *missing;
}

int CostumeContainer::GetCostumeOfferedIndex() const {
    // The index just past the end is valid too: with 5 costumes, 0 to 4 are turns and 5 means that
    // the turns are over.
    return NearestIndex(OfferIndexSaveKey.key, OfferIndexSaveKey.Get(), costumeValues.size() + 1);
}

void CostumeContainer::ProgressCostumeOfferIndex() const {
    OfferIndexSaveKey.Set(std::min(GetCostumeOfferedIndex() + 1, EntryCount()));
}

}  // namespace vorrkal
