#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/storage/Prefs.h"
#include "foundation/Engine.h"
#include "foundation/prefs/SaveKeywords.h"
#include "session/levels/LevelFunnelController.h"
#include "support/GameTest.h"

namespace vorrkal {

/// The whole game, for tests of its screens.
class ScreenTest : public support::GameTest {
protected:
    /// As a player who is back at that level with that balance, and has had the lesson on upgrades. It runs until the
    /// loading screen has gone.
    void StartAt(int level, float balance, const Remote& remote = {}) {
        StandAt(level, balance);
        StartAndWait(remote);
    }
    /// The same, before the start; with no won level still to pass.
    static void StandAt(int level, float balance) {
        Prefs::SetInt("_first_login", 1);
        Prefs::SetInt("upgrade_tutorial", 1);
        Prefs::SetFloat("currency", balance);
        LevelFunnelController::SetVirtualLevelIndex(level - 1);
        Prefs::DeleteKey(SaveKeywords::PendingLevelWin.key);
    }
    void StartAndWait(const Remote& remote = {}) {
        StartGame(remote);
        game->Wait(1);
    }
    static bool Shows(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }
    static bool CanTap(std::string_view label) { return FindReachableButton(label).has_value(); }
    static bool Overlap(const Rect& a, const Rect& b) {
        const Vec2 shared = a.Intersection(b).Size();
        return shared.x > 0 && shared.y > 0;
    }
    /// On the screen.
    static bool Overlap(const RectTransform& a, const RectTransform& b) {
        return Overlap(a.WorldRect(), b.WorldRect());
    }
    std::string Popup() const { return game->State().Get("popup", ""); }
};

}  // namespace vorrkal
