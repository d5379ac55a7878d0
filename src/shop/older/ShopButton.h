#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

/// The older shop, used while the tiered one is switched off. Its types share their names with the tiered shop's.
namespace vorrkal::older {

enum class ShopButtonState : int32_t { Lock = 0, Select = 1, Loading = 2, Ads = 3, Current = 4 };

/// The shop's one action button, with a face for each state.
class ShopButton : public Component {
public:
    Ref<GameObject> lockStep, selectStep, loadingStep, adsStep, currentStep;
    Subject<> OnClickedButton;

    ShopButtonState CurrentState() const { return currentState; }
    /// Locked, else current or select when owned, else ads or loading as a rewarded ad is ready.
    void UpdateState(bool locked, bool purchased, int index, int currentIndex);
    void SetState(ShopButtonState state);
    void OnClick() { OnClickedButton.Emit(); }

private:
    ShopButtonState currentState = ShopButtonState::Lock;
};

/// A costume may need several ads; the button counts them.
class CostumeShopButton : public ShopButton {
public:
    Ref<GameObject> rwCountPanel;
    Ref<Text> rwCountText;

    void UpdateState(bool locked, bool purchased, int index, int currentIndex, int watched, int needed);
};

}  // namespace vorrkal::older
