/*
 * Picks the samples per pixel by comparing the device's memory with a remote threshold, then
 * reports the resulting level.
 */
#include "session/startup/DeviceQualityManager.h"

#include "engine/debug/DebugConsole.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/Desktop.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/RemoteValues.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {
namespace {

/// Samples a pixel, by quality level.
constexpr int kAntiAliasing[] = {4, 1};

}  // namespace

// Read back from the setting, so a count other than 1 is level 0.
int DeviceQualityManager::QualityLevel() { return RenderSettings::Instance().antiAliasing == kAntiAliasing[1] ? 1 : 0; }

void DeviceQualityManager::SetQuality() {
    const int memory = Desktop::Instance().memoryMegabytes;
    const int threshold = RemoteKeywords::LowQualityRam();
    // With a threshold of 3000, 2999 gives one sample and 3001 gives four; exactly 3000 leaves the
    // setting alone.
    if (RemoteKeywords::QualityConfigurationActive() && memory != threshold)
        RenderSettings::Instance().antiAliasing = kAntiAliasing[memory < threshold ? 1 : 0];
    // Sent even when nothing was changed.
    Quillbex::Event("quality_level", LevelSystem::GetLevelIndex(),
                    Params::New().Set("level", QualityLevel()).Set("ram", memory));
}

void DeviceQualityManager::OnStart() {
    if (RemoteValues::DebuggerActive()) DebugConsole::Instance().Init();
}

}  // namespace vorrkal
