/*
 * Checks the queue behind UIPopUpManager: Open puts a panel at its end, the head is the one that
 * is active, and Close takes the head off and shows the next. The fixture makes one manager and
 * three inactive panels on a canvas, and Shown reads the outcome from which panels are active. The
 * later tests add a second manager, a destroyed panel, the timed example and the delayed decline
 * button.
 */
#include <gtest/gtest.h>

#include "content/ui/Kit.h"
#include "support/TouchTest.h"
#include "ui/framework/PopUpSystem.h"

namespace vorrkal::PopUpSystem {
namespace {

class PopUpQueueTest : public support::TouchTest {
protected:
    PopUpQueueTest() : manager(GameObject::Create("PopUps").Add<UIPopUpManager>()) {
        for (int i = 0; i < 3; ++i) {
            GameObject& object = kit::AddGroup(canvas, "Panel" + std::to_string(i));
            object.SetActive(false);
            panels.push_back(&object.Add<UIPopUpPanel>());
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const UIPopUpPanel* panel : panels) shown.push_back(panel->gameObject.IsActive());
        return shown;
    }

    Canvas& canvas = GameObject::Create("Canvas").Add<Canvas>();
    UIPopUpManager& manager;
    std::vector<UIPopUpPanel*> panels;
};

TEST_F(PopUpQueueTest, PanelsShowOneAtATimeAndAnyCloseRemovesTheHead) {
    EXPECT_EQ(UIPopUpManager::Instance(), &manager);
    for (UIPopUpPanel* panel : panels) panel->Open();
    EXPECT_EQ(Shown(), (std::vector{true, false, false}));
    panels[2]->Close();  // Queued, not shown: the head goes all the same.
    EXPECT_EQ(Shown(), (std::vector{false, true, false}));
    panels[1]->Close();
    EXPECT_EQ(Shown(), (std::vector{false, false, true}));
    panels[2]->Close();
    EXPECT_EQ(Shown(), (std::vector{false, false, false}));
    EXPECT_EQ(manager.QueueSize(), 0u);
    panels[0]->Close();  // An empty queue ignores it.

    panels[0]->Open();
    // Switching the object off is not a Close, so its entry stays at the head. The next Open shows
    // it again and adds a second entry, which is why one Close below leaves it on screen.
    panels[0]->gameObject.SetActive(false);
    panels[0]->Open();
    EXPECT_EQ(Shown(), (std::vector{true, false, false})) << "opened at the head, it opens again";
    panels[0]->Close();
    EXPECT_EQ(Shown(), (std::vector{true, false, false})) << "its second entry shows it again";
}

TEST_F(PopUpQueueTest, ALaterManagerRemovesItselfAndPanelsThatDiedAreSkipped) {
    // Held as a Ref, which turns false once the component is gone; a plain reference could not be
    // tested after that.
    const Ref<UIPopUpManager> copy = GameObject::Create("Copy").Add<UIPopUpManager>();
    RunFrames(1);
    EXPECT_EQ(UIPopUpManager::Instance(), &manager);
    EXPECT_FALSE(copy) << "the copy is gone";

    for (UIPopUpPanel* panel : panels) panel->Open();
    panels[1]->gameObject.Destroy();
    RunFrames(1);
    // The close drops the head and the dead entry behind it together: three entries become one,
    // and panel 2 shows.
    panels[0]->Close();
    EXPECT_TRUE(panels[2]->gameObject.IsActive()) << "the dead one is passed over";
    EXPECT_EQ(manager.QueueSize(), 1u);
}

TEST_F(PopUpQueueTest, TheExampleQueuesEachPanelOnceHoweverLongItIsLeft) {
    auto& example = GameObject::Create("Example").Add<PopUpExample>();
    example.popUpPanels = {*panels[0], *panels[1]};
    RunSeconds(35);  // Four rounds of opening.
    EXPECT_EQ(manager.QueueSize(), 2u);
    EXPECT_EQ(Shown(), (std::vector{true, false, false}));
}

TEST_F(PopUpQueueTest, TheDeclineButtonComesAfterItsDelayAndClosesItsPopup) {
    // The script sits on the holder, which stays active, while the button it brings out is the
    // inactive child. After 1 second of the 2 the face is still off; at 2.5 it is on.
    GameObject& holder = kit::AddGroup(*panels[0], "NoThanks");
    GameObject& face = kit::AddGroup(holder, "Face", kit::Sized(300, 120));
    kit::MakeButton(face);
    face.SetActive(false);
    auto& decline = holder.Add<NoThanksButton>();
    decline.openAfterSeconds = 2;
    decline.uiObjectToClose = *panels[0];
    panels[0]->Open();
    RunSeconds(1);
    EXPECT_FALSE(face.IsActive());
    RunSeconds(1.5);
    ASSERT_TRUE(face.IsActive());
    ASSERT_TRUE(TapButton("Face"));
    EXPECT_EQ(Shown(), (std::vector{false, false, false}));
}

}  // namespace
}  // namespace vorrkal::PopUpSystem
