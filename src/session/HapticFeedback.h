/*
 * Stores whether vibration is wanted and offers calls to request it, which do nothing.
 */
#pragma once

#include "engine/storage/Prefs.h"

namespace vorrkal {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The vibration setting. Requests are accepted, but no device vibrates.
class HapticFeedback {
public:
    // The stored flag is inverted, despite its key: 0 means on and any other value off. Reader and
    // writer must change together, or saved settings flip.
    static bool IsActive() { return kVibrationOff.Get() == 0; }
    static void SetActive(bool on) { kVibrationOff.Set(on ? 0 : 1); }

    static void Haptic(HapticTypes) {}
    static void UseSuccessHaptic() { Haptic(HapticTypes::Success); }
    static void UseFailHaptic() { Haptic(HapticTypes::Failure); }

private:
    static constexpr engine::PrefInt kVibrationOff{"Vibrate_Enabled"};
};

}  // namespace vorrkal
