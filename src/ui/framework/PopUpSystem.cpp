/*
 * Shows popups one at a time from a queue whose front is the open one. Opening a panel adds it to
 * the back, and closing takes the front off and opens the next. Dead references are dropped before
 * the front is used, as a panel may be destroyed while it waits.
 */
#include "ui/framework/PopUpSystem.h"

#include "foundation/Singleton.h"

namespace vorrkal::PopUpSystem {

void UIObject::DelayedOpen(float delay) {
    Run::After(this, delay, [this] { Open(); });
}

void UIObject::DelayedClose(float delay) {
    Run::After(this, delay, [this] { Close(); });
}

void UIPopUpPanel::Open() {
    if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->Enqueue(*this);
}

void UIPopUpPanel::Close() {
    if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->Dequeue();
}

UIPopUpManager* UIPopUpManager::Instance() { return InstanceSlot<UIPopUpManager>().Get(); }

void UIPopUpManager::OnCreate() {
    // A later manager removes itself, so the queue of the first one stays in use.
    if (Instance()) return gameObject.Destroy();
    InstanceSlot<UIPopUpManager>() = this;
    gameObject.KeepAcrossScenes();
}

// The head opens when it is this panel, even one that is there already, or when it is new behind a head that died.
void UIPopUpManager::Enqueue(UIPopUpPanel& panel) {
    // Read before the dead are dropped: a head that died gives null here, so whichever panel moves
    // up differs from it and is opened.
    const UIPopUpPanel* head = uIObjects.empty() ? nullptr : uIObjects.front().Get();
    DropDeadPanels();
    uIObjects.emplace_back(panel);
    UIPopUpPanel& first = *uIObjects.front();
    if (&first == &panel || &first != head) first.OpenFromQueue();
}

void UIPopUpManager::Dequeue() {
    DropDeadPanels();
    if (uIObjects.empty()) return;
    const Ref<UIPopUpPanel> head = uIObjects.front();
    // Taken off before it is closed, so anything that its closing adds already finds the queue
    // without it.
    uIObjects.pop_front();
    head->CloseFromQueue();
    CheckQueue();
}

void UIPopUpManager::CheckQueue() {
    DropDeadPanels();
    if (!uIObjects.empty()) uIObjects.front()->OpenFromQueue();
}

bool UIPopUpManager::IsQueued(const UIPopUpPanel& panel) const {
    return std::ranges::any_of(uIObjects, [&panel](const Ref<UIPopUpPanel>& entry) { return entry.Get() == &panel; });
}

void UIPopUpManager::DropDeadPanels() {
    std::erase_if(uIObjects, [](const Ref<UIPopUpPanel>& entry) { return !entry; });
}

// The button is the first child; without one there is nothing to set up.
void NoThanksButton::OnEnable() {
    if (transform.ChildCount() == 0) return;
    GameObject& child = transform.Child(0).gameObject;
    button = child;
    if (Button* press = child.GetComponent<Button>())
        click = press->onClick.Subscribe(this, [this] { OnClickNoThanks(); });
    reveal = Run::After(this, openAfterSeconds, [this] {
        if (button) button->SetActive(true);
    });
}

// Undoes both, so the button is not revealed after a disable, and enabling again does not leave
// two click handlers.
void NoThanksButton::OnDisable() {
    click.End();
    reveal.Abort();
}

void NoThanksButton::OnClickNoThanks() {
    if (uiObjectToClose) uiObjectToClose->Close();
}

void PopUpExample::OnStart() { OpenAgainLater(1); }

// Each round plans the next one: after 1 second, then at 11, 21 and so on.
void PopUpExample::OpenAgainLater(float seconds) {
    constexpr float kPeriod = 10;
    Run::After(this, seconds, [this] {
        OpenAllPanels();
        OpenAgainLater(kPeriod);
    });
}

void PopUpExample::OpenAllPanels() {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    for (const Ref<UIPopUpPanel>& panel : popUpPanels) {
        // A panel still in the queue is passed over, as a second entry would open it again later.
        if (panel && !(manager && manager->IsQueued(*panel))) panel->Open();
    }
}

}  // namespace vorrkal::PopUpSystem
