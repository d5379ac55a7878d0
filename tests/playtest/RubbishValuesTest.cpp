#include <fmt/ranges.h>
#include <sys/resource.h>

#include "engine/storage/PreferenceStore.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteConfig.h"
#include "session/GameConfigs.h"
#include "support/GameTest.h"

namespace vorrkal {
namespace {

using Keys = std::vector<std::string>;
using Stored = PreferenceStore::Value;

/// Cases, so that the runs spread over the cores.
constexpr int kSlices = 24;
/// On the virtual clock, from the start to the next level's road; the first level takes about 30 s.
constexpr double kMostGameSeconds = 150;
constexpr int kMostTries = 3;
/// Of the whole test program, which holds one game at a time; the sanitizers need about a gigabyte.
constexpr long kMostMegabytes = 4000;

/// What a backend sends by mistake; the first is also malformed JSON, for the keys that hold JSON.
const Keys kRemoteRubbish = {R"({"x":)", "", "-1", "0", "2147483647", "-2147483648", "NaN", "1e38", "-1e38"};
/// What a ruined or edited file holds.
const std::vector<Stored> kStoredRubbish = {
    std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 0, 1e38f, -1e38f, "", R"({"x":)"};

Keys Slice(const std::set<std::string, std::less<>>& keys, int slice) {
    Keys chosen;
    for (int i = 0; const std::string& key : keys) {
        if (i++ % kSlices == slice) chosen.push_back(key);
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

/// Every remote and stored key that a player's first level reads, with rubbish in it: the level is still won in a few
/// tries, within a cap on time and memory, and the swarm stays within the ceiling on live balls. The keys are those
/// that a first won level asks for, so that a new key is tried without being listed here; one that the first level
/// never reads cannot change it.
class RubbishValuesTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    /// Wins the first level on a fresh save, and notes the keys that it asked for.
    void Baseline() {
        ExpectWon("nothing");
        remoteKeys = Slice(RemoteConfig::GetInstance().AskedKeys(), GetParam());
        storedKeys = Slice(PreferenceStore::Instance().AskedKeys(), GetParam());
    }

    /// Wins the first level from a fresh save, with those remote settings and those stored values.
    void ExpectWon(const std::string& what, const Remote& remote = {}, const std::vector<std::string>& stored = {},
                   const Stored& storedValue = 0) {
        SCOPED_TRACE(what);
        Forget();
        for (const std::string& key : stored) PreferenceStore::Instance().Set(key, storedValue);
        try {
            StartGame(remote);
            game->SetAds(playtest::Ads::Unavailable);  // so that no ad's end takes the player past a screen
            Play("play 1");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return;
        }
        ExpectBounded();
    }

    void ExpectBounded() {
        int tries = 0;
        for (const Json& line : output) {
            if (!line.Has("played")) continue;
            ++tries;
            EXPECT_LE(line["played"].Get("largest_swarm", 0), GameConfigs::Instance().maxLiveBalls);
        }
        EXPECT_THAT(tries, testing::AllOf(testing::Ge(1), testing::Le(kMostTries)));
        EXPECT_LE(Time::RealNow(), kMostGameSeconds);
        EXPECT_LE(PeakMegabytes(), kMostMegabytes);
    }

    /// Quits and empties the data folder, so that no run leaves anything to the next.
    void Forget() {
        game.reset();
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) remove_all(entry.path());
        Restart();
    }

    Keys remoteKeys, storedKeys;
};

TEST_P(RubbishValuesTest, RemoteAndStoredKeys) {
    Baseline();
    if (GetParam() == 0) {
        for (const ConfigVars::Property& property : ConfigVars::Instance().Properties())
            EXPECT_TRUE(RemoteConfig::GetInstance().AskedKeys().contains(property.name)) << property.name;
    }
    // Each run has rubbish in a few remote and a few stored keys, which halves the runs.
    for (size_t i = 0; i < kRemoteRubbish.size(); ++i) {
        const std::string& value = kRemoteRubbish[i];
        const Stored& stored = kStoredRubbish[i % kStoredRubbish.size()];
        Remote remote;
        for (const std::string& key : remoteKeys) remote.emplace_back(key, value);
        ExpectWon(fmt::format("\"{}\" in {}, and {} in {}", value, fmt::join(remoteKeys, ", "), Describe(stored),
                              fmt::join(storedKeys, ", ")),
                  remote, storedKeys, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, RubbishValuesTest, testing::Range(0, kSlices));

}  // namespace
}  // namespace vorrkal
