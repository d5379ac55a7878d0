#include "content/items/Catalogue.h"

#include "level/behaviours/BehaviourController.h"
#include "level/data/ItemContracts.h"
#include "level/loader/LevelEditorItem.h"

/// One line for each family: its function, and the ids that are its own.
// clang-format off
#define VORRKAL_ITEM_FAMILIES(X) \
    X(AddRoadPieces)  /* 1 to 79 */ \
    X(AddSplitRoads)  /* 32 to 34 */ \
    X(AddPipeRoadItems) /* 40 to 49 */ \
    X(AddFinishItems) /* 80 to 99 */ \
    X(AddBasicItems)  /* 100 to 109 */ \
    X(AddChainItems)  /* 110 to 119 */ \
    X(AddGateItems)   /* 120 to 129 */ \
    X(AddBurstItems)  /* 130 to 139 */ \
    X(AddPropItems)   /* 140 to 159 */ \
    X(AddPickupItems)    /* 300 to 309 */ \
    X(AddBreakableItems) /* 310 to 319 */ \
    X(AddHazardItems)    /* 320 to 339, and the road piece 60 */ \
    X(AddSpiralRoadItems) /* the road piece 56 */ \
    X(AddRampItems)      /* the road piece 57 */ \
    X(AddForceItems)     /* 340 to 359 */ \
    X(AddSwallowItems)   /* 360 to 369 */ \
    X(AddPatrolItems)    /* 370 to 379 */ \
    X(AddExplosionItems) /* 380 to 399 */ \
    X(AddWeatherItems)   /* 400 to 409 */ \
    X(AddGolemArenaItems) /* the road pieces 67 to 69 */ \
    X(AddBottleThrowRoadItems) /* the road piece 61 */ \
    X(AddCannonRoadItems) /* the road piece 62 */ \
    X(AddBilliardsRoadItems) /* the road piece 50 */ \
    X(AddFoosballRoadItems) /* the road piece 51 */ \
    X(AddCapsuleRoadItems) /* the road piece 52 */ \
    X(AddMarbleRaceItems) /* the road piece 70; 71 to 74 are kept for it */ \
    X(AddCarrierRoadItems) /* the road pieces 35 and 37 */ \
    X(AddHoleItems)        /* the road pieces 38 and 39 */ \
    /* end of the list */
// clang-format on

namespace vorrkal {
namespace {

void AddIdentity(GameObject& root, int id, const ItemOptions& options) {
    auto& item = root.GetOrAdd<LevelEditorItem>();
    item.PrefabID = id;
    item.FeatureName = options.feature;
    item.RunnerLevelItemType = options.type;
    item.isPoolable = options.isPoolable;
    if (!options.moves) return;
    auto& controller = root.GetOrAdd<BehaviourController>();
    if (root.GetComponent<IBehaviourStopper>())
        root.GetOrAdd<CustomBehaviourController>().behaviourController = controller;
}

}  // namespace

void AddItem(int id, std::string name, Recipe recipe, const ItemOptions& options) {
    LevelPrefabList& list = LevelPrefabList::Instance();
    if (list.GetLevelEditorItem(id) || list.Find(name))
        throw std::logic_error("The id or name of " + name + " is taken");
    const Template prefab(std::move(name), [id, options, recipe = std::move(recipe)](GameObject& root) {
        recipe(root);
        AddIdentity(root, id, options);
    });
    list.levelItems.push_back({id, prefab, options.type, options.isPoolable, options.preload, options.height});
    if (options.fakePhysicsTwinOf) list.RealFakeObstacles.emplace_back(options.fakePhysicsTwinOf, id);
    if (options.cartoonTwinOf) list.RealistCartoonPrefabs.emplace_back(options.cartoonTwinOf, id);
}

#define VORRKAL_DECLARE(family) void family();
VORRKAL_ITEM_FAMILIES(VORRKAL_DECLARE)

#define VORRKAL_CALL(family) family();
void FillCatalogue() { VORRKAL_ITEM_FAMILIES(VORRKAL_CALL) }

}  // namespace vorrkal
