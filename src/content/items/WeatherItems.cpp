// The wind area with its storm, and the triggers that reframe the camera.
#include "content/items/ZoneKit.h"
#include "engine/text/Json.h"
#include "level/items/weather/WindArea.h"
#include "level/triggers/CameraTrigger.h"

namespace vorrkal {
namespace {

using namespace theme;

/// The template's entry box is one unit long for 75 units of road.
constexpr float kAreaScale = 75;
constexpr float kAreaHeight = 6;
const Color kStormGrey = Color::Hex(0x5B6585);

/// Haze, streaks, leaves and clouds over a stretch of road; `strength` sets how thick they are.
StormManager& AddStorm(GameObject& parent, std::string name, float strength) {
    GameObject& storm = parent.AddChild(std::move(name));
    auto& manager = storm.Add<StormManager>();
    GameObject& particles = storm.AddChild("Particles");
    manager.particlesParent = particles.transform;
    manager.windParticle = AddParticles(particles, "Wind", fx::Wind({kRoadWidth, 6, 1}, 30), {{0, 3, 0}, {0, 90, 0}});
    ParticleSettings leaves = fx::Debris({kGreen, kYellow, kOrange}, 0);
    leaves.gravity = 0.2f;
    manager.leavesParticle = AddParticles(particles, "Leaves", leaves, {{0, 2, 0}, {0, 90, 0}});
    ParticleSettings clouds = fx::Puff(kStormGrey.WithAlpha(0.5f * strength), 0);
    manager.cloudParticle = AddParticles(particles, "Clouds", clouds, {kUp * 9.f});
    for (int i = 0; i < 3; ++i) {
        const float along = (float(i) - 1) * 22;
        manager.renderers.emplace_back(AddModel(storm, "Haze", mesh::Quad({kRoadWidth * 2.4f, 12}),
                                                look::Decal(kStormGrey.WithAlpha(0.6f * strength)),
                                                {{0, 6, along}, {0, 0, 0}}));
        manager.windParticles.emplace_back(AddModel(storm, "Streaks", mesh::Quad({kRoadWidth * 1.6f, 7}),
                                                    look::Decal(kWhite.WithAlpha(0.5f * strength), Pattern::Streaks),
                                                    {{0, 3.5f, along + 6}, {0, 0, 0}}));
    }
    return manager;
}

void BuildWindArea(GameObject& root) {
    // The area and its boxes live in a space stretched along the road; the storms undo the stretch.
    GameObject& area = AddChild(root, "Area", {{}, {}, {kRoadWidth, kAreaHeight, kAreaScale}});
    auto& wind = root.Add<WindArea>();
    wind.enterCollider = area.Add<BoxCollider>();
    wind.enterCollider->isTrigger = true;
    wind.exitCollider = AddTriggerBox(area, "Exit", {1, 1, 0.02f}, {});
    wind.windComingCollider = AddTriggerBox(area, "WindComing", {1, 1, 0.02f}, {{0, 0.5f, -0.2f}});
    wind.windIndicator = AddChild(area, "Indicator", {{}, {0, 90, 0}}).transform;
    const Vec3 unstretched = 1.f / Vec3{kRoadWidth, kAreaHeight, kAreaScale};
    wind.smallStormManager = AddStorm(AddChild(area, "SmallStorm", {{}, {}, unstretched}), "Storm", 0.5f);
    wind.bigStormManager = AddStorm(AddChild(area, "BigStorm", {{}, {}, unstretched}), "Storm", 1);
    wind.bigStormManager->gameObject.SetActive(false);

    GameObject& overlay = root.AddChild("StormOverlay");
    wind.stormCameraEffect = overlay;
    Material storm = look::Decal(kStormGrey.WithAlpha(0.55f), Pattern::Streaks);
    storm.depthTest = false;
    wind.stormCameraEffectMat = AddModel(overlay, "Blend", mesh::Quad(Vec2{1.6f}), storm, {{0, 0, 0.6f}});
    overlay.SetActive(false);

    AddSign(root, "wind", kSky, {kRoadWidth / 2 + 1.5f, 0, -8});  // So that the storm is seen coming.
    wind.SetData(ToJsonText(WindAreaData{.WindAreaForces = {{.Force = 20, .YDirection = 90, .Duration = 1.5f},
                                                            {.Force = 25, .YDirection = -90, .Duration = 1.5f}},
                                         .WindComingColliderPos = {0, 0.5f, -0.2f}}));
}

/// Where the view changes: a roadside sign like the road's others, and nothing on the road itself, which belongs to
/// the play.
template <class Trigger>
void BuildCameraMark(GameObject& root, Color color) {
    root.Add<BoxCollider>(Vec3{kRoadWidth, 6, 1}, kUp * 2.f).isTrigger = true;
    AddSign(root, "camera", color, {kRoadWidth / 2 + 1.5f, 0, 0});
    root.Add<Trigger>();
}

}  // namespace

void AddWeatherItems() {
    AddItem(400, "wind-area", BuildWindArea, {.feature = "wind"});
    AddItem(401, "camera-trigger", [](GameObject& root) { BuildCameraMark<CameraTrigger>(root, kPurple); });
    AddItem(402, "camera-reset-trigger", [](GameObject& root) { BuildCameraMark<CameraResetTrigger>(root, kTeal); });
}

}  // namespace vorrkal
