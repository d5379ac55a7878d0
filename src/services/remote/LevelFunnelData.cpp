#include "services/remote/LevelFunnelData.h"

#include "foundation/BadValues.h"

namespace vorrkal {
namespace {

// clang-format off
constexpr int kCoreLevels[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
    33, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 81, 82, 84, 86, 87, 89, 90, 91, 92, 94, 95, 98, 99, 180, 102, 103,
    105, 181, 108, 109, 110, 111, 114, 116, 117, 120, 121, 123, 126, 128, 129, 131, 166, 167, 168, 169, 173, 179, 184,
    186, 196, 197, 198, 164, 163, 162, 159, 158, 152, 147, 142, 141, 140, 139, 138, 137, 135, 198, 199, 200, 201, 202,
    203, 204, 206, 209, 210, 212, 213, 215, 216, 218, 219, 220, 222, 223, 224, 225, 226, 227, 229, 232, 234, 236, 237,
    241, 242, 243, 249, 251, 252, 254, 255, 257, 259, 260, 261, 262, 263, 265, 271, 277, 132, 136, 151, 155, 156, 175,
    176, 182, 183, 186, 191, 195, 201, 202, 203, 204, 206, 209, 211, 213, 218, 219, 220, 240, 250, 251, 252, 254, 259,
    278, 291, 285, 292, 296, 302, 303, 310, 247, 273, 289, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 312, 313,
    314, 315, 316, 317, 318, 320, 321, 322, 323, 325, 326, 327, 329, 330, 332, 333, 336, 337, 338, 339, 340, 341, 342,
    343, 46, 47, 48, 49, 345, 50, 51, 52, 53, 351, 54, 55, 56, 57, 352, 58, 59, 60, 61, 353, 62, 63, 64, 65, 354, 66,
    67, 68, 69, 356, 70, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 372, 373, 374, 375,
    377, 378, 380, 382, 383, 384, 385, 386, 387, 388, 389, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 390, 391,
    392, 393, 394, 395, 396, 397, 398, 399, 400, 401, 402, 403, 404, 998, 1083, 405, 406, 407, 408, 409, 410, 411,
    412, 413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 434,
    214, 217, 221, 228, 231, 233, 235, 238, 239, 244, 245, 246, 248, 435, 436, 437, 438, 439, 440, 441, 442, 443, 444
};
// clang-format on

/// This many of the last core levels repeat for ever.
constexpr int kLoopLength = 30;

constexpr int kMostBossReward = 1'000'000;
constexpr int kLeastBossSeconds = 5, kMostBossSeconds = 3600;

}  // namespace

// With a length of 30 the loop starts at 428, runs to 434, goes on with 214 to 248 and ends with
// 435 to 444. A level added at the end of the table moves the loop on by one. The table must never
// be shorter than the loop, or the start would lie before the array.
LevelFunnelData::LevelFunnelData()
    : LevelFunnel(std::begin(kCoreLevels), std::end(kCoreLevels)),
      LoopLevelFunnel(std::end(kCoreLevels) - kLoopLength, std::end(kCoreLevels)) {}

void LevelFunnelData::Fields(JsonFields& f) {
    f("LevelFunnel", LevelFunnel)("LoopLevelFunnel", LoopLevelFunnel)("BossLevelDatas", BossLevelDatas);
    f("BossLevelShowInterval", BossLevelShowInterval)("BossStartLevel", BossStartLevel);
    f("NewLevelShowInterval", NewLevelShowInterval);
}

LevelFunnelData LevelFunnelData::Bounded(std::string_view key) const {
    // The loaded object stays as it was; the funnels and intervals are copied unchanged.
    LevelFunnelData bounded = *this;
    const std::vector<BossLevelData> builtIn = LevelFunnelData().BossLevelDatas;
    for (size_t i = 0; i < bounded.BossLevelDatas.size(); ++i) {
        BossLevelData& boss = bounded.BossLevelDatas[i];
        // Extra bosses are measured against the last built-in one: with three built in, index 4
        // uses min(4, 2) = 2. At least one must be built in, since 0 - 1 wraps round in size_t.
        const BossLevelData& fallback = builtIn[std::min(i, builtIn.size() - 1)];
        boss.Reward = WithinOr(key, boss.Reward, 0, kMostBossReward, fallback.Reward);
        boss.TimeInSeconds =
            WithinOr(key, boss.TimeInSeconds, kLeastBossSeconds, kMostBossSeconds, fallback.TimeInSeconds);
    }
    return bounded;
}

}  // namespace vorrkal
