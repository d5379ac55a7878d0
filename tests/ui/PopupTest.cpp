/*
 * Tests how popups take turns, first on a small controller with made-up popups and then on the
 * popup list of the real game; a last test covers swipe detection. The made-up popups write a line
 * to a shared list each time they are shown, so the order of that list is the order in which the
 * controller showed them. Requests made while a popup is up wait until it is hidden.
 */
#include "ScreenTest.h"
#include "content/ui/Kit.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/util/TypeName.h"
#include "support/TouchTest.h"
#include "ui/common/UISwipeDetector.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UnbuiltPopups.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Notes its name and open type when shown, for example "a self_open". With refuses set it hides
// itself from inside OnShown, so the controller has to cope with a hide while it is still showing.
// Owe is made public here so that tests can call it from outside.
class NotingPopup : public TamberPopupPanel {
public:
    using TamberPopupPanel::Owe;
    Lines* notes = nullptr;
    bool refuses = false;

private:
    void OnShown() override {
        notes->push_back(gameObject.name + " " + NameOf(openType));
        if (refuses) HidePopup();
    }
};

constexpr const char* kTestKeys[] = {"a", "b", "shy"};
// Each index gives a separate type, because PopupKey::Of tells popups apart by type. The key also
// names the popup's object, and so appears in the notes.
template <size_t Index>
struct TestPopup : NotingPopup {
    static constexpr const char* kKey = kTestKeys[Index];
};
using PopupA = TestPopup<0>;
using PopupB = TestPopup<1>;
using ShyPopup = TestPopup<2>;
struct UnknownPopup : UnbuiltPopup {
    static constexpr const char* kKey = "unknown";
};

class PopupTest : public support::TouchTest {
protected:
    PopupTest() {
        popups.popupBackground = kit::MakeButton(kit::AddGroup(popups, "Background")).gameObject;
        popups.popupBackground->SetActive(false);
        manager.gameObject.SetActive(false);
        // The initialisers of a and b have already run, so both are listed by now; a test may add
        // another popup later.
        popups.Initialize(manager);
        TamberLogger::ActivateDevelopmentLogs(true);
    }
    template <class Popup>
    Popup& AddPopup() {
        GameObject& object = kit::AddGroup(popups, Popup::kKey);
        object.SetActive(false);
        auto& popup = object.Add<Popup>();
        popup.notes = &notes;
        popup.Initialize(manager, popups);
        popups.popupPanelDatas.push_back({PopupKey::Of<Popup>(), popup});
        return popup;
    }
    template <class Popup>
    void Show(OpenType type = OpenType::self_open) {
        popups.ShowPopup(PopupKey::Of<Popup>(), type);
    }

    // The order of these members matters: the initialisers of a and b call AddPopup, which uses
    // notes, manager and popups, so those must be declared before them.
    Lines notes;
    UIManager& manager = GameObject::Create("Manager").Add<UIManager>();
    PopupPanelController& popups = GameObject::Create("Popups").Add<Canvas>().gameObject.Add<PopupPanelController>();
    NotingPopup &a = AddPopup<PopupA>(), &b = AddPopup<PopupB>();
};

TEST_F(PopupTest, PopupsWaitTheirTurnAndOneThatRefusesLetsTheNextShow) {
    AddPopup<ShyPopup>().refuses = true;
    Show<PopupA>();
    Show<UnknownPopup>();
    Show<ShyPopup>();
    Show<PopupB>(OpenType::forced_open);
    Show<PopupA>();
    EXPECT_THAT(notes, ElementsAre("a self_open"));
    EXPECT_EQ(log.Count("Not a valid popup key!!"), 1);

    a.HidePopup();
    // The first hide brings up shy, which refuses, and then b. This second hide of a popup that is
    // no longer up must leave b alone.
    a.HidePopup();
    EXPECT_EQ(popups.ActivePopupKey(), "b");
    b.HidePopup();
    EXPECT_THAT(notes, ElementsAre("a self_open", "shy self_open", "b forced_open", "a self_open"));

    RunFrames(1);
    ASSERT_TRUE(TapButton("Background"));
    EXPECT_EQ(popups.ActivePopupKey(), "");
    EXPECT_FALSE(popups.popupBackground->IsActive());
}

TEST_F(PopupTest, AnyHideRunsWhatIsOwedOnceAndAnUnloadRunsNothing) {
    // Runs when a is hidden, here by the background tap. It asks for b and then hides on the
    // controller from within, and b must still be up afterwards. The second showing of a adds no
    // further "paid".
    a.Owe([&] {
        notes.push_back("paid");
        Show<PopupB>();
        popups.HidePopup();
    });
    Show<PopupA>();
    RunFrames(1);
    ASSERT_TRUE(TapButton("Background"));
    EXPECT_EQ(popups.ActivePopupKey(), "b");
    Show<PopupA>();
    b.HidePopup();
    a.HidePopup();

    b.Owe([&] { notes.push_back("paid while unloading"); });
    Show<PopupB>();
    // The scene changes while b is up with something owed, and the notes must not gain "paid while
    // unloading".
    Scene::Current().Add("Next", [](GameObject&) {});
    Scene::Current().Load("Next");
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("a self_open", "paid", "b self_open", "a self_open", "b self_open"));
}

using GamePopupsTest = ScreenTest;

template <class... Popups>
std::vector<std::string_view> KeysOf() {
    return {PopupKey::Of<Popups>().Name()...};
}

TEST_F(GamePopupsTest, EveryPopupIsListedOnceUnderItsClassNameAndNoUnbuiltOneIs) {
    StartAndWait();
    const UIManager& ui = *UIManager::Instance();
    const PopupPanelController& popups = *ui.popupPanelController;
    std::vector<std::string_view> listed;
    for (const PopupPanelData& row : popups.popupPanelDatas) {
        EXPECT_EQ(row.Key.Name(), ShortTypeName(typeid(*row.PopupPanel)));
        listed.push_back(row.Key.Name());
    }
    EXPECT_EQ(ui.GetComponentsInChildren<TamberPopupPanel>(Inactive::Include).size(), listed.size())
        << "one is not listed";
    // Sorting puts equal keys side by side, which adjacent_find relies on, and binary_search needs
    // the order too.
    std::ranges::sort(listed);
    EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << "one is listed twice";
    for (const std::string_view key : KeysOf<>())
        EXPECT_FALSE(std::ranges::binary_search(listed, key)) << key << " is built: remove it from the unbuilt popups";
}

using SwipeTest = support::TouchTest;

TEST_F(SwipeTest, OnlyALongEnoughSwipeFromInsideTheAreaCounts) {
    using enum SwipeDetectorDirection;
    GameObject& area = kit::AddGroup(GameObject::Create("Canvas").Add<Canvas>(), "Area", kit::Sized(400, 400));
    auto& detector = area.Add<UISwipeDetector>();
    detector.swipeArea = area.Get<RectTransform>();
    std::vector<SwipeDetectorDirection> swipes;
    detector.OnSwipe.Subscribe(area, [&](SwipeDetectorDirection direction) { swipes.push_back(direction); });

    const Vec2 middle{540, 960};
    // By turn: 50 is too short and 51 counts as Right; the longer axis decides, so -400 by 90 is
    // Left; the tie of 80 and 80 goes to Up; -60 is Down.
    for (const Vec2 by : {Vec2{50, 0}, {51, 0}, {-400, 90}, {80, 80}, {0, -60}}) Drag(middle, middle + by);
    // Long enough, but it starts outside the area, so it adds nothing although it ends inside.
    Drag({100, 100}, middle);
    EXPECT_THAT(swipes, ElementsAre(Right, Left, Up, Down));
}

}  // namespace
}  // namespace vorrkal
