#pragma once

#include "services/sdk/Providers.h"

namespace vorrkal {

/// What every record sent to the backend says about the device, the application and the session.
/// A record derives from it, and calls its `Fields` first.
struct BaseData {
    /// Filled for the current session. Like `FillBaseData`, it needs the SDK core.
    static BaseData Current();
    /// Takes the next number of the core's running `order`.
    void FillBaseData(int64_t sessionStartTime);
    void Fields(JsonFields& f);

    std::string platform = "android";
    std::string idfa;
    std::string idfv;
    std::string bundle;
    std::string lang;
    std::string app_version;
    std::string build_number;
    std::string device_cpu_arch;
    std::string os_version;
    std::string sdk_version;
    std::string toolkit_version;
    std::string device_model;
    std::string user_tag;
    int64_t create_date = 0;
    int64_t session_id = 0;
    int64_t real_session_id = 0;
    float real_time_since_start_up = 0;
    int64_t first_install_time = 0;
    int64_t install_time = 0;
    std::string timezone_offset;
    std::string user_id;
    std::string quillbex_id;
    std::string consent_status;
    int order = 0;
    std::vector<Json> mirror_data;
    AttributionData attribution;
    std::string locale;
};

/// The version texts that the SDK reports.
struct SdkVersions {
    static const char* App();
    static constexpr const char* kSdk = "2025.05.11";
};

}  // namespace vorrkal
