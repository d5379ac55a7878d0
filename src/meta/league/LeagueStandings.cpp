/*
 * Keeps the users of all leagues, gives them scores and moves them between leagues by score. The
 * users are held once, and each league's table and the player pointer refer to them, so adding,
 * moving and removing must keep users and tables in step. Scoring leaves the tables untouched;
 * UpdateStandings then moves users, refills leagues that are short, and sorts. Places come from
 * the order of the tables. CreateUsers or Restore has to put the player in before rounds or
 * updates are run.
 */
#include "meta/league/LeagueStandings.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/BadValues.h"
#include "foundation/prefs/PlayerPrefsController.h"

namespace vorrkal {
namespace {

constexpr int kTopLeagueSpread = 12500;  ///< Of its first opponents' scores.
constexpr float kLeastCappedPercentage = 50;
constexpr float kPercent = 0.01f;
constexpr int kLargestStoredCounter = INT32_MAX / 2;  ///< Leaves room to count on.

bool Rolls(float chance) { return Random().Value() < chance * kPercent; }

template <class T>
T TakeAny(std::vector<T>& items) {
    // Needs a list that is not empty, which callers check. The index is drawn below size(), so
    // Range has to leave out its upper end.
    const auto drawn = items.begin() + Random().Range(0, int(items.size()));
    T item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

void ReportBadState(std::string_view reason) { ReportBadValue(PlayerPrefsController::LEADERBOARD_DATA.key, reason); }

}  // namespace

int SumOfScores(int a, int b) { return ClampedAdd(a, b); }

LeagueStandings::LeagueStandings(const RemoteLeaderboardData& settings, const LeaderboardNames& names)
    : settings(settings), tables(settings.Leagues.size()), unusedNames(names.Names) {
    SetAveragePlayerScore(kFirstAverage);
}

void LeagueStandings::CreateUsers(int playerScore) {
    CreateNewAIUsers();
    // The player enters before the update, which compares their league before and after, and the
    // rivals come last because they are drawn from the sorted table.
    Enter({.ID = User::PLAYER_ID, .Name = "YOU", .Score = playerScore, .LeagueID = LeagueForScore(playerScore).ID});
    UpdateStandings();
    SetRandomEnemy();
}

void LeagueStandings::CreateNewAIUsers() {
    for (const League& league : settings.Leagues) {
        const int low = EntryScore(league);
        // A MaxScore of -1 marks the open-ended top league, which gets a spread of its own: with
        // an entry score of 5000, its first scores are drawn from 5000 towards 17500.
        const int high = league.MaxScore == -1 ? SumOfScores(low, kTopLeagueSpread) : league.MaxScore;
        for (int left = Random().Range(league.MinUserCount, league.MaxUserCount); left > 0; --left) {
            std::string name = TakeName();
            AddUserToLeague(std::move(name), league, Random().Range(low, high));
        }
    }
}

void LeagueStandings::AddUserToLeague(std::string name, const League& league, int score) {
    Enter({.ID = ++lastUserID,
           .Name = std::move(name),
           .Score = score,
           .LeagueID = league.ID,
           .IsAFK = Rolls(league.AIAFKChance)});
}

void LeagueStandings::Enter(User user) {
    // The tables keep this address, so the container must not move its elements.
    User& entered = users.emplace_back(std::move(user));
    TableWith(entered).push_back(&entered);
    if (entered.IsMine()) player = &entered;
}

std::string LeagueStandings::TakeName() {
    return unusedNames.empty() ? "Player" + std::to_string(Random().Range(123123, INT32_MAX)) : TakeAny(unusedNames);
}

bool LeagueStandings::Restore(const LeaderboardData& data) {
    // Checked before anything is changed, since the caller goes on to CreateUsers with this object
    // when it fails.
    if (std::ranges::count_if(data.Users, &User::IsMine) != 1) {
        ReportBadState("expected the player, once");
        return false;
    }
    lastEnemyUserIDs = data.LastEnemyIDs;
    lastUserID = std::clamp(data.LastUserID, 0, kLargestStoredCounter);
    for (User user : data.Users) {
        // Enter looks up the table by league, so an unknown ID has to be replaced first.
        if (!FindLeague(user.LeagueID)) {
            ReportBadState("a user's league does not exist");
            user.LeagueID = LeagueForScore(user.Score).ID;
        }
        std::erase(unusedNames, user.Name);
        Enter(std::move(user));
    }
    lastAddedPlayerScores = data.LastAddedPlayerScores;
    lastAddedPlayerScores.resize(LAST_ADDED_PLAYER_SCORE_MAX_COUNT, kFirstAverage);
    completedLevelCount = std::clamp(data.CompleteLevelCount, 0, kLargestStoredCounter);
    return true;
}

void LeagueStandings::Store(LeaderboardData& data) const {
    data.Users.assign(users.begin(), users.end());
    data.LastUserID = lastUserID;
    data.LastEnemyIDs = lastEnemyUserIDs;
    data.LastAddedPlayerScores = lastAddedPlayerScores;
    data.CompleteLevelCount = completedLevelCount;
}

const LeaderboardLeague* LeagueStandings::FindLeague(int id) const {
    const auto found = std::ranges::find(settings.Leagues, id, &League::ID);
    return found == settings.Leagues.end() ? nullptr : &*found;
}

const LeaderboardLeague& LeagueStandings::LeagueForScore(int score) const {
    // The limit belongs to the next league: with limits 1000, 3000 and -1, a score of 1000 lands
    // in the second, and 3000 matches none and goes to the top.
    const auto found = std::ranges::find_if(settings.Leagues, [&](auto& league) { return league.MaxScore > score; });
    return found == settings.Leagues.end() ? TopLeague() : *found;
}

int LeagueStandings::EntryScore(const League& league) const {
    return IndexOf(league) == 0 ? 0 : settings.Leagues[IndexOf(league) - 1].MaxScore;
}

int LeagueStandings::PlaceOf(const User& user) const {
    const Table& table = TableOf(LeagueOf(user));
    return int(std::ranges::find(table, &user) - table.begin()) + 1;
}

void LeagueStandings::NumberPlaces() {
    int place = 0;
    for (User* user : TableWith(*player)) user->SetLeagueOrder(++place);
}

void LeagueStandings::RememberScore(int score) {
    // The counter doubles as the slot to overwrite, so the scores are replaced in turn; starting
    // again at 0 keeps it from growing without bound.
    if (completedLevelCount % LAST_ADDED_PLAYER_SCORE_MAX_COUNT == 0) completedLevelCount = 0;
    lastAddedPlayerScores[size_t(completedLevelCount++ % LAST_ADDED_PLAYER_SCORE_MAX_COUNT)] = score;
}

int LeagueStandings::AveragePlayerScore() const {
    const int64_t sum = std::accumulate(lastAddedPlayerScores.begin(), lastAddedPlayerScores.end(), int64_t{0});
    return int(sum / LAST_ADDED_PLAYER_SCORE_MAX_COUNT);
}

void LeagueStandings::PlayRound(int playerScore) {
    // The player scores first, so the cap on opponents is checked against the new score.
    AddUserScore(*player, playerScore);
    for (User& user : users) AddScoreByChance(user, playerScore, false);
}

void LeagueStandings::CatchUp(int rounds, Leagues leagues) {
    const int score = AveragePlayerScore();
    for (int round = 0; round < rounds; ++round) {
        for (User& user : users) {
            const Leagues own = user.LeagueID == TopLeague().ID ? Leagues::Top : Leagues::BelowTop;
            if (leagues == Leagues::All || leagues == own) AddScoreByChance(user, score, true);
        }
    }
}

void LeagueStandings::AddScoreByChance(User& user, int addPlayerScore, bool isTimeLogic) const {
    if (user.IsAFK || user.IsMine()) return;
    const League &own = LeagueOf(user), &players = PlayerLeague();
    if (!Rolls(user.IsEnemy ? players.EnemyAddScoreChance : own.AIAddScoreChance)) return;
    // The cap holds back opponents in the player's own league once the player passes the limit,
    // but only in live rounds. It also takes the place of a rival's percentage.
    const bool isCapped = !isTimeLogic && &own == &players && player->Score > players.AICanAddScoreMaxLimit;
    const float percentage = isCapped ? Random().Range(kLeastCappedPercentage, own.AIMaxAddScorePercentageAfterLimit)
                             : user.IsEnemy ? EnemyPercentage(user)
                                            : Random().Range(own.AIMinAddScorePercentage, own.AIMaxAddScorePercentage);
    AddUserScore(user, RoundToInt(percentage * kPercent * float(addPlayerScore)));
}

float LeagueStandings::EnemyPercentage(const User& enemy) const {
    const League& league = PlayerLeague();
    // Places are those of the last sort, so scores added earlier in this round do not count. A
    // rival in another league gets the front multiplier: 80 to 120 percent with a factor of 1.5
    // becomes 120 to 180.
    const bool isBehind = enemy.LeagueID == league.ID && PlaceOf(enemy) > PlaceOf(*player);
    const float factor = isBehind ? league.EnemyBehindScoreMultiplier : league.EnemyFrontScoreMultiplier;
    return Random().Range(league.EnemyMinScorePercentage * factor, league.EnemyMaxScorePercentage * factor);
}

void LeagueStandings::AddUserScore(User& user, int addScore) const {
    if (showAddScoreLogs) {
        const char* opponentColor = user.IsEnemy ? "orange" : "yellow";
        log::Info(fmt::format("<color={}>userName: {} - League: {} - currentScore: {} - addScore: {}</color>",
                              user.IsMine() ? "lightblue" : opponentColor, user.Name, LeagueOf(user).Name, user.Score,
                              addScore));
    }
    user.Score = SumOfScores(user.Score, addScore);
}

void LeagueStandings::ResetTopLeague() {
    for (User* user : tables.back()) user->Score = EntryScore(TopLeague());
}

const LeaderboardLeague* LeagueStandings::UpdateStandings() {
    const League& oldLeague = PlayerLeague();
    // A user climbs or drops one league at most per update, however large the score.
    for (auto user = users.begin(); user != users.end();) user = MoveByScore(*user) ? ++user : users.erase(user);
    for (const League& league : settings.Leagues) Refill(league);
    // Newcomers are appended and the sort is stable, so on equal scores they rank below those
    // already there.
    for (Table& table : tables) std::ranges::stable_sort(table, std::greater{}, &User::Score);
    if (IndexOf(PlayerLeague()) <= IndexOf(oldLeague)) return nullptr;
    SetRandomEnemy();
    return &oldLeague;
}

bool LeagueStandings::MoveByScore(User& user) {
    const auto& leagues = settings.Leagues;
    const size_t index = IndexOf(LeagueOf(user));
    // No score from 0 up is below the top league's limit of -1, so the second test keeps its users
    // from climbing further.
    if (user.Score < leagues[index].MaxScore || index + 1 == leagues.size()) {
        if (index > 0 && user.Score < leagues[index - 1].MaxScore) MoveTo(user, leagues[index - 1]);
    } else if (user.IsMine() || std::ssize(tables[index + 1]) < leagues[index + 1].MaxUserCount) {
        MoveTo(user, leagues[index + 1]);
    } else {
        // The table must drop the pointer before the caller erases the user.
        std::erase(tables[index], &user);
        if (!std::ranges::count(unusedNames, user.Name)) unusedNames.push_back(user.Name);
        return false;
    }
    return true;
}

void LeagueStandings::MoveTo(User& user, const League& league) {
    Table& left = TableWith(user);
    for (User* other : left) {
        // Rivals are tied to the player's league: if the player leaves, all marks there go,
        // otherwise only the mover's.
        if (user.IsMine() || other == &user) other->IsEnemy = false;
    }
    std::erase(left, &user);
    user.LeagueID = league.ID;
    TableWith(user).push_back(&user);
}

void LeagueStandings::Refill(const League& league) {
    const Table& table = TableOf(league);
    // Newcomers below the threshold would drop out at the next update, and be replaced again without end.
    const int base = table.empty() ? EntryScore(league) : table.back()->Score;
    while (std::ssize(table) < league.MinUserCount) {
        const float percentage = Random().Range(league.AIMinAddScorePercentage, league.AIMaxAddScorePercentage);
        const int gain = TruncateToInt(percentage * kPercent * float(AveragePlayerScore()));
        AddUserToLeague(TakeName(), league, SumOfScores(base, gain));
    }
}

void LeagueStandings::SetRandomEnemy() {
    for (User* user : TableWith(*player)) user->IsEnemy = false;
    // Drawn before the IDs below are overwritten, because it leaves out the previous rivals.
    Table window = EnemyWindow();
    const int count = Random().Range(PlayerLeague().MinEnemyCount, PlayerLeague().MaxEnemyCount);
    lastEnemyUserIDs.assign(size_t(std::max(count, 0)), 0);
    for (int& id : lastEnemyUserIDs) {
        if (window.empty()) break;
        User* enemy = TakeAny(window);
        enemy->IsEnemy = true;
        id = enemy->ID;
    }
}

LeagueStandings::Table LeagueStandings::EnemyWindow() const {
    Table candidates = TableOf(PlayerLeague());
    std::erase_if(candidates,
                  [&](User* user) { return user->IsAFK || std::ranges::count(lastEnemyUserIDs, user->ID); });
    const int count = int(candidates.size()), range = settings.RandomEnemyRange;
    const int own = int(std::ranges::find(candidates, player) - candidates.begin());
    // With a range of 3 the player at index 5 of 20 gets 2 to 7, and at index 1, where the start
    // would be negative, 0 to 5; the player's own index is skipped.
    int first = own - range, end = first < 0 ? 2 * range : own + range;
    if (end > count) {
        first = count - 2 * range;
        end = count - 1;
    }
    Table window;
    for (int i = std::max(first, 0); i < end; ++i) {
        if (i != own) window.push_back(candidates[size_t(i)]);
    }
    return window;
}

}  // namespace vorrkal
