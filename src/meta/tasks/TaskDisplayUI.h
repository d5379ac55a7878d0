#pragma once

#include "engine/Ui.h"
#include "meta/tasks/Task.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

class TaskUIController;

/// One task's row. A complete task is collected; any other can be skipped for a rewarded ad, which pays the same.
class TaskDisplayUI : public UiComponent {
public:
    Ref<Text> taskDescriptionText, currencyText, progressText;
    Ref<Button> collectButton, skipButton;
    Ref<Image> progressFill, currencyIcon, typeIcon;
    Ref<GameObject> completeLook;
    std::vector<Sprite> typeSprites;  ///< By `TaskType`.

    void Initialize(TaskUIController& panel);
    void UpdateUI(const Task& shown);
    void SetProgress(int current);
    const Task& ShownTask() const { return task; }

private:
    void OnEnable() override { SetInteractable(true); }
    void SetInteractable(bool isInteractable);
    void OnCollectButtonClicked();
    void OnSkipButtonClicked();

    Task task;
    Ref<TaskUIController> taskUIController;
    AdFlow ads{this};
};

}  // namespace vorrkal
