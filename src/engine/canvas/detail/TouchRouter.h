#pragma once

#include <map>

#include "engine/core/Ref.h"

namespace engine {

class TouchArea;
struct Finger;

/// Turns fingers into the presses, clicks and drags of touch areas.
class TouchRouter : public Object {
public:
    TouchRouter();

private:
    struct Gesture {
        Ref<TouchArea> pressed, dragged;
    };

    void Press(const Finger& finger);
    void Move(Gesture& gesture, const Finger& finger);
    void Lift(Gesture gesture, const Finger& finger);
    bool IsTaken(const TouchArea* area) const;

    std::map<int, Gesture> gestures;  ///< By finger.
};

}  // namespace engine
