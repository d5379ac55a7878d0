/*
 * Turns an offered list of rewards into what the player really gets, and gives it. Skins and
 * ad-free time that can't be given are first replaced by the offer's default. Coins and boosters
 * are then added up into one entry per kind, with ranges settled to a number. Each entry is
 * granted by the function for its id, and the same list is returned, so that the caller knows the
 * exact amounts.
 */
#include "meta/rewards/RewardManager.h"

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/remote/ConfigVars.h"
#include "services/time/TamberTime.h"
#include "session/hub/Currency.h"
#include "session/skins/SkinContainer.h"
#include "ui/common/UIBannerManager.h"

namespace vorrkal {
namespace {

using Manager = RewardManager;

constexpr int kCoinStep = 50;
/// In the order in which their totals end a list.
constexpr const char* kCountedIDs[] = {Manager::REWARD_KEY_MONEY, Manager::REWARD_KEY_POWER_PUNCH,
                                       Manager::REWARD_KEY_DOUBLE_SHOT, Manager::REWARD_KEY_FINISH_BALL};

/// Of coins, or of one booster: a count outside is reported, and gives nothing.
constexpr int kMostMoney = 1'000'000, kMostBoosters = 1000;

// Counts arrive here already added up, so the limit applies to the total of a kind and not to each
// offered entry. Zero is allowed.
std::optional<int> ReadCount(const std::string& value, const std::string& kind, int most = kMostBoosters) {
    const auto count = ParseInt(value);
    if (!count) TamberLogger::WarningLog(kind + " REWARD - Can't parse to int", LogEnvironment::Development);
    if (count && (*count < 0 || *count > most)) {
        ReportBadValue(kind + " reward", fmt::format("{} is not between 0 and {}", *count, most));
        return std::nullopt;
    }
    return count;
}

template <class Added>
void GiveBooster(const std::string& value, const std::string& kind, void (*add)(int)) {
    const auto count = ReadCount(value, kind);
    if (!count) return;
    // The count is stored before the event is fired, so listeners that read it find the new
    // number.
    add(*count);
    Bus().Fire<Added>();
}

int64_t Amount(const RewardData& reward) {
    const int value = Manager::GetIntRewardValue(reward);
    if (reward.ID != Manager::REWARD_KEY_MONEY) return value;
    // Coins go to the nearest 50: 120 becomes 100, 130 becomes 150, and 20 becomes 0.
    return int64_t(RoundToInt(double(value) / kCoinStep)) * kCoinStep;
}

void MergeCounts(RewardList& rewards) {
    for (const char* id : kCountedIDs) {
        int64_t total = 0;
        // Each entry is rounded before it is added, so two of 70 coins make 100. The 64-bit total
        // leaves room for sums that an int could not hold.
        for (const RewardData& reward : rewards) total += reward.ID == id ? Amount(reward) : 0;
        std::erase_if(rewards, [id](const RewardData& reward) { return reward.ID == id; });
        // The total goes to the end: 100 coins, a skin and 50 coins become the skin and 150 coins.
        // A kind that adds up to nothing is left out.
        if (total > 0) rewards.push_back({id, std::to_string(total)});
    }
}

/// The reward as it can be given, if it can.
std::optional<RewardData> Settle(const RewardData& reward, const RewardList& chosen) {
    if (reward.ID == Manager::REWARD_KEY_NOADS && !Manager::CanGiveNoAdsPrize(reward.Value)) return std::nullopt;
    if (reward.ID != Manager::REWARD_KEY_SKIN) return reward;
    // May name another skin than the one offered, so the entry is rebuilt with the id that will
    // really be given.
    const auto skinID = Manager::CanGiveSkinPrize(reward.Value, chosen);
    return skinID ? std::optional(RewardData{reward.ID, *skinID}) : std::nullopt;
}

}  // namespace

RewardManager* RewardManager::Instance() { return InstanceSlot<RewardManager>().Get(); }

void RewardManager::OnCreate() { InstanceSlot<RewardManager>() = this; }

const Sprite& RewardManager::GetBoosterSprite(std::string_view boosterID) const {
    if (boosterID == REWARD_KEY_POWER_PUNCH) return PowerPunchSprite;
    // Any other id gets the finish ball's picture, so callers should check IsBoosterReward first.
    return boosterID == REWARD_KEY_DOUBLE_SHOT ? DoubleShotSprite : FinishBallSprite;
}

bool RewardManager::IsBoosterReward(std::string_view rewardID) {
    return rewardID == REWARD_KEY_POWER_PUNCH || rewardID == REWARD_KEY_DOUBLE_SHOT ||
           rewardID == REWARD_KEY_FINISH_BALL;
}

RewardList RewardManager::GiveRewards(const RemoteRewardsData* remoteRewards) {
    if (!remoteRewards || remoteRewards->Rewards.empty()) {
        log::Info(remoteRewards ? "Rewards EMPTY!" : "Rewards NULL!");
        return {};
    }
    RewardList rewards;
    ChooseRewards(*remoteRewards, rewards);
    // Has to follow the choice, since a default put in for another reward may itself be coins or
    // boosters.
    MergeCounts(rewards);
    for (const auto& [id, value] : rewards) {
        TamberLogger::SpecialLog("REWARD: " + id + " - VALUE: " + value, LogEnvironment::Development);
        GiveReward(id, value);
    }
    return rewards;
}

void RewardManager::ChooseRewards(const RemoteRewardsData& offered, RewardList& chosen) {
    const auto& fallback = offered.DefaultReward;
    for (const RewardData& reward : offered.Rewards) {
        // Settled against the rewards chosen so far, so one list can't give the same skin twice.
        // The default goes through the same check, and if it fails too, the reward is dropped.
        if (const auto settled = Settle(reward, chosen)) {
            chosen.push_back(*settled);
        } else if (!fallback || fallback->ID.empty()) {
            ReportBadValue("DefaultReward", "a list of rewards has none");
        } else if (const auto substitute = Settle(*fallback, chosen)) {
            chosen.push_back(*substitute);
        }
    }
}

std::optional<std::string> RewardManager::CanGiveSkinPrize(std::string_view skinID, const RewardList& chosen) {
    std::optional<std::string> prize;
    for (const SkinValue* skin : SkinContainer::Instance().GetUnlockedAndNotPurchasedSkins()) {
        if (std::ranges::count(chosen, RewardData{REWARD_KEY_SKIN, skin->itemID})) continue;
        // The first free skin is taken provisionally, and the wanted one replaces it if it turns
        // up. With A, B and C free, asking for B gives B, and asking for a skin already owned
        // gives A. With none free the result is empty.
        if (!prize || skin->itemID == skinID) prize = skin->itemID;
    }
    return prize;
}

bool RewardManager::CanGiveNoAdsPrize(std::string_view minute) {
    // A value that is no number is refused here, which lets the default take its place instead of
    // a grant that would do nothing.
    if (ParseFloat(minute)) return !NoAdsIsAvailable();
    TamberLogger::WarningLog("NO ADS REWARD - Can't parse float", LogEnvironment::Development);
    return false;
}

// True means that the player has the reward now, not that it can be given. With either config
// switch off, a stored reward doesn't count.
bool RewardManager::NoAdsIsAvailable() {
    const ConfigVars& vars = ConfigVars::Instance();
    return vars.new_leaderboard_active && vars.new_leaderboard_noAds_reward_active &&
           PlayerPrefsController::GetNoAdsRewardActive();
}

int RewardManager::GetIntRewardValue(const RewardData& reward) {
    // "5" is 5, while "100-200" is drawn at random between the two. A new call draws again, so a
    // reward's value should be read once and kept, as MergeCounts does.
    const auto parts = Split(reward.Value, '-');
    const auto low = ParseInt(parts[0]);
    if (parts.size() == 1) return low.value_or(0);
    const auto high = ParseInt(parts[1]);
    return low && high ? Random().Range(*low, *high) : 0;
}

void RewardManager::GiveReward(const std::string& id, const std::string& value) {
    constexpr std::pair<std::string_view, void (*)(const std::string&)> kGrants[] = {
        {REWARD_KEY_SKIN, GiveSkinReward},
        {REWARD_KEY_MONEY, GiveMoneyReward},
        {REWARD_KEY_NOADS, GiveNoAdsReward},
        {REWARD_KEY_POWER_PUNCH, GivePowerPunchReward},
        {REWARD_KEY_DOUBLE_SHOT, GiveDoubleShotReward},
        {REWARD_KEY_FINISH_BALL, GiveFinishBallReward},
    };
    // An id that is not in the table gives nothing, without a report.
    for (const auto& [key, grant] : kGrants) {
        if (key == id) grant(value);
    }
}

void RewardManager::GiveSkinReward(const std::string& itemID) { ShopPrefManager::SetBallSkinPurchase(itemID); }

void RewardManager::GiveMoneyReward(const std::string& money) {
    // The amount is passed on as a float, which holds whole numbers up to the limit of a million
    // exactly.
    if (const auto coins = ReadCount(money, "MONEY", kMostMoney)) Currency::Instance().AddCurrency(float(*coins));
}

void RewardManager::GiveNoAdsReward(const std::string& minute) {
    const auto minutes = ParseFloat(minute);
    // Ad-free time that is still running is neither extended nor replaced.
    if (!minutes || NoAdsIsAvailable()) return;
    const DateTime now = TamberTime::Instance().NowDateTime().AddSeconds(Time::RealNow());
    PlayerPrefsController::SetNoAdsRewardEndTime(now.AddMinutes(*minutes));
    // Set after the end time, so the reward is never marked active with the end of an earlier one.
    PlayerPrefsController::SetNoAdsRewardActive(true);
    // The banner and its background go at once; either owner may be absent.
    if (auto* ads = AdvertisementHandler::Instance()) ads->HideBanner();
    if (auto* banner = UIBannerManager::Instance()) banner->DeactivateBannerBackground();
}

void RewardManager::GivePowerPunchReward(const std::string& count) {
    GiveBooster<GameEvents::OnPowerPunchBoosterAdded>(count, "POWER PUNCH",
                                                      PlayerPrefsController::AddPowerPunchBooster);
}

void RewardManager::GiveDoubleShotReward(const std::string& count) {
    GiveBooster<GameEvents::OnDoubleShotBoosterAdded>(count, "DOUBLE SHOT",
                                                      PlayerPrefsController::AddDoubleShotBooster);
}

void RewardManager::GiveFinishBallReward(const std::string& count) {
    GiveBooster<GameEvents::OnFinishBallBoosterAdded>(count, "FINISH BALL",
                                                      PlayerPrefsController::AddFinishBallBooster);
}

}  // namespace vorrkal
