#pragma once

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "foundation/Engine.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {

/// Prepares the run when the game scene first loads, and notes when the player leaves. It registers the event bus,
/// so it must come first in the scene.
class LoadingManager : public Component {
public:
    static constexpr PrefText LastQuitStr{"last_quit_time"};

    /// Null before the game scene's first load.
    static LoadingManager* Instance();
    static DateTime NowDate() { return DateTime::Now(); }
    /// Now, when none is stored.
    static DateTime LastQuitDate();

    RemoteValuesHelperSO remoteValuesHelper;
    int CreativeOpenLevelID = -1;  ///< The level that the staging panel asks for next; -1 for none.

private:
    void OnCreate() override;
    void InitializeRun() const;
    void WatchForLeaving();
};

}  // namespace vorrkal
