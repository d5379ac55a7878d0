/*
 * Fills the shared RankContainer with made-up opponents and builds the card that shows them beside
 * the player. Names, flags and counts follow from the index by plain arithmetic, so the ladder is
 * the same on each run. InstallRankLadder appends to the container, so a second call would double
 * the lists. The player's row and the opponents' template share one row builder, which keeps their
 * columns in line.
 */
#include "content/screens/RankLadder.h"

#include "content/art/Particles.h"
#include "content/screens/ResultParts.h"
#include "ui/results/Leaderboard.h"
#include "ui/results/RankContainer.h"

namespace vorrkal {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kRowSize{720, 100};

/// Two stripes.
Sprite Flag(Color upper, Color lower) {
    // The shape's body gives the upper stripe in a single colour, and its lip, 22 high, gives the
    // lower one.
    return Shape{
        .radius = 10, .top = upper, .bottom = upper, .outline = 4, .outlineColor = kInk, .lip = 22, .lipColor = lower};
}

RankItem& BuildRow(GameObject& root, Color color, const TextStyle& style) {
    Put(root, At(0, 0, kRowSize)).Add<Image>(Plate(color, 28));
    auto& row = root.Add<RankItem>();
    // From here the columns run from -343 to 338, inside the row's 360 to either side. Widening
    // one means moving its neighbours: the name ends at 154 and the count starts at 162.
    row.sortText = AddLabel(root, "", At(-288, 5, {110, 70}), style);
    row.flagIcon = AddImage(root, "Flag", Flag(kWhite, kRed), At(-182, 4, {72, 52}));
    row.nameText = AddLabel(root, "YOU", At(12, 5, {284, 70}), style.Left());
    row.countText = AddLabel(root, "", At(222, 5, {120, 70}), style.Right());
    AddIcon(root, "ball", At(314, 4, {48, 48}));
    return row;
}

void BuildOpponentRow(GameObject& root) { BuildRow(root, kCream, {.size = 42, .color = kNavy, .isOutlined = false}); }

void AddPlayerRow(Leaderboard& ladder, Parent origin) {
    // The player's group is a sibling of RowsOrigin and not inside it, so moving the rows does not
    // carry the player along.
    ladder.playerContent = AddGroup(origin, "Player", At(0, 0)).Get<RectTransform>();
    RankItem& row = BuildRow(ladder.playerContent->gameObject.AddChild("Row"), kGreen, kLabel.Size(46));
    row.isPlayer = true;
    // The negative inset makes the ring 7 larger than the row on each side.
    row.outline = AddImage(row, "Outline", Ring(kYellow, 34, 8), Inside(-7)).gameObject;
    row.outline->SetActive(false);
    ladder.playerRankItem = row;
    ladder.playerFX = AddHidden(row, "Stars");
    AddParticles(*ladder.playerFX, "Stars", fx::OverCanvas(fx::Stars(kYellow, 16)));
}

}  // namespace

void InstallRankLadder() {
    constexpr const char* kFirsts[] = {"Zippy",  "Lucky", "Turbo",  "Mellow", "Cosmic", "Dizzy", "Jolly", "Sly",
                                       "Mighty", "Fuzzy", "Snappy", "Wild",   "Neon",   "Tiny",  "Brave", "Sunny",
                                       "Frosty", "Rapid", "Witty",  "Bouncy", "Royal",  "Spicy", "Misty"};
    constexpr const char* kLasts[] = {"Otter",  "Mango",  "Comet",  "Panda", "Pebble", "Gecko",  "Waffle", "Finch",
                                      "Noodle", "Badger", "Pickle", "Koala", "Rocket", "Muffin", "Lynx",   "Acorn",
                                      "Puffin", "Bean",   "Yak",    "Olive", "Moth",   "Taco"};
    constexpr Color kColors[] = {kRed, kWhite, kBlue, kYellow, kGreen, kPurple, kOrange};
    // 23 first and 22 last names give 506 pairs before one repeats, so kRanks must not go above
    // that.
    constexpr int kRanks = 500, kBeginners = 10, kFlags = 21;

    RankContainer& ladder = RankContainer::Instance();
    // The lower colour is 1, 2 or 3 places after the upper one, so the stripes differ. Flag 0 is
    // red over white, 7 red over blue, 14 red over yellow.
    for (size_t i = 0; i < kFlags; ++i) ladder.flags.push_back(Flag(kColors[i % 7], kColors[(i + 1 + i / 7) % 7]));
    for (int i = 0; i < kRanks; ++i) {
        // The two lists' lengths share no factor, so no name comes twice.
        ladder.names.push_back(std::string(kFirsts[size_t(i) % std::size(kFirsts)]) +
                               kLasts[size_t(i) % std::size(kLasts)]);
        // Up to index 10 the step is 0 and the last value equals the index. Then it climbs ever
        // faster: 22 at index 11, 36 at 12 and 125438 at 499. The factor 8 shares no divisor with
        // 21, so all flags are used before one returns.
        const int step = std::max(0, i - kBeginners);
        ladder.ranks.push_back({i, i * 8 % kFlags, i + 11 * step + step * step / 2});
    }
}

Leaderboard& AddRankLadder(Parent parent, Vec2 position, float scale) {
    auto& ladder = AddHidden(parent, "RankLadder").Add<Leaderboard>();
    Image& card = AddImage(ladder, "Card", Plate(kNavy, 48), {position, {940, 950}});
    card.transform.SetLocalScale(scale);
    GameObject& window = AddGroup(card, "Window", At(0, 4, {930, 8 * Leaderboard::kRowHeight}));
    window.Add<Mask>();
    // Eight rows put the window's middle between two of them. Half a row lower, the origin falls
    // on the centre of a row.
    GameObject& origin = AddGroup(window, "Origin", At(0, -Leaderboard::kRowHeight / 2));
    GameObject& rows = AddGroup(origin, "RowsOrigin", At(0, -Leaderboard::kRowsOrigin));
    ladder.baseContent = AddGroup(rows, "Rows", At(0, 0)).Get<RectTransform>();
    ladder.sampleRankItem = {"RankRow", BuildOpponentRow};
    AddPlayerRow(ladder, origin);
    return ladder;
}

}  // namespace vorrkal
