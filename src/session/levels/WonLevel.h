#pragma once

namespace vorrkal {

/// A won level is kept from the win until the funnel has passed it, so that a quit on the result screen loses neither
/// the level's step in the funnel nor its coins; the shown level still advances only as the next level is loaded.
/// `Keep` marks it at the win with the coins owed, the result screen's payment strikes those out, and the funnel's
/// step forgets it. A start that finds it pays what is owed and takes the step.
///
/// A kill leaves a consistent save. The store writes all of its values at once, between frames or on `Prefs::Save`,
/// and the mark changes in the same call of game code as the payment or the step that goes with it, so the save is
/// from before that call or from after it. Should a save come in between all the same, the order still holds: the
/// step comes before the mark is forgotten, and the coins are struck out before they are paid, so that such a save
/// could cost those coins, but never pay them twice or lose the level.
struct WonLevel {
    /// At the win of a normal level, with the currency that it collected.
    static void Keep(float collectedCurrency);
    /// Just before the result screen pays for the level, whether with the level's coins or a multiple of them.
    static void MarkPaid();
    /// Once the funnel has passed the level.
    static void Forget();
    /// At start-up, once the funnel is known: pays what is owed and passes the level, as loading the next one would.
    static void Settle();
};

}  // namespace vorrkal
