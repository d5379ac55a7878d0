/*
 * Fills the two zone lists of `Zoning` from JSON assets and sets the fixed surface properties of
 * its shared materials. `ReadZones` passes each object of a list to `ReadZone`, which has
 * `ReadTexture` read the two patterned surfaces. A `FormatError` raised on the way passes up to
 * `ReadZones`, which puts the file's name in front.
 */
#include "content/zones/Zones.h"

#include "engine/core/Assets.h"
#include "engine/text/Json.h"
#include "session/zones/Zoning.h"

namespace vorrkal {
namespace {

ZoneTexture ReadTexture(const Json& surface) {
    static constexpr std::pair<std::string_view, Pattern> kPatterns[] = {
        {"checker", Pattern::Checker},   {"bands", Pattern::Bands},   {"lanes", Pattern::Lanes},
        {"chevrons", Pattern::Chevrons}, {"slants", Pattern::Hazard}, {"tiles", Pattern::Tiles},
        {"dots", Pattern::Polka},        {"waves", Pattern::Waves}};
    // `color` is let through here although `ReadZone` is what reads it, from the same object.
    surface.AllowOnly({"color", "pattern", "paint", "accent", "period"});
    const auto name = surface.Require<std::string>("pattern");
    for (const auto& [known, pattern] : kPatterns) {
        if (known == name)
            return {pattern, surface.Require<Color>("paint"), surface.Get("accent", Color{}),
                    surface.Require<float>("period")};
    }
    // Reached only when the name matches no entry of the table, so a new pattern needs its entry
    // there first.
    surface["pattern"].Fail("unknown pattern");
}

// `rails` is a bare colour, while `road` and `outside` are objects that hold a colour and a
// pattern.
Zone ReadZone(const Json& json) {
    json.AllowOnly({"name", "sky", "road", "rails", "outside"});
    const Color top = json.At("sky").Require<Color>("top"), bottom = json.At("sky").Require<Color>("bottom");
    return {.outSideColor = json.At("outside").Require<Color>("color"),
            .groundColor = json.At("road").Require<Color>("color"),
            .otherGroundColor = json.Require<Color>("rails"),
            .outSideTexture = ReadTexture(json["outside"]),
            .groundTexture = ReadTexture(json["road"]),
            .skyMaterial = std::make_shared<Sky>(Sky{top, bottom}),
            .skyboxTopColor = top,
            .skyboxBottomColor = bottom};
}

std::vector<Zone> ReadZones(const std::string& file) {
    try {
        const Json list = Json::Parse(ReadAsset(file));
        std::vector<Zone> zones;
        for (const Json& zone : list.Items()) zones.push_back(ReadZone(zone));
        return zones;
    } catch (const FormatError& error) {
        throw FormatError(file + ": " + error.what());
    }
}

}  // namespace

void InstallZones() {
    Zoning& zoning = Zoning::Instance();
    zoning.zones = ReadZones("zones/plain.json");
    zoning.cartoonZones = ReadZones("zones/cartoon.json");
    zoning.ground01Material->gloss = 0.08f;
    zoning.ground02Material->gloss = 0.6f;
    zoning.outSideMaterial->shading = Shading::Unlit;
    zoning.outSideMaterial->worldUv = true;
}

}  // namespace vorrkal
