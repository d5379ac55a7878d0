/*
 * Gives the outside services local fallbacks that write to the game's log or answer with fixed
 * values. Each Instance asks InstalledOr, which looks for a provider among the application's
 * services and installs the fallback when it finds none. Callers therefore get a usable reference
 * in either case.
 */
#include "services/sdk/Providers.h"

#include <fmt/ranges.h>

#include <deque>
#include <map>

#include "engine/core/Application.h"

namespace vorrkal {
namespace {

/// Writes an exception to the log, with the keys and the latest breadcrumbs.
class LocalCrashReporter : public ICrashReporter {
    // Together the two limits bound the memory and the length of a report: at most 16 lines of 200
    // bytes each.
    static constexpr size_t kBreadcrumbCount = 16;
    static constexpr size_t kBreadcrumbLength = 200;

    bool IsReady() const override { return true; }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
    void Log(const std::string& line) override {
        // Dropping the oldest line first keeps the count at the limit: the 17th breadcrumb pushes
        // out the first.
        if (breadcrumbs.size() == kBreadcrumbCount) breadcrumbs.pop_front();
        breadcrumbs.push_back(line.substr(0, kBreadcrumbLength));
    }
    void RecordException(const std::string& message) override {
        // Neither keys nor breadcrumbs are cleared, so a second exception repeats those that are
        // still held.
        log::Error(fmt::format("Crash report: {}; keys {}; breadcrumbs {}", message, keys, breadcrumbs));
    }

    std::map<std::string, std::string> keys;
    std::deque<std::string> breadcrumbs;
};

class LocalAttribution : public IAttribution {
    void TrackEvent(const std::string& token) override { log::Info("Attribution event: " + token); }
    AttributionData Data() const override { return {.adid = "local", .network_name = "Organic"}; }
};

class LocalAppEvents : public IAppEvents {
    bool IsInitialized() const override { return true; }
    void LogAppEvent(const std::string& name, std::optional<float> value, const Json& parameters) override {
        // The test is whether a value was passed, not whether it is nonzero, so a value of 0 is
        // still written.
        log::Info("App event: " + name + (value ? " " + FormatShortest(*value) : "") +
                  (parameters.IsNull() ? "" : " " + parameters.Dump()));
    }
    void LogPurchase(double value, const std::string& currency) override {
        log::Info(fmt::format("App purchase: {} {}", value, currency));
    }
};

/// The local providers track nobody, so there is nothing to ask for: consent is never given.
class LocalConsent : public IConsentProvider {
    std::string Status() const override { return "denied"; }
    // The callback runs inside the call, so the caller's next step has begun before this returns.
    void ShowConsentDialog(Owner, const std::string&, std::function<void()> onDone) override { onDone(); }
    void RunConsentManagement(Owner, const ConsentSettings&, std::function<void()> onDone) override { onDone(); }
};

template <class Interface, class Local>
Interface& InstalledOr() {
    // The lookup is repeated on each call. A real provider is best installed before the first use,
    // because until then the fallback takes the calls.
    Interface* installed = App().FindService<Interface>();
    return installed ? *installed : App().Provide<Interface>(std::make_shared<Local>());
}

}  // namespace

ICrashReporter& ICrashReporter::Instance() { return InstalledOr<ICrashReporter, LocalCrashReporter>(); }
IAttribution& IAttribution::Instance() { return InstalledOr<IAttribution, LocalAttribution>(); }
IAppEvents& IAppEvents::Instance() { return InstalledOr<IAppEvents, LocalAppEvents>(); }
IConsentProvider& IConsentProvider::Instance() { return InstalledOr<IConsentProvider, LocalConsent>(); }

}  // namespace vorrkal
