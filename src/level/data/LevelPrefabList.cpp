/*
 * Looks level items up by id or by template name, scanning the catalogue from the front, so the
 * earlier of two equal entries wins. The pointers handed out lead into the deque itself.
 */
#include "level/data/LevelPrefabList.h"

#include "engine/core/Application.h"

namespace vorrkal {

LevelPrefabList& LevelPrefabList::Instance() { return App().Service<LevelPrefabList>(); }

const LevelItemInfo* LevelPrefabList::GetLevelEditorItem(int64_t prefabId) const {
    const auto found = std::ranges::find(levelItems, prefabId, &LevelItemInfo::prefabId);
    return found == levelItems.end() ? nullptr : &*found;
}

const LevelItemInfo* LevelPrefabList::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(levelItems, [&](const auto& item) { return item.prefab.Name() == name; });
    return found == levelItems.end() ? nullptr : &*found;
}

// Follows one step only: with the pairs 1 to 2 and 2 to 3, id 1 gives 2.
int64_t LevelPrefabList::TwinOf(const Twins& twins, int64_t prefabId) {
    const auto found = std::ranges::find(twins, prefabId, &Twins::value_type::first);
    return found == twins.end() ? prefabId : found->second;
}

}  // namespace vorrkal
