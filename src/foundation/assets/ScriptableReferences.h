#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

class BallContainer;
class CameraFeedback;
class CostumeContainer;
class Currency;
class EffectContainer;
class GameConfigs;
class GameManager;
class HapticFeedback;
class LevelLoader;
class LevelSystem;
class MaterialContainer;
class QuillbexAnalyticsReporter;
class RoadConfigs;
class SkinContainer;
class UpgradeConfigs;

/// The long-lived registry of the shared data assets, which belong to the application.
class ScriptableReferences : public Component {
public:
    /// Null before `Initialize`.
    static ScriptableReferences* Instance();

    /// The first registry becomes the instance and is kept; a later one destroys its object.
    void Initialize();

    vorrkal::BallContainer* BallContainer = nullptr;
    vorrkal::GameConfigs* GameConfigs = nullptr;
    vorrkal::SkinContainer* SkinContainer = nullptr;
    vorrkal::CostumeContainer* CostumeContainer = nullptr;
    vorrkal::GameManager* GameManager = nullptr;
    vorrkal::RoadConfigs* RoadConfigs = nullptr;
    vorrkal::UpgradeConfigs* UpgradeConfigs = nullptr;
    vorrkal::LevelSystem* LevelSystem = nullptr;
    vorrkal::LevelLoader* LevelLoader = nullptr;
    vorrkal::CameraFeedback* CameraFeedback = nullptr;
    vorrkal::HapticFeedback* HapticFeedback = nullptr;
    vorrkal::MaterialContainer* MaterialContainer = nullptr;
    vorrkal::QuillbexAnalyticsReporter* QuillbexAnalyticsReporter = nullptr;
    vorrkal::Currency* Currency = nullptr;
    vorrkal::EffectContainer* EffectContainer = nullptr;
};

}  // namespace vorrkal
