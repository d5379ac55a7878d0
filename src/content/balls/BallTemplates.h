#pragma once

#include "content/art/Models.h"
#include "engine/core/Template.h"

namespace vorrkal {

/// A ball of that look. The name is its identity, so give each look its own.
Template BallTemplate(std::string name, const Material& look);
/// One template for each look, named after the skin.
std::vector<Template> BallTemplates(const std::string& skinId, const std::vector<Material>& looks);

/// The model of a costume ball: about one unit big, centred on the ball and facing +Z.
struct BallModel {
    MeshRenderer& body;            ///< Special states repaint its first slot.
    Transform* rolling = nullptr;  ///< A part that turns about its X axis as the ball moves.
};
/// A costume ball, such as a car. `build` adds the model to `skin`.
Template CustomBallTemplate(std::string name, std::function<BallModel(GameObject& skin)> build);

/// What a level-end ball pops into.
Template LevelEndBallTemplate();

}  // namespace vorrkal
