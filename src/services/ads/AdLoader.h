#pragma once

#include <set>
#include <vector>

#include "services/ads/AdMediation.h"
#include "services/ads/TamberMediationIds.h"

namespace vorrkal {

/// The mediation that was provided to the application, or else the local one.
IAdMediation& Mediation();
/// A publisher event about an ad unit.
void SendAdEvent(const std::string& name, const std::string& unit, const std::string& detail = {});

/// Waits that grow with each failure, and then begin again.
class RetryTimer {
public:
    std::vector<int> timers{2, 4, 8, 16};  ///< Real seconds; never empty.

    void Schedule(Owner owner, std::function<void()> retry);
    void Reset() { position = 0; }

private:
    size_t position = 0;
};

/// Keeps an ad of one full-screen format loaded: the plain unit or, with the bid floor on, its three tiers.
class AdLoader : public Object {
public:
    /// `name` is the format's word in events and log lines.
    AdLoader(AdFormat format, std::string name) : format(format), name(std::move(name)) {}

    std::string plainUnit;
    FullScreenIds::Tiers tiers;
    std::string bidSlot;
    bool isBidFloorEnabled = false;
    RetryTimer retries;

    bool HasValidTiers() const;
    void RequestFirst();
    /// Takes the notices of its format, and loads what is needed next.
    void Follow(const AdNotice& notice);

    /// The plain unit, or the best loaded tier; empty when the bid floor is on and no tier is loaded.
    std::string BestUnit() const;
    bool IsMarkedLoaded(const std::string& unit) const { return loaded.contains(unit); }
    /// Shows the best unit, or else the plain one, whose failure then reports the lack.
    void Show(std::string_view operation, const std::string& placement);

private:
    void Request(const std::string& unit);
    /// 3 for the plain unit.
    size_t TierOf(const std::string& unit) const;

    AdFormat format;
    std::string name;
    std::set<std::string> loaded;
    bool hasRequested = false;
};

}  // namespace vorrkal
