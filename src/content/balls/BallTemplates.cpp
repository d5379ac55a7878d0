/*
 * Makes the templates from which balls are built, plain ones and costumed ones. AddBall gives both
 * kinds the same tag, layer, body and collider, so they behave alike in the physics; after that a
 * plain ball gets a sphere and a costume ball a model of its own.
 */
#include "content/balls/BallTemplates.h"

#include "foundation/GameConstants.h"
#include "session/balls/CustomBall.h"

namespace vorrkal {
namespace {

// Height is frozen, so neither gravity nor a knock moves a ball up or down through the physics.
constexpr BodySettings kBody{.mass = 1.2f, .drag = 0.7f, .constraints = Constraints::FreezePositionY};
constexpr PhysicsMaterial kSurface{.friction = 0.3f, .bounciness = 0.6f};

// `Kind` is Ball or a class with the same `body` and `baseCollider` members. The caller still has
// to set `meshRenderer`.
template <class Kind>
Kind& AddBall(GameObject& root) {
    root.tag = GameConstants::BALL_TAG;
    root.SetLayer(Ball::BALL_LAYER);
    Kind& ball = root.Add<Kind>();
    ball.body = root.Add<Rigidbody>(kBody);
    ball.baseCollider = root.Add<SphereCollider>(Ball::kRadius);
    ball.baseCollider->material = kSurface;
    return ball;
}

}  // namespace

Template BallTemplate(std::string name, const Material& look) {
    // The material is made once, with the template, and captured, so all balls built from it share
    // one.
    return {std::move(name), [material = MakeMaterial(look)](GameObject& root) {
                Ball& ball = AddBall<Ball>(root);
                ball.meshRenderer = root.Add<MeshRenderer>(mesh::Sphere(Ball::kRadius), material);
            }};
}

std::vector<Template> BallTemplates(const std::string& skinId, const std::vector<Material>& looks) {
    std::vector<Template> templates;
    // The number is the count of templates so far: skin "A" with two looks gives Ball_A_0 and
    // Ball_A_1. Reordering the looks therefore changes which name each one has.
    for (const Material& look : looks)
        templates.push_back(BallTemplate("Ball_" + skinId + "_" + std::to_string(templates.size()), look));
    return templates;
}

Template CustomBallTemplate(std::string name, std::function<BallModel(GameObject& skin)> build) {
    return {std::move(name), [build = std::move(build)](GameObject& root) {
                CustomBall& ball = AddBall<CustomBall>(root);
                GameObject& skin = root.AddChild("Skin");
                // The model goes on a child, apart from the root with its body and collider.
                // `build` has to return a renderer that lives as long as the ball, as only a
                // reference is kept; `rolling` may stay null.
                const BallModel model = build(skin);
                ball.skin = skin.transform;
                ball.meshRenderer = model.body;
                ball.rotatiableChild = model.rolling;
                ball.rotateSpeed = 120;
                ball.isNoNoiseJelly = true;
            }};
}

Template LevelEndBallTemplate() {
    Material gold = look::Glossy(Color::Hex(0xFFC61A), Pattern::Stars, Color::Hex(0xFFF6C4), Color::Hex(0xFF9422));
    gold.emission = Color::Hex(0x2A1A00);
    return BallTemplate("LevelEndBall", gold);
}

}  // namespace vorrkal
