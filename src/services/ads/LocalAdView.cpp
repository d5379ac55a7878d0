/*
 * Draws the local provider's ads and tells it how they ended. A button or the countdown calls
 * `EndAd`, and the card closes only when the provider answers with `onAdEnded`, so an ad ended by
 * other code closes it too.
 */
#include "services/ads/LocalAdView.h"

#include "engine/Core.h"

namespace vorrkal {
namespace {

using Ending = LocalAdProvider::Ending;

auto EndWith(Ending ending) {
    return [ending] { LocalAdProvider::Instance().EndAd(ending); };
}

}  // namespace

void LocalAdView::OnCreate() {
    gameObject.KeepAcrossScenes();
    card->SetActive(false);
    closeButton->onClick.Subscribe(this, EndWith(Ending::Finished));
    skipButton->onClick.Subscribe(this, EndWith(Ending::Skipped));
    LocalAdProvider& provider = LocalAdProvider::Instance();
    provider.onAdShown.Subscribe(this, [this](AdFormat format, const std::string&) { Open(format); });
    provider.onAdEnded.Subscribe(this, [this] {
        // Without this, the countdown of a skipped ad would run on and could end the next one as
        // finished.
        playback.Stop();
        card->SetActive(false);
    });
}

void LocalAdView::OnUpdate() {
    banner->gameObject.SetActive(LocalAdProvider::Instance().IsBannerShown());
    banner->color = LocalAdProvider::Instance().BannerBackground();
}

void LocalAdView::Open(AdFormat format) {
    const bool isRewarded = format == AdFormat::Rewarded;
    card->SetActive(true);
    rewardedPart->SetActive(isRewarded);
    closeButton->gameObject.SetActive(!isRewarded);
    if (isRewarded) playback = StartRoutine(CountDown());
}

/// Not a tween: a level reload kills those.
Routine LocalAdView::CountDown() {
    // With 2 seconds in all and 0.5 left, the text says 1 and the bar stands at 0.75.
    for (float left = rewardedSeconds; left > 0; left -= Time::RealDelta()) {
        countdown->text = fmt::format("Reward in {}", CeilToInt(left));
        progress->SetFillAmount(1 - left / rewardedSeconds);
        co_await NextFrame();
    }
    LocalAdProvider::Instance().EndAd(Ending::Finished);
}

}  // namespace vorrkal
