/*
 * Fills the part that backend records have in common and names its fields for the JSON. `Current`
 * passes the running session's start time to `FillBaseData`, which lets two helpers describe the
 * application and the device and takes the rest from the core, the remote configuration and the
 * providers. The core must already be in its slot, since it is used without a check.
 */
#include "services/sdk/BaseData.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "foundation/Singleton.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

using namespace QuillbexSDK::Utils;

void FillApplication(BaseData& data) {
    data.bundle = "vorrkal";
    data.app_version = data.build_number = SdkVersions::App();
    data.sdk_version = data.toolkit_version = SdkVersions::kSdk;
}

void FillDevice(BaseData& data) {
    // Zeroed first, so that if `uname` fails the texts are empty rather than random memory: the
    // architecture is then "" and `os_version` a single space.
    utsname system{};
    uname(&system);
    data.device_cpu_arch = system.machine;
    data.os_version = fmt::format("{} {}", system.sysname, system.release);
    data.device_model = "PC";
    data.lang = GetISOCODE(SystemLanguage());
    data.locale = SystemLocale();
    const TimeSpan offset = TimeSpan::FromSeconds(App().UtcOffset(App().UnixTime()));
    // The sign is written by hand for offsets west of UTC; zero and positive offsets carry none.
    // So -12600 seconds is meant to read "-03:30:00", and 7200 seconds "02:00:00".
    data.timezone_offset = (offset.ticks < 0 ? "-" : "") + offset.Format("hh:mm:ss");
}

}  // namespace

const char* SdkVersions::App() { return VORRKAL_VERSION; }

BaseData BaseData::Current() {
    BaseData data;
    data.FillBaseData(InstanceSlot<QuillbexCore>()->GetCurrentSession().startTime);
    return data;
}

void BaseData::FillBaseData(int64_t sessionStartTime) {
    QuillbexCore& core = *InstanceSlot<QuillbexCore>();
    FillApplication(*this);
    FillDevice(*this);
    idfv = core.installation.deviceId;
    user_tag = RemoteConfig::GetInstance().GetTag();
    create_date = Timestamp();
    // The session's start time serves as its id, so records filled with the same start time share
    // it, and `order` is what tells them apart.
    session_id = real_session_id = sessionStartTime;
    real_time_since_start_up = float(Time::RealNow());
    first_install_time = core.installation.firstInstallTime;
    install_time = core.installation.installTime;
    user_id = quillbex_id = core.userId;
    consent_status = IConsentProvider::Instance().Status();
    order = core.NextOrder();
    attribution = IAttribution::Instance().Data();
}

// The quoted names are what the backend receives, so renaming a member is harmless but changing
// its text is not. The attribution is written flat, beside the other fields, not as an object of
// its own.
void BaseData::Fields(JsonFields& f) {
    f("platform", platform)("idfa", idfa)("idfv", idfv)("bundle", bundle)("lang", lang)("app_version", app_version);
    f("build_number", build_number)("device_cpu_arch", device_cpu_arch)("os_version", os_version);
    f("sdk_version", sdk_version)("toolkit_version", toolkit_version)("device_model", device_model);
    f("user_tag", user_tag)("create_date", create_date)("session_id", session_id)("real_session_id", real_session_id);
    f("real_time_since_start_up", real_time_since_start_up)("first_install_time", first_install_time);
    f("install_time", install_time)("timezone_offset", timezone_offset)("user_id", user_id)("quillbex_id", quillbex_id);
    f("consent_status", consent_status)("order", order)("mirror_data", mirror_data)("adid", attribution.adid);
    f("network_name", attribution.network_name)("campaign_name", attribution.campaign_name);
    f("adgroup_name", attribution.adgroup_name)("creative_name", attribution.creative_name);
    f("ua_cost", attribution.ua_cost)("locale", locale);
}

}  // namespace vorrkal
