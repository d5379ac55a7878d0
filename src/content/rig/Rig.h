#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

class CameraMovement;
class Thrower;

/// Sets the aim's and the camera's tuning; call it before the game settings are initialised.
void InstallTuning();

struct Rig {
    Thrower& thrower;  ///< Its object carries the rest of the throwing rig too.
    CameraMovement& cameraMovement;
};
/// The throwing rig, where a level's first ball waits, and the camera that follows it.
Rig AddRig(GameObject& root);

}  // namespace vorrkal
