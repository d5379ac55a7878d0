/*
 * Builds the task popup, the button that opens it and the controller behind it. AddTaskScreen
 * creates a TaskUIController and passes it through the Add functions, which make the widgets and
 * store references to them in its fields. The steps also reach one another through those fields:
 * MainUI has to be set before the stars and the reward panel are added, and the chests before the
 * opening chest that listens to their buttons. The order is drawing order as well, since later
 * siblings lie over earlier ones.
 */
#include "content/screens/GameUi.h"
#include "content/screens/ResultParts.h"
#include "content/screens/Rewards.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "meta/tasks/TaskClaimRewardUI.h"
#include "meta/tasks/TaskController.h"
#include "meta/tasks/TaskDisplayUI.h"
#include "meta/tasks/TaskUIController.h"
#include "ui/common/WarningIcon.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kRow{872, 160};
constexpr float kPageWidth = 904;
constexpr Color kBoard = Color::Hex(0x5B49D6);

/// By `TaskType`.
constexpr const char* kTaskIcons[] = {"flag",        "chain",       "fire",         "medal_gold",  "skull",
                                      "puzzle",      "coin_pile",   "shop",         "random_skin", "video_ad",
                                      "ball_count",  "income",      "special_ball", "lightning",   "power_punch",
                                      "double_shot", "finish_ball", "portal",       "chest_closed"};
// The array takes its length from its entries, so a new task type without an icon stops the build
// here. The order is not checked: entry n has to belong to the type whose value is n.
static_assert(std::size(kTaskIcons) == kTaskTypeCount);

struct ChestLook {
    std::string icon;  ///< Before "_closed" or "_open".
    float side;
};

// Read by chest number, and AddWeeklyCover asks for entry 2 outright, so the table needs at least
// three entries and no fewer than TimedTaskGroup::kChestCount.
const ChestLook kChests[] = {{"chest", 136}, {"chest_silver", 152}, {"chest_royal", 164}};

// Rows

Shape RowPlate(Color color) {
    Shape plate = Plate(color, 32);
    plate.top = Lighter(color, 0.6f);
    plate.outline = 5;
    plate.lip = 8;
    return plate;
}

// Skip and collect get the same place and overlap exactly, so a row can show just one of them at a
// time.
void AddRowButtons(TaskDisplayUI& row) {
    const Place place = At(-128, 4, {220, 108}, anchor::kRight);
    row.skipButton = AddAdButton(row, "TaskSkip", "SKIP", place).button;
    const TextButton collect = AddButton(row, "TaskCollect", "COLLECT", place);
    collect.label.fontSize = 42;
    row.collectButton = collect.button;
    row.collectButton->gameObject.Add<Pulse>(0.04f);
    row.skipButton->greysOut = row.collectButton->greysOut = false;
}

// Parts are placed by their centres, measured from the left edge: the tile covers 18 to 138 and
// the description 156 to 624. The buttons begin at 872 - 128 - 110 = 634, so a wider description
// would run under them.
void BuildRow(GameObject& root) {
    auto& row = Put(root, {{}, kRow}).Add<TaskDisplayUI>();
    AddImage(row, "Plate", RowPlate(Color::Hex(0xF3F6FF)));
    row.completeLook = AddImage(row, "Complete", RowPlate(Color::Hex(0xC4F58E))).gameObject;
    Image& tile = AddImage(row, "Tile", Shape{.radius = 26, .top = Lighter(kSky, 0.45f), .bottom = kSky},
                           At(78, 4, {120, 120}, anchor::kLeft));
    row.typeIcon = AddIcon(tile, "flag", Inside(10));
    // Pushed in table order, so that a task type's value is also the index of its sprite.
    for (const char* icon : kTaskIcons) row.typeSprites.push_back(Sprite::Icon(icon));

    const TextStyle dark{.size = 46, .color = kInk, .isOutlined = false};
    row.taskDescriptionText = AddLabel(row, "", At(390, 36, {468, 60}, anchor::kLeft), dark.Left());
    const Bar bar = AddBar(row, At(318, -28, {328, 52}, anchor::kLeft));
    row.progressFill = bar.fill;
    row.progressText = bar.label;
    row.currencyIcon = AddIcon(row, "star", At(528, -26, {66, 66}, anchor::kLeft));
    row.currencyText = AddLabel(row, "", At(594, -27, {60, 60}, anchor::kLeft), kLabel.Size(48).Tinted(kYellow).Left());
    AddRowButtons(row);
}

void AddList(TaskUIController& panel, Parent page) {
    Image& well = AddWell(page, At(0, -278, {kPageWidth, 872}));
    GameObject& window = AddGroup(well, "Window", Inside(4)).Add<Mask>().gameObject;
    // The well is 872 tall; the window loses 4 at both ends and the grid another 12 at the top,
    // which leaves 852. Five rows with their gaps take 5 * 160 + 4 * 10 = 840, and a sixth would
    // be cut by the mask.
    panel.TaskGrid = AddGrid(window, Inside({.top = 12}), 1, kRow, 10);
    panel.TaskGrid->alignment = anchor::kTop;
    AddEmptyNote(well, panel.TaskGrid->transform, "check", "All done! New tasks come when the clock runs out.",
                 At(0, 0, {kPageWidth - 80, 420}));
    panel.TaskDisplayUIPrefab = {"TaskRow", BuildRow};
}

// Chests

TaskUIController::Chest AddChest(Parent bar, int index, float share) {
    const auto& [icon, side] = kChests[index];
    const Vec2 mark{share, 0.5f};
    // Half the side is added to the height so that chests of different sizes stand on one line, 30
    // above the middle of the bar: the 136 chest is centred at 98 and the 164 chest at 112. The
    // mark sets how far along the bar they stand.
    GameObject& root = AddGroup(bar, fmt::format("TaskChest{}", index), At(0, 30 + side / 2, Vec2(side), mark));
    TaskUIController::Chest chest{.collectButton = MakeButton(root)};
    chest.collectButton->greysOut = false;
    chest.glow = AddRays(root, Sized(1.5f * side, 1.5f * side)).gameObject;
    chest.picture = AddIcon(root, icon + "_closed", Inside());
    chest.tick = AddGroup(root, "Claimed");
    AddIcon(*chest.tick, icon + "_open", Inside());
    AddIcon(*chest.tick, "check", At(-16, 48, {76, 76}, anchor::kBottomRight)).gameObject.Add<PopIn>();
    chest.currencyText = AddTag(bar, "", At(0, 0, {88, 68}, mark), kOrange);
    return chest;
}

void AddChestBoard(TaskUIController& panel, Parent page) {
    Shape plate = Plate(kBoard, 40);
    plate.top = Color::Hex(0x8E6BFF);
    Image& board = AddImage(page, "Board", plate, At(0, 372, {kPageWidth, 324}));
    const Bar bar = AddBar(board, At(-12, -62, {672, 50}), kYellow);
    panel.ChestProgressFill = bar.fill;
    // Held by value, because the group it comes from is a temporary. The last entry is the divisor
    // below, so it must be the largest and above zero.
    const std::vector<int> thresholds = TimedTaskGroup().chests;
    for (int i = 0; i < TimedTaskGroup::kChestCount; ++i) {
        // The last threshold stands for the full bar. Thresholds of 10, 20 and 40, say, would put
        // the chests at 0.25, 0.5 and 1. The casts come first because whole-number division would
        // turn the smaller shares into 0.
        const auto& chest = panel.Chests[size_t(i)] =
            AddChest(bar.root, i, float(thresholds[size_t(i)]) / float(thresholds.back()));
        chest.collectButton->onClick.Subscribe(panel, [&panel, i] { panel.CollectChest(i); });
    }
    panel.EnabledColor = kWhite;
    panel.DisabledColor = Color::Hex(0xD2CDEB);

    panel.StarTarget = AddIcon(bar.root, "star", At(-22, 6, {128, 128}, anchor::kLeft)).rect;
    panel.RemainingTimeText = AddPill(board, "clock", "", At(0, 2, {340, 66}, anchor::kBottom)).label;
}

/// A chest that shakes and springs open each time its parent is shown. It takes the look of the one that is tapped.
void AddOpeningChest(TaskUIController& panel, Parent parent, const Place& place) {
    constexpr float kOpensAt = 0.4f, kSeconds = 0.8f;
    GameObject& chest = AddGroup(parent, "Chest", place);
    Image &closed = AddIcon(chest, "chest_closed", Inside()), &open = AddIcon(chest, "chest_open", Inside());
    // The closed chest rocks 12 degrees to either side until 0.4 seconds. Then the pictures swap,
    // and the open one grows from 0.7 to full size by 0.8, overshooting a little on the way
    // because of OutBack.
    chest.Add<Animator>()
        .AddState("Open", kSeconds)
        .Visible(closed.gameObject, 0, kOpensAt)
        .Rotation(closed.transform, {{0, {}}, {0.1f, {0, 0, 12}}, {0.2f, {0, 0, -12}}, {0.3f, {0, 0, 12}}, {0.4f, {}}})
        .Visible(open.gameObject, kOpensAt)
        .UniformScale(open.transform, {{kOpensAt, 0.7f}, {kSeconds, 1, Ease::OutBack}});
    // A second listener on the buttons that already call CollectChest. An empty
    // panel.Chests[i].collectButton would be dereferenced here, so AddChestBoard has to run first.
    for (size_t i = 0; i < panel.Chests.size(); ++i) {
        panel.Chests[i].collectButton->onClick.Subscribe(chest, [&closed, &open, i] {
            closed.sprite = Sprite::Icon(kChests[i].icon + "_closed");
            open.sprite = Sprite::Icon(kChests[i].icon + "_open");
        });
    }
}

void AddRewardPanel(TaskUIController& panel) {
    auto& rewards = AddHidden(*panel.MainUI, "ChestRewards").Add<TaskClaimRewardUI>();
    panel.taskClaimRewardUI = rewards;
    AddDim(rewards);
    GameObject& card = AddPopupFrame(rewards, "REWARDS", {860, 1180}).card;
    GameObject& window = AddShowcase(card, At(0, 230, {720, 440}), kSky);
    AddOpeningChest(panel, window, Sized(350, 350));

    GameObject& area = AddRow(card, At(0, -150, {720, 250})).gameObject;
    // x and y are offsets from the reward row and z is the size. The row's middle is at -150 on
    // the card, so a y of 490 lands at 340, inside the showcase, which spans 10 to 450.
    const Vec3 sparkles[TaskClaimRewardUI::kOrnaments] = {{-262, 490, 76}, {256, 440, 60}, {-224, 270, 48}};
    for (const Vec3 spark : sparkles) {
        GameObject& sparkle = AddIcon(area, "sparkle", At(spark.x, spark.y, Vec2(spark.z))).gameObject;
        // Otherwise the row would line the sparkles up with the reward tiles.
        sparkle.Add<LayoutElement>().ignoreLayout = true;
        sparkle.Add<Pulse>(0.25f);
    }
    rewards.rewardArea = area;
    rewards.tiles = RewardCards(250);
    rewards.tiles.noAdsTemplate = {};
    rewards.tiles.boosterSign = 'X';
    rewards.claimButton = AddButton(card, "Claim", "CLAIM", At(0, 164, {}, anchor::kBottom)).button;
    AddConfetti(rewards);
}

// The panel

void AddTabs(TaskUIController& panel, Parent card) {
    // Returns the image of the new tab's button, so that its sprite can be swapped later. Two tabs
    // 442 wide at -231 and 231 leave a gap of 20 and together span 904, the page width.
    const auto addTab = [&](const char* name, const char* text, float x, void (TaskUIController::*select)()) -> Image& {
        return OnClick(AddTab(card, name, text, At(x, 606, {442, 112})).button, panel, select).Get<Image>();
    };
    panel.DailyTabButton = addTab("DailyTab", "DAILY", -231, &TaskUIController::SelectDailyTab);
    panel.WeeklyTabButton = addTab("WeeklyTab", "WEEKLY", 231, &TaskUIController::SelectWeeklyTab);
    panel.DailyTabSprites = {TabShape(true), TabShape(false)};
    panel.WeeklyTabSprites = {TabShape(true, kPink), TabShape(false)};
}

// Has to come after the list and the chest board in order to lie over both. It reaches from -716
// to 536, 2 beyond the list's lower edge and the board's upper one, and stops short of the tabs,
// which begin at 550, so the daily tab stays within reach.
void AddWeeklyCover(TaskUIController& panel, Parent card) {
    const Shape veil{
        .radius = 40, .top = Darker(kBoard, 0.3f), .bottom = kInk, .outline = kOutline, .outlineColor = kInk};
    GameObject& cover = AddImage(card, "Locked", veil, At(0, -90, {kPageWidth + 4, 1252})).gameObject;
    cover.Add<TouchArea>();
    AddRays(cover, At(0, 190, {820, 820}), kPink.WithAlpha(0.6f));
    Image& chest = AddIcon(cover, kChests[2].icon + "_closed", At(0, 190, {400, 400}));
    AddIcon(chest, "lock", At(140, -120, {190, 190})).gameObject.Add<Pulse>();
    panel.LevelBlockerText = AddLabel(cover, "", At(0, -210, {800, 110}), kTitle.Size(76));
    AddLabel(cover, "Weekly tasks bring bigger prizes!", At(0, -320, {800, 70}), kLabel.Tinted(kYellow));
    cover.SetActive(false);
    panel.LevelBlockerContent = cover;
}

void AddStars(TaskUIController& panel) {
    constexpr int kEnoughForEveryRow = 1 + 3 * TimedTaskGroup::kTaskCount;
    for (int i = 0; i < kEnoughForEveryRow; ++i)
        panel.Stars.push_back(AddIcon(*panel.MainUI, "star", Sized(88, 88)).rect);
}

void AddOpenButton(GameUi& ui, TaskUIController& panel) {
    Button& button =
        AddIconButton(ui.rightColumn, "Tasks", "tasks", At(0, 0, GameUi::kSideButton), kPurple, "TASKS").button;
    button.gameObject.SetActive(false);
    button.gameObject.Add<WorldTextShield>();
    panel.OpenUIButton = button;
    panel.WarningIcon = AddWarningIcon(button);
}

}  // namespace

void AddTaskScreen(GameUi& ui) {
    auto& canvas = AddGroup(ui.panels, "TaskPanel").Add<Canvas>(GameUi::kTasksOrder);
    auto& panel = canvas.gameObject.Add<TaskUIController>();
    // Switched off before its fields are filled, so that it does not run half wired. Nothing in
    // this function switches it on again.
    panel.SetEnabled(false);
    panel.TaskUICanvas = canvas;
    panel.MainUI = AddHidden(canvas, "Main");
    AddDim(*panel.MainUI);
    GameObject& card = AddPopupFrame(*panel.MainUI, "TASKS", {1000, 1560}, kBlue).card;
    card.Get<RectTransform>().SetAnchoredY(-10);
    panel.CloseUIButton = AddCloseButton(card, At(-36, -28, {}, anchor::kTopRight));
    AddTabs(panel, card);
    AddList(panel, card);
    AddChestBoard(panel, card);
    AddWeeklyCover(panel, card);
    AddStars(panel);
    AddRewardPanel(panel);
    AddOpenButton(ui, panel);

    auto& controller = ui.root.AddChild("TaskController").Add<TaskController>();
    controller.TaskUI = panel;
    controller.taskRewards = ReadAsset("remote/task_rewards.json");
}

}  // namespace vorrkal
