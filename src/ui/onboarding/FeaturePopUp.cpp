/*
 * Introduces an obstacle or booster with a clip the first time a level contains it. At a level
 * load the manager looks for the first unseen feature, hands it to the panel and then opens the
 * panel. The panel marks the feature as shown as soon as it appears. The clip's end and the close
 * button both lead to EndReached, which starts the closing animation, and a routine hides the
 * popup after it.
 */
#include "ui/onboarding/FeaturePopUp.h"

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "level/data/PatternData.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/RemoteValues.h"
#include "ui/framework/UIManager.h"

namespace vorrkal::PopUpSystem {

// The one id is looked up among both the single objects and the presets, and a match in either is
// enough.
bool FeaturePopUpData::IsExistInLevel(const PatternData& level) const {
    // Level ids are 64-bit; the list names a feature by a 32-bit one.
    const auto id = int64_t(featureObjectPrefabID);
    return std::ranges::any_of(level.LevelObjectDatas,
                               [id](const LevelObjectData& item) { return item.PrefabID == id; }) ||
           std::ranges::any_of(level.PresetData,
                               [id](const PresetPatternData& preset) { return preset.presetUID == id; });
}

// A stored value such as 2 is reported and counts as not shown, so the popup may come once more.
// SetFeatureShowed then overwrites it with 1.
bool FeaturePopUpData::IsFeatureShowed() const {
    const int stored = Prefs::GetInt(PrefKey());
    if (stored != 0 && stored != 1)
        ReportBadValue(PrefKey(), fmt::format("{} is neither 0 nor 1: not shown yet", stored));
    return stored == 1;
}

// The key is built from featureName: renaming a feature makes it new again, and two features with
// one name share the mark.
void FeaturePopUpData::SetFeatureShowed() const { Prefs::SetInt(PrefKey(), 1); }

void FeaturePopUpPanel::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    videoPlayer->loopPointReached.Subscribe(this, [this](ClipPlayer& player) { EndReached(player); });
}

void FeaturePopUpPanel::Show(OpenType type, OpenParameters parameters) {
    TamberPopupPanel::Show(type, std::move(parameters));
}

void FeaturePopUpPanel::SetPanel(const FeaturePopUpData& feature) {
    // Keeps a pointer and no copy, so the feature must outlive its use by the panel. Call this
    // before the popup is shown, since OnShown closes a panel that has no feature.
    _activePopUpData = &feature;
    videoPlayer->clip = feature.videoClip;
    videoPlayer->isLooping = false;
    SetTitleText();
    descriptionText->text = feature.featureDescription;
}

void FeaturePopUpPanel::SetTitleText() {
    if (!_activePopUpData) return;
    titleText->text = _activePopUpData->isObstacle ? "A New Challenge\n<size='74'>Appears</size>"
                                                   : "A New Booster\n<size='74'>Appears</size>";
}

void FeaturePopUpPanel::OnShown() {
    TamberPopupPanel::OnShown();
    _openTime = Time::Now();
    // The same panel serves several showings. Left set from the last one, this flag would make
    // EndReached ignore both the clip's end and the close button.
    _closeStarted = false;
    if (!_activePopUpData) return HidePopup();
    // Marked on opening and not on closing, so leaving the game in the middle of the clip does not
    // bring the popup back.
    _activePopUpData->SetFeatureShowed();
    SendOpenedEvent();
}

void FeaturePopUpPanel::SendOpenedEvent() const {
    Analytics::SendEvent("onboarding_seen", {{"onboarding_feature", _activePopUpData->featureName}});
}

void FeaturePopUpPanel::EndReached(ClipPlayer& player) {
    // The clip's end and a press can both arrive. The first one wins, so there is one trigger and
    // one routine, and a clip that ends on an inactive panel is ignored.
    if (_closeStarted || !IsActiveAndEnabled()) return;
    _closeStarted = true;
    player.Pause();
    _animator->SetTrigger(kOutTrigger);
    // A routine of this popup ends with its showing, so a background tap in the meantime leaves nothing to close.
    StartRoutine(CloseAfterOut());
}

Routine FeaturePopUpPanel::CloseAfterOut() {
    // Leaves the "out" animation time to play. If that animation is made longer than kOutSeconds,
    // it is cut off.
    co_await RealSeconds(kOutSeconds);
    OnClickClose();
}

void FeaturePopUpPanel::CloseButtonClicked() {
    // Ignores presses in the first second, such as a tap meant for the screen before: one at 0.6 s
    // does nothing, one at 1.0 s closes.
    if (_closeStarted || Time::Now() - _openTime < kCloseGuardSeconds) return;
    EndReached(*videoPlayer);
}

void FeaturePopUpManager::OnCreate() {
    _isRemoteActive = RemoteValues::GetFeaturePopUpActive();
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this](const GameEvents::OnNextLevelLoaded& loaded) {
        if (loaded.patterndata) OnLevelLoaded(*loaded.patterndata);
    });
}

void FeaturePopUpManager::OnLevelLoaded(const PatternData& level) {
    if (!_isRemoteActive) return;
    // At most one feature is introduced for each load. If a level has two unseen ones, the second
    // stays unmarked and waits for a later load of a level that has it.
    const auto unseen = std::ranges::find_if(featurePopUpDatas, [&level](const FeaturePopUpData& feature) {
        return !feature.IsFeatureShowed() && feature.IsExistInLevel(level);
    });
    if (unseen == featurePopUpDatas.end()) return;
    // Points into featurePopUpDatas, so the list must not be resized while the panel may still use
    // the entry.
    _activePopUpData = &*unseen;
    SetPopUpPanel();
}

void FeaturePopUpManager::SetPopUpPanel() {
    // The panel is filled first because OnShown reads the feature. The reference must be the very
    // panel that the UIManager opens for this type, or the feature would go to another one.
    featurePopUpPanel->SetPanel(*_activePopUpData);
    UIManager::Instance()->ShowPopup<FeaturePopUpPanel>(OpenType::forced_open);
}

}  // namespace vorrkal::PopUpSystem
