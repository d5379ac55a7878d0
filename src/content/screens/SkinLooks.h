#pragma once

#include "content/ui/Theme.h"
#include "foundation/GameConstants.h"

/// How skills and tiers look on every screen that shows a skin.
namespace vorrkal {

struct SkillLook {
    const char *id, *icon, *name;
    Color color;
};

inline constexpr SkillLook kSpeedLook{GameConstants::BALL_SKILL_SPEED, "speed", "SPEED", theme::kSky};
inline constexpr SkillLook kIncomeLook{GameConstants::BALL_SKILL_INCOME, "income", "INCOME", theme::kYellow};
inline constexpr SkillLook kBallsLook{GameConstants::BALL_SKILL_BALL_COUNT, "ball_count", "BALLS", theme::kPink};
inline constexpr SkillLook kLuckLook{GameConstants::BALL_SKILL_LUCK, "clover", "LUCK", theme::kGreen};

/// Common, rare, epic, legendary, special.
inline constexpr Color kTierColors[] = {theme::kTeal, theme::kBlue, theme::kPurple, theme::kGold, theme::kRed};

}  // namespace vorrkal
