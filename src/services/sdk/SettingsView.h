#pragma once

#include "engine/Ui.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The publisher's privacy view, which `Quillbex::ShowSettingsView` opens over any scene.
class SettingsView : public Component {
public:
    Ref<GameObject> content;
    Ref<Text> body;
    Ref<Button> closeButton;

private:
    void OnCreate() override;
    void Open(const std::string& consent, const std::string& userId);
};

}  // namespace vorrkal
