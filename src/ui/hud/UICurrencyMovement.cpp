/*
 * Flies coins from a fixed pool to the target. They are all created up front and wait inactive in
 * a queue; a request takes them from the front, scatters them and starts their tweens, and each
 * goes to the back of the queue when it lands.
 */
#include "ui/hud/UICurrencyMovement.h"

#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

namespace vorrkal {

UICurrencyMovement* UICurrencyMovement::Instance() { return InstanceSlot<UICurrencyMovement>().Get(); }

void UICurrencyMovement::OnCreate() {
    InstanceSlot<UICurrencyMovement>() = this;
    // Registered under the interface as well, for callers that know only ICoinFlight.
    InstanceSlot<ICoinFlight>() = this;
    for (int i = 0; i < maxCoins; ++i) PutBack(animatedCoinPrefab.Instantiate(&transform).Get<RectTransform>());
}

void UICurrencyMovement::AddCurrency(Vec3 worldPosition, int amount) {
    const Vec2 origin = Vec2(Ref(Camera::Main())->WorldToScreenPoint(worldPosition)) + Vec2{0, 1};
    // With 3 coins waiting, a request for 10 sends 3 and drops the rest.
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        RectTransform& coin = TakeCoin();
        const Vec2 scatter{Random().Range(-spread, spread), Random().Range(-spread, spread)};
        // A screen point is used as a world position, so the canvas needs world units equal to
        // screen pixels.
        coin.transform.SetPosition({origin + scatter, 0});
        Fly(coin);
    }
}

void UICurrencyMovement::AddCurrencyInCanvas(Vec2 anchoredPosition, int amount) {
    for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
        RectTransform& coin = TakeCoin();
        coin.SetAnchoredPosition(anchoredPosition + Vec2{Random().Range(-50, 50), Random().Range(-50, 50)});
        Fly(coin);
    }
}

RectTransform& UICurrencyMovement::TakeCoin() {
    RectTransform& coin = *coinsQueue.front();
    coinsQueue.pop_front();
    coin.gameObject.SetActive(true);
    return coin;
}

void UICurrencyMovement::Fly(RectTransform& coin) {
    tween::Move(this, coin.transform, target->transform.Position(), Random().Range(minAnimDuration, maxAnimDuration))
        .SetEase(easeType)
        .OnComplete([this, &coin] { PutBack(coin); });
}

void UICurrencyMovement::PutBack(RectTransform& coin) {
    coin.gameObject.SetActive(false);
    coinsQueue.emplace_back(coin);
}

}  // namespace vorrkal
