#pragma once

#include "content/art/Models.h"

/// What the finishes are dressed in. Each stands on y = 0 and faces the balls, which come along +Z.
namespace vorrkal {

struct FinishArch {
    Transform& banner;
    ParticleSystem& confetti;  ///< Waits to be played.
};
/// Over a chequered line.
FinishArch AddFinishArch(GameObject& parent);

/// The two looks of the gate that swallows the balls at the very end.
GameObject& AddVortexGate(GameObject& parent);
GameObject& AddLavaGate(GameObject& parent);
/// Prizes to crown that gate with, from small to grand.
std::vector<Ref<GameObject>> AddEndObjects(GameObject& parent);
GameObject& AddHighscoreFlag(GameObject& parent);

}  // namespace vorrkal
