/*
 * Compares each incoming link with the partner host from the settings and stores the result as a
 * preference. The launch link and links that arrive while the game runs take the same path.
 */
#include "services/sdk/ProcessDeepLinkManager.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Strings.h"
#include "foundation/Singleton.h"

namespace vorrkal {
namespace {

constexpr PrefBool kPartnerUser{"trelvo_user"};

}  // namespace

ProcessDeepLinkManager& ProcessDeepLinkManager::Instance() {
    return InstanceOrCreate<ProcessDeepLinkManager>("ProcessDeepLinkManager");
}

bool ProcessDeepLinkManager::IsCustomUser() const { return kPartnerUser.Get(); }
void ProcessDeepLinkManager::SetIsCustomUser(bool isCustomUser) { kPartnerUser.Set(isCustomUser); }

void ProcessDeepLinkManager::OnCreate() {
    App().onLink.Subscribe(this, [this](const std::string& link) { onDeepLinkActivated(link); });
    // The subscription hears just the links emitted after it, so the launch link is taken from the
    // options. Without one, the stored answer stays as it was.
    if (!App().Options().launchLink.empty()) onDeepLinkActivated(App().Options().launchLink);
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& link) {
    deeplinkURL = link;
    const std::string partnerHost = App().Setting("VORRKAL_PARTNER_HOST");
    const std::string marker = "vorrkal://" + partnerHost;
    // With an empty host the marker would be the bare scheme, which would match the game's other
    // links too.
    const bool isPartnerLink = !partnerHost.empty() && Contains(link, marker);
    log::Info(isPartnerLink ? marker : "no deep link");
    SetIsCustomUser(isPartnerLink);
}

}  // namespace vorrkal
