#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "services/backend/RequestQueue.h"
#include "services/sdk/Installation.h"
#include "services/sdk/OpenResponse.h"

namespace vorrkal {

struct SessionData {
    int64_t startTime = 0;  ///< Milliseconds since 1970 (UTC); also the session's id.
    std::string user_tag;
};

/// What keeps the game from starting. Only Offline can end.
enum class StartHindrance { None, Offline, UpdateRequired, UserBlocked };

/// An analytics event of the SDK's own, whose level is -1.
struct SdkEvent {
    std::string name;
    Json parameters;  ///< Ints, doubles and texts by name.
    std::string customData;
};

/// A module of the publisher that works with the core.
class IQuillbexAdapter {
public:
    virtual ~IQuillbexAdapter() = default;
    virtual void LogLtv(float revenue) = 0;
};

/// The publisher SDK's core: it fills the remote configuration at start-up, and sends the records of the run.
class QuillbexCore : public Component {
public:
    /// They can be subscribed to before the core exists.
    struct Notices {
        Subject<> onInitialized;
        Subject<const SdkEvent&> onSdkEvent;
        Subject<StartHindrance> onHindrance;
        /// With whether a consent dialog is required, and the terms.
        Subject<bool, const std::string&> onOpen;
        Subject<> onRemoteConfigLoaded;
    };
    static Notices& GetNotices();

    /// Null until the loader has started the SDK.
    static QuillbexCore* Instance();
    /// Creates the core, kept across scene loads, and begins the start-up.
    static void Init();

    /// 0 without the core.
    static double HoursSinceInstall();

    void AddAdapters(std::shared_ptr<IQuillbexAdapter> adapter);
    bool IsReady() const { return isReady; }
    const OpenResponse& GetOpenResponse() const { return openResponse; }
    /// Without one, it logs an error and begins one.
    const SessionData& GetCurrentSession();
    int NextOrder() { return order++; }

    /// Queues a record's JSON text for a path of the backend, signed and in its envelope. With no backend, does
    /// nothing.
    void Enqueue(std::string_view path, const std::string& record);

    std::string userId;
    Installation installation;

private:
    Routine InitSDK();
    void LoadSavedState();
    void SendOpenRequest();
    void OnOpenAnswer(const HttpResponse& answer);
    std::optional<OpenResponse> ParseOpenResponse(std::string_view source,
                                                  const std::optional<std::string>& text) const;
    void SetCrashKeys();
    void ApplyAndSaveOpenResponse();
    static Routine WaitUntilConnected();
    void FinishStart();
    HttpRequest EnvelopedRequest(std::string_view path, const std::string& record);

    OpenResponse openResponse;
    std::optional<OpenResponse> cachedResponse;
    std::optional<SessionData> session;
    std::vector<std::shared_ptr<IQuillbexAdapter>> adapters;
    RequestQueue queue;
    int order = 0;
    bool openRequestWaiting = false;
    bool openRequestSucceded = false;
    bool isReady = false;
};

}  // namespace vorrkal
