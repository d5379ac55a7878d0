/*
 * Builds the league popup: a table with its board, league ladder, goal capsules and confetti, and
 * the hidden panels laid over it. AddLeagueScreen creates the popup and table components and runs
 * the helpers, which fill the components' fields with references to what they make. Siblings added
 * later are drawn on top, so the calls run from backdrop to buttons and then to panels. Every
 * league's frame, shade size and highlight position are prepared in advance, so showing a league
 * means picking its index.
 */
#include "content/screens/LeagueScreen.h"

#include "content/art/Particles.h"
#include "content/screens/GameUi.h"
#include "meta/league/screens/LeaderboardClaimRewardPanel.h"
#include "meta/league/screens/LeaderboardInfoPanel.h"
#include "meta/league/screens/LeaderboardLeageUI.h"
#include "meta/league/screens/LeaderboardLeagueAnimation.h"
#include "meta/league/screens/LeaderboardPopup.h"

namespace vorrkal {
namespace {

using namespace kit;
using namespace theme;

constexpr Vec2 kRow{748, 122};
constexpr int kListRows = 5;
constexpr Vec2 kBoardAt{-66, -108}, kBoardSize{824, 1066};
constexpr float kEmblemY = 800, kTitleY = 622, kGoalY = 488;

Place RowAt(float y) { return At(0, y, kRow); }

GameObject& AddRowPlate(Parent row, Color color) {
    Shape plate = Plate(color, 32);
    plate.outline = 5;
    plate.lip = 8;
    return AddImage(row, "Plate", plate, Inside({.top = 4, .bottom = 4})).gameObject;
}

GameObject& AddScoreWell(Parent row, Color color) {
    return AddImage(row, "Well", Flat(color, Shape::kRound), At(-126, 3, {208, 66}, anchor::kRight)).gameObject;
}

// Builds a cell both for the list's LeagueRow template and for the free-standing rows. Plates and
// score wells come in threes, for an ordinary row, the top three and the player's own, stacked in
// the same places. None is switched off here, so one of each still has to be picked.
void BuildRow(GameObject& root) {
    constexpr const char* kMedals[] = {"medal_gold", "medal_silver", "medal_bronze"};
    constexpr Color kPlain = Color::Hex(0x6DB6FF);
    auto& cell = root.Add<CellView>();
    cell.rect.SetSize(kRow);
    cell.Size = kRow.y;
    cell.MineNameColor = Color::Hex(0xFFF35C);
    GameObject& row = AddGroup(root, "Content");
    cell.Content = row;
    cell.IsNotMineBackground = AddRowPlate(row, kPlain);
    cell.Top3Bg = AddRowPlate(row, kGold);
    cell.IsMineBackground = AddRowPlate(row, kGreen);
    cell.IsNotMinePointBG = AddScoreWell(row, Darker(kPlain, 0.6f));
    cell.Top3PointBG = AddScoreWell(row, Color::Hex(0xD9760B));
    cell.IsMinePointBG = AddScoreWell(row, Darker(kGreen, 0.6f));

    // The medals share their place with the rank number, so a medal and the figure would overlap
    // if both were shown.
    for (size_t i = 0; i < std::size(kMedals); ++i)
        cell.Top3Icon[i] = AddIcon(row, kMedals[i], At(72, 4, {96, 96}, anchor::kLeft)).gameObject;
    cell.OrderText = AddLabel(row, "", At(72, 5, {104, 80}, anchor::kLeft), kLabel.Size(54));
    cell.NameText = AddLabel(row, "", Inside({140, 268, 14, 24}), kLabel.Size(52).Left());
    AddIcon(row, "ball", At(-218, 3, {76, 76}, anchor::kRight));
    cell.PointText = AddLabel(row, "", At(-104, 5, {140, 62}, anchor::kRight), kLabel.Size(48));
}

CellView& AddFreeRow(Parent parent, std::string name, float y) {
    GameObject& row = AddGroup(parent, std::move(name), RowAt(y));
    BuildRow(row);
    return row.Get<CellView>();
}

void AddBoard(LeaderboardLeageUI& table) {
    // Measured from the board's centre, the usable top is 1066 / 2 - 28 = 505. The three fixed
    // rows take 366 and a gap 22, so the list, 5 * 122 = 610 high, is centred at 505 - 366 - 22 -
    // 305 = -188.
    constexpr float kTop = kBoardSize.y / 2 - 28, kListHeight = kListRows * kRow.y;
    constexpr float kListY = kTop - 3 * kRow.y - 22 - kListHeight / 2;
    Image& board = AddCard(table, At(kBoardAt.x, kBoardAt.y, kBoardSize));
    AddWell(board, At(0, kListY, {kRow.x + 28, kListHeight + 20}));

    GameObject& rows = AddGroup(board, "Rows");
    table.CellViewPrefab = {"LeagueRow", BuildRow};
    table.MyScroller = AddScroller<RecyclingList>(rows, "LeagueList", At(0, kListY, {kRow.x, kListHeight}));
    for (size_t i = 0; i < table.FixedFirstThree.size(); ++i)
        table.FixedFirstThree[i] = AddFreeRow(rows, "TopRow", kTop - (float(i) + 0.5f) * kRow.y);
    // Lies over the list's last visible slot: that slot's centre is -188 - 244 = -432, and 6 lower
    // gives -438. It is added to the board after the rows group, so it covers whatever scrolls
    // beneath.
    table.MineView = AddFreeRow(board, "PinnedRow", kListY - (kListHeight - kRow.y) / 2 - 6);
    // Made last but moved behind the row's own content; otherwise this plate would cover the name
    // and score.
    AddImage(*table.MineView, "Backing", Flat(kSand, 12), Inside({-4, -4, -4, 2})).transform.SetAsFirstSibling();
    table.AnimationCellView = AddFreeRow(board, "FloatingRow", 0);
    table.AnimationCellView->gameObject.SetActive(false);
}

// The ribbon stays blank because one name label, added above all the frames, serves every league.
// Each frame starts hidden, so one has to be switched on before a league's look appears.
GameObject& AddFrame(Parent parent, const LeagueStyle& style) {
    GameObject& frame = AddGroup(parent, style.emblem);
    AddBackdrop(frame, style.ground);
    AddRays(frame, At(0, kEmblemY - 20, {1150, 1150}), style.light.WithAlpha(0.6f));
    for (const Vec3 spark : {Vec3{-270, 850, 64}, {-360, 750, 40}, {255, 770, 52}, {200, 895, 36}})
        AddIcon(frame, "sparkle", At(spark.x, spark.y, Vec2(spark.z))).gameObject.Add<Pulse>(0.25f);
    AddRibbon(frame, "", At(0, kTitleY, {680, 124}), style.band);
    AddIcon(frame, style.emblem, At(0, kEmblemY, {290, 290})).gameObject.Add<Pulse>(0.025f);
    frame.SetActive(false);
    return frame;
}

void AddLeagueLooks(LeaderboardLeageUI& table) {
    constexpr float kPitch = 200;
    GameObject& frames = AddGroup(table, "Frames").Add<Mask>().gameObject;
    AddBackdrop(frames);
    const LeagueLadder ladder = AddLeagueLadder(table, {444, kBoardAt.y}, kPitch);
    table.LeagueIconsMain = ladder.root;
    table.LeagueIconsMask = ladder.shade;
    table.CurrentLeagueHighlight = ladder.highlight;
    for (size_t id = 0; id < std::size(kLeagueStyles); ++id) {
        // Counts the leagues above this one, each of which needs one pitch of shade: id 0 gets 4 *
        // 200 = 800, the top league 0.
        const float locked = float(std::size(kLeagueStyles) - 1 - id);
        table.leagueLooks.push_back({.frame = AddFrame(frames, kLeagueStyles[id]),
                                     .maskSize = {ladder.shade.Size().x, locked * kPitch},
                                     .highlightY = ladder.emblems[id]->AnchoredPosition().y});
    }
    table.leagueNameText = AddLabel(table, "", At(0, kTitleY + 2, {610, 96}), kTitle.Size(76));
}

/// A dark capsule with a caption, an icon and a figure.
IconLabel AddGoal(Parent parent, std::string caption, const std::string& icon) {
    // Both goals are built at this same spot and start hidden, so at most one should be active at
    // a time.
    Image& capsule = AddImage(parent, "Goal", Flat(kInk.WithAlpha(0.6f), Shape::kRound), At(0, kGoalY, {620, 82}));
    HorizontalLayout& row = AddRow(capsule, Inside({28, 28, 0, 4}), 14);
    AddLabel(row, std::move(caption), {}, kLabel.Size(46));
    Image& sign = AddIcon(row, icon, Sized(62, 62));
    capsule.gameObject.SetActive(false);
    return {capsule.gameObject, sign, AddLabel(row, "", {}, kLabel.Size(54).Tinted(kYellow))};
}

void AddGoals(LeaderboardLeageUI& table) {
    const IconLabel score = AddGoal(table, "Rank up at", "ball"), time = AddGoal(table, "Season ends in", "clock");
    table.tournamentRankUpScoreParent = score.root;
    table.tournamentRankUpScoreText = score.label;
    table.tournamentRemainingTimeParent = time.root;
    table.tournamentRemainingTimeText = time.label;
}

void AddConfetti(LeaderboardLeageUI& table) {
    for (const float side : {-1.f, 1.f}) {
        ParticleSettings settings = fx::OverCanvas(fx::OnDemand(fx::Confetti(90)));
        // The minus sign turns each emitter inwards: the one at x = -520 throws to the right, the
        // one at 520 to the left.
        settings.direction = {-0.35f * side, 1, 0};
        settings.speed = {12, 42};
        table.confettis.push_back(AddGroup(table, "Confetti", At(520 * side, -500)).Add<ParticleSystem>(settings));
    }
}

}  // namespace

// Places a lit emblem per league and, at the same spot inside a mask, a darkened copy with a lock.
// The copies are anchored to the mask's top edge, so they stay put as its height changes and show
// only where it reaches. The height starts at 0, which leaves every league lit.
LeagueLadder AddLeagueLadder(Parent parent, Vec2 position, float pitch) {
    constexpr float kWidth = 156, kEmblem = 132;
    const float height = pitch * float(std::size(kLeagueStyles));
    GameObject& root = AddGroup(parent, "Ladder", At(position.x, position.y, {kWidth, height}));
    AddImage(root, "Track", Flat(Color::Hex(0x2A1B9E, 0.45f), Shape::kRound), Inside({8, 8, 0, 0}));
    AddImage(root, "Rail", Flat(kWhite.WithAlpha(0.3f), Shape::kRound), Sized(14, height - pitch));
    Image& highlight = AddImage(root, "Current", Plate(kCream, 44), At(0, 0, {kWidth, kWidth + 10}, anchor::kTop));
    GameObject& lit = AddGroup(root, "Emblems");
    auto& shade = AddGroup(root, "Locked", At(0, 0, {kWidth, 0}, anchor::kTop)).Add<Mask>();
    // Pivoting at the top makes the shade grow downwards only; with a centred pivot, a new height
    // would spread both ways from the edge.
    shade.rect.SetPivot(anchor::kTop);

    LeagueLadder ladder{root.Get<RectTransform>(), highlight.rect, shade.rect};
    // Offsets are negative, measured down from the top. With five leagues and a pitch of 200, the
    // first emblem sits at 100 - 1000 = -900 and the last at -100.
    float y = pitch / 2 - height;
    for (const LeagueStyle& style : kLeagueStyles) {
        const Place place = At(0, y, Vec2(kEmblem), anchor::kTop);
        ladder.emblems.push_back(AddIcon(lit, style.emblem, place).rect);
        Image& dark = AddIcon(shade, style.emblem, place);
        dark.color = Color::Hex(0x7C7AAE);
        AddIcon(dark, "lock", At(36, -40, {54, 54}));
        y += pitch;
    }
    return ladder;
}

void AddLeagueScreen(GameUi& ui) {
    auto& popup = ui.AddPopup<LeaderboardPopup>();
    auto& table = AddGroup(popup, "Table").Add<LeaderboardLeageUI>();
    popup.LeaderboardLeagueUI = table;
    AddLeagueLooks(table);
    AddGoals(table);
    AddBoard(table);
    AddConfetti(table);
    popup.continueButton = AddButton(table, "LeagueContinue", "CONTINUE", At(0, -742, {480, 144})).button;
    // The click handler below holds the popup by reference, so the popup has to outlive this
    // button's clicks; the button is its descendant.
    table.InfoButton = AddIconButton(table, "LeagueInfo", "gift", At(432, 846, {132, 138}), kPurple, "Prizes").button;
    // Whoever is reading about the prizes closes the popup themselves.
    table.InfoButton->onClick.Subscribe(popup, [&popup] { popup.StopAutoClose(); });

    table.leaderboardInfoPanel = AddLeagueInfoPanel(popup);
    table.leaguePromoteAnimations = AddLeagueChangePanel(popup);
    table.leaderboardClaimRewardPanel = AddLeagueClaimPanel(popup);
}

}  // namespace vorrkal
