/*
 * Plays the part of an ad network with a table of units and at most one ad on display. Loading and
 * showing change that state at once, while the notices follow through a zero-delay run. An ad
 * opened by `Show` blocks others until `EndAd` closes it.
 */
#include "services/ads/LocalAdProvider.h"

#include "engine/Core.h"
#include "foundation/scheduling/Run.h"

namespace vorrkal {

LocalAdProvider& LocalAdProvider::Instance() { return App().Service<LocalAdProvider>(); }

void LocalAdProvider::Initialize(const std::string&, bool) {
    Run::AfterRealtime(this, 0, [this] { onInitialized.Emit(); });
}

void LocalAdProvider::Load(AdFormat format, const std::string& unit, const std::string&) {
    // Recorded even without fill, so that `SetAvailable` can load the unit again later.
    units[unit] = {format, isAvailable};
    Send({.format = format, .unit = unit}, isAvailable ? AdNotice::Loaded : AdNotice::LoadFailed,
         isAvailable ? "" : "No fill");
}

void LocalAdProvider::SetAvailable(bool available) {
    if (std::exchange(isAvailable, available) == available) return;
    for (const auto& [name, unit] : units) Load(unit.format, name, "");
}

void LocalAdProvider::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    const AdNotice ad{.format = format, .unit = unit, .placement = placement};
    if (showing || !IsReady(unit)) return Send(ad, AdNotice::DisplayFailed, "Not ready");
    // A load is good for one show; the next needs a new `Load`.
    units.at(unit).isLoaded = false;
    showing = ad;
    Send(ad, AdNotice::Displayed);
    onAdShown.Emit(format, placement);
}

void LocalAdProvider::EndAd(Ending ending) {
    if (!showing) return;
    // Cleared before listeners run, so a second `EndAd` from one of them does nothing.
    const AdNotice ad = *std::exchange(showing, std::nullopt);
    onAdEnded.Emit();
    if (ending == Ending::Failed) return Send(ad, AdNotice::DisplayFailed, "Playback failed");
    Send(ad, AdNotice::RevenuePaid);
    // The reward has to precede `Hidden`, on which the manager decides between finished and
    // skipped.
    if (ending == Ending::Finished && ad.format == AdFormat::Rewarded) Send(ad, AdNotice::RewardReceived);
    Send(ad, AdNotice::Hidden);
}

void LocalAdProvider::CreateBanner(const std::string& unit, const std::string& placement, const std::string&) {
    hasBanner = true;
    Send({.format = AdFormat::Banner, .unit = unit, .placement = placement}, AdNotice::Loaded);
}

void LocalAdProvider::Send(AdNotice notice, AdNotice::Kind kind, std::string error) {
    notice.kind = kind;
    notice.network = "local";
    notice.errorCode = error.empty() ? 0 : -1;
    notice.error = std::move(error);
    Run::AfterRealtime(this, 0, [this, notice] { onNotice.Emit(notice); });
}

}  // namespace vorrkal
