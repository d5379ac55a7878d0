#pragma once

#include <deque>

#include "engine/canvas/Rect.h"
#include "engine/input/Input.h"
#include "engine/render/detail/Gl.h"

struct ImDrawList;

namespace engine::detail {

/// Dear ImGui, in canvas pixels, fed by the fingers and drawn over everything else.
class DebugUi : public Object {
public:
    static DebugUi& Instance();
    DebugUi();
    ~DebugUi() override;

    /// The moment to describe windows.
    Subject<> onFrame;
    /// Until the next frame, a touch that begins on the current window does not reach the game.
    void TakeTouchesOnWindow();

private:
    bool Intercept(int finger, TouchPhase phase, Vec2 point);
    void FeedInput();
    void RunFrame();
    void Paint();
    void Paint(const ImDrawList& list);

    std::vector<Rect> touchAreas;
    std::optional<int> heldFinger;
    std::deque<std::pair<TouchPhase, Vec2>> touches;
    std::deque<Key> keys;

    gl::Program program{"debug"};
    gl::VertexArray layout;
    gl::Buffer vertices, indices{GL_ELEMENT_ARRAY_BUFFER};
    gl::Object font{gl::Kind::Texture};
};

}  // namespace engine::detail
