/*
 * Sets up the connection on creation, then lets each button send its check and shows the answer as
 * green or red text.
 */
#include "services/backend/WebConnectionDemoScene.h"

namespace vorrkal {

void WebConnectionDemoScene::OnCreate() {
    connection->Initialize();
    internetButton->onClick.Subscribe(this, [this] {
        connection->CheckInternetConnection(this, Showing("Connection Available!", "Connection Not Available!"));
    });
    nameButton->onClick.Subscribe(this, [this] {
        connection->CheckNameRequest(this, nameField->text, Showing("Name Allowed!", "Name Not Allowed!"));
    });
}

TamberWebConnection::FlagCallback WebConnectionDemoScene::Showing(const char* whenTrue, const char* whenFalse) {
    // The texts are kept as bare pointers until the answer comes, so pass string literals.
    return [this, whenTrue, whenFalse](bool result) {
        resultText->SetText(result ? whenTrue : whenFalse);
        resultText->color = result ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    };
}

}  // namespace vorrkal
