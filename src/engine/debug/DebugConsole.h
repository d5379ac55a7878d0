#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"

namespace engine {

/// One line of the console: an editable value, or a button.
struct DebugOption {
    std::string name;
    std::string category;  ///< Empty for the default group.
    std::variant<bool*, int*, float*, std::string*, std::function<void()>> target;
};

/// A panel of options for testers, opened from a tab at the screen's left edge. Nothing shows before `Init`.
class DebugConsole : public Object {
public:
    static DebugConsole& Instance();

    void Init();
    /// The values must outlive the console, or be removed first.
    void AddOptionContainer(const void* container, std::vector<DebugOption> options);
    void RemoveOptionContainer(const void* container);

    void SetPanelVisible(bool visible);
    Subject<bool> onPanelVisibilityChanged;

private:
    void ShowTab();
    void ShowPanel();
    void ShowCategory(const std::string& category);
    std::vector<std::string> Categories() const;

    std::vector<std::pair<const void*, std::vector<DebugOption>>> containers;
    Subscription frames;
    bool isPanelVisible = false;
};

/// Shows how many frames are drawn a second, while it is enabled.
class FrameRateOverlay : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void CountFrame();

    Lifetime shown;
    double countedSince = 0;
    int frames = 0;
    float framesPerSecond = 0;
};

}  // namespace engine
