#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace engine {
class VertexPath;
}

namespace vorrkal {

class RoadPathHandler;

/// Lays the ground far below the level's road and stands the zone's props beside it, whenever a zone is applied.
class Scenery : public Component {
public:
    Ref<RoadPathHandler> road;

private:
    void OnCreate() override;
    void Build(int zoneIndex);
    void AddGround(const VertexPath& line);
    void AddProps(const VertexPath& line, int zoneIndex);

    Ref<GameObject> content;
};

}  // namespace vorrkal
