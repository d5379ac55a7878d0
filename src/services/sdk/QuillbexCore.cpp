/*
 * Runs the SDK's start-up: saved state is loaded, the open request is sent, and the resulting
 * response is applied, saved and announced through the notices. InitSDK is a routine that waits a
 * limited time for OnOpenAnswer to clear openRequestWaiting. The response begins with the saved
 * configuration and user id, and an accepted answer replaces it, so the later steps are the same
 * with and without the backend. Requests share an envelope with the session id, which is why the
 * session is set before the first of them.
 */
#include "services/sdk/QuillbexCore.h"

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "services/backend/Backend.h"
#include "services/remote/RemoteKeywords.h"
#include "services/sdk/BaseData.h"
#include "services/sdk/QuillbexLog.h"
#include "services/sdk/SdkUtils.h"

namespace vorrkal {
namespace {

using namespace QuillbexSDK::Utils;

/// Game seconds for which the start waits for the backend.
constexpr double kOpenWaitSeconds = 5;
constexpr float kReconnectSeconds = 2;

/// The three clocks at one moment, in seconds.
struct Moment {
    // The initializers read the clocks as a Moment is constructed, so declaring one is the
    // measurement.
    double wall = App().UnixTime();
    double game = Time::Now();
    double real = Time::RealNow();
};

void SendEvent(const SdkEvent& event) { QuillbexCore::GetNotices().onSdkEvent.Emit(event); }

void ReportOpenRequest(const Moment& start, bool hasSucceeded, const OpenResponse& response) {
    const Moment now;
    Json parameters = Json::Object();
    // The clocks count seconds and the event carries milliseconds: a wait of 1.25 seconds is
    // reported as 1250.
    parameters.Set("real_duration", (now.wall - start.wall) * 1000)
        .Set("game_duration", (now.game - start.game) * 1000);
    parameters.Set("real_time_since_startup", (now.real - start.real) * 1000);
    parameters.Set("is_using_remote_config", hasSucceeded ? 1 : -1);
    const std::string record = ToJsonText(response);
    QuillbexLog::Log("OPEN REQUEST", record);
    SendEvent({"open_request", parameters, record});
}

void ApplyConfiguration(std::string_view text) {
    RemoteConfig::GetInstance().Init(text);
    // The logging switch is itself a remote value, so it can be read only after Init has taken the
    // text.
    QuillbexLog::SetLoggingEnabled(RemoteKeywords::SdkLoggingEnabled());
}

}  // namespace

QuillbexCore::Notices& QuillbexCore::GetNotices() { return App().Service<Notices>(); }
QuillbexCore* QuillbexCore::Instance() { return InstanceSlot<QuillbexCore>().Get(); }

double QuillbexCore::HoursSinceInstall() {
    // The install time is in milliseconds and the clock in seconds: an installation 5400 seconds
    // ago gives 1.5 hours.
    return Instance() ? (App().UnixTime() - double(Instance()->installation.installTime) / 1000) / 3600 : 0;
}

void QuillbexCore::AddAdapters(std::shared_ptr<IQuillbexAdapter> adapter) {
    // The adapter must not be null, as it is dereferenced here. Through the reference, typeid
    // names the adapter's own class and not the interface.
    const IQuillbexAdapter& added = *adapters.emplace_back(std::move(adapter));
    QuillbexLog::Log("Adapters", ShortTypeName(typeid(added)));
}

void QuillbexCore::Init() {
    log::Info("Initializing SDK...");
    QuillbexCore& core = InstanceOrCreate<QuillbexCore>("QuillbexCore");
    core.StartRoutine(core.InitSDK());
    // Listeners learn that the core exists, not that it is ready; isReady is set at the end of
    // FinishStart.
    GetNotices().onInitialized.Emit();
}

Routine QuillbexCore::InitSDK() {
    // This must precede the request, which carries the cached response's hash and the tag of the
    // saved configuration.
    LoadSavedState();
    const Moment start;
    SendOpenRequest();
    while (openRequestWaiting && Time::Now() - start.game < kOpenWaitSeconds - kTimeTolerance) co_await NextFrame();

    // Without an accepted answer by now, the user's record goes into the queue for a path of its
    // own.
    if (!openRequestSucceded) Enqueue("/v3/user", ToJsonText(BaseData::Current()));
    ReportOpenRequest(start, openRequestSucceded, openResponse);
    ApplyAndSaveOpenResponse();
    if (openResponse.internal_config.reachability_check_enabled) co_await WaitUntilConnected();
    FinishStart();
}

void QuillbexCore::LoadSavedState() {
    const auto savedCopy = ReadFromFile(QuillbexConstants::REMOTE_CONFIG_FILE);
    // The user id has to be set before the cached response is parsed below, because
    // ParseOpenResponse uses it as the default.
    userId = openResponse.user_id = ReadFromFile(QuillbexConstants::USER_DB_ID).value_or("");
    QuillbexLog::Log("Init", "Remote Config From File --> " + savedCopy.value_or(""));
    if (savedCopy) {
        ApplyConfiguration(*savedCopy);
        openResponse.remote_config_json = *savedCopy;
    }
    // The absence of a saved configuration is what defines a first open. ApplyAndSaveOpenResponse
    // writes that file even when the backend did not answer, so a start without a connection also
    // counts as the first.
    RemoteConfig::GetInstance().SetFirstOpen(!savedCopy);
    installation = Installation::Load(!savedCopy);
    constexpr const char* kCache = QuillbexConstants::CACHED_OPEN_RESPONSE;
    cachedResponse = ParseOpenResponse(kCache, ReadFromFile(kCache));
}

void QuillbexCore::SendOpenRequest() {
    // The envelope reads the session's id, so the session must exist before EnvelopedRequest is
    // called. Its tag comes from the saved configuration and is refreshed once the response is
    // applied.
    session = SessionData{Timestamp(), RemoteConfig::GetInstance().GetTag()};
    SendEvent(
        {"versions", Json::Object().Set("app_version", SdkVersions::App()).Set("sdk_version", SdkVersions::kSdk)});

    Json record = Json::From(BaseData::Current());
    record.Set("hash", cachedResponse ? cachedResponse->hash : "");
    // Raised before sending, so that an answer delivered inside the call could not be overwritten
    // and leave the routine waiting.
    openRequestWaiting = true;
    HttpClient::Instance().Send(this, EnvelopedRequest("/v3/open", record.Dump()),
                                [this](const auto& answer) { OnOpenAnswer(answer); });
}

void QuillbexCore::OnOpenAnswer(const HttpResponse& answer) {
    std::optional<OpenResponse> response;
    if (answer.outcome == HttpOutcome::Success && answer.status == 200)
        response = ParseOpenResponse("/v3/open", answer.body);
    // The cache of a start without an answer has no hash, and is not what the backend means by "unchanged".
    if (answer.status == 204 && cachedResponse && !cachedResponse->hash.empty()) {
        SendEvent({"hashed_open_response"});
        response = cachedResponse;
    }
    // After a failure, another status or an unreadable body there is no response, and the state
    // loaded from the files stays in use.
    if (response) {
        openResponse = std::move(*response);
        openRequestSucceded = true;
    }
    // Cleared on failure as well, so a quick refusal ends the wait at once instead of after five
    // seconds.
    openRequestWaiting = false;
    SetCrashKeys();
}

std::optional<OpenResponse> QuillbexCore::ParseOpenResponse(std::string_view source,
                                                            const std::optional<std::string>& text) const {
    if (!text) return std::nullopt;
    return TryRead(source, [&] {
        // The response starts out with the known user id, which serves when the text does not name
        // one.
        auto response = FromJsonText(*text, OpenResponse{.user_id = userId});
        const Json configuration =
            Json::Parse(response.remote_config_json);  // Rubbish must not replace the saved copy.
        if (!configuration.IsObject()) configuration.Fail("the configuration is not an object");
        return response;
    });
}

void QuillbexCore::SetCrashKeys() {
    ICrashReporter& reporter = ICrashReporter::Instance();
    reporter.SetCustomKey("user_id", openResponse.user_id);
    reporter.SetCustomKey("session_id", std::to_string(GetCurrentSession().startTime));
    reporter.SetCustomKey("install_time", std::to_string(installation.installTime));
    // The attribution id is empty while it is unknown, and then no key is set.
    if (const std::string id = IAttribution::Instance().Data().adid; !id.empty()) reporter.SetCustomKey("adid", id);
}

void QuillbexCore::ApplyAndSaveOpenResponse() {
    ApplyConfiguration(openResponse.remote_config_json);
    SaveToFile(QuillbexConstants::REMOTE_CONFIG_FILE, openResponse.remote_config_json);
    SaveToFile(QuillbexConstants::USER_DB_ID, openResponse.user_id);
    // Without an answer the hash in openResponse is still empty, and saving it replaces the
    // earlier cache. The next open request then sends an empty hash, and OnOpenAnswer would not
    // accept a 204 for it.
    SaveToFile(QuillbexConstants::CACHED_OPEN_RESPONSE, ToJsonText(openResponse));
    userId = openResponse.user_id;
    // The session is dereferenced unchecked, which relies on SendOpenRequest having run earlier in
    // the routine.
    session->user_tag = RemoteConfig::GetInstance().GetTag();
}

Routine QuillbexCore::WaitUntilConnected() {
    const HttpRequest probe{.url = Backend::Url("/v2/time"), .timeoutSeconds = Backend::kTimeoutSeconds};
    HttpResponse answer;
    for (;;) {
        co_await Fetch(probe, answer);
        // Any other outcome ends the loop, even an error status, because the question is only
        // whether the backend can be reached.
        const bool isOffline = answer.outcome == HttpOutcome::ConnectionError;
        // None is emitted as well, so that listeners can take down an earlier Offline notice.
        GetNotices().onHindrance.Emit(isOffline ? StartHindrance::Offline : StartHindrance::None);
        if (!isOffline) break;
        // Real time is used, so the pause does not depend on how fast game time runs.
        co_await RealSeconds(kReconnectSeconds);
    }
}

void QuillbexCore::FinishStart() {
    Notices& notices = GetNotices();
    // Both hindrances return before onOpen, so the game is not told to go on and isReady stays
    // false. A required update takes precedence over a block.
    if (openResponse.internal_config.update_required) return notices.onHindrance.Emit(StartHindrance::UpdateRequired);
    if (openResponse.user_blocked) return notices.onHindrance.Emit(StartHindrance::UserBlocked);

    if (!notices.onOpen.HasListeners()) QuillbexLog::Log("QUILLBEX INIT", "QuillbexSDK onOpen event is not handled");
    notices.onOpen.Emit(openResponse.consent_required, openResponse.terms);
    // Listeners of onOpen still see IsReady() as false, while those of onRemoteConfigLoaded see it
    // as true.
    isReady = true;
    notices.onRemoteConfigLoaded.Emit();
}

const SessionData& QuillbexCore::GetCurrentSession() {
    if (!session) {
        QuillbexLog::LogError("SESSION", "Current session was null when accessed");
        session = SessionData{Timestamp(), RemoteConfig::GetInstance().GetTag()};
    }
    return *session;
}

void QuillbexCore::Enqueue(std::string_view path, const std::string& record) {
    if (Backend::IsSet()) queue.Add(EnvelopedRequest(path, record));
}

HttpRequest QuillbexCore::EnvelopedRequest(std::string_view path, const std::string& record) {
    // The record goes in as a text value, not as a nested object, so the receiver has to parse
    // data a second time.
    const Json envelope = Json::Object().Set("data", record).Set("session_id", GetCurrentSession().startTime);
    return Backend::SdkRequest(Backend::Url(path), envelope.Dump());
}

}  // namespace vorrkal
