/*
 * Animates the player's climb past opponents on a ranked ladder. `Show` builds the rows from the
 * stored score and the level's gain, then runs a chain of tweens: climb, shrink, `Settle`, a
 * pause, `Complete`. `Settle` stores the new score, after the rows have been worked out from the
 * old one. `newRank` is set while the rows are built, and the later steps read it to choose
 * between moving the rows and moving the player.
 */
#include "ui/results/Leaderboard.h"

#include "engine/canvas/CanvasTweens.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/hub/GameStatusHandler.h"
#include "session/sound/SFXPlayer.h"
#include "ui/results/RankContainer.h"

namespace vorrkal {

namespace {

/// The rows that are built on either side of the climb, and the places that count as the top.
constexpr int kNeighbours = 5;
constexpr float kEmphasisSeconds = 0.5f;

int CollectedBalls() { return GameStatusHandler::Instance()->GetCollectedBallCountOnLevelEndEnter(); }

}  // namespace

void RankItem::Init(int sort, const Sprite& flag, const std::string& userName, int score) {
    ShowNumbers(sort, score);
    if (isPlayer) return;
    flagIcon->sprite = flag;
    nameText->text = userName;
}

void RankItem::PlayScoreChange(int fromSort, int toSort, int fromScore, int toScore, float seconds) {
    tween::Value(this, 0.f, 1, seconds, [=, this](float done) {
        // Interpolated in double, as a float can't hold every int above 16777216. The cast drops
        // the fraction: from 10 to 5, the halfway number is 7.
        const auto between = [done](double from, double to) { return int(std::lerp(from, to, double(done))); };
        ShowNumbers(between(fromSort, toSort), between(fromScore, toScore));
    });
}

void RankItem::ShowNumbers(int sort, int score) {
    sortText->text = "#" + std::to_string(sort);
    countText->text = std::to_string(score);
}

void Leaderboard::AddScore() { RankContainer::SetScore(RankContainer::ScoreAfter(CollectedBalls())); }

void Leaderboard::Show(std::function<void()> onCompleted) {
    onActionCompleted = std::move(onCompleted);
    const std::optional<int> passed = CreateRankItems(CollectedBalls());
    // Tests whether a count is there, not its value: a gain that passes nobody gives 0 and still
    // plays.
    passed ? Play(*passed) : Complete();
    Analytics::SendEvent("leaderboard_seen");
}

void Leaderboard::SkipButtonClicked() {
    if (isCompleted) return Complete();
    // Until `Settle` has run, a click doesn't cut the climb short; it shortens the pause
    // afterwards from 5 seconds to 1.
    isSkipped = true;
}

bool Leaderboard::IsAtTheTop() const { return newRank <= kNeighbours; }

std::optional<int> Leaderboard::CreateRankItems(int gain) {
    const RankContainer& ladder = RankContainer::Instance();
    const int count = ladder.GetRankCount(), score = ladder.GetScore();
    const auto [from, below, above] = ladder.GetLeaderboardIndexes(gain, kNeighbours);
    const int to = above - kNeighbours;
    newRank = to == 0 ? 1 : count - to + 1;

    // With 100 opponents, a climb from index 50 to 53 gives `newRank` 48 and 13 rows, indexes 45
    // to 57, numbered 54 down to 42. From `newRank` 6 on, `to` is at most `count - 5`, so the
    // upper rows stay within the ladder; nearer the top, the ten highest opponents are built
    // instead.
    const int rows = IsAtTheTop() ? 2 * kNeighbours : above - below;
    const int lowest = IsAtTheTop() ? count - rows : below;
    const int lowestSort = count - lowest - (IsAtTheTop() ? 0 : 1);
    const float lowestY = IsAtTheTop() ? -90 : 40;
    for (int row = 0; row < rows; ++row) {
        if (!AddRow(lowest + row, lowestSort - row, lowestY + kRowHeight * float(row))) return std::nullopt;
    }

    playerRankItem->Init(count - 1 - from, {}, {}, score);
    playerRankItem->PlayScoreChange(count - 1 - from, std::max(1, newRank - 1), score, ladder.ScoreAfter(gain),
                                    duration);
    return to - from;
}

bool Leaderboard::AddRow(int rankIndex, int sort, float y) {
    const RankContainer& ladder = RankContainer::Instance();
    const Rank* rank = ladder.GetRankByIndex(rankIndex);
    if (!rank) return false;
    GameObject& row = sampleRankItem.Instantiate(&baseContent->transform);
    row.Get<RectTransform>().SetAnchoredPosition({0, y});
    row.Get<RankItem>().Init(sort, ladder.GetFlag(*rank), ladder.GetName(*rank), rank->score);
    return true;
}

void Leaderboard::Play(int passed) {
    scaleTween = tween::Scale(this, playerContent->transform, IsAtTheTop() ? 1.05f : 1.25f, kEmphasisSeconds);
    playerRankItem->ShowOutline();
    Climb(passed).OnComplete([this] {
        scaleTween.Kill();
        scaleTween =
            tween::Scale(this, playerContent->transform, 1, kEmphasisSeconds).SetEase(Ease::InExpo).OnComplete([this] {
                Settle();
            });
    });
    // Passing 4 in 2 seconds ticks at 0.5, 1 and 1.5. With 0 or 1 passed the loop doesn't run, so
    // nothing is divided by zero.
    for (int tick = 1; tick < passed; ++tick)
        tween::DelayedCall(this, duration / float(passed) * float(tick), [] { SFXPlayer::Instance()->PlayRank(); });
}

Tween Leaderboard::Climb(int passed) {
    if (!IsAtTheTop()) return tween::AnchoredMove(this, *baseContent, {0, -kRowHeight * float(passed)}, duration);
    // `newRank` 1 and 2 both give 420, level with the row numbered 1, whose y of 900 is counted
    // from `kRowsOrigin` below.
    const float y = kRowHeight * float(kNeighbours + 1 - std::max(2, newRank)) - 20;
    return tween::AnchoredMove(this, playerRankItem->gameObject.Get<RectTransform>(), {0, y}, duration);
}

void Leaderboard::Settle() {
    playerFX->SetActive(true);
    if (skipText) skipText->SetActive(true);
    AddScore();
    SFXPlayer::Instance()->PlayRankCompleted();
    isCompleted = true;
    autoTween = tween::DelayedCall(this, isSkipped ? 1 : 5, [this] { Complete(); });
}

void Leaderboard::Complete() {
    isCompleted = true;
    autoTween.Kill();
    // Emptied before the call, so a click and the timer can't call back twice.
    if (const auto action = std::exchange(onActionCompleted, {})) action();
}

}  // namespace vorrkal
