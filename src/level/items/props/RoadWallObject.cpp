/*
 * Swaps a wall's first material for the one that the level's number selects, and writes that
 * number back.
 */
#include "level/items/props/RoadWallObject.h"

#include "engine/text/Json.h"
#include "level/data/MaterialContainer.h"

namespace vorrkal {

void RoadWallObject::SetData(const std::string& data) {
    if (data.empty()) return;
    const auto& materials = MaterialContainer::Instance().RoadWallMaterials;
    // The fraction is dropped, so 2.9 selects 2, and -0.5 becomes zero and selects the first.
    const float index = std::trunc(FromJsonText<FloatData>(data).value);
    if (index < 0 || index >= float(materials.size())) return;
    objectMaterial = ObjectMaterial(int(index));
    objectRenderer->materials.at(0) = materials[size_t(index)];
}

std::string RoadWallObject::GetData() const { return ToJsonText(FloatData{float(objectMaterial)}); }

}  // namespace vorrkal
