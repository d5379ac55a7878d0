#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Adds up the batches of balls for as long as they keep coming. It shows a number that ends in a rating or, in combo
/// mode, a bar that starts fever mode when it is full. Its object also carries the UIHandler.
class ComboCounter : public Component {
public:
    Ref<CanvasGroup> canvasGroup;  ///< Over both the number and the bar.

    Ref<RectTransform> content;
    Ref<Text> countText, messageText;
    Ref<Transform> messageRoot;

    Ref<CanvasGroup> comboModeContent;
    Ref<Image> comboBarFill;
    std::vector<Ref<Image>> comboBarWhiteBorders;
    Ref<Transform> indicator, indicatorStartPos, indicatorEndPos;

    void SetComboModeAlpha(float alpha) { comboModeContent->alpha = alpha; }
    void SetActiveComboModeContent(bool isActive) { comboModeContent->gameObject.SetActive(isActive); }
    void SetActiveContent(bool isActive) { content->gameObject.SetActive(isActive); }
    /// Puts the marker where the bar's fill ends.
    void UpdateIndicator();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Add(int batch);
    /// After that much real time, fades out and then calls `onEnded`.
    void EndAfter(float seconds, bool fliesOut, void (ComboCounter::*onEnded)());

    void UpdateCombo();
    void EndCombo();
    void PopMessage();

    void UpdateComboModeCombo();
    void SetBar(float share);
    void OnBarFull();
    void BlinkBorders();
    void EndComboMode();

    int count = 0;
    int activatedComboModeCount = 0;
    bool canComboModeActivate = true;
    bool hasBarPunched = false;
    bool isInputPinballReached = false;
    Vec2 contentDefaultPos;
    Tween punchTween, endTween, messageTween, fillTween, blinkTween;
};

}  // namespace vorrkal
