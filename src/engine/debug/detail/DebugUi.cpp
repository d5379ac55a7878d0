/*
 * Connects ImGui to the engine's input, frame loop and renderer. Touches and keys are queued as
 * they arrive; RunFrame feeds them in, lets onFrame subscribers describe their windows and builds
 * the draw lists, which Paint later sends to OpenGL from the overlay pass. Windows also register
 * the areas where new touches are kept from the game. ImGui's y axis points down and the canvas's
 * up, so points are flipped in both directions.
 */
#include "engine/debug/detail/DebugUi.h"

#include <imgui.h>

#include "engine/core/Application.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/Screen.h"

namespace engine::detail {
namespace {

constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Backspace, Key::Backspace},
                                              {ImGuiKey_Enter, Key::Enter},
                                              {ImGuiKey_LeftArrow, Key::Left},
                                              {ImGuiKey_RightArrow, Key::Right}};

/// ImGui counts from the top, the canvas from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Instance().CanvasSize().y - point.y}; }

void UploadFont() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and none are uploaded; without this line the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

DebugUi& DebugUi::Instance() { return App().Service<DebugUi>(); }

DebugUi::DebugUi() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window settings to a file.
    io.IniFilename = nullptr;
    // ImGui uses these values as indices into KeysDown, which is why FeedInput can index it by the
    // engine's own key.
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = int(ours);
    ImFontConfig fontConfig;
    fontConfig.SizePixels = 39;
    io.Fonts->AddFontDefault(&fontConfig);
    io.Fonts->Build();
    ImGui::GetStyle().ScaleAllSizes(4);

    Input& input = Input::Instance();
    // Once this object is gone the Ref is empty, and touches pass through to the game.
    input.intercept = [self = Ref(this)](auto... touch) { return self && self->Intercept(touch...); };
    input.onText.Subscribe(this, [](const std::string& text) { ImGui::GetIO().AddInputCharactersUTF8(text.c_str()); });
    input.onKey.Subscribe(this, [this](Key key) { keys.push_back(key); });
    EveryFrame().Subscribe(this, [this] { RunFrame(); });
    RenderPasses::Instance().overlay.emplace(RenderPasses::kConsoleOrder, [this] { Paint(); });
}

DebugUi::~DebugUi() { ImGui::DestroyContext(); }

void DebugUi::TakeTouchesOnWindow() {
    const ImVec2 corner = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    // The window's bottom left comes first, as it is the low corner on the canvas. With a canvas
    // height of 1000, a window from y 100 to 300 covers 700 to 900.
    touchAreas.push_back({Flipped({corner.x, corner.y + size.y}), Flipped({corner.x + size.x, corner.y})});
}

bool DebugUi::Intercept(int finger, TouchPhase phase, Vec2 point) {
    const auto isUnder = [point](const Rect& area) { return area.Contains(point); };
    if (phase == TouchPhase::Down && std::ranges::any_of(touchAreas, isUnder)) {
        heldFinger = finger;
        touches.emplace_back(TouchPhase::Move, point);  // A control has to be hovered before it can be pressed.
    }
    // A finger that began on a window stays taken until it lifts or is cancelled, even when it
    // slides off. With no held finger the comparison is unequal, so the touch goes to the game.
    if (heldFinger != finger) return false;
    if (phase == TouchPhase::Up || phase == TouchPhase::Cancel) heldFinger.reset();
    touches.emplace_back(phase, point);
    return true;
}

/// ImGui looks at states, so it gets one change a frame.
void DebugUi::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // A frame that follows a press only releases. Two queued Backspaces thus become down, up,
    // down, and ImGui sees two separate presses.
    const bool wasKeyDown = std::ranges::count(io.KeysDown, true) > 0;
    std::ranges::fill(io.KeysDown, false);
    if (!wasKeyDown && !keys.empty()) {
        io.KeysDown[int(keys.front())] = true;
        keys.pop_front();
    }

    // Of several moves in a row only the last counts, so dragging does not lag behind. The move
    // before a press remains, and gets a frame of its own.
    while (touches.size() > 1 && touches[0].first == TouchPhase::Move && touches[1].first == TouchPhase::Move)
        touches.pop_front();
    if (touches.empty()) return;
    const auto [phase, point] = touches.front();
    touches.pop_front();
    io.MousePos = {point.x, Flipped(point).y};
    if (phase != TouchPhase::Move) io.MouseDown[0] = phase == TouchPhase::Down;
}

void DebugUi::RunFrame() {
    const Vec2 size = Screen::Instance().CanvasSize();
    ImGui::GetIO().DisplaySize = {size.x, size.y};
    ImGui::GetIO().DeltaTime = Time::RealDelta();
    FeedInput();
    // Cleared just before the windows register again; touches arriving between frames are tested
    // against the areas of the latest one.
    touchAreas.clear();
    ImGui::NewFrame();
    onFrame.Emit();
    ImGui::Render();
}

void DebugUi::Paint() {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is nothing to draw until the first ImGui::Render.
    if (!data) return;
    program.Use();
    program.Set("uSize", Screen::Instance().CanvasSize());
    // Asked before the texture is requested and bound, so that the first paint uploads the font
    // and later ones reuse it.
    const bool hasFont = font.Exists();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font.Id());
    if (!hasFont) UploadFont();
    layout.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawList* list : std::span(data->CmdLists, size_t(data->CmdListsCount))) Paint(*list);
}

void DebugUi::Paint(const ImDrawList& list) {
    std::vector<float> floats;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        floats.insert(floats.end(),
                      {vertex.pos.x, vertex.pos.y, vertex.uv.x, vertex.uv.y, color.x, color.y, color.z, color.w});
    }
    vertices.Upload(floats);
    // Matches the eight floats per vertex above: position, texture coordinates, colour.
    gl::SetLayout({2, 2, 4});
    indices.Upload(std::vector<uint32_t>(list.IdxBuffer.begin(), list.IdxBuffer.end()));

    const float scale = Screen::Instance().CanvasScale();
    for (const ImDrawCmd& command : list.CmdBuffer) {
        // ClipRect holds left, top, right, bottom. With canvas height 1000 and scale 2, (10, 100,
        // 110, 300) gives low (20, 1400) and high (220, 1800), a box of 200 by 400.
        const glm::ivec2 low = Flipped({command.ClipRect.x, command.ClipRect.w}) * scale;
        const glm::ivec2 high = Flipped({command.ClipRect.z, command.ClipRect.y}) * scale;
        // OpenGL rejects negative sizes, so an inverted rectangle becomes an empty one.
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
        gl::DrawIndexed(command.IdxOffset, command.ElemCount);
    }
}

}  // namespace engine::detail
