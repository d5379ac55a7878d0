#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Json.h"
#include "foundation/Engine.h"

/// The outside services that the SDK reports to. Each `Instance` is a local provider, which sends nothing anywhere,
/// unless another was installed with `App().Provide<Interface>(...)`.
namespace vorrkal {

class ICrashReporter {
public:
    static ICrashReporter& Instance();
    virtual ~ICrashReporter() = default;

    virtual bool IsReady() const = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// A breadcrumb, which goes with the next exception.
    virtual void Log(const std::string& line) = 0;
    virtual void RecordException(const std::string& message) = 0;
    /// The same service keeps analytics of its own.
    virtual void LogEvent(const std::string& /*name*/, const Json& /*parameters*/) {}
};

/// Where an installation came from. Every text is empty while it is not known.
struct AttributionData {
    std::string adid;
    std::string network_name;
    std::string campaign_name;
    std::string adgroup_name;
    std::string creative_name;
    double ua_cost = 0;
};

class IAttribution {
public:
    static IAttribution& Instance();
    virtual ~IAttribution() = default;

    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const Json& /*impression*/) {}
    virtual AttributionData Data() const = 0;
};

/// The social network's app events.
class IAppEvents {
public:
    static IAppEvents& Instance();
    virtual ~IAppEvents() = default;

    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value = {}, const Json& parameters = {}) = 0;
    virtual void LogPurchase(double value, const std::string& currency) = 0;
};

struct ConsentSettings {
    bool isAutoDenyEnabled;
    int delayHours;  ///< After the installation, before the player is asked.
    bool isForced;   ///< Asks whatever the delay.
};

class IConsentProvider {
public:
    static IConsentProvider& Instance();
    virtual ~IConsentProvider() = default;

    virtual std::string Status() const = 0;
    /// Both call `onDone` when the game may go on, which can be inside the call.
    virtual void ShowConsentDialog(Owner owner, const std::string& terms, std::function<void()> onDone) = 0;
    virtual void RunConsentManagement(Owner owner, const ConsentSettings& settings, std::function<void()> onDone) = 0;
};

}  // namespace vorrkal
