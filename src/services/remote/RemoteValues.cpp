/*
 * Turns settings written as compact text into the lists that the game uses: prices, repeated
 * values, rewards and the level funnel. The parsers throw FormatError on a malformed item, and the
 * getters run them through helpers that also receive the built-in text as a substitute. Price
 * curves come from ConfigVars when the new economy is on, and otherwise from RemoteKeywords. The
 * shop tiers and the built-in JSON texts live in services of the application, so callers share
 * them.
 */
#include "services/remote/RemoteValues.h"

#include "engine/core/Application.h"
#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/GameConstants.h"
#include "foundation/prefs/SaveKeywords.h"
#include "foundation/util/Extensions.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/LevelFunnelData.h"

namespace vorrkal {
namespace {

/// Far more entries than any list needs; a larger count is a slip that would eat the memory.
constexpr int kMaxListLength = 10'000;

// The setting is read once, as the object is constructed; a later change in the store does not
// reach `names`. NewShopTiers hands out a reference, so a caller that edits the list edits it for
// everyone.
struct ShopTiers {
    std::vector<std::string> names = Split(RemoteKeywords::NewShopTiers(), ',');
};

const RemoteValuesHelperSO& BuiltInJson() { return App().Service<RemoteValuesHelperSO>(); }

/// One "count-value" item of a list that already has `length` entries.
struct CountedItem {
    int count;
    std::string value;

    // "20-1.2" gives a count of 20 and the value "1.2"; parts after the second are ignored. As the
    // dash is the separator, no minus sign can reach the count, which the size_t conversion in
    // GetFrequency relies on.
    CountedItem(std::string_view item, size_t length) {
        const auto parts = Split(item, '-');
        if (parts.size() < 2) throw FormatError(fmt::format("\"{:.40}\" is not a count and a value", item));
        count = ToInt(parts[0]);
        value = parts[1];
        // Subtracting from the limit, and not adding to the count, keeps a huge count from
        // overflowing. With 9,990 entries in the list, a count of 10 still fits and 11 throws.
        if (count > kMaxListLength - int(length)) throw FormatError(fmt::format("a count of {} is too large", count));
    }
};

template <class T>
std::vector<T> NonEmpty(std::vector<T> list) {
    // A text such as "0-5" is well formed yet adds nothing, so emptiness needs its own check.
    if (list.empty()) throw FormatError("the list is empty");
    return list;
}

/// Count-value items, each value within the setting's range.
std::vector<int> Frequency(const RemoteList& setting) {
    // The range applies after expansion, entry by entry. For the skin levels, "5-3*1-0" gives five
    // 3s and a 0; the 0 is below 1 and takes the sixth built-in entry, 4.
    return ParseEachWithinOr(
        setting.key, setting(), setting.fallback, [](auto text) { return NonEmpty(RemoteValues::GetFrequency(text)); },
        int(setting.bounds.least), int(setting.bounds.most));
}

/// A price curve of count-factor items, each factor within `factors`.
struct PriceCurve {
    // These are views and own nothing. The callers fill them from temporary strings, which live
    // until the full expression ends, so a curve must be built inside the call to Prices and not
    // kept in a variable.
    std::string_view key, text, builtInText;
    char separator;
    SoundRange<float> factors;
};

std::vector<float> Prices(const PriceCurve& curve, int start, int per) {
    // The factors are checked while the curve is built, so one bad factor rejects the whole text.
    // Replacing a single entry would not do, since each price builds on the one before.
    return ParseOr(curve.key, curve.text, curve.builtInText, [&](auto items) {
        return NonEmpty(RemoteValues::GetCurrencyFrequency(start, per, Split(items, curve.separator), curve.factors));
    });
}

std::vector<float> OldEconomyPrices(const RemoteInt& start, const RemoteInt& per) {
    const RemoteList& costs = RemoteKeywords::UpgradeCosts;
    return Prices({costs.key, costs(), costs.fallback, '*', costs.bounds}, start(), per());
}

}  // namespace

bool RemoteValues::DirectionUpgradeIsEnabled() {
    constexpr auto& firstSession = SaveKeywords::DirectionFirstSession;
    // Exists comes first, so without a saved value the upgrade stays off and Get is not asked.
    return firstSession.Exists() && DirectionUpgradeIsEnabledRemote() &&
           firstSession.Get() <= DirectionUpgradeMinLevel();
}

std::vector<float> RemoteValues::GetCountCurrencyFrequency() {
    const auto& vars = ConfigVars::Instance();
    if (vars.is_new_economy_remotes_on) {
        // A fresh ConfigVars supplies the built-in text, as the shared instance holds the current
        // one. The step is 0 here, so these prices grow by their factors alone, and the items are
        // parted by ';' instead of '*'.
        return Prices({"count_upgrade_costs", vars.count_upgrade_costs, ConfigVars().count_upgrade_costs, ';',
                       SoundRange<float>::Of(ConfigVars::Ranges::count_upgrade_costs)},
                      vars.count_start_value, 0);
    }
    return OldEconomyPrices(RemoteKeywords::StartCountUpgradeCurrency, RemoteKeywords::IncreaseCountUpgradePerCurrency);
}

std::vector<float> RemoteValues::GetIncomeCurrencyFrequency() {
    const auto& vars = ConfigVars::Instance();
    if (vars.is_new_economy_remotes_on) {
        return Prices({"income_upgrade_costs", vars.income_upgrade_costs, ConfigVars().income_upgrade_costs, ';',
                       SoundRange<float>::Of(ConfigVars::Ranges::income_upgrade_costs)},
                      vars.income_start_value, 0);
    }
    return OldEconomyPrices(RemoteKeywords::StartIncomeUpgradeCurrency,
                            RemoteKeywords::IncreaseIncomeUpgradePerCurrency);
}

std::vector<float> RemoteValues::GetDirectionCurrencyFrequency() {
    return OldEconomyPrices(RemoteKeywords::StartDirectionUpgradeCurrency,
                            RemoteKeywords::IncreaseDirectionUpgradePerCurrency);
}

std::vector<int> RemoteValues::GetUpgradeMultiplierValues() { return Frequency(RemoteKeywords::UpgradeMultipliers); }

std::vector<int> RemoteValues::GetSkinRewardLevels() { return Frequency(RemoteKeywords::SkinRewardLevels); }

int RemoteValues::PinballLevelEndSlot(int levelEndIndex) {
    const size_t boards = PinballLevelEndOrder().size();
    // Index 7 with 5 boards gives slot 2. The max avoids a division by zero when there are no
    // boards. A negative index stays negative after % and is left to NearestIndex.
    return NearestIndex(PinballLevelEndOrder.key, levelEndIndex % int(std::max<size_t>(boards, 1)), boards);
}

std::vector<std::string> RemoteValues::PinBallRewardIDList() {
    const RemoteList& setting = RemoteKeywords::PinballRewardList;
    std::vector<std::string> entries = Split(setting(), ',');
    const std::vector<std::string> builtIn = Split(setting.fallback, ',');
    const auto coinRange = SoundRange<int>{int(setting.bounds.least), int(setting.bounds.most)};
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::optional<int> coins = ParseInt(entries[i]);
        // An entry that is no whole number is a skin id and stays as it is; only coin amounts are
        // checked.
        if (!coins || coinRange.Holds(*coins)) continue;
        ReportBadValue(setting.key,
                       fmt::format("{} coins is not between {} and {}", *coins, coinRange.least, coinRange.most));
        // The substitute is the built-in entry at the same place, or the last one beyond its end.
        // 2000000 in second place becomes "20", but in third place it becomes the skin "pixel".
        entries[i] = builtIn[std::min(i, builtIn.size() - 1)];
    }
    return entries;
}
std::vector<std::string>& RemoteValues::NewShopTiers() { return App().Service<ShopTiers>().names; }

void RemoteValues::SetRemoteValuesHelper(const RemoteValuesHelperSO& remoteHelper) {
    App().Service<RemoteValuesHelperSO>() = remoteHelper;
}

// The key is put together at each call because its default is known only at run time. That default
// is a view into the helper service, so use the result at once and do not keep it across
// SetRemoteValuesHelper.
RemoteText RemoteJson::operator()() const { return {key, BuiltInJson().*builtIn, kNoRange, unit, meaning}; }
RemoteKeyRow RemoteJson::Row() const { return {"JSON", key, "built in", unit, "", meaning}; }

LevelFunnelData RemoteValues::LevelFunnel() {
    const RemoteText setting = LevelFunnelJson();
    return JsonOr<LevelFunnelData>(setting.key, setting(), setting.fallback).Bounded(setting.key);
}

std::vector<float> RemoteValues::PinballLevelEndCounts() {
    const RemoteList& setting = RemoteKeywords::LevelEndCounts;
    // An entry that is no number reads as 1, the factor that changes nothing: "2,x,3" gives 2, 1,
    // 3.
    return EachWithinOr(setting.key, GetFloatSplit(setting(), ',', 1), setting.bounds.least, setting.bounds.most,
                        {1.f});
}

std::vector<int> RemoteValues::GetIntSplit(std::string_view text, char separator) {
    return Extensions::GetIntSplit(text, separator);
}

std::vector<float> RemoteValues::GetFloatSplit(std::string_view text, char separator, float fallback) {
    return Extensions::GetFloatSplit(text, separator, fallback);
}

std::vector<int> RemoteValues::GetFrequency(std::string_view text) {
    std::vector<int> values;
    for (const std::string& itemText : Split(text, '*')) {
        // Passing the current size makes the length limit hold for the whole list and not just for
        // one item. "2-1*3-4" gives 1, 1, 4, 4, 4.
        const CountedItem item(itemText, values.size());
        values.insert(values.end(), size_t(item.count), ToInt(item.value));
    }
    return values;
}

std::vector<float> RemoteValues::GetCurrencyFrequency(int startValue, int perValue,
                                                      const std::vector<std::string>& items,
                                                      SoundRange<float> factors) {
    std::vector<float> prices;
    for (const std::string& itemText : items) {
        const CountedItem item(itemText, prices.size());
        const float factor = ToFloat(item.value);
        // The start price takes the first slot of the first item, whose factor does not touch it.
        // A later item with a count of 0 simply adds nothing.
        if (prices.empty() && item.count == 0) throw FormatError("the first count is 0, so there is no start price");
        if (!factors.Holds(factor))
            throw FormatError(
                fmt::format("a factor of {} is not between {} and {}", factor, factors.least, factors.most));
        for (int i = 0; i < item.count; ++i) {
            // The step is multiplied by the number of prices so far. With start 100, step 5 and
            // "3-2" the prices are 100, 2 * 100 + 5 = 205 and 2 * 205 + 10 = 420. Widening to 64
            // bits keeps the product from overflowing.
            const auto growth = float(int64_t{perValue} * std::ssize(prices));
            const float price = prices.empty() ? float(startValue) : factor * prices.back() + growth;
            // Prices are rounded to quarters, and the next price builds on the rounded one. From 6
            // with a factor of 1.5 they run 6, 9, 13.5, 20.25, and then 30.375 becomes 30.5.
            prices.push_back(RoundHalfEven(price * 4) / 4);
            // Written as a negated "within" so that NaN, which fails every comparison, is refused
            // too.
            if (!(prices.back() >= 0 && prices.back() <= GameConstants::MOST_PRICE))
                throw FormatError(
                    fmt::format("a price of {} is not between 0 and {}", prices.back(), GameConstants::MOST_PRICE));
        }
    }
    return prices;
}

}  // namespace vorrkal
