#pragma once

#include "engine/core/Math.h"
#include "foundation/Engine.h"

/// The game's colours and measures, for screens and for the world. Lengths are canvas pixels.
namespace vorrkal::theme {

inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kInk = Color::Hex(0x262350);  ///< Outlines, and text on pale ground.
inline constexpr Color kRed = Color::Hex(0xFF4F5E);
inline constexpr Color kOrange = Color::Hex(0xFF9422);
inline constexpr Color kYellow = Color::Hex(0xFFCE26);
inline constexpr Color kGreen = Color::Hex(0x5CD334);
inline constexpr Color kTeal = Color::Hex(0x22D0BE);
inline constexpr Color kSky = Color::Hex(0x62CDFF);
inline constexpr Color kBlue = Color::Hex(0x2F9BFF);
inline constexpr Color kPurple = Color::Hex(0x9D5CFF);
inline constexpr Color kPink = Color::Hex(0xFF66B8);
inline constexpr Color kBrown = Color::Hex(0xB06C3B);
inline constexpr Color kGrey = Color::Hex(0xA3ABC4);
inline constexpr Color kNavy = Color::Hex(0x39408F);
inline constexpr Color kCream = Color::Hex(0xFFF7E6);  ///< The face of a card.
inline constexpr Color kSand = Color::Hex(0xF2DFBB);   ///< A well sunk into a card.
inline constexpr Color kGold = Color::Hex(0xFFC21F);
inline constexpr Color kSilver = Color::Hex(0xC9D5E8);
inline constexpr Color kBronze = Color::Hex(0xDE8A4B);
inline constexpr Color kDim = Color::Hex(0x141046, 0.97f);  ///< Over the game, behind a popup; nothing under it reads.

/// What a button's colour promises.
inline constexpr Color kConfirm = kGreen;
inline constexpr Color kRewardedAd = kOrange;
inline constexpr Color kNeutral = kBlue;
inline constexpr Color kDanger = kRed;

inline constexpr float kHugeText = 130;
inline constexpr float kTitleText = 84;
inline constexpr float kButtonText = 66;
inline constexpr float kBodyText = 50;
inline constexpr float kSmallText = 36;

inline constexpr float kMargin = 36;  ///< Between a widget and the screen's edge.
/// The top of the screen that the HUD's top row takes: the game's camera keeps the far end of the road below it.
inline constexpr float kHudTop = 170;
/// The middle of the HUD's top row, from the top of the screen.
inline constexpr float kHudTopRow = -96;
inline constexpr float kOutline = 6;
inline constexpr float kLip = 14;
inline constexpr Vec2 kButtonSize{480, 156};

constexpr Color Lighter(Color color, float amount = 0.3f) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

/// Deepens the hue as it darkens, since a mix with black looks muddy.
constexpr Color Darker(Color color, float amount = 0.3f) {
    const Color deep{color.r * color.r * 0.45f, color.g * color.g * 0.35f, color.b * color.b * 0.5f + 0.08f, color.a};
    return Lerp(color, deep, amount);
}

}  // namespace vorrkal::theme
