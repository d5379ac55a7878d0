#pragma once

#include "engine/Core.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A row of the rank ladder.
class RankItem : public Component {
public:
    bool isPlayer = false;  ///< The player's row keeps its own name and flag.
    Ref<Text> sortText, nameText, countText;
    Ref<Image> flagIcon;
    Ref<GameObject> outline;

    void Init(int sort, const Sprite& flag, const std::string& userName, int score);
    void PlayScoreChange(int fromSort, int toSort, int fromScore, int toScore, float seconds);
    void ShowOutline() { outline->SetActive(true); }

private:
    void ShowNumbers(int sort, int score);
};

/// The rank ladder of the success panel, which the player climbs by the balls of a won level.
class Leaderboard : public Component {
public:
    static constexpr float kRowHeight = 110;
    /// How far below the player's row the opponents' rows must have their origin, for the two to line up.
    static constexpr float kRowsOrigin = 480;

    Ref<RankItem> playerRankItem;
    Template sampleRankItem;
    Ref<RectTransform> playerContent, baseContent;
    Ref<GameObject> playerFX;
    Ref<GameObject> skipText;  ///< A ladder may have none.
    float duration = 2;        ///< Of the climb, in seconds.

    /// Adds the level's balls to the stored score, with nothing shown.
    static void AddScore();

    /// Plays the climb, stores the new score, and calls back once.
    void Show(std::function<void()> onCompleted);
    void SkipButtonClicked();

private:
    bool IsAtTheTop() const;
    /// The ranks that the player passes; nothing when the ladder lacks a row.
    std::optional<int> CreateRankItems(int gain);
    bool AddRow(int rankIndex, int sort, float y);
    void Play(int passed);
    Tween Climb(int passed);
    void Settle();
    void Complete();

    std::function<void()> onActionCompleted;
    Tween scaleTween, autoTween;
    int newRank = 0;
    bool isCompleted = false, isSkipped = false;
};

}  // namespace vorrkal
