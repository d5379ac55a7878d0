/*
 * Prepares what the road needs before a level is read, and puts the road into the game scene. The
 * install step fills shared singletons: ground materials go from Zoning into MaterialContainer,
 * where the floor builders in RoadPieces.cpp look them up when a piece is built. AddRoad hangs the
 * loader, its two handlers and the scenery under the given root, with one path handler shared by
 * loader and scenery.
 */
#include "content/road/Road.h"

#include "content/art/Models.h"
#include "content/finish/FinishItems.h"
#include "content/items/Catalogue.h"
#include "content/ui/Theme.h"
#include "content/zones/Scenery.h"
#include "content/zones/Zones.h"
#include "level/data/MaterialContainer.h"
#include "level/loader/LevelPatternLoader.h"
#include "session/road/RoadHandler.h"
#include "session/zones/Zoning.h"

namespace vorrkal {
namespace {

/// In the order of `CornerMaterial`, after the zone's own.
std::vector<Material> RailLooks() {
    using namespace theme;
    const auto banded = [](Color color) { return look::Glossy(color, Pattern::Bands, kWhite, {}, 0.4f); };
    return {look::Glass(kSky, 0.55f),
            banded(kRed),
            banded(kYellow),
            banded(kGreen),
            banded(kBlue),
            banded(kPurple),
            look::Glass(kGreen, 0.8f),
            look::Glossy(Color::Hex(0xE5AE6B), Pattern::Wood, kBrown, {}, 0.4f),
            look::Glossy(kWhite, Pattern::Rainbow, {}, {}, 0.05f),
            look::Glossy(kRed, Pattern::Bands, kSilver, {}, 0.1f),
            look::Glossy(kNavy, Pattern::Facets, kBlue, kInk, 0.2f),
            look::Plastic(kBlue),
            look::Plastic(kOrange),
            look::Plastic(kPurple),
            look::Plastic(kRed),
            look::Plastic(kGreen)};
}

void InstallMaterials() {
    MaterialContainer& materials = MaterialContainer::Instance();
    materials.RoadGroundMaterial = Zoning::Instance().ground01Material;
    Material panes = look::Surface(Color::Hex(0xC8F1FF, 0.5f), Pattern::Tiles, Color::Hex(0xFFFFFF, 0.65f), 2.5f);
    panes.blend = Blend::Transparent;
    panes.order = -3;
    materials.RoadGlassMaterial = MakeMaterial(panes);
    // Index 0 is the zone's own rail, which AddRail asks for with at(0); the looks above follow
    // from index 1. Assigning here also keeps the list from growing if this runs again.
    materials.RoadCornerMaterials = {Zoning::Instance().ground02Material};
    for (const Material& rail : RailLooks()) materials.RoadCornerMaterials.push_back(MakeMaterial(rail));
}

}  // namespace

void InstallRoadContent() {
    // Zones go in first, because InstallMaterials copies its ground and rail materials out of
    // Zoning.
    InstallZones();
    InstallMaterials();
    InstallReachableFinish();
    FillCatalogue();
}

void AddRoad(GameObject& root) {
    GameObject& road = root.AddChild("Road");
    auto& loader = road.Add<LevelPatternLoader>();
    loader.roadPathHandler = road.Add<RoadPathHandler>();
    loader.roadHandler = road.Add<RoadHandler>();
    // Each list holds one 5-unit vector three times, not points at 5, 10 and 15.
    loader.newLevelEndPathForwardPoints.assign(3, kForward * 5.f);
    loader.newLevelEndPathRightPoints.assign(3, kRight * 5.f);
    loader.newLevelEndPathLeftPoints.assign(3, kRight * -5.f);
    root.AddChild("Scenery").Add<Scenery>().road = loader.roadPathHandler;
}

}  // namespace vorrkal
