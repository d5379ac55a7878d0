#pragma once

#include "session/balls/GamePoolManager.h"

namespace vorrkal {

/// For trying the pools by hand: fills two of them, and empties either or both. No scene of the game has one.
class GamePoolTester : public Component {
public:
    Template prefab1, prefab2;

    void CreatePool() {
        for (int i = 0; i < kClonesOfEach; ++i) {
            clones1.emplace_back(GamePoolManager::Instance()->SpawnObj(prefab1));
            clones2.emplace_back(GamePoolManager::Instance()->SpawnObj(prefab2));
        }
    }
    void DespawnPool1() { Despawn(clones1); }
    void DespawnPool2() { Despawn(clones2); }
    void DespawnAll() {
        GamePoolManager::Instance()->DespawnAll();
        clones1.clear();
        clones2.clear();
    }

private:
    using Clones = std::vector<Lease<GameObject>>;
    static constexpr int kClonesOfEach = 50;

    static void Despawn(Clones& clones) {
        for (const auto& clone : std::exchange(clones, {})) {
            if (clone) GamePoolManager::Instance()->DespawnObj(*clone);
        }
    }

    Clones clones1, clones2;
};

}  // namespace vorrkal
