#include <fmt/ranges.h>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "../ui/ScreenTest.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/Strings.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "playtest/Bot.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteConfig.h"
#include "session/GameConfigs.h"
#include "session/hub/Currency.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelLoader.h"
#include "ui/boss/BossLevelScreens.h"

namespace vorrkal {
namespace {

using Keys = std::vector<std::string>;
using Stored = PreferenceStore::Value;
using Remote = std::vector<std::pair<std::string, std::string>>;

/// On the virtual clock, from the start to the next level's road; the first level takes about 30 s.
constexpr double kMostGameSeconds = 150;
/// A ruined level index may hand a fresh save the funnel's last level, which takes a few more.
constexpr int kMostTries = 5;
/// Of the whole test program, which holds one game at a time; the sanitizers need about a gigabyte.
constexpr long kMostMegabytes = 4000;

/// What a backend sends by mistake; the first is also malformed JSON, for the keys that hold JSON.
const Keys kRemoteRubbish = {R"({"x":)", "", "-1", "0", "2147483647", "-2147483648", "NaN", "1e38", "-1e38"};
/// What a ruined or edited file holds.
const std::vector<Stored> kStoredRubbish = {
    std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 0, 1e38f, -1e38f, "", R"({"x":)"};
/// What a backend may put in one field of a JSON value, by what the field holds. A value of another type makes the
/// whole text bad, so a list or a record needs only one such value besides its own empty one.
const Keys kNumberRubbish = {R"("x")", "-1", "0", "2147483647", "-2147483648", "1e38", "0.5"};
const Keys kListRubbish = {R"("x")", "[]"};
const Keys kRecordRubbish = {R"("x")", "{}"};

const Keys& RubbishFor(const nlohmann::json& field) {
    if (field.is_array()) return kListRubbish;
    return field.is_object() ? kRecordRubbish : kNumberRubbish;
}

constexpr const char* kPuzzlesOn =
    R"({"PuzzleLevelsActive": true, "PuzzleLevelsFunnel": [600, 601, 602, 603, 604],
        "PuzzleLevelsUnlockLevels": [1, 1, 1, 1, 1], "PuzzleLevelsFees": [100, 200, 300, 400, 500],
        "PuzzleLevelsPrizes": [250, 450, 650, 850, 1100], "PuzzleLevelsBallCount": 5})";
constexpr const char* kBossesOn =
    R"({"LevelFunnel": [1, 2, 3, 4, 5], "LoopLevelFunnel": [5], "BossStartLevel": 2, "BossLevelShowInterval": 1,
        "NewLevelShowInterval": 3, "BossLevelDatas": [{"LevelID": 316, "Reward": 50, "TimeInSeconds": 60},
        {"LevelID": 395, "Reward": 200, "TimeInSeconds": 60}]})";

/// How the scenario's level is reached once the game has started.
enum class Way { NextLevel, ProLevel, PuzzleLevel, BossLevel };

/// A feature switched on, and a save at a level that uses it.
struct Scenario {
    std::string name;
    Remote remote;  ///< Switches it on; these keys keep their values.
    int level = 0;  ///< 0 for a fresh save, whose every stored key is the game's own.
    float balance = 0;
    std::function<void(AppOptions&)> seed;  ///< More of the save, before the start.
    std::string visit;                      ///< Script lines before the level.
    Way way = Way::NextLevel;
    /// What shows that the clean run used the feature: each a bus event, an analytics event or a stored key.
    std::vector<std::string> signs;
    bool paysFee = false;
};

constexpr const char* kCreativeCode = "k3y5tudio9";

Remote With(Remote remote, std::pair<std::string, std::string> more) {
    remote.push_back(std::move(more));
    return remote;
}

Remote OnlyLevel(int id) {
    return {{"level_funnel_json_2", fmt::format(R"({{"LevelFunnel": [{0}], "LoopLevelFunnel": [{0}]}})", id)}};
}

/// From a save at level 20 with about one ball-count upgrade a level, which a room's level needs.
void SeedTwentyLevels(AppOptions&) { SaveKeywords::CountSaveKey.Set(20); }

/// Features that do not exclude each other share a scenario, since each run plays a whole level.
const std::vector<Scenario>& Scenarios() {
    const auto room = [](const char* name, Remote remote) {
        return Scenario{.name = name, .remote = std::move(remote), .level = 20, .seed = SeedTwentyLevels};
    };
    static const std::vector<Scenario> scenarios = {
        {.name = "FirstLevel"},
        room("BilliardsCapsuleAndAimedPinball", With(OnlyLevel(84), {"level_end_mode", "1"})),
        room("FoosballAndRolledInPinball", With(OnlyLevel(86), {"level_end_mode", "2"})),
        room("CannonAndBottle", OnlyLevel(90)),
        room("MarbleRace", OnlyLevel(98)),
        {.name = "GolemWithAnUpgradedSkin",
         .remote = OnlyLevel(94),
         .level = 21,
         .seed =
             [](AppOptions& options) {
                 SeedTwentyLevels(options);
                 ShopPrefManager::SetBallUpgradeLevel("classic", 5);
             }},
        {.name = "ProLevel",
         .level = 10,
         .balance = 1000,
         .visit = "tap ChallengeLevels\ntap Play",
         .way = Way::ProLevel,
         .signs = {"OnChallangeLevelLoaded"},
         .paysFee = true},
        {.name = "PuzzleLevel",
         .remote = {{"puzzle_levels_data", kPuzzlesOn}},
         .level = 10,
         .balance = 1000,
         .visit = "tap ChallengeLevels\ntap PUZZLETab\ntap Play",
         .way = Way::PuzzleLevel,
         .signs = {"OnPuzzleLevelLoaded"},
         .paysFee = true},
        {.name = "BossLevel",
         .remote = {{"level_funnel_json_2", kBossesOn}},
         .level = 3,
         .seed = [](AppOptions&) { BossLevelsController::LastPlayedBossLevelIndex.Set(1); },
         .way = Way::BossLevel,
         .signs = {"OnBossLevelLoaded"}},
        {.name = "ChestRoomOlderShopAndCreativePanel",
         .remote = {{"chest_panel_active", "true"}, {"newShop_active", "false"}, {"admin_panel_active", "true"}},
         .level = 14,
         .seed = [](AppOptions& options) { options.settings["VORRKAL_CREATIVE_CODE"] = kCreativeCode; },
         .visit = fmt::format("tap Shop\ntap NextSkin\ntap CloseShop\n"
                              "tap Creative\ntap Creative\ntap Creative\ntap Creative\n"
                              "tap CreativeCode\ntype {}\ntap CheckCode\ntap CreativeTab1\ntap CreativeTab3\n"
                              "tap CloseCreative",
                              kCreativeCode),
         .signs = {"chest_opened", "OnShopEnabled", "creative_login_proof"}},
    };
    return scenarios;
}

const Scenario& Find(std::string_view name) { return *std::ranges::find(Scenarios(), name, &Scenario::name); }

/// The scenarios' keys in a few slices each, so that the runs spread over the cores; the first level, which every
/// player plays, in more.
int SlicesOf(const Scenario& scenario) { return scenario.name == "FirstLevel" ? 8 : 1; }

struct KeySlice {
    const Scenario* scenario;
    int slice;
};

std::vector<KeySlice> KeySlices() {
    std::vector<KeySlice> slices;
    for (const Scenario& scenario : Scenarios()) {
        for (int slice = 0; slice < SlicesOf(scenario); ++slice) slices.push_back({&scenario, slice});
    }
    return slices;
}

/// One field of a JSON-valued key: an object's member, or an array's first element.
struct Field {
    const Scenario* scenario;
    std::string key;
    nlohmann::json::json_pointer path;
};

void AddFields(const nlohmann::json& value, const nlohmann::json::json_pointer& at,
               std::vector<nlohmann::json::json_pointer>& paths) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            paths.push_back(at / name);
            AddFields(member, at / name, paths);
        }
    } else if (value.is_array() && !value.empty()) {
        paths.push_back(at / 0);
        AddFields(value[0], at / 0, paths);
    }
}

/// Each field of each JSON-valued key, in the scenario that switches it on.
std::vector<Field> JsonFields() {
    std::vector<Field> fields;
    for (const char* name : {"BossLevel", "PuzzleLevel"}) {
        const Scenario& scenario = Find(name);
        const auto& [key, text] = scenario.remote.front();
        std::vector<nlohmann::json::json_pointer> paths;
        AddFields(nlohmann::json::parse(text), nlohmann::json::json_pointer(), paths);
        for (auto& path : paths) fields.push_back({&scenario, key, std::move(path)});
    }
    return fields;
}

Keys Slice(const std::set<std::string, std::less<>>& keys, const Keys& kept, int slice, int slices) {
    Keys chosen;
    for (int i = 0; const std::string& key : keys) {
        if (std::ranges::count(kept, key) == 0 && i++ % slices == slice) chosen.push_back(key);
    }
    return chosen;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::string Describe(const Stored& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// Every remote and stored key that a feature reads, with rubbish in it, with the feature switched on and from a save
/// at a level that uses it: the level is still won in a few tries, within a cap on time and memory, the swarm stays
/// within the ceiling on live balls, and the balance stays finite and within its range. The keys are those that a
/// clean run of the scenario asked for, so that a new key is tried without being listed here.
class RubbishValuesTest : public ScreenTest {
protected:
    /// Plays the scenario clean, and notes the keys that it asked for, but for those that it sets itself.
    void Baseline(const Scenario& scenario, int slice) {
        ExpectWon(scenario, "nothing");
        for (const std::string& sign : scenario.signs) {
            EXPECT_TRUE(game->EventCount(sign) > 0 || !Reported(sign).empty() || PreferenceStore::Instance().Find(sign))
                << sign;
        }
        remoteKeysAsked = RemoteConfig::GetInstance().AskedKeys();
        const int slices = SlicesOf(scenario);
        Keys kept;
        for (const auto& [key, value] : scenario.remote) kept.push_back(key);
        remoteKeys = Slice(remoteKeysAsked, kept, slice, slices);
        Forget();
        Seed(scenario);
        kept.clear();
        for (const std::string& key : storedKeysAsked) {
            if (PreferenceStore::Instance().Find(key)) kept.push_back(key);
        }
        storedKeys = Slice(storedKeysAsked, kept, slice, slices);
    }

    /// Plays the scenario from its save, with those remote settings added and those stored values.
    void ExpectWon(const Scenario& scenario, const std::string& what, const Remote& remote = {},
                   const Keys& stored = {}, const Stored& storedValue = 0) {
        SCOPED_TRACE(scenario.name + ": " + what);
        Forget();
        Seed(scenario);
        for (const std::string& key : stored) PreferenceStore::Instance().Set(key, storedValue);
        Remote all = scenario.remote;
        all.insert(all.end(), remote.begin(), remote.end());
        try {
            StartAndWait(all);
            game->SetAds(playtest::Ads::Unavailable);  // so that no ad's end takes the player past a screen
            PlayThrough(scenario);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return;
        }
        storedKeysAsked = PreferenceStore::Instance().AskedKeys();
        ExpectBounded(scenario);
    }

    void Seed(const Scenario& scenario) {
        if (scenario.level > 0) {
            StandAt(scenario.level, scenario.balance);
            Prefs::SetInt("rate_use_used", 1);
        }
        if (scenario.seed) scenario.seed(options);
    }

    void PlayThrough(const Scenario& scenario) {
        if (scenario.way != Way::BossLevel) {
            playtest::Bot(*game).ClearTheView();
        } else if (game->TryTap("Accept")) {
            game->Until("OnBossLevelLoaded", 5);
        }
        Visit(scenario.visit);
        if (scenario.way == Way::NextLevel) return Play("play 1");
        playtest::Bot bot(*game);
        for (int tries = 0; tries < kMostTries && !bot.PlayLevel().isWon; ++tries) {
        }
        bot.ClearTheView();  // past the result, so that its prize is paid
    }

    /// Passes over a button that rubbish has taken away, such as a pro level's that is locked for good.
    void Visit(const std::string& script) {
        for (const std::string& line : Split(script, '\n')) {
            if (!line.starts_with("tap ")) {
                Play(line);
            } else if (game->TryTap(line.substr(4))) {
                game->Wait(0.5);
            }
        }
    }

    void ExpectBounded(const Scenario& scenario) {
        int tries = 0;
        for (const Json& line : output) {
            EXPECT_FALSE(line.Has("error")) << line.Dump();
            if (!line.Has("played")) continue;
            ++tries;
            EXPECT_LE(line["played"].Get("largest_swarm", 0), GameConfigs::Instance().maxLiveBalls);
        }
        EXPECT_THAT(tries, testing::AllOf(testing::Ge(1), testing::Le(kMostTries)));
        EXPECT_LE(Time::RealNow(), kMostGameSeconds);
        EXPECT_LE(PeakMegabytes(), kMostMegabytes);
        // A save without a fee to pay starts with nothing, so that what the bot spends on upgrades is what it won.
        const float balance = Currency::Instance().CurrentCurrency();
        EXPECT_TRUE(std::isfinite(balance) && balance <= Currency::kMostBalance) << balance;
        EXPECT_GE(balance, scenario.paysFee ? 0 : scenario.balance);
    }

    /// Quits and empties the data folder, so that no run leaves anything to the next.
    void Forget() {
        game.reset();
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) remove_all(entry.path());
        Restart();
    }

    Keys remoteKeys, storedKeys;
    std::set<std::string, std::less<>> remoteKeysAsked, storedKeysAsked;
};

class EachFeatureTest : public RubbishValuesTest, public testing::WithParamInterface<KeySlice> {};

TEST_P(EachFeatureTest, RemoteAndStoredKeys) {
    const auto [scenario, slice] = GetParam();
    Baseline(*scenario, slice);
    if (scenario->name == "FirstLevel" && slice == 0) {
        for (const ConfigVars::Property& property : ConfigVars::Instance().Properties())
            EXPECT_TRUE(remoteKeysAsked.contains(property.name)) << property.name;
    }
    // Each run has rubbish in a few remote and a few stored keys, which halves the runs.
    for (size_t i = 0; i < kRemoteRubbish.size(); ++i) {
        const std::string& value = kRemoteRubbish[i];
        const Stored& stored = kStoredRubbish[i % kStoredRubbish.size()];
        Remote remote;
        for (const std::string& key : remoteKeys) remote.emplace_back(key, value);
        ExpectWon(*scenario,
                  fmt::format("\"{}\" in {}, and {} in {}", value, fmt::join(remoteKeys, ", "), Describe(stored),
                              fmt::join(storedKeys, ", ")),
                  remote, storedKeys, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, EachFeatureTest, testing::ValuesIn(KeySlices()), [](const auto& info) {
    return fmt::format("{}{}", info.param.scenario->name, info.param.slice);
});

class EachJsonFieldTest : public RubbishValuesTest, public testing::WithParamInterface<Field> {};

TEST_P(EachJsonFieldTest, HoldsRubbish) {
    const Field& field = GetParam();
    const nlohmann::json clean = nlohmann::json::parse(field.scenario->remote.front().second);
    for (const std::string& value : RubbishFor(clean[field.path])) {
        nlohmann::json json = clean;
        json[field.path] = nlohmann::json::parse(value);
        ExpectWon(*field.scenario, json.dump(), {{field.key, json.dump()}});
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, EachJsonFieldTest, testing::ValuesIn(JsonFields()), [](const auto& info) {
    std::string name = info.param.path.to_string();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return info.param.key + name;
});

}  // namespace
}  // namespace vorrkal
