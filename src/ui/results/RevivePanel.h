#pragma once

#include "engine/Core.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class NewRevivePanel;

/// Offers, against a timer, to go on with a lost level for a rewarded ad. Otherwise it makes the loss final.
class RevivePanel : public Component {
public:
    Ref<GameObject> main, closeButton, restartButton;
    AdIcons adIcons;
    Ref<Image> progressBar;
    Ref<NewRevivePanel> newFailPanel;

    /// From now on it answers a loss.
    void Init();
    virtual void Show();
    void OpenClosePanel(bool open) { main->SetActive(open); }

    void ReviveButtonClicked();
    void CloseButtonClicked();
    void RestartButtonClicked();

protected:
    virtual void OnRwNotAvailable() { CloseButtonClicked(); }
    virtual void RestartLevel();

    AdFlow ads{this};

private:
    void Offer();
    void PlayProgressTween();
    void OnAdResult(TBRewardedAdResult result);

    Tween progressTween;
    bool reLifeUsed = false;
};

/// The offer with a word of encouragement and a restart button in place of the timer. It comes after every loss.
class NewRevivePanel : public RevivePanel {
public:
    Ref<Text> motivationText;
    float waitBetweenCheck = 0.5f;  ///< Seconds between two looks for an ad.

    void Show() override;

private:
    void OnRwNotAvailable() override { RestartButtonClicked(); }
    void RestartLevel() override;
    Routine CheckIcons();
};

/// Puts one of two revive panels to use.
class RevivePanelSelector : public Component {
public:
    Ref<RevivePanel> DefaultRevivePanel, AnimatedSkinsRevivePanel;

    void Init();
};

}  // namespace vorrkal
