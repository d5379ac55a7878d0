#pragma once

#include <optional>

#include "engine/core/Pools.h"
#include "level/data/ItemContracts.h"

namespace engine {
class MeshRenderer;
}

namespace vorrkal {

struct PatternInfo;

enum class RoadMaterial { Normal, Glass };
enum class CornerMaterial {
    // clang-format off
    Normal, Glass, Capsule1, Capsule2, Capsule3, Capsule4, Capsule5, Jelly, Wood, Rainbow, Magnet, BlueStone,
    Blue, Orange, Purple, Red, Green,
    // clang-format on
};

/// A floor piece's settings.
struct RoadMaterialData {
    vorrkal::RoadMaterial RoadMaterial{};
    bool IsOpen = false;  ///< Hides the connection faces.
    vorrkal::CornerMaterial CornerMaterial{};

    void Fields(auto& f) { f("RoadMaterial", RoadMaterial)("IsOpen", IsOpen)("CornerMaterial", CornerMaterial); }
};

struct RoadGroundMesh {
    Ref<MeshRenderer> Mesh;
    int GroundMaterialIndex = 0;
    Ref<GameObject> ConnectionFace;  ///< May be missing.
};

struct RoadCornerMesh {
    Ref<MeshRenderer> Mesh;
    int CornerMaterialIndex = 0;
};

/// One stretch of road: its ground, its rails ("corners"), and the points along its middle.
class FloorPiece : public Component, public ICustomData, public IPoolable {
public:
    std::vector<RoadGroundMesh> roadGroundMeshes;
    std::vector<RoadCornerMesh> cornerMeshes;
    std::vector<Ref<Transform>> RoadPoints;  ///< In road order; two at least.
    std::vector<Ref<GameObject>> Borders;
    float XLength = 12.5f;  ///< Across the road.

    int PatternIndex = 0;
    int64_t PatternUID = 0;
    bool IsEggPattern = false;
    bool IsPlayerEntered = false;

    std::string GetData() const override;
    /// An empty text changes nothing.
    void SetData(const std::string& data) override;
    void OnDespawn() override;

    void SetActiveBorders(bool active);
    void SetRuntimeIdentity(const PatternInfo& pattern);
    Transform& StartPoint() const { return *RoadPoints.at(0); }
    Transform& EndPoint() const { return *RoadPoints.at(RoadPoints.size() - 1); }

    // The objects that stand on it, which are switched off with it
    void AddOnThisPiece(Transform& object) { onThisPieceObjects.emplace_back(object); }
    void AddOnThisPiece(LevelEditorItem& item);
    void OpenOnThisPiece() { SetActiveOnThisPiece(true); }
    void ClearOnThisPiece();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCorners(CornerMaterial material);
    void SetGround(RoadMaterial material);
    void SetActiveOnThisPiece(bool active);

    RoadMaterialData settings;
    std::vector<Ref<Transform>> onThisPieceObjects;
};

}  // namespace vorrkal
