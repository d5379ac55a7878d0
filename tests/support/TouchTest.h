#pragma once

#include "engine/canvas/CanvasQuery.h"
#include "engine/input/Input.h"
#include "support/TestApp.h"

namespace support {

/// An application that a test touches with fingers. Points are canvas pixels from the bottom left.
class TouchTest : public AppTest {
protected:
    /// Runs the frame that handles it.
    void Touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0) {
        engine::Input::Instance().Touch(finger, phase, point);
        RunFrames(1);
    }
    void Tap(engine::Vec2 point) {
        Touch(engine::TouchPhase::Down, point);
        Touch(engine::TouchPhase::Up, point);
    }
    /// Taps the button with that name or text; false when no finger could reach it.
    [[nodiscard]] bool TapButton(std::string_view label) {
        const auto button = engine::FindReachableButton(label);
        if (button) Tap(button->point);
        return button.has_value();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Touch(engine::TouchPhase::Down, from);
        for (int i = 1; i <= frames; ++i)
            Touch(engine::TouchPhase::Move, engine::Lerp(from, to, float(i) / float(frames)));
        Touch(engine::TouchPhase::Up, to);
    }
};

}  // namespace support
