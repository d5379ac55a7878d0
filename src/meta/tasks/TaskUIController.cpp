/*
 * Runs the task panel: its opening and closing, its daily and weekly tabs, and the collecting of
 * stars and chests. `TaskController` hands over its two groups through `UpdateData`; the panel
 * keeps pointers to them, changes them as things are collected and asks the controller to save. A
 * row's stars are credited and saved before their animation starts, so cutting the animation short
 * loses no stars. The animation ends in a delayed refresh, which redraws the panel from the
 * groups.
 */
#include "meta/tasks/TaskUIController.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tasks/TaskClaimRewardUI.h"
#include "meta/tasks/TaskController.h"
#include "meta/tasks/TaskDisplayUI.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "session/levels/LevelSystem.h"
#include "session/sound/SFXPlayer.h"
#include "ui/common/WarningIcon.h"

namespace vorrkal {
namespace {

// Stored, so that each tab introduces itself once and not again in later sessions.
constexpr PrefBool kDailyUnlocked{"is_daily_unlocked"};
constexpr PrefBool kWeeklyUnlocked{"is_weekly_unlocked"};

constexpr int kStarCount = 3;
constexpr float kFillSeconds = 0.5f, kStarSeconds = 0.6f, kStarStepSeconds = 0.1f, kSlideSeconds = 0.6f;
/// A row's bar that is at least this full is not filled up first.
constexpr float kFullEnough = 0.95f;

// `TaskController::OnEnable` makes the same test before it loads any tasks, and the two have to
// agree.
bool IsDailyOpen() { return LevelSystem::GetLevelIndex() >= ConfigVars::Instance().daily_task_unlock_level; }
bool IsWeeklyOpen() { return LevelSystem::GetLevelIndex() >= ConfigVars::Instance().weekly_task_unlock_level; }

/// True the first time only.
bool Unlock(const PrefBool& flag, const std::string& event) {
    if (flag.Get()) return false;
    Analytics::SendEvent(event);
    flag.Set(true);
    return true;
}

// The last chest's star count is the full bar: with a last chest at 60, 30 stars fill half of it.
float ChestProgress(const TimedTaskGroup& group) {
    return float(group.CollectedCurrency()) / float(group.chests.back());
}

std::string TimeLeftText(const TimedTaskGroup& group) {
    // A period that has run out is renewed only with the next level.
    const TimeSpan left = std::max(group.EndTime() - TaskController::Current(), TimeSpan{});
    // The day part needs at least one full day: 2 days, 5 hours and 3 minutes read "2D:5H:3M".
    const std::string days = left.Days() > 0 ? fmt::format("{}D:", left.Days()) : "";
    return fmt::format("{}{}H:{}M", days, left.Hours(), left.Minutes());
}

Tween Wobble(Image& chest) {
    const auto turnTo = [&](float degrees, float seconds) {
        return tween::LocalRotate(&chest, chest.transform, {0, 0, degrees}, seconds);
    };
    // The middle turn covers 40 degrees and takes twice as long as the others, so the pace is
    // even. One round lasts 1.5 seconds and repeats until `ShowChest` kills it.
    return tween::NewSequence(&chest)
        .Append(turnTo(20, 0.3f))
        .Append(turnTo(-20, 0.6f))
        .Append(turnTo(0, 0.3f))
        .AppendInterval(0.3f)
        .SetLoops(-1);
}

}  // namespace

// Opening and closing

void TaskUIController::Initialize(TaskController& controller) {
    taskController = controller;
    taskClaimRewardUI->Initialize(*this);
}

void TaskUIController::OnCreate() {
    OpenUIButton->onClick.Subscribe(this, [this] { SetOpen(true); });
    CloseUIButton->onClick.Subscribe(this, [this] { SetOpen(false); });
    Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] { OnNextLevelLoaded(); });
    Bus().Subscribe<GameEvents::OnLevelStarted>(this, [this] { OpenUIButton->gameObject.SetActive(false); });
    LevelBlockerText->text = fmt::format("UNLOCKS AT LEVEL {}", ConfigVars::Instance().weekly_task_unlock_level);
}

void TaskUIController::OnNextLevelLoaded() {
    OpenUIButton->gameObject.SetActive(IsDailyOpen());
    if (!IsDailyOpen()) return;  // There are no weekly tasks yet either.
    if (Unlock(kDailyUnlocked, "dailytask_panel_unlocked")) SetOpen(true);
    if (IsWeeklyOpen() && Unlock(kWeeklyUnlocked, "weeklytask_panel_unlocked")) {
        SetOpen(true);
        // Opening enables the component, whose `OnEnable` selects the daily tab, so the weekly one
        // has to be chosen afterwards.
        SelectWeeklyTab();
    }
}

void TaskUIController::SetOpen(bool isOpen) {
    OpenUIButton->gameObject.SetActive(!isOpen);
    MainUI->SetActive(isOpen);
    SetEnabled(isOpen);
    isOpen ? Bus().Fire<GameEvents::OnTaskPanelOpened>() : Bus().Fire<GameEvents::OnTaskPanelClosed>();
}

void TaskUIController::OnEnable() { SelectDailyTab(); }

void TaskUIController::OnUpdate() {
    if (ShownGroup()) RemainingTimeText->text = TimeLeftText(*ShownGroup());
}

void TaskUIController::OnDisable() {
    if (Scene::Current().IsUnloading()) return;
    // This also cancels the pending refresh, so the refresh is made here at once.
    EndCollectAnimation();
    taskController->OnDataUpdated();
}

// Showing a group

void TaskUIController::SelectDailyTab() { SelectTab(false); }
void TaskUIController::SelectWeeklyTab() { SelectTab(true); }

void TaskUIController::SelectTab(bool weekly) {
    Analytics::SendEvent(weekly ? "weeklytask_panel_opened" : "dailytask_panel_opened");
    LevelBlockerContent->SetActive(weekly && !IsWeeklyOpen());
    // `UpdateUI` draws the group of this tab, so the flag changes first. Its redraw also stands in
    // for the refresh that ending the animation cancels.
    isWeeklyTab = weekly;
    EndCollectAnimation();  // Both tabs use the same rows.
    UpdateUI();
    DailyTabButton->sprite = DailyTabSprites[weekly ? 1 : 0];
    WeeklyTabButton->sprite = WeeklyTabSprites[weekly ? 0 : 1];
}

void TaskUIController::UpdateData(const TimedTaskGroup& daily, const TimedTaskGroup& weekly) {
    // The groups belong to `TaskController` and must outlive these pointers.
    dailyTasksData = &daily;
    weeklyTasksData = &weekly;
    while (taskDisplayUIs.size() < TimedTaskGroup::kTaskCount) {
        auto& row = TaskDisplayUIPrefab.Instantiate(&TaskGrid->transform).Get<TaskDisplayUI>();
        row.Initialize(*this);
        taskDisplayUIs.push_back(row);
    }
    UpdateUI();
}

void TaskUIController::UpdateUI() {
    // There is no group before the first `UpdateData`.
    if (!ShownGroup()) return;
    const TimedTaskGroup& group = *ShownGroup();
    ShowRows(group);
    for (int i = 0; i < TimedTaskGroup::kChestCount; ++i) ShowChest(group, i);
    ChestProgressFill->SetFillAmount(ChestProgress(group));
    RemainingTimeText->text = TimeLeftText(group);
}

void TaskUIController::ShowRows(const TimedTaskGroup& group) {
    bool isAnyComplete = false;
    for (size_t i = 0; i < group.tasks.size(); ++i) {
        const Task& task = group.tasks[i];
        taskDisplayUIs[i]->gameObject.SetActive(!task.IsCollected());
        if (task.IsCollected()) continue;
        taskDisplayUIs[i]->UpdateUI(task);
        isAnyComplete |= task.IsComplete();
    }
    WarningIcon->ControlIcon(isAnyComplete);
}

void TaskUIController::ShowChest(const TimedTaskGroup& group, int index) {
    Chest& chest = Chests[size_t(index)];
    const bool isClaimed = group.IsChestCollected(index), isClaimable = group.IsChestClaimable(index);
    // A wobble stopped halfway leaves the picture tilted, so its angles are reset next. Without
    // the stop, each redraw would add one more wobble to the same picture.
    chest.wobble.Kill();
    chest.picture->transform.SetLocalEulerAngles({});
    chest.picture->gameObject.SetActive(!isClaimed);
    chest.picture->color = isClaimable ? EnabledColor : DisabledColor;
    chest.tick->SetActive(isClaimed);
    chest.glow->SetActive(isClaimable);
    chest.collectButton->interactable = isClaimable;
    chest.currencyText->text = std::to_string(group.chests[size_t(index)]);
    if (isClaimable) chest.wobble = Wobble(*chest.picture);
}

// Collecting

void TaskUIController::CollectChest(int index) {
    // By index, which must be 0 to 2: the weekly chest 1 sends "weeklytask_mchest_claimed".
    constexpr const char* kSizes[] = {"s", "m", ""};
    const RemoteRewardsData contents = taskController->ChestRewards(isWeeklyTab, index);
    taskClaimRewardUI->ShowRewards(RewardManager::GiveRewards(&contents));
    SFXPlayer::Instance()->PlayClip(SFXPlayer::Instance()->unboxClip);
    ShownGroup()->ChestCollected(index);
    Analytics::SendEvent(fmt::format("{}task_{}chest_claimed", isWeeklyTab ? "weekly" : "daily", kSizes[index]));
    taskController->OnDataUpdated();
    // Comes last, so that it covers the granted rewards, the claimed chest and the stored groups.
    Prefs::Save();
}

void TaskUIController::OnCurrencyCollected(TaskDisplayUI& row, int amount) {
    ShownGroup()->CurrencyCollected(amount);
    // `OnDataUpdated` would redraw now and hide the collected row before its animation, so only
    // the saving is done here.
    taskController->SaveTasks();
    Prefs::Save();
    SFXPlayer::Instance()->PlayBuy();

    float delay = 0;
    // A skipped task can get here with its bar partly filled. Bar and text are brought to the
    // target first, and the stars wait for that.
    if (row.progressFill->FillAmount() < kFullEnough) {
        collectTweens.push_back(tween::FillAmount(this, *row.progressFill, 1, kFillSeconds));
        row.SetProgress(row.ShownTask().Target);
        delay = kFillSeconds;
    }
    for (int i = 0; i < kStarCount; ++i)
        FlyStar(row.currencyIcon->transform.Position(), delay + kStarStepSeconds * float(i), i == 0);

    // The last star lands after 0.8 seconds, and the row slides out then. The refresh follows
    // after 1.4 seconds in all, or 1.9 when the bar had to be filled first.
    delay += kStarSeconds + kStarStepSeconds * (kStarCount - 1);
    TaskGrid->SetEnabled(false);
    const float gone = row.rect.AnchoredPosition().x - 2 * row.rect.Size().x;
    collectTweens.push_back(tween::AnchoredMove(this, row.rect, tween::X, gone, kSlideSeconds).SetDelay(delay));
    // A second row collected meanwhile restarts the wait, since the first refresh would cut its
    // animation short.
    dataUpdateRoutine.Stop();
    dataUpdateRoutine = StartRoutine(RefreshAfter(delay + kSlideSeconds));
}

void TaskUIController::FlyStar(Vec3 from, float delay, bool isFirst) {
    // Goes round the stars and passes over entry 0: with four entries, 3 is followed by 1. There
    // must be at least two.
    lastStar = lastStar + 1 < Stars.size() ? lastStar + 1 : 1;
    RectTransform& star = *Stars.at(lastStar);
    star.gameObject.SetActive(true);
    star.transform.SetPosition(from);
    const Tween flight = tween::Move(this, star.transform, StarTarget->transform.Position(), kStarSeconds);
    collectTweens.push_back(flight.SetDelay(delay).OnComplete([this, &star, isFirst] {
        star.gameObject.SetActive(false);
        SFXPlayer::Instance()->PlayClaim();
        // One star starts the chest bar, which would otherwise be animated three times for one
        // payment.
        if (isFirst) FillChestBar();
    }));
}

void TaskUIController::FillChestBar() {
    collectTweens.push_back(tween::FillAmount(this, *ChestProgressFill, ChestProgress(*ShownGroup()), kFillSeconds));
}

Routine TaskUIController::RefreshAfter(float seconds) {
    co_await Seconds(seconds);
    EndCollectAnimation();
    taskController->OnDataUpdated();
}

void TaskUIController::EndCollectAnimation() {
    dataUpdateRoutine.Stop();
    // The member list is emptied before the loop, so a tween added meanwhile cannot disturb the
    // iteration.
    for (const Tween& motion : std::exchange(collectTweens, {})) motion.Kill();
    // Stars still in flight have not hidden themselves yet.
    for (const auto& star : Stars) star->gameObject.SetActive(false);
    TaskGrid->SetEnabled(true);
}

}  // namespace vorrkal
