#pragma once

#include "engine/canvas/Image.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

/// The screen of a final loss, whose one button restarts the level.
class FailPanel : public Component {
public:
    Ref<Image> shine;

    void Show();
    void RestartButtonClicked();

private:
    AdFlow ads{this};
};

/// Puts one of two fail panels to use. Showing and hiding its own object is left to the scene.
class FailPanelSelector : public Component {
public:
    Ref<FailPanel> DefaultFailPanel, AnimatedSkinsFailPanel;

    void Init();
    void Show();
};

}  // namespace vorrkal
