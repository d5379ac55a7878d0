#include "../ui/ScreenTest.h"
#include "engine/core/Assets.h"
#include "foundation/prefs/SaveKeywords.h"
#include "playtest/Bot.h"

namespace vorrkal {
namespace {

using testing::Each;
using testing::IsSubsetOf;

constexpr int kLargestSwarm = 1500;
constexpr int kLastUpgradeLevel = 20;
constexpr double kMidPlaySeconds = 1.5;  ///< After the first throw, when the first pops have spread.

std::vector<int> LevelFileIds() {
    std::vector<int> ids;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("levels"))) {
        if (file.path().extension() == ".json") ids.push_back(std::stoi(file.path().stem()));
    }
    std::ranges::sort(ids);
    return ids;
}

/// The level number that a player sees at that level: its place in the funnel, or its id when the funnel lacks it.
int PlaceOf(int id) {
    const auto funnel = Json::Parse(ReadAsset("remote/level_funnel.json")).Get("LevelFunnel", std::vector{0});
    const auto place = std::ranges::find(funnel, id);
    return place == funnel.end() ? id : int(place - funnel.begin()) + 1;
}

/// The game's own levels, played by the bot.
class LevelsTest : public ScreenTest {
protected:
    /// That figure of each try at a level.
    std::vector<int> Played(const char* figure) const {
        std::vector<int> figures;
        for (const Json& line : output) {
            if (line.Has("played")) figures.push_back(line["played"].Get(figure, 0));
        }
        return figures;
    }
};

TEST_F(LevelsTest, TheFunnelListsOnlyLevelsThatExist) {
    const Json funnel = Json::Parse(ReadAsset("remote/level_funnel.json"));
    for (const char* list : {"LevelFunnel", "LoopLevelFunnel"})
        EXPECT_THAT(funnel.Get(list, std::vector{0}), IsSubsetOf(LevelFileIds())) << list;
}

TEST_F(LevelsTest, ANewPlayerWinsTwentyLevelsAndMeetsTheFirstShrineOnTheWay) {
    StartGame();
    Play("play 3");
    EXPECT_EQ(game->EventCount("OnLevelEndShrineReached"), 0);
    Play("play 17");
    // A strong run may pass a stage at each level from the thirteenth, since the later stages suit the smaller swarms
    // that rooms and pieces leave.
    EXPECT_THAT(game->EventCount("OnLevelEndShrineReached"), testing::AllOf(testing::Ge(1), testing::Le(9)));
    EXPECT_THAT(Played("largest_swarm"), Each(testing::Lt(kLargestSwarm)));
    EXPECT_GT(std::ranges::max(Played("largest_swarm")), 300);
}

class EachLevelTest : public LevelsTest, public testing::WithParamInterface<int> {};

TEST_P(EachLevelTest, TheBotWinsItFromAFittingSave) {
    // A player buys about one ball-count upgrade a level. The save stands at the level's own number, which its
    // pictures show.
    const int id = GetParam();
    SaveKeywords::CountSaveKey.Set(std::min(id, kLastUpgradeLevel));
    StartAt(PlaceOf(id), 0,
            {{"level_funnel_json_2", fmt::format(R"({{"LevelFunnel": [{0}], "LoopLevelFunnel": [{0}]}})", id)}});
    playtest::Bot bot(*game);
    bot.ClearTheView();
    Photograph(fmt::format("level-{}-start", id));
    bot.afterFirstThrow = [&] {
        game->Wait(kMidPlaySeconds);
        Photograph(fmt::format("level-{}-play", id));
    };
    bot.Play(1);
    EXPECT_THAT(Played("level_id"), testing::AllOf(Each(id), testing::SizeIs(testing::Le(3))));
    EXPECT_THAT(Played("largest_swarm"), Each(testing::Lt(kLargestSwarm)));
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevelTest, testing::ValuesIn(LevelFileIds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vorrkal
