/*
 * Plays touches and frames against small canvases and checks where things end up, who gets the
 * click and what a player could see. The fixture builds widgets under one root canvas and writes
 * the name of each clicked button into a shared list, which the tests compare in order. Positions
 * are canvas units on a 1080 by 1920 screen with y upwards. Layout is worked out as frames run, so
 * several tests run a frame before they measure or touch.
 */
#include "engine/Ui.h"
#include "engine/render/Screen.h"
#include "support/TouchTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr Vec2 kMiddle{540, 960};

class CanvasTest : public support::TouchTest {
protected:
    // The RectTransform is added and placed first. GetOrAdd then returns that same one when T is
    // RectTransform itself, instead of adding a second.
    template <class T>
    static T& Add(GameObject& parent, Vec2 size, Vec2 position = {}, std::string name = "Child") {
        GameObject& object = parent.AddChild(std::move(name));
        auto& rect = object.Add<RectTransform>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return object.GetOrAdd<T>();
    }
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 position = {}) {
        auto& button = Add<Button>(parent, {200, 100}, position, name);
        // The name is captured by value because the parameter is a reference that may be gone when
        // the click comes. The button owns the subscription.
        button.onClick.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    GameObject& root = GameObject::Create("Canvas").Add<Canvas>().gameObject;
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, FingersKeepTheirOwnMovementAgeAndOverUiAnswer) {
    Input& input = Input::Instance();
    AddButton(root, "Button");
    std::vector<std::pair<bool, bool>> lifts;
    input.onFingerUp.Subscribe(root, [&](const Finger& f) { lifts.emplace_back(f.isOverGui, f.IsHeldPastTap()); });

    Touch(Down, {100, 100}, 1);
    RunSeconds(0.3);
    Touch(Down, kMiddle, 2);
    input.Touch(1, Move, {110, 100});
    // Finger 7 never went down, so its move must not count in the mean below.
    input.Touch(7, Move, {900, 900});
    Touch(Move, {130, 100}, 1);
    // Finger 1 went from 100 to 130 in two moves within one frame and finger 2 stood still, so the
    // mean is 30 / 2 = 15.
    EXPECT_EQ(input.MeanDelta(), Vec2(15, 0));
    Touch(Up, kMiddle, 2);
    EXPECT_EQ(input.MeanDelta(), Vec2(0, 0));
    Touch(Up, {130, 100}, 1);
    // Finger 2 landed on the button and lifted soon; finger 1 landed beside it and had been down
    // for more than 0.3 s.
    EXPECT_THAT(lifts, ElementsAre(std::pair(true, false), std::pair(false, true)));
    RunFrames(1);
    EXPECT_THAT(input.Fingers(), IsEmpty());
}

TEST_F(CanvasTest, AnchorsFollowTheScreenAndKeepTheirOffsets) {
    auto& panel = Add<RectTransform>(root, {});
    panel.Stretch();
    auto& corner = Add<RectTransform>(panel.gameObject, {100, 60}, {-10, -20});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    // The anchor is the panel's corner at (1080, 1920), so the offset puts the upper right corner
    // at (1070, 1900) and the size gives the other one.
    EXPECT_EQ(corner.WorldRect(), (Rect{{970, 1840}, {1070, 1900}}));

    Screen::Instance().height = 1200;
    RunFrames(1);
    // The canvas stays 1080 wide and becomes 2400 high, and 2400 - 20 = 2380.
    EXPECT_EQ(corner.WorldRect().max, Vec2(1070, 2380));
    corner.transform.SetPosition({1000, 2000, 0});
    // The pivot is the upper right corner, so the offset is (1000 - 1080, 2000 - 2400).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-80, -400));
}

TEST_F(CanvasTest, ANewParentKeepsTheAnchoredPositionOrElseTheWorldOne) {
    const Template tab("Tab", [](GameObject& object) {
        auto& rect = object.Add<RectTransform>();
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetSize({40, 40});
        rect.SetAnchoredPosition({-20, -20});
        object.Add<Canvas>(3);
    });
    auto& panel = Add<RectTransform>(root, {200, 200});
    auto& made = tab.Instantiate(&panel.transform).Get<RectTransform>();
    // The panel's corner is at (640, 1060). The tab's middle lies 20 inside it, at (620, 1040),
    // and its sides are 40 long.
    const Rect corner{{600, 1020}, {640, 1060}};
    EXPECT_EQ(made.WorldRect(), corner);
    // Instantiating under a parent kept the anchored position, while SetParent keeps the place on
    // the screen and so has to change the anchored position.
    made.transform.SetParent(root.transform);
    EXPECT_EQ(made.WorldRect(), corner);

    tween::AnchoredMove(made, made, tween::X, -20, 0.2f);
    RunSeconds(0.3);
    // At -20 from the root's right edge the middle is at 1060 and the edge at 1080; y must not
    // move.
    EXPECT_EQ(made.WorldRect().max, Vec2(1080, 1060));
}

TEST_F(CanvasTest, AClickNeedsOneFingerToLandAndLiftOnALiveButton) {
    Button& button = AddButton(root, "A");
    // Lifting elsewhere, landing elsewhere, a cancelled touch and a button that is not
    // interactable must each give no click.
    Drag(kMiddle, {0, 0});
    Drag({0, 0}, kMiddle);
    Touch(Down, kMiddle);
    Touch(Cancel, kMiddle);
    button.interactable = false;
    Tap(kMiddle);
    button.interactable = true;
    EXPECT_THAT(clicks, IsEmpty());

    // A second finger taps while the first still holds the button, and the two together may give
    // one click only.
    Touch(Down, kMiddle, 1);
    Tap(kMiddle);
    Touch(Up, kMiddle, 1);
    EXPECT_THAT(clicks, ElementsAre("A"));

    Touch(Down, kMiddle);
    // The button goes away under the finger, and neither the held touch nor the next one may reach
    // it.
    button.gameObject.Destroy();
    RunFrames(1);
    Drag(kMiddle, {0, 0});
    EXPECT_EQ(clicks.size(), 1u);
}

// The buttons share one spot, so each tap shows which is on top: the later sibling, then the one
// with the higher sorting order, then whatever is left once a group lets touches through.
TEST_F(CanvasTest, TouchesFollowSiblingOrderSortingOrderGroupsAndMasks) {
    Button& first = AddButton(root, "First");
    AddButton(root, "Second");
    Tap(kMiddle);
    first.gameObject.Add<Canvas>(1);
    Tap(kMiddle);
    first.gameObject.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(kMiddle);
    AddButton(Add<Mask>(root, {50, 50}).gameObject, "Masked");
    Tap(kMiddle);
    // 60 to the side is still inside the masked button, 200 wide, but outside the 50 wide mask, so
    // the button below answers.
    Tap(kMiddle + Vec2(60, 0));
    EXPECT_THAT(clicks, ElementsAre("Second", "First", "Second", "Masked", "Second"));
}

TEST_F(CanvasTest, QueriesReportOnlyWhatAPlayerCouldSeeAndReach) {
    Add<Text>(AddButton(root, "Claim").gameObject, {}).text = "<size=60>GET</size> \nX2";
    // Covers the button's middle but leaves a strip at its right edge, from 70 to 100, so the
    // button still counts as reachable and TapButton has to find that strip.
    Add<TouchArea>(root, {200, 100}, {-30, 0});
    AddButton(root, "Covered", {0, 300});
    Add<TouchArea>(root, {300, 200}, {0, 300});
    AddButton(root, "Disabled", {0, 600}).interactable = false;
    Add<Text>(root, {}, {2000, 0}).text = "off the screen";
    auto& faded = Add<CanvasGroup>(root, {});
    faded.alpha = 0;
    Add<Text>(faded.gameObject, {}).text = "faded";

    EXPECT_THAT(VisibleTexts(), ElementsAre("GET \nX2"));
    EXPECT_EQ(ReachableButtons().size(), 1u);
    EXPECT_TRUE(TapButton("Claim"));
    // The label is matched without its tags and with the line break treated as a space.
    EXPECT_TRUE(TapButton("GET X2"));
    EXPECT_FALSE(TapButton("Covered"));
    EXPECT_THAT(clicks, ElementsAre("Claim", "Claim"));
}

TEST_F(CanvasTest, LayoutsPlaceActiveChildrenUntilSwitchedOff) {
    auto& row = Add<HorizontalLayout>(root, {500, 100});
    row.spacing = {20, 0};
    auto& left = Add<RectTransform>(row.gameObject, {100, 50});
    auto& right = Add<RectTransform>(row.gameObject, {200, 50});
    RunFrames(1);
    // The children and the gap take 100 + 20 + 200 = 320, centred from -160 to 160, which puts the
    // middles at -110 and 60.
    EXPECT_EQ(left.AnchoredPosition(), Vec2(-110, 0));
    EXPECT_EQ(right.AnchoredPosition(), Vec2(60, 0));

    row.SetEnabled(false);
    left.gameObject.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(right.AnchoredPosition(), Vec2(60, 0));
    row.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(right.AnchoredPosition(), Vec2(0, 0));
}

TEST_F(CanvasTest, AScrollViewTakesOverFromAButtonCoastsAndSpringsBack) {
    auto& view = Add<ScrollView>(root, {400, 400});
    auto& grid = view.Content().gameObject.Add<GridLayout>();
    grid.cellSize = {400, 200};
    grid.columns = 1;
    grid.fitsHeight = true;
    for (int i = 0; i < 10; ++i) AddButton(grid.gameObject, std::to_string(i));
    RunFrames(1);
    // Ten rows of 200 less the 400 in view.
    EXPECT_EQ(view.MaxPosition(), 1600);

    // The finger lands on a row's button, yet once it drags the list that button must not click.
    Drag(kMiddle + Vec2(0, 20), kMiddle + Vec2(0, 120));
    const float released = view.Position();
    RunSeconds(2);
    EXPECT_GT(view.Position(), released + 50);
    EXPECT_THAT(clicks, IsEmpty());

    // Normalised positions run from 1 at the top to 0 at the bottom, so 1.25 asks for a place
    // above the top, and the drag pulls the same way.
    view.SetNormalizedPosition(1.25f);
    Drag(kMiddle, kMiddle - Vec2(0, 300));
    EXPECT_LT(view.Position(), -50);
    RunSeconds(2);
    EXPECT_EQ(view.Position(), 0);

    view.SetNormalizedPosition(0);
    Tap(kMiddle - Vec2(0, 100));
    EXPECT_THAT(clicks, ElementsAre("9"));
}

TEST_F(CanvasTest, PagesTurnByCallOrByAClearDragAcrossAnInnerList) {
    auto& pages = Add<ScrollSnap>(root, {800, 800});
    for (int i = 0; i < 3; ++i) Add<ScrollView>(pages.Content().gameObject, {});
    std::vector<int> notices;
    pages.onPageSelected.Subscribe(root, [&](int page) { notices.push_back(page); });
    pages.GoToPage(0);
    pages.GoToPage(9);
    // Page 9 is past the end and becomes the last page, 2.
    EXPECT_THAT(notices, ElementsAre(0, 2));
    RunSeconds(1);

    Drag(kMiddle, kMiddle + Vec2(300, 0));
    RunSeconds(1);
    // A drag of 60 is too short to turn the page, and the longer one after it comes when dragging
    // is switched off, so neither adds a notice.
    Drag(kMiddle, kMiddle + Vec2(60, 0));
    pages.turnsByDrag = false;
    Drag(kMiddle, kMiddle + Vec2(300, 0));
    RunSeconds(1);
    EXPECT_THAT(notices, ElementsAre(0, 2, 1));
    EXPECT_EQ(pages.Content().transform.Child(1).gameObject.Get<RectTransform>().WorldRect(), pages.rect.WorldRect());
}

// Feeds the recycling list with rows 100 high that show their own index. The text is set on every
// request because a recycled cell still carries the number of its former row.
class Numbers : public Component, public CellSource {
public:
    int count = 100;

private:
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 100; }
    RecycledCell& GetCellView(RecyclingList& list, int dataIndex) override {
        RecycledCell& cell = list.GetCellView(row);
        cell.gameObject.Get<Text>().text = std::to_string(dataIndex);
        return cell;
    }

    Template row{"Row", [](GameObject& object) {
                     object.Add<RecycledCell>();
                     object.Add<Text>();
                 }};
};

TEST_F(CanvasTest, ARecyclingListKeepsOnlyTheRowsInView) {
    auto& list = Add<RecyclingList>(root, {400, 300});
    auto& numbers = root.Add<Numbers>();
    list.source = Ref(numbers);
    int shownRows = 0;
    // Adds one for a cell that comes into view and takes one for a cell that leaves, so a missed
    // or doubled notice shows up as a wrong sum.
    list.onCellVisibilityChanged.Subscribe(root, [&](RecycledCell& cell) { shownRows += cell.IsShown() ? 1 : -1; });
    list.ReloadData();
    EXPECT_THAT(VisibleTexts(), ElementsAre("0", "1", "2"));

    list.SnapTo(50);
    EXPECT_EQ(list.GetCellViewAtDataIndex(50)->rect.WorldRect().Center(), kMiddle);
    EXPECT_FALSE(list.GetCellViewAtDataIndex(0));

    list.snapTweenTime = 1;
    list.SnapTo(0);
    RunSeconds(0.5);
    EXPECT_GT(list.ScrollPosition(), 0);
    RunSeconds(0.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(shownRows, 3);
    // Between two stops a view 300 high touches four rows of 100, and no more objects than that
    // may exist for the hundred items.
    EXPECT_EQ(list.View().Content().transform.ChildCount(), 4);

    numbers.count = 0;
    list.ReloadData();
    // Snapping to a row of an empty list must do no harm.
    list.SnapTo(3);
    RunFrames(2);
    EXPECT_EQ(shownRows, 0);
}

}  // namespace
}  // namespace engine
