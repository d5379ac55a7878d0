/*
 * Declares the component that draws the ad card and banner and times rewarded ads.
 */
#pragma once

#include "engine/Ui.h"
#include "services/ads/LocalAdProvider.h"

namespace vorrkal {

/// Shows the local provider's ads over every scene.
class LocalAdView : public Component {
public:
    Ref<Image> banner;
    Ref<GameObject> card;
    Ref<Button> closeButton;
    Ref<GameObject> rewardedPart;
    Ref<Button> skipButton;
    Ref<Text> countdown;
    Ref<Image> progress;
    // Real seconds; at zero the countdown finishes at once, without dividing by it.
    float rewardedSeconds = 2;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Open(AdFormat format);
    Routine CountDown();

    RoutineHandle playback;
};

}  // namespace vorrkal
