#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
}

namespace vorrkal {

enum class StartHindrance;

/// Drives the loader scene: shows its object named "loader", starts the SDK, and then loads the game scene.
class QuillbexUI : public Component {
public:
    /// Tells the player why the game does not start; empty otherwise.
    Ref<Text> notice;

private:
    void OnStart() override;
    void OnOpen(bool isConsentRequired, const std::string& terms);
    void ShowHindrance(StartHindrance hindrance);
    Routine LoadGameScene();

    double startTime = 0;
};

}  // namespace vorrkal
