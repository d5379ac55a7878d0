#pragma once

#include <algorithm>
#include <span>

namespace vorrkal {

/// An attribution event, which the service knows only by its token.
struct Milestone {
    float value;
    const char* token;
};
using Milestones = std::span<const Milestone>;

/// Null unless a milestone has exactly that value.
inline const char* TokenAt(Milestones milestones, float value) {
    const auto found = std::ranges::find(milestones, value, &Milestone::value);
    return found == milestones.end() ? nullptr : found->token;
}

/// The game's tokens. An account with an attribution service assigns its own.
struct GameTokens {
    static constexpr Milestone Level[] = {{10, "lv0010"},  {20, "lv0020"},  {30, "lv0030"},
                                          {40, "lv0040"},  {50, "lv0050"},  {70, "lv0070"},
                                          {100, "lv0100"}, {500, "lv0500"}, {1000, "lv1000"}};
    static constexpr Milestone Rewarded[] = {{10, "rw0010"}, {15, "rw0015"}, {20, "rw0020"}, {25, "rw0025"}};
    static constexpr Milestone Minutes[] = {{10, "mn0010"}, {15, "mn0015"}, {20, "mn0020"}, {25, "mn0025"}};
    static constexpr Milestone Revenue[] = {
        {0.05f, "rv0005"}, {0.1f, "rv0010"}, {0.15f, "rv0015"}, {0.2f, "rv0020"}, {0.25f, "rv0025"}, {0.3f, "rv0030"},
        {0.4f, "rv0040"},  {0.5f, "rv0050"}, {0.75f, "rv0075"}, {1, "rv0100"},    {1.5f, "rv0150"},  {2, "rv0200"},
        {2.5f, "rv0250"},  {3, "rv0300"},    {3.5f, "rv0350"},  {4, "rv0400"},    {5, "rv0500"},     {6, "rv0600"},
        {7, "rv0700"},     {8, "rv0800"},    {9, "rv0900"},     {10, "rv1000"}};
};

/// The publisher SDK's tokens, each list in rising order.
struct AdjustTokens {
    static constexpr Milestone Level[] = {{20, "ql0020"},  {50, "ql0050"},  {100, "ql0100"}, {200, "ql0200"},
                                          {300, "ql0300"}, {500, "ql0500"}, {1000, "ql1000"}};
    static constexpr Milestone FullScreenWatched[] = {{10, "qf0010"}, {25, "qf0025"}, {50, "qf0050"}};
    static constexpr Milestone RewardedWatched[] = {{10, "qr0010"}, {25, "qr0025"}, {50, "qr0050"}};
    static constexpr Milestone Timespend[] = {{30, "qt0030"}, {60, "qt0060"}, {120, "qt0120"}, {210, "qt0210"}};
    static constexpr Milestone Revenue[] = {{1, "qv0001"}, {2, "qv0002"}, {5, "qv0005"}, {10, "qv0010"}};
};

}  // namespace vorrkal
