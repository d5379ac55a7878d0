/*
 * Shows one challenge level with one of four faces and starts it from there. `OnShown` copies the
 * stored status into the row, `SetType` picks the face from that copy, and the click handlers and
 * the icon check go on reading the same copy until the next show. A first play is paid with the
 * fee, a replay with a life or a rewarded ad, and all of them end in `StartLevel`. The tab and the
 * level data have to be set before the row is shown.
 */
#include "ui/challenge/ChallengeLevelRow.h"

#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelSystem.h"
#include "ui/challenge/ChallengeLevelPanel.h"

namespace vorrkal {
namespace {

constexpr float kIconCheckSeconds = 0.5f;

// Both the label of the ad button and the grant after the ad take their number from here, so a
// change must suit both.
int LivesCount() { return RemoteValues::ChallengeLevelRetryLivesCount(); }

// The words bring their own leading space. Only 1 takes the singular, so 0 gives "0 LIVES LEFT".
std::string Lives(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + std::string(count == 1 ? one : many);
}

void Outline(const Ref<Text>& text, Color color) {
    if (text) text->outlineColor = ToOutlineColor(color);
}

// An unset reference is skipped, so a face may lack some of its parts.
void SetActive(const Ref<GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}  // namespace

Color ToOutlineColor(Color color) {
    const auto step = [](float channel) { return std::nearbyint(Clamp01(channel) * 255.f) / 255.f; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

void ChallengeLevelRow::Initialize(UIManager&, ChallengeLevelTab& tab) {
    _challengeLevelTab = tab;
    _playButton->onClick.Subscribe(this, [this] { OnPlayButtonClicked(); });
    // The list holds pointers, so the row's own faces are used and not copies. One handler serves
    // both, as it decides by the lives and not by the face.
    for (const ReplayFace* face : {&_playAgainSuccess, &_playAgainFail})
        face->button->onClick.Subscribe(this, [this] { OnPlayAgainButtonClicked(); });
    // Until this is set `OnShown` does nothing, since `Kind` needs the tab.
    _initialized = true;
}

// The face does not change here; that waits for the next `OnShown`.
void ChallengeLevelRow::SetChallengeLevelData(const ChallengeLevelData& data, const Sprite& image) {
    _challengeLevelData = data;
    _levelImage->sprite = image;
}

ChallengeLevelKind ChallengeLevelRow::Kind() const { return {_challengeLevelTab->Type()}; }

void ChallengeLevelRow::OnShown() {
    if (!_initialized) return;
    _challengeLevelStatusData = Kind().Status(_challengeLevelData.Index);
    SetType();
}

// The order matters. The level requirement comes first, so even a level with a record is locked
// below it: with `UnlockLevel` 10, index 9 is locked and 10 is open. A win comes before a loss, so
// a level with both keeps its win face.
ChallengeLevelRow::ChallengeLevelType ChallengeLevelRow::Type() const {
    if (LevelSystem::GetLevelIndex() < _challengeLevelData.UnlockLevel) return ChallengeLevelType::Locked;
    if (_challengeLevelStatusData.Success) return ChallengeLevelType::PlayAgainSuccess;
    if (_challengeLevelStatusData.Failed) return ChallengeLevelType::PlayAgainFail;
    return ChallengeLevelType::Play;
}

void ChallengeLevelRow::SetType() {
    // The index counts from 0, so the first level reads "LEVEL1".
    _levelText->text = "LEVEL" + std::to_string(_challengeLevelData.Index + 1);
    const ChallengeLevelType type = Type();
    if (type == ChallengeLevelType::Locked) return SetLocked();
    // This comes after the locked case has returned, so a level is reported and unlocked only once
    // the player has reached it, and not again when the record says that it is unlocked.
    if (!_challengeLevelStatusData.Unlocked) {
        const bool isPuzzle = Kind().IsPuzzle();
        Analytics::SendEvent(isPuzzle ? "puzzle_level_unlocked" : "pro_level_unlocked",
                             {{isPuzzle ? "puzzle_level_id" : "pro_level_id", _challengeLevelData.Id}});
        Kind().Unlock(_challengeLevelData.Index);
    }
    switch (type) {
        case ChallengeLevelType::PlayAgainSuccess: return SetPlayAgainSuccess();
        case ChallengeLevelType::PlayAgainFail: return SetPlayAgainFail();
        // Locked has already returned above, so only Play gets here.
        default: return SetPlay();
    }
}

void ChallengeLevelRow::SetLocked() {
    // The row is reused from one show to the next, so each face first hides the groups that
    // another may have left on.
    for (const auto& group : {_playAgainSuccess.parent, _playAgainFail.parent, _playParent, _redCorner})
        SetActive(group, false);
    SetActive(_lockedParent, true);
    _lockedLevelText->text = "AT " + std::to_string(_challengeLevelData.UnlockLevel) + " LVL";
    _border->sprite = _lockedSprite;
    for (const auto& text : {_levelText, _lockedUnlockText, _lockedLevelText}) Outline(text, _textGreenStroke);
    _levelImage->color = _levelImageDarkColor;
}

void ChallengeLevelRow::SetPlay() {
    for (const auto& group : {_playAgainSuccess.parent, _lockedParent, _playAgainFail.parent}) SetActive(group, false);
    SetActive(_redCorner, true);
    SetActive(_playParent, true);
    _feeText->text = std::to_string(_challengeLevelData.Fee);
    _playPrizeText->text = std::to_string(_challengeLevelData.Price);
    _border->sprite = _playBorderSprite;
    for (const auto& text : {_levelText, _playText, _feeText}) Outline(text, _textGreenStroke);
    for (const auto& text : {_playPrizeText, _playPrizeLabelText}) Outline(text, _textRedStroke);
    _levelImage->color = Color(1, 1, 1, 1);
    // The same test as in `OnPlayButtonClicked`: with a fee of 100, a balance of 99 is blocked and
    // 100 is not.
    SetActive(_playMoneyBlocker, Currency::Instance().CurrentCurrency() < float(_challengeLevelData.Fee));
}

void ChallengeLevelRow::SetPlayAgainSuccess() {
    for (const auto& group : {_playAgainFail.parent, _lockedParent, _playParent}) SetActive(group, false);
    SetActive(_playAgainSuccess.parent, true);
    const bool showsMoves = RemoteValues::ChallengeLevelInputLogicActive();
    // The corner holds nothing else on this face, so it goes together with the move count.
    SetActive(_redCorner, showsMoves);
    SetActive(_playAgainSuccessBestMoveParent, showsMoves);
    _playAgainSuccessBestMovesText->text =
        "BEST " + std::to_string(_challengeLevelStatusData.BestInputCount) + " MOVES";
    SetLives(_playAgainSuccess);
    _border->sprite = _playAgainBorderSprite;
    Outline(_levelText, _textBlueStroke);
    Outline(_playAgainSuccessBestMovesText, _textRedStroke);
    for (const auto& text : {_playAgainSuccess.playText, _playAgainSuccess.rwTextMoreLives, _playAgainSuccess.freeText})
        Outline(text, _textGreenStroke);
    _levelImage->color = Color(1, 1, 1, 1);
    StartCheckLoadingBar();
}

void ChallengeLevelRow::SetPlayAgainFail() {
    for (const auto& group : {_playAgainSuccess.parent, _lockedParent, _playParent}) SetActive(group, false);
    SetActive(_redCorner, true);
    SetActive(_playAgainFail.parent, true);
    _playAgainFailPrizeText->text = std::to_string(_challengeLevelData.Price);
    SetLives(_playAgainFail);
    _border->sprite = _failBorderSprite;
    for (const auto& text : {_levelText, _playAgainFailPrizeLabelText, _playAgainFailPrizeText, _playAgainFailText})
        Outline(text, _textRedStroke);
    for (const auto& text : {_playAgainFail.playText, _playAgainFail.rwTextMoreLives, _playAgainFail.freeText})
        Outline(text, _textGreenStroke);
    _levelImage->color = _levelImageDarkColor;
    StartCheckLoadingBar();
}

// Sets the labels only; the rewarded group itself is switched by `UpdateButtonIcons`. The face is
// told apart by its address, so pass the member and not a copy.
void ChallengeLevelRow::SetLives(const ReplayFace& face) const {
    const int lives = _challengeLevelStatusData.LivesLeft;
    face.livesLeft->text = Lives(lives, " LIVE LEFT", " LIVES LEFT");
    face.freeText->gameObject.SetActive(lives >= 1);
    if (lives < 1) {
        face.rwTextMoreLives->text = Lives(LivesCount(), " MORE LIVE", " MORE LIVES");
    } else if (&face == &_playAgainFail) {
        SetActive(face.rwIcons.adIcon, false);
    }
}

void ChallengeLevelRow::OnPlayButtonClicked() {
    // Checked again at the click, because the balance may have changed since the face was drawn.
    if (Currency::Instance().CurrentCurrency() < float(_challengeLevelData.Fee)) return;
    Analytics::SendEvent("pro_level_play", {{"pro_level_id", _challengeLevelData.Id}});
    Currency::Instance().AddCurrency(-float(_challengeLevelData.Fee));
    StartLevel();
}

void ChallengeLevelRow::OnPlayAgainButtonClicked() {
    Analytics::SendEvent("pro_level_play", {{"pro_level_id", _challengeLevelData.Id}});
    // A life is used before any ad is offered. The lives come from the copy made when the row was
    // shown.
    if (_challengeLevelStatusData.LivesLeft >= 1) return StartLevel();
    ads.ShowRewarded({RewardedAdCategory::Level, RewardedAdSource::SpecialLevel, "pro_level_play_again"},
                     [this](TBRewardedAdResult result) {
                         // Any other result grants nothing and starts nothing. The flow is free
                         // again by then, so the player can tap once more.
                         if (result == TBRewardedAdResult::Finished) OnPlayAgainRewardedFinished();
                     });
}

// The lives must be added before the start, which takes one of them: from 0 with a grant of 3, the
// level begins with 2 left.
void ChallengeLevelRow::OnPlayAgainRewardedFinished() {
    Kind().AddLives(_challengeLevelData.Index, LivesCount());
    StartLevel();
}

// The reload that the start asks for comes at the end of the frame, so the life is taken from this level.
void ChallengeLevelRow::StartLevel() const {
    Kind().Start(_challengeLevelData.Index);
    Kind().AddLives(_challengeLevelData.Index, -1);
}

void ChallengeLevelRow::StartCheckLoadingBar() {
    // Without this, each show would add another loop. It ends every routine of this component, so
    // one added later would stop here too.
    StopAllRoutines();
    StartRoutine(CheckLoadingBar());
}

// Looks at once and then at each interval, as an ad may become ready while the row is in view. It
// ends when the row is hidden, and the next show of a replay face starts it again.
Routine ChallengeLevelRow::CheckLoadingBar() {
    for (; gameObject.IsActive(); co_await Seconds(kIconCheckSeconds)) UpdateButtonIcons();
}

void ChallengeLevelRow::UpdateButtonIcons() const {
    const bool isOutOfLives = _challengeLevelStatusData.LivesLeft <= 0;
    const ReplayFace& face = Type() == ChallengeLevelType::PlayAgainSuccess ? _playAgainSuccess : _playAgainFail;
    face.rwParent->SetActive(isOutOfLives);
    // Left out while there are lives, because it would turn the ad sign that `SetLives` hid on the
    // fail face back on.
    if (isOutOfLives) face.rwIcons.Refresh();
}

}  // namespace vorrkal
