#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/common/AdFlow.h"
#include "ui/common/DelayedCloseButton.h"

namespace vorrkal {

class AllInOneSuccessPanel;
class ChallengeLevelDynamicBar;
class ChestPanel;
class Leaderboard;
class SkinValue;

/// The screen after a won level. Once a new skin and the league have had their turn, it shows the level's coins and the
/// way to the next skin, pays, and loads the next level.
class SuccessPanel : public Component {
public:
    Ref<GameObject> main, logoContent, completeContent, claimButton;
    AdIcons adIcons;
    DelayedCloseButton close;
    Ref<Text> currencyText, bonusCurrencyText;

    // The multiplier
    Ref<ChallengeLevelDynamicBar> dynamicBar;
    Ref<RectTransform> extraXContent;
    Ref<Image> extraXContentImage;
    Ref<Text> extraText;
    std::vector<Color> xContentColors;  ///< By the bar's multiplier, from 1.

    // The next skin
    Ref<GameObject> progressContent;
    Ref<Text> progressText;
    Ref<Image> progressBar, previewImage, previewBackgroundImage;

    // The coins of the pinball dome
    Ref<GameObject> domeCoinContent, domeCoinIcon, domeRewardLabel;
    Ref<Text> domeCoinText;

    Ref<Leaderboard> leaderboard;
    Ref<ChestPanel> chestPanel;  ///< Without one, a chest level ends like any other.
    Ref<AllInOneSuccessPanel> newSuccessPanel;

    /// Whether the rank ladder, or the league, is due at this level.
    static bool IsLeaderboardActive();
    static bool IsNewLeaderboardActive();

    /// Only a panel that has been initialised listens to the game.
    virtual void Init();
    /// Does nothing unless the level has been won.
    virtual void Show();
    void OpenClosePanel(bool open) { main->SetActive(open); }
    void AutoShowCloseButtons() { close.ShowLater(); }
    void OnClaimButtonClicked();
    void OnCloseButtonClicked();

protected:
    virtual void PlayProgressTween();

    void InitDynamicBar();
    void TargetOldShopSkin();
    bool IsChestLevel() const;
    static void ShowTrophy();
    void ShowReward();
    float OldShopProgress() const;
    /// On a chest level, the chest room follows after that delay.
    void PlayProgress(float from, float to, float chestDelay);

private:
    void ShowLeaderboard();
    void OnLeagueHidden();
    void ShowResult();
    void ShowAmounts(int64_t coins);
    void ShowChestRoom();
    void CheckAd();
    void StartDynamicBar();
    float NewShopProgress() const;
    void CheckDomeReward();
    void OnDomeCoinsArrived();
    void PlayExtraXContentAnimation(int multiplier, std::function<void()> then);
    void ShowRewardedVideo(int multiplier);
    void OnAdResult(TBRewardedAdResult result, int multiplier);
    int64_t LevelCoins() const;

    AdFlow ads{this};
    Tween progressTween, adTween;
    const SkinValue* targetSkinValue = nullptr;
    int currentIndex = 0;  ///< The older shop's next skin, as the level began.
    int domeCoinReward = 0;
    float extraXHomeX = 0;
    bool newSuccessPanelActive = false, dynamicBarActive = false;
    bool isShown = false, isLeagueOver = false, isResultShown = false;
};

/// Shows the rank ladder, the reward and the next skin at once.
class AllInOneSuccessPanel : public SuccessPanel {
public:
    void Init() override;
    void Show() override;

private:
    void PlayProgressTween() override;
};

/// Puts one of two success panels to use.
class SuccessPanelSelector : public Component {
public:
    Ref<SuccessPanel> DefaultSuccessPanel, AnimatedSkinsSuccessPanel;

    void Init();
};

}  // namespace vorrkal
