#pragma once

#include <cstdint>

namespace vorrkal {

enum class LevelKind;

/// A won level is kept from the win until it is settled, so that a quit on its result screen (or on a popup before
/// it) loses neither the level nor its coins. `Keep` marks it at the win with the coins owed: a normal level's
/// collected currency, a pro or puzzle level's prize unless an earlier win took it, a boss level's reward. A normal
/// level is settled once the funnel has passed it, and the shown level still advances only as the next level is
/// loaded; its result screen strikes out the coins as it pays them. A pro, puzzle or boss level is settled by its
/// result screen's payment, which records the win as well. A start that finds the mark settles it as the plain way out
/// of the result screen would: it pays what is owed and passes or records the level; a multiplier not taken is lost.
///
/// A kill leaves a consistent save. The store writes all of its values at once, between frames or on `Prefs::Save`,
/// and the mark changes in the same call of game code as the payment, the step or the record that goes with it, so the
/// save is from before that call or from after it. Should a save come in between all the same, the order still holds:
/// the step or the record comes before the mark is forgotten, and the coins are struck out before they are paid, so
/// that such a save could cost those coins, but never pay them twice or lose the level.
struct WonLevel {
    /// At the win, while the level's kind is still known.
    static void Keep(LevelKind kind);
    /// Just before the result screen of a normal level pays for it, whether with the level's coins or a multiple.
    static void MarkPaid();
    /// Once the funnel has passed a normal level.
    static void Forget();
    /// As the result screen of a pro, puzzle or boss level pays for it, before it closes the level: records a pro or
    /// puzzle level's win, forgets the mark, then pays the coins (the prize, a multiple of it, or none).
    static void Claim(int64_t coins);
    /// At start-up, once the funnel is known: pays what is owed and passes or records the level.
    static void Settle();
};

}  // namespace vorrkal
