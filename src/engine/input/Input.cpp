/*
 * Collects touches as they arrive and applies them once a frame, so that the finger list holds
 * still in between. `Touch` only queues. The input phase first drops the fingers that lifted in
 * the frame before, then clears the movement and replays the queue in order through `Handle`,
 * which updates a finger before it tells the listeners.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Application.h"

namespace engine {
namespace {

bool HasLifted(const Finger& finger) { return finger.phase == TouchPhase::Up || finger.phase == TouchPhase::Cancel; }

}  // namespace

Input& Input::Instance() { return App().Service<Input>(); }

Input::Input() {
    App().On(Phase::Input).Subscribe(this, [this] { BeginFrame(); });
}

void Input::Touch(int id, TouchPhase phase, Vec2 canvasPoint) {
    if (!intercept || !intercept(id, phase, canvasPoint)) queue.push_back({id, phase, canvasPoint});
}

Vec2 Input::MeanDelta() const {
    Vec2 mean;
    for (const Finger& finger : fingers) mean += finger.delta / float(fingers.size());
    return mean;
}

void Input::BeginFrame() {
    std::erase_if(fingers, HasLifted);
    for (Finger& finger : fingers) {
        finger.delta = {};
        finger.age += Time::RealDelta();
    }
    // The queue is emptied before the first event is handled, so a touch queued by a listener
    // waits for the next frame.
    for (const Event& event : std::exchange(queue, {})) Handle(event);
}

void Input::Handle(const Event& event) {
    if (event.phase == TouchPhase::Down) {
        Handle({event.id, TouchPhase::Cancel, event.point});  // In case its last lift was lost.
        // A lifted finger stays listed until the next frame. Without this, a second press in the
        // same frame would find the old entry and be ignored.
        std::erase_if(fingers, [&](const Finger& finger) { return finger.id == event.id; });
        fingers.push_back({.id = event.id, .position = event.point, .startPosition = event.point});
    }
    const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
    if (finger == fingers.end() || HasLifted(*finger)) return;

    finger->phase = event.phase;
    // Moves add up: from x 10 to 14 and on to 19 in one frame gives 9. A cancel leaves the
    // position alone.
    if (event.phase != TouchPhase::Cancel) finger->delta += event.point - std::exchange(finger->position, event.point);
    if (event.phase != TouchPhase::Move) finger->isOverGui = overGuiTest && overGuiTest(finger->position);
    onAnyTouch.Emit(*finger);
    if (event.phase == TouchPhase::Down) onFingerDown.Emit(*finger);
    if (HasLifted(*finger)) onFingerUp.Emit(*finger);
}

}  // namespace engine
