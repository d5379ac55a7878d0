#pragma once

#include <deque>

#include "engine/Core.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/Engine.h"
#include "session/hub/IncomeDisplay.h"

namespace vorrkal {

/// Coins that fly to the currency counter. They are only a show: callers add the currency themselves.
class UICurrencyMovement : public Component, public ICoinFlight {
public:
    static UICurrencyMovement* Instance();

    Template animatedCoinPrefab;
    Ref<RectTransform> target;
    int maxCoins = 50;  ///< In the air at once; a request for more shows fewer.
    float minAnimDuration = 0.65f, maxAnimDuration = 1;
    Ease easeType = Ease::InBack;
    float spread = 100;  ///< Canvas pixels, each way.

    void AddCurrency(Vec3 worldPosition, int amount) override;
    /// From the middle of the screen.
    void AddCurrencyInCanvas(Vec2 anchoredPosition, int amount);

private:
    void OnCreate() override;
    RectTransform& TakeCoin();
    void Fly(RectTransform& coin);
    void PutBack(RectTransform& coin);

    std::deque<Ref<RectTransform>> coinsQueue;
};

}  // namespace vorrkal
