/*
 * Names the occasions for ads; event details carry some of these as integers, so order matters.
 */
#pragma once

namespace vorrkal {

enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };

}  // namespace vorrkal
