#include "content/ui/Kit.h"
#include "support/TouchTest.h"
#include "ui/common/UISwipeDetector.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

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

class PopupTest : public support::TouchTest {
protected:
    PopupTest() {
        popups.popupBackground = kit::MakeButton(kit::AddGroup(popups, "Background")).gameObject;
        popups.popupBackground->SetActive(false);
        manager.gameObject.SetActive(false);
        popups.Initialize(manager);
    }
    NotingPopup& AddPopup(const std::string& key) {
        GameObject& object = kit::AddGroup(popups, key);
        object.SetActive(false);
        auto& popup = object.Add<NotingPopup>();
        popup.notes = &notes;
        popup.Initialize(manager, popups);
        popups.popupPanelDatas.push_back({key, popup});
        return popup;
    }
    void Show(const char* key, OpenType type = OpenType::self_open) { popups.ShowPopup(key, type); }

    Lines notes;
    UIManager& manager = GameObject::Create("Manager").Add<UIManager>();
    PopupPanelController& popups = GameObject::Create("Popups").Add<Canvas>().gameObject.Add<PopupPanelController>();
    NotingPopup &a = AddPopup("a"), &b = AddPopup("b");
};

TEST_F(PopupTest, PopupsWaitTheirTurnAndOneThatRefusesLetsTheNextShow) {
    AddPopup("shy").refuses = true;
    Show("a");
    Show("unknown");
    Show("shy");
    Show("b", OpenType::forced_open);
    Show("a");
    EXPECT_THAT(notes, ElementsAre("a self_open"));

    a.HidePopup();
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
    a.Owe([&] {
        notes.push_back("paid");
        Show("b");
        popups.HidePopup();
    });
    Show("a");
    RunFrames(1);
    ASSERT_TRUE(TapButton("Background"));
    EXPECT_EQ(popups.ActivePopupKey(), "b");
    Show("a");
    b.HidePopup();
    a.HidePopup();

    b.Owe([&] { notes.push_back("paid while unloading"); });
    Show("b");
    Scene::Current().Add("Next", [](GameObject&) {});
    Scene::Current().Load("Next");
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("a self_open", "paid", "b self_open", "a self_open", "b self_open"));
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
    for (const Vec2 by : {Vec2{50, 0}, {51, 0}, {-400, 90}, {80, 80}, {0, -60}}) Drag(middle, middle + by);
    Drag({100, 100}, middle);
    EXPECT_THAT(swipes, ElementsAre(Right, Left, Up, Down));
}

}  // namespace
}  // namespace vorrkal
