/*
 * Dresses the shared materials and the sky in the zone that a stored index names. Won levels add
 * to a stored count that moves the index on, but nothing is repainted until ChangeZone runs. The
 * index is clamped before it paints or advances, as the current set or remote list may be shorter
 * than when it was saved.
 */
#include "session/zones/Zoning.h"

#include "engine/Core.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {
namespace {

constexpr int kGameSceneIndex = 1;

void Paint(Material& material, Color base, const ZoneTexture& texture) {
    material.color = base;
    material.pattern = texture.pattern;
    // The alpha is used up here as a blend weight: 0.25 gives a colour a quarter of the way from
    // the base to the pattern.
    material.patternColor = Lerp(base, texture.patternColor.WithAlpha(1), texture.patternColor.a);
    material.accentColor = texture.accentColor;
    material.patternScale = 1 / texture.period;
}

void ShowSky(const Zone& zone) {
    zone.skyMaterial->tint = zone.SkyboxTintColor;
    RenderSettings::Instance().skybox = zone.skyMaterial;
}

}  // namespace

Zoning& Zoning::Instance() { return App().Service<Zoning>(); }

void Zoning::Initialize() { usesCartoonSet = RemoteValues::CartoonArtActive(); }

void Zoning::ChangeZone() {
    ClampZoneIndex();
    const Zone& zone = InitializedZones().at(ZoningIndex());
    ShowSky(zone);
    Paint(*ground01Material, zone.groundColor, zone.groundTexture);
    Paint(*ground02Material, zone.otherGroundColor, zone.groundTexture);
    Paint(*outSideMaterial, zone.outSideColor, zone.outSideTexture);
    usesCartoonSet ? SetCartoonSkybox(zone) : GameStatusHandler::Instance()->UnloadCartoonSkyboxAssets();
    Bus().Fire(GameEvents::OnZoneSelected{ZoningIndex()});
}

void Zoning::SetCartoonSkybox(const Zone& zone) const { GameStatusHandler::Instance()->SetCartoonSkybox(zone); }

void Zoning::SelectNextZone() {
    ClampZoneIndex();
    IncreaseExp();
    // With a threshold of 3, counts 1 and 2 return here; the third win resets the count and moves
    // the index.
    if (Exp() < RemoteValues::GetChangeZonePerLevel()) return;
    SetExp(0);
    IncreaseIndex();
}

void Zoning::ManuelChangeZone() {
    SetExp(0);
    IncreaseIndex();
    Scene::Current().Load(kGameSceneIndex);
}

void Zoning::RestoreSky() {
    // The cast turns a negative index into a huge one, so one test rejects both ends without
    // changing the save.
    if (size_t(ZoningIndex()) < InitializedZones().size()) ShowSky(InitializedZones()[ZoningIndex()]);
}

std::vector<int> Zoning::GetUsableZoneIndexes() const {
    std::vector<int> numbers = RemoteValues::GetUsableZoneList();
    std::erase_if(numbers, [this](int number) { return number > int(InitializedZones().size()); });
    return numbers;
}

int Zoning::GetUsableZoneCount() const {
    // A list that repeats numbers can be longer than the set.
    const auto count = int(std::min(GetUsableZoneIndexes().size(), InitializedZones().size()));
    return PositiveOr(RemoteValues::GetUsableZoneList.key, count, 1);
}

void Zoning::ClampZoneIndex() { SetZoningIndex(Clamp(ZoningIndex(), 0, GetUsableZoneCount() - 1)); }

void Zoning::IncreaseIndex() {
    // With 4 usable zones, a stored 7 becomes 3 and then wraps to 0.
    ClampZoneIndex();
    SetZoningIndex((ZoningIndex() + 1) % GetUsableZoneCount());
}

}  // namespace vorrkal
