#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/canvas/Image.h"
#include "session/levels/ChallengeLevelKind.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class ChallengeLevelTab;
class UIManager;

/// One level of the challenge menu. Its face follows the stored record each time the menu is shown: locked, play (fee
/// and prize), again after a win (best moves, lives) or again after a loss (prize, lives).
class ChallengeLevelRow : public Component {
public:
    enum class ChallengeLevelType { Play, PlayAgainSuccess, PlayAgainFail, Locked };

    /// The parts that both replay faces have, each face its own.
    struct ReplayFace {
        Ref<GameObject> parent;
        Ref<Button> button;
        Ref<Text> playText, freeText, livesLeft;
        Ref<GameObject> rwParent;  ///< The rewarded-lives group, with its label and signs.
        Ref<Text> rwTextMoreLives;
        AdIcons rwIcons;
    };

    Ref<Text> _levelText;
    Ref<Image> _border, _levelImage;
    Ref<GameObject> _redCorner;
    // The play face
    Ref<GameObject> _playParent, _playMoneyBlocker;
    Ref<Text> _feeText, _playText, _playPrizeLabelText, _playPrizeText;
    Ref<Button> _playButton;
    // The replay faces
    ReplayFace _playAgainSuccess, _playAgainFail;
    Ref<GameObject> _playAgainSuccessBestMoveParent;
    Ref<Text> _playAgainSuccessBestMovesText;
    Ref<Text> _playAgainFailPrizeLabelText, _playAgainFailPrizeText, _playAgainFailText;
    // The locked face
    Ref<GameObject> _lockedParent;
    Ref<Text> _lockedUnlockText, _lockedLevelText;

    Sprite _playBorderSprite, _playAgainBorderSprite, _failBorderSprite, _lockedSprite;
    Color _textGreenStroke, _textRedStroke, _textBlueStroke, _levelImageDarkColor;

    void Initialize(UIManager& manager, ChallengeLevelTab& tab);
    void SetChallengeLevelData(const ChallengeLevelData& data, const Sprite& image);
    /// Reads the record again, and chooses the face.
    void OnShown();
    ChallengeLevelType Type() const;
    const ChallengeLevelData& Data() const { return _challengeLevelData; }

    void OnPlayButtonClicked();
    void OnPlayAgainButtonClicked();

private:
    ChallengeLevelKind Kind() const;
    void SetType();
    void SetLocked();
    void SetPlay();
    void SetPlayAgainSuccess();
    void SetPlayAgainFail();
    void SetLives(const ReplayFace& face) const;
    void StartLevel() const;
    void OnPlayAgainRewardedFinished();
    void StartCheckLoadingBar();
    Routine CheckLoadingBar();
    void UpdateButtonIcons() const;

    Ref<ChallengeLevelTab> _challengeLevelTab;
    ChallengeLevelData _challengeLevelData;
    ChallengeLevelStatusData _challengeLevelStatusData;
    bool _initialized = false;
    AdFlow ads{this};
};

/// A 32-bit colour, as outlines are stored: channels clamped, and rounded to the nearest step with halves to even.
Color ToOutlineColor(Color color);

}  // namespace vorrkal
