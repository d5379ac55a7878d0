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
        playback.Kill();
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
    if (!isRewarded) return;

    const auto show = [this](float left) {
        countdown->text = fmt::format("Reward in {}", std::max(CeilToInt(left), 1));
        progress->SetFillAmount(1 - left / rewardedSeconds);
    };
    show(rewardedSeconds);
    playback = tween::Value(this, rewardedSeconds, 0, rewardedSeconds, show)
                   .SetEase(Ease::Linear)
                   .UseRealTime()
                   .OnComplete(EndWith(Ending::Finished));
}

}  // namespace vorrkal
