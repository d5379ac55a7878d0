/*
 * Loads and shows ads of one format, from a ladder of bid-floor units or from a single plain unit.
 * `Request` starts a load; the resulting notices reach `Follow`, which keeps the set of loaded
 * units and picks the next request. `Show` then takes the first loaded tier, from high to normal,
 * or else the plain unit.
 */
#include "services/ads/AdLoader.h"

#include "engine/Core.h"
#include "foundation/scheduling/Run.h"
#include "services/ads/LocalAdProvider.h"
#include "services/analytics/Quillbex.h"
#include "services/sdk/QuillbexLog.h"

namespace vorrkal {
namespace {

// The order must match `tiers`. kPlain is one past the last tier, which is the index TierOf gives
// for a unit that is not among them.
enum Tier : size_t { kHigh, kMid, kNormal, kPlain };
constexpr const char* kTierNames[] = {"high", "mid", "normal"};
constexpr const char* kBidFloorTag = "Bidfloor test: ";

}  // namespace

IAdMediation& Mediation() {
    IAdMediation* provided = App().FindService<IAdMediation>();
    return provided ? *provided : LocalAdProvider::Instance();
}

void SendAdEvent(const std::string& name, const std::string& unit, const std::string& detail) {
    Params bag = Params::New().Set("adUnitId", unit);
    if (!detail.empty()) bag.Set("detail", detail);
    Quillbex::Event(name, Quillbex::CurrentLevel(), bag);
}

void RetryTimer::Schedule(Owner owner, std::function<void()> retry) {
    Run::AfterRealtime(owner, float(timers[position]), std::move(retry));
    // After the last delay it starts over with the first; `timers` must not be empty.
    position = (position + 1) % timers.size();
}

bool AdLoader::HasValidTiers() const { return std::ranges::none_of(tiers, &std::string::empty); }

size_t AdLoader::TierOf(const std::string& unit) const {
    return size_t(std::ranges::find(tiers, unit) - tiers.begin());
}

void AdLoader::RequestFirst() {
    if (isBidFloorEnabled) QuillbexLog::Log(kBidFloorTag, "First Request - high");
    Request(isBidFloorEnabled ? tiers[kHigh] : plainUnit);
}

void AdLoader::Request(const std::string& unit) {
    QuillbexLog::Log("TBADS-EVENTS", fmt::format("Request{}: {}", name, unit));
    SendAdEvent(fmt::format("On{}Requested", name), unit);
    // Captures copies and not the loader, because the bid may arrive later.
    const auto load = [format = format, unit](const std::string& bid) { Mediation().Load(format, unit, bid); };
    // Only the first request asks for a bid. The exchange stands first so that the flag is set
    // even without a bid slot.
    if (std::exchange(hasRequested, true) || bidSlot.empty()) return load("");
    App().Service<HeaderBidding>().RequestBid(bidSlot, 320, 480, load);
}

void AdLoader::Follow(const AdNotice& notice) {
    const size_t tier = TierOf(notice.unit);
    const auto unitAt = [&](size_t next) { return tier == kPlain ? plainUnit : tiers[next]; };
    switch (notice.kind) {
        case AdNotice::Loaded:
            loaded.insert(notice.unit);
            // A loaded tier asks for the next one down, so high leads to mid and mid to normal,
            // where it stops.
            if (tier < kNormal) Request(tiers[tier + 1]);
            return retries.Reset();
        case AdNotice::LoadFailed:
            loaded.erase(notice.unit);
            // The failed tier's successor is fixed now and requested after the delay: high, mid,
            // normal, then high again. A plain unit retries itself, whatever index is passed.
            return retries.Schedule(this, [this, unit = unitAt((tier + 1) % tiers.size())] { Request(unit); });
        case AdNotice::Hidden: loaded.erase(notice.unit); return Request(unitAt(kHigh));
        case AdNotice::DisplayFailed: loaded.erase(notice.unit); return Request(unitAt(tier == kHigh ? kMid : kHigh));
        default: return;
    }
}

std::string AdLoader::BestUnit() const {
    if (!isBidFloorEnabled) return plainUnit;
    const auto best = std::ranges::find_if(tiers, [this](const std::string& unit) { return IsMarkedLoaded(unit); });
    // Empty when no tier is loaded, whereas without bid floors the plain unit is returned, loaded
    // or not.
    return best != tiers.end() ? *best : "";
}

void AdLoader::Show(std::string_view operation, const std::string& placement) {
    const std::string unit = BestUnit().empty() ? plainUnit : BestUnit();
    // The plain unit has no entry in kTierNames, so it must not be looked up there.
    if (TierOf(unit) != kPlain)
        QuillbexLog::Log(kBidFloorTag, fmt::format("{}, {}", operation, kTierNames[TierOf(unit)]));
    Mediation().Show(format, unit, placement);
}

}  // namespace vorrkal
