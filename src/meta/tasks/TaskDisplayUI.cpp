/*
 * Draws one task as a row and turns its two buttons into a payment. The row works on its own copy
 * of the task, yet collecting also reaches the group's task, because the collected flag is a
 * preference that both find by the same key. The panel then adds the stars, runs the animation and
 * later redraws the row.
 */
#include "meta/tasks/TaskDisplayUI.h"

#include <fmt/format.h>

#include "meta/tasks/TaskUIController.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"

namespace vorrkal {

void TaskDisplayUI::Initialize(TaskUIController& panel) {
    taskUIController = panel;
    collectButton->onClick.Subscribe(this, [this] { OnCollectButtonClicked(); });
    skipButton->onClick.Subscribe(this, [this] { OnSkipButtonClicked(); });
}

void TaskDisplayUI::UpdateUI(const Task& shown) {
    task = shown;
    taskDescriptionText->text = task.Description();
    typeIcon->sprite = typeSprites.at(size_t(task.TaskType));
    currencyText->text = std::to_string(task.CurrencyCount);
    SetProgress(task.Current);
    // Both are made float first, as whole numbers would give 0 until the task is complete: 3 of 10
    // gives 0.3.
    progressFill->SetFillAmount(float(task.Current) / float(task.Target));
    completeLook->SetActive(task.IsComplete());
    collectButton->gameObject.SetActive(task.IsComplete());
    skipButton->gameObject.SetActive(!task.IsComplete());
    SetInteractable(true);
}

void TaskDisplayUI::SetProgress(int current) { progressText->text = fmt::format("{}/{}", current, task.Target); }

void TaskDisplayUI::SetInteractable(bool isInteractable) {
    collectButton->interactable = skipButton->interactable = isInteractable;
}

void TaskDisplayUI::OnCollectButtonClicked() {
    // The row stays visible while its stars fly, and a second click would pay again.
    SetInteractable(false);
    task.SetCollected(true);
    taskUIController->OnCurrencyCollected(*this, task.CurrencyCount);
}

void TaskDisplayUI::OnSkipButtonClicked() {
    Analytics::SendEvent(task.collectedStr + "_skip_clicked");
    const auto onResult = [this](TBRewardedAdResult result) {
        if (result != TBRewardedAdResult::Finished) return SetInteractable(true);
        Analytics::SendEvent(task.collectedStr + "_skip_rw_completed");
        // A skipped task is paid like a complete one, but its `Current` is left as it was.
        OnCollectButtonClicked();
    };
    SetInteractable(false);
    ads.ShowRewarded({RewardedAdCategory::Other, RewardedAdSource::Meta, "task_skip_rw"}, onResult,
                     [this] { SetInteractable(true); });
}

}  // namespace vorrkal
