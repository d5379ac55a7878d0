/*
 * Prepares the shared services once per run in a fixed order, and stores the time whenever the
 * player may be leaving. LastQuitDate reads that time back.
 */
#include "session/startup/LoadingManager.h"

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/events/ServiceLocator.h"
#include "services/remote/ConfigVars.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/WonLevel.h"
#include "session/zones/Zoning.h"

namespace vorrkal {
namespace {

void NoteLeaving() { LoadingManager::LastQuitStr.Set(LoadingManager::NowDate().ToString()); }

}  // namespace

LoadingManager* LoadingManager::Instance() { return InstanceSlot<LoadingManager>().Get(); }

// Falling back to the present makes the time away come out as about zero when no date is stored.
DateTime LoadingManager::LastQuitDate() { return StoredDate(LastQuitStr.key).value_or(NowDate()); }

void LoadingManager::OnCreate() {
    if (KeepFirstInstance(*this)) {
        InitializeRun();
        WatchForLeaving();
    }
    log::Info("Render Scale: 1");  // The world is always drawn at the screen's own size.
}

void LoadingManager::InitializeRun() const {
    RemoteValues::SetRemoteValuesHelper(remoteValuesHelper);
    Container::Initialize();
    LevelLoader::Instance().SetUsableLevelList();
    WonLevel::Settle();  // Before anything asks for the level.
    Zoning::Instance().Initialize();
    // GameController reads the booster settings when it is created, so they must be loaded by
    // then.
    ConfigVars::Instance().Load();
}

void LoadingManager::WatchForLeaving() {
    App().onQuit.Subscribe(this, [] {
        Zoning::Instance().RestoreSky();
        NoteLeaving();
    });
    App().onFocus.Subscribe(this, [](bool hasFocus) {
        // Losing focus or pausing already stores the time, because a mobile system can end a
        // suspended app without a quit event.
        if (!hasFocus) NoteLeaving();
    });
    App().onPause.Subscribe(this, [](bool isPaused) {
        if (isPaused) NoteLeaving();
    });
}

}  // namespace vorrkal
