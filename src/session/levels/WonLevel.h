#pragma once

namespace vorrkal {

/// A won level is kept from the win until the funnel has passed it, so that a quit on the result screen loses neither
/// the level's step in the funnel nor its coins. The shown level still advances only when the next level is loaded.
///
///     win ──Keep──▶ owed coins ──MarkPaid──▶ nothing owed ──Forget (the funnel's step)──▶ gone
///                        └───────── a start: Settle pays what is owed and takes the step ─────────┘
///
/// The store writes all of its values at once, between frames or on `Prefs::Save`, and each call here changes what it
/// changes within one call, so a kill leaves the save from before the call or from after it. The order within each call
/// still leaves a consistent save, should a save come in between: the step in the funnel comes before the mark is
/// forgotten, and the mark is cleared of its coins before they are paid, so that such a save can cost those coins at
/// worst, and never pays them twice or loses the level.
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
