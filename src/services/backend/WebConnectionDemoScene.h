#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "services/backend/TamberWebConnection.h"

namespace vorrkal {

/// A developer's screen that tries the internet check and the name check.
class WebConnectionDemoScene : public Component {
public:
    Ref<TamberWebConnection> connection;
    Ref<Button> internetButton;
    Ref<Button> nameButton;
    Ref<Text> nameField;
    Ref<Text> resultText;

private:
    void OnCreate() override;
    TamberWebConnection::FlagCallback Showing(const char* whenTrue, const char* whenFalse);
};

}  // namespace vorrkal
