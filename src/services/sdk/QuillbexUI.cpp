/*
 * Takes the loader scene from its first frame to the game scene. OnStart subscribes to the core's
 * notices and starts the SDK; onOpen then leads through the consent provider to LoadGameScene.
 * Hindrances come in on a separate notice and change only the text shown to the player.
 */
#include "services/sdk/QuillbexUI.h"

#include "engine/canvas/Text.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/remote/RemoteKeywords.h"
#include "services/sdk/Providers.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexLog.h"

namespace vorrkal {
namespace {

constexpr int kGameSceneIndex = 1;

/// By StartHindrance.
constexpr const char* kHindranceTexts[] = {
    "",
    "No connection. Please check your network.",
    "Please update the game to keep playing.",
    "This account has been blocked.",
};

void ShowObjectsNamed(std::string_view name, const std::vector<Transform*>& branches) {
    // The loop runs over a copy, because activating an object can run code that changes the list
    // of children and would invalidate the iteration. The search continues below a match, so
    // several objects of the name can be shown.
    for (Transform* branch : std::vector(branches)) {
        if (branch->gameObject.name == name) branch->gameObject.SetActive(true);
        ShowObjectsNamed(name, branch->Children());
    }
}

}  // namespace

void QuillbexUI::OnStart() {
    startTime = Time::Now();
    ShowObjectsNamed("loader", Scene::Current().Roots());
    auto& notices = QuillbexCore::GetNotices();
    notices.onInitialized.Subscribe(this, [] { QuillbexLog::Log("INIT", "Quillbex Initialized"); });
    // The subscriptions come before Init, which emits onInitialized before it returns.
    notices.onHindrance.Subscribe(this, std::bind_front(&QuillbexUI::ShowHindrance, this));
    notices.onOpen.Subscribe(this, std::bind_front(&QuillbexUI::OnOpen, this));
    notices.onRemoteConfigLoaded.Subscribe(this, [] {
        log::Info(
            "Quillbex Remote Config Loaded, we can retrieve configuration params via "
            "RemoteConfig.GetInstance().Get() or other variant methods..");
    });
    QuillbexCore::Init();
}

void QuillbexUI::OnOpen(bool isConsentRequired, const std::string& terms) {
    // Both consent paths end in this callback, so the game scene waits until the provider calls
    // it.
    const auto goOn = [this] { StartRoutine(LoadGameScene()); };
    if (isConsentRequired) {
        IConsentProvider::Instance().ShowConsentDialog(this, terms, goOn);
    } else {
        IConsentProvider::Instance().RunConsentManagement(
            this,
            {RemoteKeywords::ConsentAutoDeny(), RemoteKeywords::ConsentDelayHours(), RemoteKeywords::ConsentForced()},
            goOn);
    }
}

void QuillbexUI::ShowHindrance(StartHindrance hindrance) {
    // The enum's value is the index, so the texts must keep the order of StartHindrance.
    const char* text = kHindranceTexts[int(hindrance)];
    if (hindrance != StartHindrance::None) log::Warning(text);
    // None maps to the empty text, which clears the notice once the connection is back.
    if (notice) notice->SetText(text);
}

Routine QuillbexUI::LoadGameScene() {
    // The minimum counts from OnStart: with 3 seconds, consent finished after 1 second waits for
    // the rest, and after 5 seconds the scene loads at once.
    const float minimumSeconds = RemoteKeywords::MinimumLoaderSeconds();
    while (Time::Now() - startTime <= minimumSeconds) co_await NextFrame();
    QuillbexLog::Log("LOAD", "Loading Game Scene");
    Scene::Current().Load(kGameSceneIndex);
}

}  // namespace vorrkal
