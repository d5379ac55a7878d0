/*
 * Dresses a road piece according to its settings text and switches the objects that stand on it
 * off together with it. `SetData` applies materials, layers and connection faces, and `OnDespawn`
 * puts the normal materials back. Objects join through `AddOnThisPiece`; disabling the piece also
 * forgets them, so they must be added again for its next use.
 */
#include "level/floor/FloorPiece.h"

#include "engine/render/Renderer.h"
#include "engine/text/Json.h"
#include "level/data/MaterialContainer.h"
#include "level/data/PatternData.h"
#include "level/loader/LevelEditorItem.h"
#include "session/Layers.h"

namespace vorrkal {

std::string FloorPiece::GetData() const { return ToJsonText(settings); }

void FloorPiece::SetData(const std::string& data) {
    // A piece without ground meshes ignores the text altogether, its corners included, and keeps
    // the settings it had.
    if (data.empty() || roadGroundMeshes.empty()) return;
    settings = FromJsonText<RoadMaterialData>(data);
    SetCorners(settings.CornerMaterial);
    SetGround(settings.RoadMaterial);
    const bool isGlass = settings.RoadMaterial == RoadMaterial::Glass;
    for (const RoadGroundMesh& ground : roadGroundMeshes) {
        // Skips the whole entry, so the connection face of a missing mesh is not switched either.
        if (!ground.Mesh) continue;
        ground.Mesh->gameObject.SetLayer(isGlass ? layer::kGroundTransparent : layer::kGround);
        if (ground.ConnectionFace) ground.ConnectionFace->SetActive(!settings.IsOpen);
    }
}

void FloorPiece::OnDespawn() {
    if (roadGroundMeshes.empty()) return;
    SetCorners(CornerMaterial::Normal);
    SetGround(RoadMaterial::Normal);
}

void FloorPiece::SetCorners(CornerMaterial material) {
    const auto& materials = MaterialContainer::Instance().RoadCornerMaterials;
    // A value past the end of the list leaves the rails as they are: with 12 materials, `Blue`,
    // which is 12, changes nothing. A negative value becomes a huge `size_t` and stops here too.
    if (size_t(material) >= materials.size()) return;
    for (const RoadCornerMesh& corner : cornerMeshes)
        corner.Mesh->materials.at(corner.CornerMaterialIndex) = materials[size_t(material)];
}

void FloorPiece::SetGround(RoadMaterial material) {
    const MaterialContainer& container = MaterialContainer::Instance();
    const auto& look = material == RoadMaterial::Glass ? container.RoadGlassMaterial : container.RoadGroundMaterial;
    for (const RoadGroundMesh& ground : roadGroundMeshes) {
        if (ground.Mesh) ground.Mesh->materials.at(ground.GroundMaterialIndex) = look;
    }
}

void FloorPiece::SetActiveBorders(bool active) {
    for (const auto& border : Borders) border->SetActive(active);
}

void FloorPiece::SetRuntimeIdentity(const PatternInfo& pattern) {
    PatternIndex = pattern.PatternIndex;
    PatternUID = pattern.PatternUID;
    IsEggPattern = pattern.IsEggPattern;
}

void FloorPiece::AddOnThisPiece(LevelEditorItem& item) {
    AddOnThisPiece(item.transform);
    item.FloorItsIn = this;
}

void FloorPiece::ClearOnThisPiece() {
    // Must come before the list is emptied, which is the only way from here to the objects.
    SetActiveOnThisPiece(false);
    onThisPieceObjects.clear();
}

void FloorPiece::SetActiveOnThisPiece(bool active) {
    for (const auto& object : onThisPieceObjects) {
        if (object) object->gameObject.SetActive(active);
    }
}

// Clears what the last use left behind: borders that were switched off return, and the piece
// counts as not entered.
void FloorPiece::OnEnable() {
    SetActiveBorders(true);
    IsPlayerEntered = false;
}

void FloorPiece::OnDisable() {
    ClearOnThisPiece();
    SetActiveBorders(true);
    IsPlayerEntered = false;
}

}  // namespace vorrkal
