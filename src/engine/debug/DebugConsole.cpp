/*
 * Draws the debug menu and the frame rate with ImGui, describing the windows anew whenever DebugUi
 * emits onFrame. Once Init has subscribed, a single flag decides between the small tab and the
 * full panel. Options point at values owned elsewhere, so the widgets edit those in place. The
 * overlay counts Draw phases against a steady clock and keeps its subscriptions in a lifetime that
 * OnDisable renews.
 */
#include "engine/debug/DebugConsole.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/debug/detail/DebugUi.h"

namespace engine {
namespace {

constexpr ImGuiWindowFlags kFixed =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize;

void ShowOption(const char* name, bool* value) { ImGui::Checkbox(name, value); }

void ShowOption(const char* name, const std::function<void()>& action) {
    if (ImGui::Button(name, {-1, 0})) Guard(action);
}

template <class T>
void ShowOption(const char* name, T* value) {
    ImGui::TextUnformatted(name);
    ImGui::SetNextItemWidth(-1);
    // The label "##value" shows no text and serves only as an ID. It can be the same for all
    // options because ShowCategory pushes an ID for each.
    if constexpr (std::is_same_v<T, int>) ImGui::InputInt("##value", value);
    if constexpr (std::is_same_v<T, float>) ImGui::InputFloat("##value", value, 0.1f, 1, "%g");
    if constexpr (std::is_same_v<T, std::string>) ImGui::InputText("##value", value);
}

// Time::RealDelta is a constant, so a measured frame rate needs a real clock, and a steady one
// ignores changes to the system time.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DebugConsole& DebugConsole::Instance() { return App().Service<DebugConsole>(); }

void DebugConsole::Init() {
    // A repeated call must not subscribe again, or the windows would be described twice a frame.
    if (frames.IsActive()) return;
    frames = detail::DebugUi::Instance().onFrame.Subscribe(this, [this] { isPanelVisible ? ShowPanel() : ShowTab(); });
}

void DebugConsole::AddOptionContainer(const void* container, std::vector<DebugOption> options) {
    containers.emplace_back(container, std::move(options));
}

void DebugConsole::RemoveOptionContainer(const void* container) {
    // Drops all entries added under this address; an unknown address changes nothing.
    std::erase_if(containers, [container](const auto& entry) { return entry.first == container; });
}

void DebugConsole::SetPanelVisible(bool visible) {
    // Emits only on a real change, after the flag already holds the new value.
    if (std::exchange(isPanelVisible, visible) != visible) onPanelVisibilityChanged.Emit(visible);
}

void DebugConsole::ShowTab() {
    // The pivot (0, 0.5) puts the middle of the tab's left edge at half the display height.
    ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y / 2}, ImGuiCond_Always, {0, 0.5f});
    ImGui::Begin("Tab", nullptr, kFixed);
    if (ImGui::Button("Debug")) SetPanelVisible(true);
    detail::DebugUi::Instance().TakeTouchesOnWindow();
    ImGui::End();
}

void DebugConsole::ShowPanel() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Options", nullptr, kFixed);
    if (ImGui::Button("Close", {-1, 0})) SetPanelVisible(false);
    ImGui::BeginChild("List");
    for (const std::string& category : Categories()) {
        if (ImGui::CollapsingHeader(category.empty() ? "Default" : category.c_str())) ShowCategory(category);
    }
    ImGui::EndChild();
    // Comes after EndChild, so that the current window is the whole panel and not the scrolling
    // list.
    detail::DebugUi::Instance().TakeTouchesOnWindow();
    ImGui::End();
}

std::vector<std::string> DebugConsole::Categories() const {
    std::vector<std::string> categories;
    for (const auto& [container, options] : containers) {
        for (const DebugOption& option : options) {
            // Categories keep the order in which they first appear, and containers that use the
            // same name share one header.
            if (std::ranges::count(categories, option.category) == 0) categories.push_back(option.category);
        }
    }
    return categories;
}

void DebugConsole::ShowCategory(const std::string& category) {
    for (const auto& [container, options] : containers) {
        for (const DebugOption& option : options) {
            if (option.category != category) continue;
            // The option's address keeps widgets apart when two options have the same name.
            ImGui::PushID(&option);
            std::visit([&](const auto& target) { ShowOption(option.name.c_str(), target); }, option.target);
            ImGui::PopID();
        }
    }
}

void FrameRateOverlay::OnEnable() {
    countedSince = SteadySeconds();
    App().On(Phase::Draw).Subscribe(shown, [this] { CountFrame(); });
    detail::DebugUi::Instance().onFrame.Subscribe(shown, [this] {
        ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y / 4});
        ImGui::Begin("Frame rate", nullptr, kFixed | ImGuiWindowFlags_NoInputs);
        ImGui::Text("%.0f FPS", framesPerSecond);
        ImGui::End();
    });
}

void FrameRateOverlay::OnDisable() { shown.Renew(); }

void FrameRateOverlay::CountFrame() {
    ++frames;
    const double seconds = SteadySeconds() - countedSince;
    if (seconds < 0.5) return;
    // The rate is an average over at least half a second: 30 frames in 0.5 seconds show as 60.
    framesPerSecond = float(std::exchange(frames, 0) / seconds);
    // Moves the start to the moment just measured, so no time is lost between two spans.
    countedSince += seconds;
}

}  // namespace engine
