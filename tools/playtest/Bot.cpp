/*
 * Plays levels as a person would: it gets the road clear, spends coins, aims, throws and waits for
 * its next turn, acting through the driver's touches and taps. Play alternates ReachTheRoad,
 * purchases and PlayLevel until enough wins are counted. PlayLevel repeats throws and, while it
 * waits, serves popups, the finish board and the marble race. CanAim is the gate between these
 * stages, and event counts compared with earlier ones tell whether a throw, a win or an end took
 * place. Aim, AnswerTheBoard and Release share the finger's position, so a press has to be
 * followed by Release.
 */
#include "playtest/Bot.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/render/Screen.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "playtest/AimPlanner.h"
#include "roads/finish/Finish.h"
#include "roads/finish/PinballFinishManager.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "session/throwing/MovementController.h"
#include "session/upgrades/UpgradeConfigs.h"
#include "ui/boosters/BoosterKind.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"
#include "ui/upgrades/UpgradePanel.h"

namespace vorrkal::playtest {
namespace {

// Bounds both the clearing of the road and the wait after one throw, so that a stuck game ends in
// a failure.
constexpr double kPatienceSeconds = 60;
constexpr double kGlanceSeconds = 0.5;
constexpr float kAimErrorDegrees = 3;
constexpr int kMostLosses = 10;

/// The buttons that lead on without an ad, the best first. A screen whose way on has another name adds it here.
constexpr const char* kWaysOn[] = {
    "Claim",           "EquipSkin",      "LeaveSkin", "LeagueClaim", "LeagueNoReward", "LeagueChangeSkip",
    "LeagueInfoClose", "LeagueContinue", "Continue",  "NoThanks",    "Later",          "Retry",
    "SkipLadder",      "Close",          "CloseShop", "OpenChest1",  "PopupBackground"};
/// The start screen's booster row, by `BoosterKind::All`.
constexpr const char* kBoosterButtons[] = {"PowerPunchBooster", "DoubleShotBooster", "FinishBonusBallBooster"};
/// By `UpgradeType`.
constexpr const char* kUpgradeButtons[] = {"UpgradeCount", "UpgradeIncome", "UpgradeDirection"};

/// Clear of the HUD and of the start screen's buttons.
Vec2 RoadPoint() { return Screen::Instance().CanvasSize() * Vec2{0.5f, 0.55f}; }
// Needs a live hub; CanAim tests the instance before it calls this.
MovementController& Controller() { return GameStatusHandler::Instance()->MovementController(); }

// A level without a finish, or a finish without a pinball board, counts as not waiting.
bool BoardWaitsForTap() {
    const Finish* finish = GameStatusHandler::Instance()->Finish();
    return finish && finish->pinballFinishManager && finish->pinballFinishManager->IsWaitingInput();
}

/// The figures by which levels and the economy are tuned.
Json Describe(const Bot::Outcome& outcome, int levelId, float coinsBefore) {
    const GameStatusHandler& hub = *GameStatusHandler::Instance();
    // The gain since PlayLevel read the balance, which it does after the road is clear. Divided by
    // the income value further down, it can be compared between income levels: 300 coins at an
    // income of 1.5 make 200.
    const float coins = Currency::Instance().CurrentCurrency() - coinsBefore;
    return Json::Object()
        .Set("level_id", levelId)
        .Set("won", outcome.isWon)
        .Set("throws", outcome.throws)
        .Set("seconds", RoundToInt(outcome.seconds))
        .Set("largest_swarm", outcome.largestSwarm)
        .Set("reached", RoundToInt(BallContainer::Instance().GetLastPercentPoint()))
        .Set("score", hub.GetCollectedBallCountOnLevelEndEnter())
        .Set("coins", RoundToInt(coins))
        .Set("coins_in_balls", RoundToInt(coins / UpgradeConfigs::Instance().Income().GetValue()))
        .Set("balls_per_pop", UpgradeConfigs::Instance().Count().GetValue());
}

const char* StateOf(const Ball* ball) {
    if (!ball) return "none";
    return ball->gameObject.IsActive() ? "ready" : "away";
}

/// Why the player cannot aim, for a failure's message.
std::string WhatBlocksTheAim() {
    // Lists apart values that CanAim folds into one answer, and adds the swarm's size and how much
    // of it still moves.
    const GameStatusHandler& hub = *GameStatusHandler::Instance();
    const TouchArea* cover = TopHit(RoadPoint());
    const auto& balls = BallContainer::Instance().Balls();
    const auto moving = std::ranges::count_if(balls, [](const auto& ball) { return ball->body->Speed() > 0.5f; });
    return fmt::format("ended {}, finished {}, player's ball {}, covered by {}, throwable {}, balls {} ({} moving)",
                       hub.Outcome().IsEnded(), hub.IsFinished(), StateOf(BallContainer::Instance().GetPlayerBall()),
                       cover ? cover->gameObject.name : "nothing", Controller().IsThrowable(), balls.size(), moving);
}

}  // namespace

bool Bot::CanAim() {
    const GameStatusHandler* hub = GameStatusHandler::Instance();
    const Ball* ball = BallContainer::Instance().GetPlayerBall();
    // The hub is tested first because the later tests call into it. A hit at the road point means
    // that something on the canvas would take the touch.
    if (!hub || hub->Outcome().IsEnded() || hub->IsFinished() || !ball || TopHit(RoadPoint())) return false;
    // Before a level's first touch the controller need not be throwable yet; an active ball is
    // enough then.
    return Controller().IsThrowable() || (hub->IsAwaitingFirstTouch() && ball->gameObject.IsActive());
}

void Bot::Aim(float degrees) {
    if (!driver.WaitFor(CanAim, 30)) throw Failure("there is no ball to aim");
    finger = RoadPoint();
    driver.Touch(TouchPhase::Down, finger);

    constexpr int kDragFrames = 12;
    // Turns the missing degrees into a finger path by dividing by the degrees that one pixel
    // gives. If that were 0.25, going from -10 to 20 degrees would take 120 pixels, 10 in each of
    // the 12 moves.
    const float pixels = (degrees - Controller().AimAngle()) / (RemoteValues::GetSensitivity() * kFrameSeconds);
    for (int i = 0; i < kDragFrames; ++i) driver.Touch(TouchPhase::Move, finger += Vec2{pixels / kDragFrames, 0});
    // Holds the finger for as long as a tap may last, so that the release ends an aim instead of
    // making a tap.
    driver.Wait(Finger::kTapThreshold);
    // Gives the aim up to a second to settle within 0.02 degrees. Running out of time is no
    // failure here; TryThrow finds out whether the release threw.
    driver.WaitFor([&] { return std::abs(Controller().AimAngle() - degrees) < 0.02f; }, 1);
}

// Mostly a tap that aims the cannon a little while it fires; now and then none, and the balls burst out by themselves.
void Bot::AnswerTheBoard() {
    constexpr float kBurstChance = 0.25f, kMostAimPixels = 120;
    constexpr double kHoldSeconds = 1.5;
    if (driver.random.Range(0.f, 1.f) < kBurstChance) return;
    finger = RoadPoint();
    driver.Touch(TouchPhase::Down, finger);
    // The sign picks the side; a draw of 80 becomes ten moves of 8 pixels.
    const float pixels = driver.random.Range(-kMostAimPixels, kMostAimPixels);
    for (int i = 0; i < 10; ++i) driver.Touch(TouchPhase::Move, finger += Vec2{pixels / 10, 0});
    driver.Wait(kHoldSeconds);
    Release();
}

// Lifts the finger where it was last moved to. The touch runs a frame, so events that the release
// fires in it are counted on return.
void Bot::Release() { driver.Touch(TouchPhase::Up, finger); }

bool Bot::TryThrow(float degrees) {
    Aim(degrees);
    // Read after the aim is held, so that only a throw made by the release itself counts.
    const int throwsBefore = driver.EventCount("OnBallThrowed");
    Release();
    return driver.EventCount("OnBallThrowed") > throwsBefore;
}

void Bot::Throw(float degrees) {
    // The second attempt aims afresh, and runs only when the first release threw nothing.
    if (!TryThrow(degrees) && !TryThrow(degrees)) throw Failure("the ball was not thrown");
}

bool Bot::TapWayOn() {
    // Stops at the first button that could be tapped, so one call taps at most one, in the list's
    // order.
    return std::ranges::any_of(kWaysOn, [this](const char* button) { return driver.TryTap(button); });
}

void Bot::ClearTheView() {
    // The wait is both the loop's test and its pace: after each tap the screen has half a second
    // to change before the next look.
    for (const double start = Time::RealNow(); !driver.WaitFor(CanAim, kGlanceSeconds);) {
        if (Time::RealNow() - start > kPatienceSeconds) throw Failure("the road stays covered");
        if (TapWayOn()) continue;
        const TouchArea* cover = TopHit(RoadPoint());
        if (!cover || cover->gameObject.name != "ForcedUpgrade") continue;
        // All but the one that is pointed at are locked.
        for (const char* upgrade : kUpgradeButtons) {
            // Asked before each tap, so that the tapping stops once the forced purchase has opened
            // the road.
            if (!CanAim()) driver.TryTap(upgrade);
        }
    }
}

/// Past its greatest level an upgrade still takes coins, and gives nothing for them.
bool StillHelps(UpgradeType type) {
    const IUpgradeItem& item = UpgradeConfigs::Instance().Item(type);
    // Levels count from 1, so the level less one is the number of upgrades bought. With a maximum
    // of 10, level 10 still helps (9 < 10) and level 11 does not.
    return item.GetLevel() - 1 < item.GetMaxUpgrade();
}

/// The worn skin's next level in the shop, when it has one and the balance pays for it.
bool CanPayForSkinUpgrade() {
    const SkinValue& skin = SkinContainer::Instance().GetCurrentSkinValue();
    return ShopPrefManager::GetBallUpgradeLevel(skin.itemID) < RemoteValues::NewShopUpgradeMaxLevel() &&
           SkinContainer::GetUpgradeCost(skin) <= Currency::Instance().CurrentCurrency();
}

// The cheapest upgrade that still helps; once none does, the worn skin's levels in the shop.
void Bot::BuyUpgrades() {
    const auto priceOf = [](UpgradeType type) { return UpgradeConfigs::Instance().Item(type).GetCurrency(); };
    // Goes on while the last round lowered the balance; INFINITY lets the first round in. From 100
    // to 60 to 15 coins, a round that buys nothing leaves 15, and the loop ends. A tap that has no
    // effect ends it too.
    for (float balance = INFINITY; Currency::Instance().CurrentCurrency() < balance;) {
        balance = Currency::Instance().CurrentCurrency();
        auto useful = UpgradePanel::EnabledTypes();
        std::erase_if(useful, [](UpgradeType type) { return !StillHelps(type); });
        if (useful.empty()) return BuySkinUpgrades();
        const UpgradeType cheapest = std::ranges::min(useful, {}, priceOf);
        // When the cheapest is out of reach the others are as well, so nothing else is tried.
        if (UpgradePanel::IsAffordable(cheapest)) driver.TryTap(kUpgradeButtons[size_t(cheapest)]);
    }
}

void Bot::BuySkinUpgrades() {
    // The price is checked before the shop opens, so a visit without a purchase is avoided.
    if (!CanPayForSkinUpgrade() || !driver.TryTap("Shop")) return;
    constexpr double kSelectionSeconds = 1;  // The shop selects the worn skin a moment after it opens.
    driver.Wait(kSelectionSeconds);
    // Ends when the next level costs too much, the skin is at its greatest level, or a tap took no
    // coins.
    for (float balance = INFINITY; CanPayForSkinUpgrade() && Currency::Instance().CurrentCurrency() < balance;) {
        balance = Currency::Instance().CurrentCurrency();
        driver.TryTap("UpgradeBall");
    }
    driver.TryTap("CloseShop");
    driver.Wait(kGlanceSeconds);
}

void Bot::UseBoosters() {
    // The kinds and kBoosterButtons are matched by index, so both must keep the same order and
    // length.
    const auto kinds = BoosterKind::All();
    for (size_t i = 0; i < kinds.size(); ++i) {
        // An empty stock would ask for an ad, which the bot declines.
        if (kinds[i]->Stock() > 0) driver.TryTap(kBoosterButtons[i]);
    }
}

void Bot::ReachTheRoad() {
    do {
        ClearTheView();
        // An offer that arrives during this pause covers the road again, and the loop then clears
        // it too.
        driver.Wait(kGlanceSeconds);  // A level's offers come a moment after the level.
    } while (!CanAim());
}

void Bot::Play(int levels) {
    ReachTheRoad();
    // The road is reached again after each level, the last one included, which leaves the game at
    // the start of the next level. Losses are counted in a row: a win sets them back to zero, and
    // the tenth without one fails.
    for (int losses = 0; levels > 0; ReachTheRoad()) {
        BuyUpgrades();
        if (losses > 0) UseBoosters();
        if (PlayLevel().isWon) {
            --levels;
            losses = 0;
        } else if (++losses == kMostLosses) {
            throw Failure("ten losses in a row");
        }
    }
}

void Bot::AwaitResult() {
    constexpr double kLongestDelaySeconds = 5;
    // These three buttons are no sign that a result screen has come, so they are passed over.
    const auto isOnResult = [](const ReachableButton& button) {
        return button.name != "PopupBackground" && button.name != "Settings" && button.name != "Restart";
    };
    // Running out of time is accepted; the caller goes on with whatever is on the screen.
    driver.WaitFor([&] { return std::ranges::any_of(ReachableButtons(), isOnResult); }, kLongestDelaySeconds);
    driver.Wait(kGlanceSeconds);
}

Bot::Outcome Bot::PlayLevel() {
    ClearTheView();
    Outcome outcome;
    const int levelId = GameStatusHandler::Instance()->GetLevelID();
    const double start = Time::RealNow();
    const float coinsBefore = Currency::Instance().CurrentCurrency();
    // The counts run on over the driver's whole life, so a win or an end shows as a rise above
    // these.
    const int winsBefore = driver.EventCount("OnGameWon"), endsBefore = driver.EventCount("OnGameEnded");
    const auto hasEnded = [&] { return driver.EventCount("OnGameEnded") > endsBefore; };
    // More than a test: WaitFor asks it before each frame, and it also records the swarm and deals
    // with what needs a finger. Those answers run frames of their own, in which the level may end,
    // so hasEnded is asked anew before each.
    const auto isPlayersTurn = [&] {
        outcome.largestSwarm = std::max(outcome.largestSwarm, int(BallContainer::Instance().Balls().size()));
        // A level's end may hand out a prize before it is won.
        if (!hasEnded() && UIManager::Instance()->popupPanelController->ActivePopup()) TapWayOn();
        // The flag is set even when AnswerTheBoard chooses not to touch, so that choice is made
        // once a level and not once a frame.
        if (!hasEnded() && BoardWaitsForTap() && !std::exchange(hasAnsweredBoard, true)) AnswerTheBoard();
        if (!hasEnded() && RaceWaitsForThrow()) RaceMarbles();
        return hasEnded() || CanAim();
    };
    hasAnsweredBoard = false;
    for (int tries = 0; !hasEnded(); ++tries) {
        // A try that threw nothing adds 0 to the throws but still counts towards the limit on
        // tries.
        outcome.throws += TryThrow(BestAim() + driver.random.Range(-kAimErrorDegrees, kAimErrorDegrees));
        if (tries == 0 && afterFirstThrow) afterFirstThrow();
        if (!driver.WaitFor(isPlayersTurn, kPatienceSeconds))
            throw Failure("a throw did not come to an end: " + WhatBlocksTheAim());
        if (tries > 100) throw Failure("the level did not come to an end");
    }
    // An end without a new win event is a loss.
    outcome.isWon = driver.EventCount("OnGameWon") > winsBefore;
    outcome.seconds = Time::RealNow() - start;
    driver.Print(Json::Object().Set("played", Describe(outcome, levelId, coinsBefore)));
    return outcome;
}

}  // namespace vorrkal::playtest
