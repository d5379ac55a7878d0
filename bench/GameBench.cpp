// Whole logic frames of the real game, with the lists for drawing built but nothing rasterised.
#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "level/data/BoardFile.h"
#include "level/data/LevelFile.h"
#include "level/loader/LevelPatternLoader.h"
#include "playtest/Bot.h"
#include "playtest/TempDir.h"
#include "roads/finish/Finish.h"
#include "roads/finish/PinballBoardElements.h"
#include "roads/rooms/BilliardsRoad.h"
#include "roads/rooms/GolemBossRoad.h"
#include "roads/spiral/SpiralCarriers.h"
#include "roads/spiral/SpiralRoad.h"
#include "services/remote/SavedConfiguration.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelLoader.h"
#include "session/road/RoadPathHandler.h"

namespace {

using namespace vorrkal;

constexpr PhysicsMaterial kBouncy{.friction = 0, .bounciness = 1};
constexpr int kFramesPerRefresh = 12;  ///< Of a scene that is kept as it began.

/// The game, in its first level.
class Game {
public:
    using Remote = std::vector<std::pair<std::string, std::string>>;

    explicit Game(const Remote& remote = {}) : isConfigured(Configure(remote)) { driver.Until("OnNextLevelLoaded"); }
    ~Game() { log::SetSink(std::move(usualLog)); }

    /// Has the scene built again, and runs the frame that builds the level in it.
    void Reload() {
        LevelLoader::Instance().RestartLevel();
        driver.Until("OnNextLevelLoaded");
    }

protected:
    bool Configure(const Remote& remote) const {
        for (const auto& [key, value] : remote) AddToSavedConfiguration(dataDir.Path(), key, value);
        return true;
    }

    log::Sink usualLog = log::SetSink([](log::Level, std::string_view) {});
    playtest::TempDir dataDir;
    bool isConfigured;
    Application app{AppOptions{.dataDir = dataDir.Path()}};
    playtest::Driver driver;
};

/// A whole frame, drawing included, seen from the main camera as it stood when the scene had settled.
class DrawnScene : public Game {
public:
    using Game::Game;

    void Frame() {
        app.Frame();
        list.Build(view);
    }

protected:
    /// Takes the camera's view, and runs a second of frames.
    void Settle() {
        view = Camera::Main()->View();
        for (int i = 0; i < 60; ++i) Frame();
    }

    BallContainer& registry = BallContainer::Instance();
    CameraView view;
    DrawList list;
};

/// As dense and as fast as the crowd of BareBullet, in the middle of a throw, on a road that begins with two bends.
class Swarm : public DrawnScene {
public:
    explicit Swarm(int count) {
        LoadLongRoad();
        playtest::Bot(driver).Throw(0);
        BallController::Instance()->DisableAutoDestroy();
        for (int i = 0; i < count - 1; ++i) {
            const Vec3 position =
                OnRoad(kFirstRow + kRowGap * float(i / kColumns), 1.5f * (float(i % kColumns) - 3.5f));
            BallPooling::Instance()->SpawnBallAtPosition(position, true, false);
        }
        for (const auto& ball : registry.Balls()) KeepMoving(*ball);
        AddEndWall(1);
        AddEndWall(kFirstRow + kRowGap * float(count / kColumns + 1));
        // The game's camera follows the leader and leaves the swarm behind it; this one has it all in front.
        Settle();
    }

    /// Makes up for the registry's damping of slow balls.
    void Stir() {
        for (const auto& ball : registry.Balls()) ball->body->SetVelocity(Normalized(ball->body->Velocity()) * kSpeed);
    }

    void Report(benchmark::State& state) const {
        float total = 0;
        for (const auto& ball : registry.Balls()) total += ball->GetSpeed();
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["mean_speed"] = total / float(registry.Balls().size());
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    static constexpr int kColumns = 8;
    static constexpr float kRowGap = 2, kFirstRow = 14, kSpeed = 20;

    void LoadLongRoad() {
        std::string road = R"("start", "straight", "right", "left")";
        for (int i = 0; i < 24; ++i) road += R"(, "straight")";
        LevelLoader::Instance().patternDatas.at(0) = ParseLevelFile(
            "long road", R"({"id": 1, "items": [{"type": "ball", "at": 10}], "road": [)" + road + R"(, "finish"]})");
        Reload();
        driver.Wait(1);
    }

    Vec3 OnRoad(float distance, float across) const {
        return registry.GetPointAtDistance(distance) +
               registry.GetRotationAtDistance(distance) * Vec3{across, Ball::kRadius, 0};
    }

    void AddEndWall(float distance) const {
        GameObject& wall = GameObject::Create("End");
        wall.transform.SetPose(OnRoad(distance, 0), registry.GetRotationAtDistance(distance));
        wall.Add<BoxCollider>(Vec3{14, 3, 1}).material = kBouncy;
    }

    static void KeepMoving(Ball& ball) {
        ball.body->SetDrag(0);
        ball.ChangePhysicMaterial(kBouncy);
        ball.body->SetVelocity(Euler(0, Random().Range(0.f, 360.f), 0) * kForward * kSpeed);
    }
};

/// Balls in the middle of a run on a board of bumpers and kickers that has no dome to take them: those that reach its
/// back come on again at its front, as a shot's do.
class Board : public DrawnScene {
public:
    /// Shot balls pass through each other, as the cannon's do; rolled-in ones meet. The run lasts the longest that the
    /// game allows, an hour, so that no measurement sees its end close the balls.
    Board(int count, bool isShot) : DrawnScene({{"level_end_mode", "2"}, {"level_end_countdown", "3600"}}) {
        LevelLoader::Instance().PinballFinishDatas = {ParseBoardFile("bench board", kBoard)};
        LevelLoader::Instance().patternDatas.at(0) = ParseLevelFile(
            "short road", R"({"id": 1, "items": [{"type": "ball", "at": 10}], "road": ["start", "straight", )"
                          R"("straight", "straight", "straight", "finish"]})");
        Reload();
        driver.Wait(1);
        playtest::Bot(driver).Throw(0);
        BallController::Instance()->DisableAutoDestroy();
        // A few roll in to start the run, and the rest stand on the board, where the finish lists them.
        for (int i = 0; i < kColumns; ++i) Spawn(kFinish - 2, float(i) - 5, kForward * 20.f);
        driver.WaitFor([] { return GameStatusHandler::Instance()->IsFinished(); }, 5);
        const Transform& board = GameStatusHandler::Instance()->Finish()->transform;
        for (int i = 0; i < count - kColumns - 1; ++i) {
            const Vec3 at{1.1f * float(i % kBoardColumns) - 7.7f, Ball::kRadius, 6 + 1.1f * float(i / kBoardColumns)};
            Ball& ball = *BallPooling::Instance()->SpawnBallAtPosition(board.TransformPoint(at), true, false);
            if (isShot) FreeOnBoard(ball);
        }
        Settle();
    }

    /// Sends the balls that have reached the back of the board to its front again, as a shot keeps coming.
    void Recycle() {
        const Transform& board = GameStatusHandler::Instance()->Finish()->transform;
        for (const auto& ball : registry.Balls()) {
            const Vec3 at = board.InverseTransformPoint(ball->transform.Position());
            if (at.z >= kBack) ball->transform.SetPosition(board.TransformPoint({at.x, at.y, at.z - kBack + 6}));
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["on_board"] = double(std::ranges::count_if(GameStatusHandler::Instance()->Finish()->Balls(),
                                                                  [](const Lease<Ball>& ball) { return bool(ball); }));
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    static constexpr int kColumns = 11, kBoardColumns = 15;
    static constexpr float kFinish = 100, kBack = 50;

    void Spawn(float distance, float across, Vec3 velocity) const {
        const Quat along = registry.GetRotationAtDistance(distance);
        Ball& ball = *BallPooling::Instance()->SpawnBallAtPosition(
            registry.GetPointAtDistance(distance) + along * Vec3{across, Ball::kRadius, 0}, true, false);
        ball.body->SetVelocity(along * velocity);
    }
    static constexpr const char* kBoard = R"({"id": 14, "items": [
        {"type": "pinball-bumper", "at": [-4, 20], "settings": {"value": 0}},
        {"type": "pinball-bumper", "at": [4, 20], "settings": {"value": 0}},
        {"type": "pinball-bumper-animated", "at": [0, 30]},
        {"type": "pinball-pusher", "at": [-6, 40], "turn": 35},
        {"type": "pinball-pusher", "at": [6, 40], "turn": -35},
        {"type": "pinball-flipper", "at": [8.5, 48], "turn": -90}]})";
};

/// The swarm of SwarmFrame, as dense and as fast, streaming down the road into a piece: those that are through it come
/// on again at the swarm's back, so that the stream never thins.
class SwarmStream : public DrawnScene {
public:
    virtual void Recycle() { Requeue(); }

protected:
    /// Where the piece begins along the road, after a start and seven straights that hold the swarm.
    static constexpr float kPieceStart = 160;

    /// `road` begins with the piece.
    SwarmStream(int count, const std::string& road) {
        std::string leadIn = R"("start", )";
        for (int i = 0; i < 7; ++i) leadIn += R"("straight", )";
        LevelLoader::Instance().patternDatas.at(0) = ParseLevelFile(
            "stream", R"({"id": 1, "items": [{"type": "ball", "at": 10}], "road": [)" + leadIn + road + "]}");
        Reload();
        driver.Wait(1);
        playtest::Bot(driver).Throw(0);
        BallController::Instance()->DisableAutoDestroy();
        for (int i = 0; i < count - 1; ++i) Queue(*BallPooling::Instance()->SpawnBallAtPosition({}, true, false));
    }

    /// Lets the stream fill the piece, then takes the view.
    void Fill(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            if (frame % kFramesPerRefresh == 0) Recycle();
            Frame();
        }
        Settle();
    }

    /// Puts the balls that are through the piece at the swarm's back.
    void Requeue() {
        back = kPieceStart;
        for (const auto& ball : registry.Balls())
            if (IsQueued(*ball)) back = std::min(back, ball->GetDistanceTravel());
        back = std::max(back, kFirstRow) - kRowGap;
        column = 0;
        for (const auto& ball : registry.Balls())
            if (IsThrough(*ball)) Queue(*ball);
    }

    virtual bool IsThrough(const Ball& ball) const = 0;

private:
    static constexpr int kColumns = 8;
    static constexpr float kRowGap = 2, kFirstRow = 14, kSpeed = 18;

    static bool IsQueued(const Ball& ball) { return !ball.IsFree() && ball.GetDistanceTravel() < kPieceStart; }

    /// A row at a time.
    void Queue(Ball& ball) {
        const Quat along = registry.GetRotationAtDistance(back);
        ball.transform.SetPosition(registry.GetPointAtDistance(back) +
                                   along * Vec3{1.5f * (float(column) - 3.5f), Ball::kRadius, 0});
        ball.body->SetDrag(0);
        ball.body->SetVelocity(along * kForward * kSpeed);
        ball.SetDistanceTravel(back);
        if (++column == kColumns) {
            column = 0;
            back -= kRowGap;
        }
    }

    float back = kPieceStart;
    int column = 0;
};

/// The swarm streaming down a spiral road, which pushes every ball on it.
class SpiralDrop : public SwarmStream {
public:
    explicit SpiralDrop(int count) : SwarmStream(count, R"("spiral", "straight", "straight", "straight", "finish")") {
        road =
            *LevelPatternLoader::Instance()->roadPathHandler->gameObject.GetComponentInChildren<SpiralRoadController>();
        Fill(6);
    }

    /// The push ends some seconds after the first ball has left; a stream keeps it going.
    void Recycle() override {
        if (!road->ActionActive()) road->StartAction();
        Requeue();
    }

    void Report(benchmark::State& state) const {
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["on_spiral"] = double(road->Balls().size());
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    /// Well past its exit marker, which gives the balls back to the road.
    bool IsThrough(const Ball& ball) const override { return ball.transform.Position().z > kPieceStart + 45; }

    Ref<SpiralRoadController> road;
};

/// Balls thrown at the golem in its arena, which takes those that touch it and stamps on those around it: those that
/// it takes, and those that come to rest, are thrown again from the arena's start, so that it stays full. Between its
/// start and the golem there is room for about 200 balls side by side.
class ArenaFight : public DrawnScene {
public:
    explicit ArenaFight(int count) : count(count) {
        LevelLoader::Instance().patternDatas.at(0) = ParseLevelFile(
            "golem arena", R"({"id": 1, "items": [{"type": "ball", "at": 10}], "road": ["start", )"
                           R"({"piece": "golem-arena", "settings": {"GolemBossData": "{\"MaxHealth\": 1000000}"}}, )"
                           R"("straight", "finish"]})");
        Reload();
        driver.Wait(1);
        playtest::Bot(driver).Throw(0);
        driver.WaitFor(playtest::Bot::CanAim, 5);
        BallController::Instance()->DisableAutoDestroy();
        arena = *LevelPatternLoader::Instance()->roadPathHandler->gameObject.GetComponentInChildren<GolemBossRoad>();
        Recycle();
        Settle();
    }

    void Recycle() {
        int i = 0;
        for (const auto& ball : registry.Balls()) {
            if (ball->GetSpeed() < kRestSpeed) Throw(*ball, i++);
        }
        for (int missing = count - int(registry.Balls().size()); missing > 0; --missing)
            Throw(*BallPooling::Instance()->SpawnBallAtPosition({}, true, false), i++);
    }

    void Report(benchmark::State& state) const {
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["golem_hits"] = double(arena->golemBoss->maxHealth - arena->golemBoss->CurrentHealth());
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    static constexpr int kColumns = 10, kRows = 20;
    static constexpr float kFirstRow = 25, kRestSpeed = 2, kSpeed = 12;

    static void Throw(Ball& ball, int i) {
        ball.transform.SetPosition(
            {1.15f * (float(i % kColumns) - 4.5f), Ball::kRadius, kFirstRow + 1.1f * float(i / kColumns % kRows)});
        ball.body->SetVelocity(kForward * kSpeed);
    }

    int count;
    Ref<GolemBossRoad> arena;
};

/// A billiards table that holds the swarm, packed from its gate back along the road before it, with the balls kept
/// rolling; its holes lie off the felt, so that the crowd stays whole.
class Table : public DrawnScene {
public:
    explicit Table(int count) {
        LevelLoader::Instance().patternDatas.at(0) = ParseLevelFile(
            "billiards", R"({"id": 1, "items": [{"type": "ball", "at": 1}], "road": ["start", "straight", )"
                         R"({"piece": "billiards", "settings": {"holeLocalPositions": [{"x": 40, "y": 0, "z": 0}, )"
                         R"({"x": 40, "y": 0, "z": 4}, {"x": 40, "y": 0, "z": 8}, {"x": 40, "y": 0, "z": 12}, )"
                         R"({"x": 40, "y": 0, "z": 16}, {"x": 40, "y": 0, "z": 20}]}}, "straight", "finish"]})");
        Reload();
        driver.Wait(1);
        playtest::Bot(driver).Throw(0);
        BallController::Instance()->DisableAutoDestroy();
        for (int i = 0; i < count - 1; ++i) {
            const Vec3 at{kGap * (float(i % kColumns) - float(kColumns - 1) / 2), Ball::kRadius,
                          kGateAt - 1 - kGap * float(i / kColumns)};
            Ball& ball = *BallPooling::Instance()->SpawnBallAtPosition(at, true, false);
            ball.body->SetDrag(0);
            ball.ChangePhysicMaterial(kBouncy);
            ball.body->SetVelocity(Euler(0, Random().Range(0.f, 360.f), 0) * kForward * kSpeed);
        }
        table = *LevelPatternLoader::Instance()->roadPathHandler->gameObject.GetComponentInChildren<BilliardsRoad>();
        Settle();
    }

    /// Makes up for the registry's damping of slow balls.
    void Stir() {
        for (const auto& ball : registry.Balls()) ball->body->SetVelocity(Normalized(ball->body->Velocity()) * kSpeed);
    }

    void Report(benchmark::State& state) const {
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["holds"] = table->IsInside() && GameStatusHandler::Instance()->IsInBilliardsRoad() ? 1 : 0;
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    static constexpr int kColumns = 10;
    static constexpr float kGap = 1.15f, kGateAt = 76.5f, kSpeed = 20;

    Ref<BilliardsRoad> table;
};

/// The swarm streaming into the helix tower, which sets the velocity of each ball it carries every physics step.
class HelixRide : public SwarmStream {
public:
    explicit HelixRide(int count)
        : SwarmStream(count, R"("helix", "straight", "right", "straight", "finish")"), count(count) {
        helix = *LevelPatternLoader::Instance()->roadPathHandler->gameObject.GetComponentInChildren<SpiralMovement>();
        Fill(8);
    }

    void Recycle() override {
        // The helix lets the game take away balls again when it hands the rig back.
        BallController::Instance()->DisableAutoDestroy();
        for (int missing = count - int(registry.Balls().size()); missing > 0; --missing)
            BallPooling::Instance()->SpawnBallAtPosition({0, -20, 0}, true, false);
        Requeue();
    }

    void Report(benchmark::State& state) const {
        state.counters["balls"] = double(registry.Balls().size());
        state.counters["on_helix"] = double(helix->Balls().size());
        state.counters["batches"] = double(list.Batches().size());
    }

private:
    /// Thrown out at the tower's foot, or made up for one that the game took away.
    bool IsThrough(const Ball& ball) const override { return !ball.IsFree() && ball.transform.Position().y < -5; }

    int count;
    Ref<SpiralMovement> helix;
};

/// Frames of `scene`, which `refresh` keeps as it began, untimed, every twelfth frame.
template <class Scene>
void RunFrames(benchmark::State& state, Scene& scene, void (Scene::*refresh)()) {
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % kFramesPerRefresh == 0) {
            state.PauseTiming();
            (scene.*refresh)();
            state.ResumeTiming();
        }
        scene.Frame();
    }
    scene.Report(state);
}

void SpiralFrame(benchmark::State& state) {
    SpiralDrop drop(int(state.range(0)));
    RunFrames(state, drop, &SpiralDrop::Recycle);
}

void HelixFrame(benchmark::State& state) {
    HelixRide ride(int(state.range(0)));
    RunFrames(state, ride, &HelixRide::Recycle);
}

/// A whole frame with that many balls on the pinball board.
void PinballFrame(benchmark::State& state) {
    Board board(int(state.range(0)), state.range(1) != 0);
    RunFrames(state, board, &Board::Recycle);
}

void GolemArenaFrame(benchmark::State& state) {
    ArenaFight fight(int(state.range(0)));
    RunFrames(state, fight, &ArenaFight::Recycle);
}

/// A whole frame with that many balls held by a billiards table.
void BilliardsFrame(benchmark::State& state) {
    Table table(int(state.range(0)));
    RunFrames(state, table, &Table::Stir);
}

void SwarmFrame(benchmark::State& state) {
    Swarm swarm(int(state.range(0)));
    RunFrames(state, swarm, &Swarm::Stir);
}

/// With that many balls to take back.
void LevelReload(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        for (Ball* ball : BallPooling::Instance()->SpawnOnlyBalls(int(state.range(0)), true)) {
            ball->transform.SetPosition(Random().InsideUnitSphere() * 100.f);
            BallContainer::Instance().AddBall(*ball, false);
        }
        state.ResumeTiming();
        game.Reload();
    }
}

/// Resident memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Of the game's levels, the one that builds the most objects.
int HeaviestLevelId() {
    Game probe;
    const auto& levels = LevelLoader::Instance().patternDatas;
    return std::ranges::max(levels, {}, [](const PatternData& level) { return level.LevelObjectDatas.size(); }).LevelID;
}

/// Reloads of the heaviest level; `rss_growth_mb` is how much the memory grew from the fifth reload to the last, which
/// stays near 0 when nothing leaks.
void HeaviestLevelReload(benchmark::State& state) {
    const int id = HeaviestLevelId();
    Game game(
        Game::Remote{{"level_funnel_json_2", fmt::format(R"({{"LevelFunnel":[{0}],"LoopLevelFunnel":[{0}]}})", id)}});
    double afterFifth = 0;
    int reloads = 0;
    for (auto _ : state) {
        game.Reload();
        if (++reloads == 5) afterFifth = ResidentMegabytes();
    }
    state.counters["rss_growth_mb"] = ResidentMegabytes() - afterFifth;
    state.counters["level_id"] = LevelLoader::Instance().GetActiveLevelID();
}

BENCHMARK(SwarmFrame)->Arg(300)->Arg(500)->Arg(600)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PinballFrame)->ArgsProduct({{150, 600}, {1, 0}})->ArgNames({"", "shot"})->Unit(benchmark::kMicrosecond);
BENCHMARK(SpiralFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(HelixFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BilliardsFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(GolemArenaFrame)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelReload)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestLevelReload)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
