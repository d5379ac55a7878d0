#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// What is painted over a surface's base colour.
struct ZoneTexture {
    Pattern pattern = Pattern::None;
    Color patternColor;  ///< Its alpha is how thickly it covers the base colour.
    Color accentColor;
    float period = 10;  ///< World units between two repeats.
};

/// One look of the world.
struct Zone {
    Color outSideColor;
    Color groundColor;
    Color otherGroundColor;
    ZoneTexture outSideTexture;
    ZoneTexture groundTexture;
    std::shared_ptr<Sky> skyMaterial = std::make_shared<Sky>();
    Color skyboxTopColor;
    Color skyboxBottomColor;
    Color SkyboxTintColor;
};

/// Moves on to the next zone every few won levels, and dresses the scene in the current one.
class Zoning {
public:
    static constexpr PrefInt ZoneSaveKey{"ZONE_INDEX"};
    static constexpr PrefInt ExpSaveKey{"ZONE_EXP"};

    static Zoning& Instance();

    std::vector<Zone> zones;
    std::vector<Zone> cartoonZones;
    /// Shared by the whole scene: the surroundings, the road's surface, and its rails.
    MaterialPtr outSideMaterial = MakeMaterial();
    MaterialPtr ground01Material = MakeMaterial();
    MaterialPtr ground02Material = MakeMaterial();

    int ZoningIndex() const { return ZoneSaveKey.Get(); }
    void SetZoningIndex(int index) { ZoneSaveKey.Set(index); }
    int Exp() const { return ExpSaveKey.Get(); }
    void SetExp(int exp) { ExpSaveKey.Set(exp); }

    /// Chooses the plain or the cartoon set for this run.
    void Initialize();
    /// Applies the current zone, and raises `onZoneSelected`.
    void ChangeZone();
    /// Counts one won level. The next zone shows once a level is loaded.
    void SelectNextZone();
    /// Moves on at once, and reloads the game scene.
    void ManuelChangeZone();
    /// Gives the sky the zone's own tint again; for when the application quits.
    void RestoreSky();

    std::vector<int> GetUsableZoneIndexes() const;
    /// At least 1: a list that names no zone keeps the first.
    int GetUsableZoneCount() const;

private:
    const std::vector<Zone>& InitializedZones() const { return usesCartoonSet ? cartoonZones : zones; }
    void ClampZoneIndex();
    void IncreaseExp() { SetExp(TruncateToInt(Exp() + 1.0)); }
    void IncreaseIndex();
    void SetCartoonSkybox(const Zone& zone) const;

    bool usesCartoonSet = false;
};

}  // namespace vorrkal
