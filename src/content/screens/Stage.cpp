/*
 * Builds a small 3D scene whose camera draws into the texture ui.stage. The faces, heart, trophy,
 * shop icon and chest are hidden exhibits around the same point, so they are meant to be shown one
 * at a time. AddStage makes them and hands them to UICameraRenderer, then gives UIShopPreview the
 * same texture and glow along with three turning points for skins. The helpers before it shape the
 * models from pieces, and the face parts are placed on the surface of a ball by OnFace.
 */
#include "content/art/Models.h"
#include "content/screens/GameUi.h"
#include "engine/animation/Animator.h"
#include "session/Layers.h"
#include "ui/preview/UICameraRenderer.h"
#include "ui/preview/UIShopPreview.h"

namespace vorrkal {
namespace {

using namespace theme;
using Pieces = std::vector<mesh::Piece>;

/// Three balls, of diameter 1 before the scale: one in front of two. The camera sees about 1.1 to each side.
constexpr Placement kTrio[] = {{{0, -0.2f, -0.6f}, {}, Vec3{1.12f}},
                               {{-0.72f, 0.2f, 0.9f}, {}, Vec3{0.9f}},
                               {{0.72f, 0.2f, 0.9f}, {}, Vec3{0.9f}}};
// OnFace takes the root of this radius squared minus the squared distance from the middle, so
// features must lie less than 0.82 from the centre or the result is not a number. The cheeks, at
// (0.54, -0.12), are about 0.55 away.
constexpr float kFaceRadius = 0.82f;

/// A hidden model that bobs and looks from side to side. Returns the part that moves, whose parent is the model.
GameObject& AddExhibit(GameObject& stage, std::string name, float hop, float seconds) {
    // The outer object is the one to switch on and off, and the animator moves only the body
    // inside it. The model can therefore be placed without a clash with the animation.
    GameObject& exhibit = stage.AddChild(std::move(name));
    exhibit.SetActive(false);
    GameObject& body = exhibit.AddChild("Body");
    auto& animator = exhibit.Add<Animator>();
    // Keeps the model moving while game time is slowed or stopped.
    animator.usesRealTime = true;
    // With a hop of 0.2 the body moves between -0.1 and 0.1 around its resting height.
    const Vec3 low = kUp * (-hop / 2), turn{0, 16, 4};
    // One loop holds two bobs and one look to each side. Both tracks end on the value they began
    // with, so the loop has no jump.
    animator.AddState("Idle", 2 * seconds)
        .Position(body.transform,
                  {{0, low}, {seconds / 2, -low}, {seconds, low}, {1.5f * seconds, -low}, {2 * seconds, low}})
        .Rotation(body.transform, {{0, -turn}, {seconds, turn}, {2 * seconds, -turn}})
        .Loop();
    return body;
}

// Expects the body that AddExhibit returned and gives the object that has to be switched on to
// show the model.
GameObject& WholeOf(GameObject& body) { return body.transform.Parent()->gameObject; }

/// The point of the face that is seen at (x, y).
Vec3 OnFace(Vec2 at) { return {at, -std::sqrt(kFaceRadius * kFaceRadius - glm::dot(at, at))}; }

void Append(Pieces& pieces, const Pieces& more) { pieces.insert(pieces.end(), more.begin(), more.end()); }

/// A drawn line between two points, which sags by `bend` in the middle.
Pieces Stroke(Vec2 from, Vec2 to, float bend) {
    constexpr int kSteps = 12;
    constexpr float kWidth = 0.048f;
    std::vector<Vec3> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float along = float(i) / kSteps;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the middle drops by exactly
        // `bend`; a negative bend arches upwards. Each point is put on the ball, so the line
        // follows its curve.
        points.push_back(OnFace(Lerp(from, to, along) - Vec2{0, 4 * bend * along * (1 - along)}));
    }
    // The balls at the first and last point have the tube's radius and round off its open ends.
    return {{mesh::Sweep(mesh::CircleOutline(kWidth), mesh::PathThrough(points)), kInk},
            {mesh::Sphere(kWidth), kInk, points.front()},
            {mesh::Sphere(kWidth), kInk, points.back()}};
}

mesh::Piece Patch(Vec2 at, Vec2 size, Color color, float lift = 0) {
    // A ball squashed to a thickness of 0.07 and turned to lie flat on the face. A positive lift
    // brings it towards the camera, and a negative one sinks it into the face.
    const Vec3 point = OnFace(at);
    return {mesh::Sphere(), color, point + Vec3{0, 0, -lift}, ToEuler(LookRotation(-point)), {size, 0.07f}};
}

Pieces RoundEye(float x) {
    // The glint is lifted by 0.02 to stay in front of the dark of the eye. It is shifted to the
    // same side on both eyes, as if from one light.
    return {Patch({x, 0.16f}, {0.19f, 0.29f}, kInk), Patch({x - 0.025f, 0.22f}, Vec2{0.08f}, kWhite, 0.02f)};
}

Pieces LaughingEye(float x) { return Stroke({x - 0.12f, 0.12f}, {x + 0.12f, 0.12f}, -0.13f); }

Pieces StarEye(float x) {
    const Vec3 point = OnFace({x, 0.17f});
    return {{mesh::Extrude(mesh::StarOutline(0.24f, 0.12f), 0.1f), kRed, point, ToEuler(LookRotation(-point))}};
}

Pieces SadEye(float x) {
    Pieces eye = RoundEye(x);
    // The ends are multiples of x, so the brow mirrors itself for the other eye. At x = 0.28 it
    // falls from 0.47 near the nose to 0.35 outside, which looks sad.
    Append(eye, Stroke({0.55f * x, 0.47f}, {1.5f * x, 0.35f}, 0.02f));
    return eye;
}

Pieces CrossedEye(float x) {
    Pieces eye = Stroke({x - 0.1f, 0.06f}, {x + 0.1f, 0.26f}, 0);
    Append(eye, Stroke({x - 0.1f, 0.26f}, {x + 0.1f, 0.06f}, 0));
    return eye;
}

GameObject& AddFace(GameObject& stage, bool isHappy, Pieces (*eye)(float x)) {
    constexpr float kEyeX = 0.28f;
    GameObject& body = isHappy ? AddExhibit(stage, "WinFace", 0.2f, 0.8f) : AddExhibit(stage, "FailFace", 0.05f, 1.8f);
    AddModel(body, "Ball", mesh::Sphere(kFaceRadius), look::Glossy(isHappy ? kYellow : kSky));
    // The smile has its corners at -0.17 and its middle at -0.41. The sad mouth has a negative
    // bend, so its middle rises from -0.38 to -0.23.
    Pieces features =
        isHappy ? Stroke({-0.33f, -0.17f}, {0.33f, -0.17f}, 0.24f) : Stroke({-0.24f, -0.38f}, {0.24f, -0.38f}, -0.15f);
    for (const float side : {-1.f, 1.f}) {
        Append(features, eye(side * kEyeX));
        if (isHappy) features.push_back(Patch({side * 0.54f, -0.12f}, {0.22f, 0.15f}, Lighter(kRed, 0.25f), -0.01f));
    }
    // A single tear, under one eye only.
    if (!isHappy) features.push_back(Patch({0.43f, -0.12f}, {0.13f, 0.22f}, kWhite));
    AddModel(body, "Features", features);
    return WholeOf(body);
}

GameObject& AddHeart(GameObject& stage) {
    GameObject& body = AddExhibit(stage, "Heart", 0.12f, 0.9f);
    constexpr float kLobe = 0.46f, kTip = 0.12f;
    // Each half is a ball that tapers to the tip.
    std::vector<Vec2> outline{{0, -1.f - kTip}, {0.7f * kTip, -1.f - 0.7f * kTip}, {kTip, -1.02f}};
    // The profile starts on the axis at the tip and the arc ends on the axis at the top, so the
    // lathed shape is closed at both ends.
    for (int degrees = -20; degrees <= 90; degrees += 10)
        outline.push_back(kLobe * Vec2{std::cos(glm::radians(float(degrees))), std::sin(glm::radians(float(degrees)))});
    Pieces halves;
    // Each half is moved 0.42 outwards and tilted by 24 degrees. That swings its tip, 1.12 below
    // the centre, about 0.46 back inwards, so the two tips meet near the middle.
    for (const float side : {-1.f, 1.f})
        halves.push_back(
            {mesh::Lathe(outline, 32), kRed, {side * 0.42f, 0.3f, 0}, {0, 0, side * -24}, {1.12f, 1, 0.85f}});
    AddModel(body, "Heart", mesh::Combine(halves), look::Glossy(kWhite));
    return WholeOf(body);
}

GameObject& AddTrophy(GameObject& stage) {
    GameObject& body = AddExhibit(stage, "Trophy", 0.08f, 1.4f);
    // The profile runs up the outside from foot to rim, then turns in and down to the axis, which
    // makes the cup hollow.
    const MeshPtr cup = mesh::Lathe({{0.34f, -0.6f},
                                     {0.12f, -0.5f},
                                     {0.1f, -0.25f},
                                     {0.3f, -0.12f},
                                     {0.46f, 0.1f},
                                     {0.54f, 0.4f},
                                     {0.57f, 0.8f},
                                     {0.5f, 0.8f},
                                     {0, 0.6f}},
                                    32);
    const MeshPtr handle = mesh::Torus(0.24f, 0.06f);
    AddModel(body, "Cup",
             {{cup, kGold},
              {handle, kGold, {-0.62f, 0.4f, 0}, {90, 0, 0}},
              {handle, kGold, {0.62f, 0.4f, 0}, {90, 0, 0}},
              {mesh::Extrude(mesh::StarOutline(0.24f, 0.11f), 0.1f), kWhite, {0, 0.4f, -0.53f}},
              {mesh::RoundedBox({0.95f, 0.28f, 0.8f}, 0.08f), kPurple, {0, -0.72f, 0}}});
    return WholeOf(body);
}

GameObject& AddShopIcon(GameObject& stage) {
    GameObject& body = AddExhibit(stage, "ShopIcon", 0.08f, 1.4f);
    const Material looks[] = {look::Glossy(kRed, Pattern::Wedges, kYellow, kBlue),
                              look::Glossy(kWhite, Pattern::Football, kInk, kGrey),
                              look::Glossy(kOrange, Pattern::Basketball, kInk)};
    for (size_t i = 0; i < std::size(kTrio); ++i) {
        // A copy, as kTrio also places the points of the shop preview.
        Placement place = kTrio[i];
        place.position *=
            Vec3{0.85f, 1, 0.5f};  // Closer together, or those at the back would swing out of the picture.
        AddModel(body, "Ball", mesh::Sphere(), looks[i], place);
    }
    return WholeOf(body);
}

/// A treasure chest with a rounded lid, turned a little towards the camera.
GameObject& AddTreasureChest(GameObject& stage) {
    GameObject& body = AddExhibit(stage, "TreasureChest", 0.1f, 1.1f);
    const Color wood = kBrown, band = kGold;
    // Laid on its side as long as the box. Its radius of 0.42, stretched by 1.12, is about 0.47
    // and so matches half the box's depth; the lower half is sunk in the box.
    const MeshPtr lid = mesh::Cylinder(0.42f, 1.5f, 0.06f);
    AddModel(body, "Chest",
             {{mesh::RoundedBox({1.5f, 0.72f, 0.95f}, 0.08f), wood, {0, -0.3f, 0}},
              {lid, wood, {0, 0.08f, 0}, {0, 0, 90}, {1, 1, 1.12f}},
              {mesh::RoundedBox({0.16f, 0.76f, 1.0f}, 0.04f), band, {-0.5f, -0.3f, 0}},
              {mesh::RoundedBox({0.16f, 0.76f, 1.0f}, 0.04f), band, {0.5f, -0.3f, 0}},
              {mesh::RoundedBox({1.56f, 0.12f, 1.0f}, 0.04f), band, {0, 0.06f, 0}},
              {mesh::RoundedBox({0.3f, 0.36f, 0.12f}, 0.05f), band, {0, -0.05f, -0.5f}},
              {mesh::Cylinder(0.05f, 0.06f), kInk, {0, -0.08f, -0.57f}, {90, 0, 0}}});
    body.transform.SetLocalEulerAngles({-12, 18, 0});
    return WholeOf(body);
}

GameObject& AddCamera(GameObject& stage, TexturePtr picture) {
    auto& camera = AddChild(stage, "StageCamera", {{0, 0, -7}}).Add<Camera>();
    // At a distance of 7, half of this angle covers 7 * tan(9°), about 1.1 units up and down from
    // the centre.
    camera.fieldOfView = 18;
    camera.cullingMask = LayerBit(layer::kUiCamera);
    // Fully transparent, so only the models appear over whatever lies behind the picture.
    camera.background = Color{0, 0, 0, 0};
    camera.targetTexture = std::move(picture);
    return camera.gameObject;
}

void AddPreviewPoints(GameObject& stage, UIShopPreview& preview) {
    GameObject& points = stage.AddChild("PreviewPoints");
    for (const Placement& place : kTrio) {
        auto& point = AddChild(points, "Point", place).Add<PreviewPoint>();
        // The list is empty only on the first pass, so the front point turns at 50 degrees a
        // second and the two behind it at 30 the other way. The point must be added to the list
        // after this test.
        point.degreesPerSecond = {0, preview.previewPoints.empty() ? 50 : -30, 0};
        point.gameObject.SetActive(false);
        preview.previewPoints.emplace_back(point);
        preview.fakePreviewModels.emplace_back(AddModel(point.gameObject, "Unknown", mesh::Sphere(), kGrey).gameObject);
    }
    // Uses the front point, so it has to come after the loop that fills the list.
    preview.costumeMockModel =
        AddModel(preview.previewPoints[0]->gameObject, "Wearer", mesh::Sphere(), look::Glossy(kBlue)).gameObject;
}

}  // namespace

void AddStage(GameUi& ui) {
    // Far below the root, which keeps the models away from what stands there.
    GameObject& stage = AddChild(ui.root, "Stage", {{0, -200, 0}});
    stage.SetLayer(layer::kUiCamera);
    auto& renderer = stage.Add<UICameraRenderer>();
    renderer.uiCamera = AddCamera(stage, ui.stage);
    renderer.successFaces = {AddFace(stage, true, RoundEye), AddFace(stage, true, LaughingEye),
                             AddFace(stage, true, StarEye)};
    renderer.failFaces = {AddFace(stage, false, SadEye), AddFace(stage, false, CrossedEye)};
    renderer.shopModel = AddShopIcon(stage);
    renderer.reviveModel = AddHeart(stage);
    renderer.leaderboardModel = AddTrophy(stage);
    renderer.chestModels = AddTreasureChest(stage);
    renderer.shopPreviewModel = stage.AddChild("ShopPreview");
    // Lies at z = 2, behind the models as the camera sees them. The picture is about 2.85 high at
    // that depth, so the glow nearly fills it.
    renderer.newShopGlow =
        AddModel(stage, "Glow", mesh::Quad(Vec2{2.8f}), look::Decal(Lighter(kYellow, 0.5f)), {{0, 0, 2}}).gameObject;

    auto& preview = stage.Add<UIShopPreview>();
    preview.uiCameraRenderer = renderer;
    preview.renderTexture = ui.stage;
    preview.newShopGlow = renderer.newShopGlow;
    AddPreviewPoints(stage, preview);
}

}  // namespace vorrkal
