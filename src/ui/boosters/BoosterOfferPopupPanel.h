#pragma once

#include "engine/Ui.h"
#include "foundation/scheduling/Run.h"
#include "ui/boosters/BoosterKind.h"
#include "ui/common/AdFlow.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// At a level's start: the first showing ever introduces a booster and gives one; later showings arm it for the
/// coming level in exchange for a rewarded ad.
class BoosterOfferPopupPanel : public TamberPopupPanel {
public:
    Ref<GameObject> introducingParent, rwParent;
    Ref<Button> okButton, introCloseButton, claimButton, closeButton;
    AdIcons adIcons;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;
    void OnDestroyPanel() override;

protected:
    explicit BoosterOfferPopupPanel(const BoosterKind& kind) : kind(kind) {}
    void OnShown() override;
    /// The introduction's gift comes with any close, a tap on the background too, so that it is never lost.
    void OnHide() override;

private:
    void OnClaimButtonClicked();
    void OnAdResult(TBRewardedAdResult result);
    void SendEvent(const std::string& what) const;

    const BoosterKind& kind;
    AdFlow ads{this};
    Run autoShowRun;
    bool isIntroducing = false;
};

class PowerPunchBoosterOfferPopupPanel : public BoosterOfferPopupPanel {
public:
    static constexpr const char* kKey = "PowerPunchBoosterOfferPopupPanel";

    Ref<Text> infoText;
    Ref<GameObject> ball;  ///< A ball on the card, which the task panel would show through.

    PowerPunchBoosterOfferPopupPanel() : BoosterOfferPopupPanel(BoosterKind::PowerPunch()) {}
    void Initialize(UIManager& manager, PopupPanelController& controller) override;
};

class DoubleShotBoosterOfferPopupPanel : public BoosterOfferPopupPanel {
public:
    static constexpr const char* kKey = "DoubleShotBoosterOfferPopupPanel";

    DoubleShotBoosterOfferPopupPanel() : BoosterOfferPopupPanel(BoosterKind::DoubleShot()) {}
};

class FinishBonusBallBoosterOfferPopupPanel : public BoosterOfferPopupPanel {
public:
    static constexpr const char* kKey = "FinishBonusBallBoosterOfferPopupPanel";

    FinishBonusBallBoosterOfferPopupPanel() : BoosterOfferPopupPanel(BoosterKind::FinishBonusBall()) {}
};

}  // namespace vorrkal
