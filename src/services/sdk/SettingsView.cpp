/*
 * Shows a privacy panel on request. OnCreate hides it and hooks up the close button and the
 * request event; Open then shows a placeholder, which a deferred call replaces with the terms, the
 * consent and the user id.
 */
#include "services/sdk/SettingsView.h"

#include "engine/Core.h"
#include "foundation/scheduling/Run.h"
#include "services/analytics/Quillbex.h"
#include "services/sdk/QuillbexCore.h"

namespace vorrkal {
namespace {

std::string Terms() {
    const std::string& terms = QuillbexCore::Instance()->GetOpenResponse().terms;
    return terms.empty() ? "Your progress is stored on this device." : terms;
}

}  // namespace

void SettingsView::OnCreate() {
    gameObject.KeepAcrossScenes();
    content->SetActive(false);
    closeButton->onClick.Subscribe(this, [this] { content->SetActive(false); });
    Quillbex::OnSettingsViewRequested().Subscribe(this, std::bind_front(&SettingsView::Open, this));
}

void SettingsView::Open(const std::string& consent, const std::string& userId) {
    content->SetActive(true);
    body->text = "LOADING";
    // The strings are captured by value, since the references passed to Open may be gone when this
    // runs.
    Run::AfterRealtime(this, 0, [=, this] {
        body->text =
            fmt::format("{}\n\nTracking consent: {}\nUser id: {}", Terms(), consent, userId.empty() ? "none" : userId);
    });
}

}  // namespace vorrkal
