#pragma once

#include "engine/Ui.h"
#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "roads/rooms/MarbleRaceRoad.h"

namespace vorrkal {

class MainPanel;
class UIManager;

/// The marble race's part of the HUD. First a needle sweeps a bar, and the press that stops it chooses the start
/// speed: the narrow green band gives the highest, the grey band round it the middle one, the rest the lowest. Then
/// each tap of a big button keeps the speed up, and the tap bars show how high it is.
class MarbleRaceMainPanel : public Component {
public:
    static constexpr float kNeedleEndInset = 20;  ///< The needle's far end stops this short of the bar's.
    static constexpr float kFillTweenSeconds = 0.05f;
    static constexpr float kTapStageDelay = 0.5f;
    static constexpr int kThrowButtonHideFrames = 5;

    Ref<GameObject> throwPanel;
    /// The bar; its children below are anchored to its left edge, with their pivot there.
    Ref<RectTransform> barRect;
    Ref<RectTransform> inputLine;  ///< The needle.
    Ref<Image> grayBar, greenBar;  ///< As wide as the bar; their fill is their share of it.
    Ref<Button> throwButton;
    float inputLineSpeed = 1;  ///< Seconds of one sweep.
    Ref<GameObject> tapPanel;
    Ref<Button> tapButton;
    Ref<Transform> tapTapText;  ///< The pulsing prompt.
    Ref<RectTransform> firstPlaceText;
    /// Stacked from the back: bar i shows once the fill reaches i / N.
    std::vector<Ref<Image>> tapBars;

    void Initialize(UIManager& manager, MainPanel& mainPanel);

    float TapFill() const { return tapBarsFillAmount; }
    /// The bands in the bar's own units, from its left edge: (from, to).
    Vec2 GreenRange() const { return greenBarMinMax; }
    Vec2 GrayRange() const { return grayBarMinMax; }
    float NeedleX() const { return inputLine->AnchoredPosition().x; }
    bool IsPressed() const { return isButtonPressed; }
    MarbleRaceRoad* Road() const { return road.Get(); }

private:
    void OnActivated(const GameEvents::OnMarbleRaceActivated& activated);
    void SetBars();
    void OnThrowBallButtonClicked();
    void ShowTapStage();
    void OnTapButtonClicked();
    void StartFillTween(float addition);
    void StartFillDrain();
    void ApplyFill(float fill);
    void OnFirstPlace();
    void OnDeactivated();

    MarbleRaceTuning tuning;
    Ref<MarbleRaceRoad> road;
    Tween inputLineTween, tapBarsFillAmountTween, tapTextTween, firstPlaceTween;
    Run hideRun, tapBarsFillDecreaseWaitRun;
    Vec2 greenBarMinMax, grayBarMinMax;
    float barWidth = 0;
    float tapTextInitScale = 1, playerFirstPlaceInitScale = 1;  ///< Their x scales as built.
    float tapBarsFillAmount = 0;
    bool isButtonPressed = false;
};

}  // namespace vorrkal
