#pragma once

#include "content/ui/Kit.h"

/// What the league's screens share.
namespace vorrkal {

class LeaderboardClaimRewardPanel;
class LeaderboardInfoPanel;
class LeaderboardLeagueAnimation;

struct LeagueStyle {
    const char* emblem;
    Color ground;  ///< Behind the table.
    Color band;    ///< The ribbon with its name.
    Color light;
};

/// By league id.
inline constexpr LeagueStyle kLeagueStyles[] = {
    {"league_bronze", Color::Hex(0x2FA8F5), Color::Hex(0xD9772F), Color::Hex(0xFFD3A1)},
    {"league_silver", Color::Hex(0x5B7CFA), Color::Hex(0x8FA3CC), Color::Hex(0xEAF3FF)},
    {"league_gold", Color::Hex(0xF2545F), Color::Hex(0xFFB01F), Color::Hex(0xFFE873)},
    {"league_platinum", Color::Hex(0x14B3B0), Color::Hex(0x2F86E8), Color::Hex(0xC2FFF4)},
    {"league_diamond", Color::Hex(0x8A4DFF), Color::Hex(0xFF5CB0), Color::Hex(0xBDF0FF)},
};

/// The emblems from the lowest league up, on a track.
struct LeagueLadder {
    RectTransform& root;
    RectTransform& highlight;
    RectTransform& shade;  ///< Hangs from the top, and darkens the emblems that it covers.
    std::vector<Ref<RectTransform>> emblems;
};
LeagueLadder AddLeagueLadder(kit::Parent parent, Vec2 position, float pitch);

// The panels over the table; each starts hidden.
LeaderboardInfoPanel& AddLeagueInfoPanel(kit::Parent parent);
LeaderboardLeagueAnimation& AddLeagueChangePanel(kit::Parent parent);
LeaderboardClaimRewardPanel& AddLeagueClaimPanel(kit::Parent parent);

}  // namespace vorrkal
