#pragma once

#include <array>

#include "engine/Core.h"
#include "engine/Ui.h"
#include "meta/tasks/TimedTaskGroup.h"

namespace vorrkal {

class TaskClaimRewardUI;
class TaskController;
class TaskDisplayUI;
class WarningIcon;

/// The task panel: a daily and a weekly tab, each with its rows and its bar of chests. It is no popup, and opens and
/// closes itself. Its object stays active; the component is enabled while the panel is open, and starts disabled.
class TaskUIController : public Component {
public:
    struct Chest {
        Ref<Button> collectButton;
        Ref<Image> picture;
        Ref<GameObject> tick;  ///< In the picture's place, once claimed.
        Ref<GameObject> glow;  ///< While it can be claimed.
        Ref<Text> currencyText;
        Tween wobble;
    };

    Ref<Canvas> TaskUICanvas;
    Ref<GameObject> MainUI;
    Ref<Button> OpenUIButton, CloseUIButton;
    Ref<vorrkal::WarningIcon> WarningIcon;
    Ref<TaskClaimRewardUI> taskClaimRewardUI;

    Ref<Image> DailyTabButton, WeeklyTabButton;
    std::array<Sprite, 2> DailyTabSprites, WeeklyTabSprites;  ///< Selected, and not.
    Ref<GameObject> LevelBlockerContent;                      ///< Covers the weekly tab until it unlocks.
    Ref<Text> LevelBlockerText, RemainingTimeText;

    Template TaskDisplayUIPrefab;
    Ref<GridLayout> TaskGrid;  ///< The rows' parent.

    std::array<Chest, TimedTaskGroup::kChestCount> Chests;
    Color EnabledColor, DisabledColor;  ///< A chest's tint while it can be claimed, and while it cannot.
    Ref<Image> ChestProgressFill;
    Ref<RectTransform> StarTarget;
    std::vector<Ref<RectTransform>> Stars;  ///< Used in turn, all but the first.

    void Initialize(TaskController& controller);
    /// It keeps pointers to both.
    void UpdateData(const TimedTaskGroup& daily, const TimedTaskGroup& weekly);
    void SelectDailyTab();
    void SelectWeeklyTab();
    void CollectChest(int index);
    /// Pays and stores at once; the stars and the row's leaving are only a show.
    void OnCurrencyCollected(TaskDisplayUI& row, int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnNextLevelLoaded();
    void SetOpen(bool isOpen);
    void SelectTab(bool weekly);

    /// Null until the controller has handed the groups over.
    const TimedTaskGroup* ShownGroup() const { return isWeeklyTab ? weeklyTasksData : dailyTasksData; }
    void UpdateUI();
    void ShowRows(const TimedTaskGroup& group);
    void ShowChest(const TimedTaskGroup& group, int index);

    void FlyStar(Vec3 from, float delay, bool isFirst);
    void FillChestBar();
    Routine RefreshAfter(float seconds);
    void EndCollectAnimation();

    Ref<TaskController> taskController;
    const TimedTaskGroup *dailyTasksData = nullptr, *weeklyTasksData = nullptr;
    std::vector<Ref<TaskDisplayUI>> taskDisplayUIs;
    bool isWeeklyTab = false;
    std::vector<Tween> collectTweens;
    RoutineHandle dataUpdateRoutine;
    size_t lastStar = 0;
};

}  // namespace vorrkal
