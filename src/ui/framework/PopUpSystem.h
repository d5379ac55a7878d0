#pragma once

#include <deque>

#include "engine/Ui.h"
#include "foundation/Engine.h"
#include "foundation/scheduling/Run.h"

/// A small popup queue that a scene may use on its own, apart from the keyed popups of `UIManager`: panels that are
/// opened wait in one queue for the whole run, and are shown one at a time.
namespace vorrkal::PopUpSystem {

/// Something on the interface that opens and closes, at once or after a delay of game time.
class UIObject : public Component {
public:
    virtual void Open() { gameObject.SetActive(true); }
    virtual void Close() { gameObject.SetActive(false); }
    void DelayedOpen(float delay);
    void DelayedClose(float delay);
};

/// Opening one puts it in the queue; closing any removes the one on screen, which is the queue's head.
class UIPopUpPanel : public UIObject {
public:
    void Open() override;
    void Close() override;
    virtual void OpenFromQueue() { gameObject.SetActive(true); }
    virtual void CloseFromQueue() { gameObject.SetActive(false); }
};

/// The first one becomes the instance and is kept across scenes; a later copy removes its own object.
class UIPopUpManager : public Component {
public:
    static UIPopUpManager* Instance();

    void Enqueue(UIPopUpPanel& panel);
    /// Hides the head and shows the next one. Nothing happens with an empty queue.
    void Dequeue();
    void CheckQueue();
    bool IsQueued(const UIPopUpPanel& panel) const;
    size_t QueueSize() const { return uIObjects.size(); }

private:
    void OnCreate() override;
    /// Panels go with their scene, while the queue outlives it.
    void DropDeadPanels();

    std::deque<Ref<UIPopUpPanel>> uIObjects;
};

/// Closes its popup. Its first child is the button, which comes into view after a delay; it should start hidden.
class NoThanksButton : public Component {
public:
    float openAfterSeconds = 1;
    Ref<UIObject> uiObjectToClose;

    void OnClickNoThanks();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> button;
    Subscription click;
    Run reveal;
};

/// Opens its panels after a second, and again every ten; a panel still waiting is not queued twice.
class PopUpExample : public Component {
public:
    std::vector<Ref<UIPopUpPanel>> popUpPanels;

    void OpenAllPanels();

private:
    void OnStart() override;
    void OpenAgainLater(float seconds);
};

}  // namespace vorrkal::PopUpSystem
