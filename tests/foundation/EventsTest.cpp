/*
 * Checks the event bus, the data asset events and their proxies, the action lists and the trigger
 * helpers by letting listeners leave marks in one string. A test subscribes its listeners, sets
 * something off and compares that string whole, so a wrong order shows up just as a missing or
 * doubled call does. The fixture sets up the container before each test body, because the bus is
 * reached through it. Where a failure is meant to be reported, the captured log or the error count
 * is compared too.
 */
#include "engine/Physics.h"
#include "foundation/events/EventRaisers.h"
#include "foundation/events/GameEventProxy.h"
#include "foundation/events/GameEvents.h"
#include "foundation/events/TamberAction.h"
#include "foundation/util/TriggerExtensions.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

using Started = GameEvents::OnLevelStarted;
using testing::ElementsAre;

struct Ear : Object {
    void Typed(const Started& event) { heard += std::to_string(event.LevelID); }
    void Plain() { heard += "p"; }
    void Fail() { throw std::runtime_error("deaf"); }
    // An int is no std::exception, so a handler that knows only that type would let it through.
    void FailOddly() { throw 7; }
    std::string heard;
};

class EventsTest : public support::AppTest {
protected:
    EventsTest() { Container::Initialize(); }
    // The callback keeps the bare pointer, so the mark has to outlive the subscription; string
    // literals do.
    auto Note(const char* mark) {
        return [this, mark] { ear.heard += mark; };
    }
    Ear ear;
};

TEST_F(EventsTest, TypedListenersComeFirstAndAFailureStopsNobody) {
    errorsAreExpected = true;
    EventBus::OnAnyFired().Subscribe(ear, [&](std::string_view name) { ear.heard += name; });
    Bus().Subscribe<Started>(&ear, &Ear::Plain);
    Bus().Subscribe<Started>(ear, [](const Started&) { throw std::runtime_error("deaf"); });
    Bus().Subscribe<Started>(&ear, &Ear::Typed);
    // Typed listeners run before plain ones, so a plain listener added here still joins the pass
    // under way and its "+" ends the string.
    Bus().Subscribe<Started>(ear, [&](const Started&) { Bus().Subscribe<Started>(ear, Note("+")); });
    // Empty callbacks are passed over.
    Bus().Subscribe<Started>(ear, std::function<void(const Started&)>{});
    Bus().Subscribe<Started>(ear, std::function<void()>{});
    Bus().Fire(Started{1, 7});
    EXPECT_EQ(ear.heard, "OnLevelStarted7p+");
    // Only the throwing listener counts. An empty std::function, had it been called, would have
    // thrown as well and raised this number.
    EXPECT_EQ(app->CaughtErrorCount(), 1);
}

TEST_F(EventsTest, APassCallsWhoeverWasSubscribedUnlessTheirOwnerIsGone) {
    Lifetime doomed;
    // The callback refers to the variable being initialised, which works because it first runs in
    // Fire, after the assignment.
    Subscription first = Bus().Subscribe<Started>(ear, [&] {
        first.End();
        Bus().Unsubscribe<Started>(&ear, &Ear::Plain);
        Bus().Subscribe<Started>(ear, Note("+"));
        // Renewing the lifetime silences its listener even within the running pass, unlike the
        // Unsubscribe above, after which Plain is still called once.
        doomed.Renew();
    });
    Bus().Subscribe<Started>(&ear, &Ear::Plain);
    Bus().Subscribe<Started>(doomed, Note("dead"));
    Bus().Fire<Started>();
    EXPECT_EQ(ear.heard, "p");
    Bus().Fire<Started>();
    // The second pass adds only "+", the listener subscribed during the first one.
    EXPECT_EQ(ear.heard, "p+");
}

TEST_F(EventsTest, UnsubscribingRemovesOneEntryOfOneObjectAndForm) {
    Ear other;
    for (Ear* listener : {&other, &ear, &ear}) Bus().Subscribe<Started>(listener, &Ear::Plain);
    Bus().Unsubscribe<Started>(&ear, &Ear::Plain);
    // Neither this method nor the typed one below was subscribed. The two calls remove nothing and
    // together leave a single line in the log.
    Bus().Unsubscribe<Started>(&ear, &Ear::Fail);
    Bus().Unsubscribe<Started>(&ear, &Ear::Typed);
    // A second set-up keeps the registered bus, so the subscriptions made before it still answer
    // the Fire below.
    Container::Initialize();
    Bus().Fire<Started>();
    EXPECT_EQ(ear.heard + "," + other.heard, "p,p");
    EXPECT_THAT(log.lines,
                ElementsAre("EventBus: Unsubscribe failed, no event of type vorrkal::GameEvents::OnLevelStarted",
                            "Service vorrkal::EventBus is already registered."));
    ServiceLocator::Instance().Unregister<EventBus>();
    EXPECT_THAT([] { Bus(); }, testing::ThrowsMessage<std::logic_error>("EventBusnot registered"));
}

TEST_F(EventsTest, AFailureEndsTheRaiseOfADataAssetEvent) {
    IntGameEvent event;
    event.SubscribeOnce(ear, Note("once"));
    event.Subscribe(ear, [&](int zone) { zone == 2 ? ear.Fail() : ear.Plain(); });
    event.Subscribe(ear, Note("last"));
    event.Raise(1);
    // Unlike the bus, this event lets the exception out to whoever raised it, and "last" is not
    // reached a second time.
    EXPECT_THROW(event.Raise(2), std::runtime_error);
    EXPECT_EQ(ear.heard, "onceplast");
}

TEST_F(EventsTest, ProxiesPassTheLatestValueOnLaterInRealTime) {
    IntGameEvent event;
    auto& once = GameObject::Create("Once").Add<IntGameEventProxy>(event);
    auto& late = GameObject::Create("Late").Add<IntGameEventProxy>(event);
    once.raiseOnce = true;
    late.delay = 1;
    std::vector<int> values;
    for (auto* proxy : {&once, &late})
        proxy->onGameEventTriggered.Subscribe(ear, [&](int value) { values.push_back(value); });
    // With game time stopped, the proxies can only get on by real time.
    Time::SetScale(0);
    event.Raise(3);
    event.Raise(5);
    EXPECT_THAT(values, ElementsAre());
    RunSeconds(1.1);
    // The first proxy passes on just the first raise, as 3. The second waits a second for each
    // raise and reads the value afterwards, which gives 5 twice.
    EXPECT_THAT(values, ElementsAre(3, 5, 5));

    // Switching the proxy off and on lets it answer one more raise.
    once.SetEnabled(false);
    once.SetEnabled(true);
    event.Raise(8);
    // Destroying the object drops its pending raise, so 8 arrives once, from the other proxy.
    late.gameObject.Destroy();
    RunSeconds(1.1);
    EXPECT_THAT(values, ElementsAre(3, 5, 5, 8));
}

TEST_F(EventsTest, AnActionListLogsAFailureAndGoesOn) {
    TamberAction<> action;
    for (auto method : {&Ear::Plain, &Ear::Fail, &Ear::Plain, &Ear::Plain}) action += {&ear, method, "Fail"};
    // An entry is matched by object and method, and one match is removed: three Plain entries
    // become two.
    action -= {&ear, &Ear::Plain};
    action += {&ear, &Ear::FailOddly, "FailOddly"};
    action.Invoke(Note("."));
    EXPECT_EQ(ear.heard, "pp.");

    TamberLogger::WarningLog("silent", LogEnvironment::Development);
    TamberLogger::ActivateDevelopmentLogs(true);
    TamberLogger::SpecialLog("shown", LogEnvironment::Development);
    // An undefined environment stays silent even with the development logs switched on.
    TamberLogger::Log("never", LogEnvironment::Undefined);
    EXPECT_THAT(log.lines, ElementsAre("<color=red>Error Method : Fail() | deaf</color>",
                                       "<color=red>Error Method : FailOddly() | unknown exception</color>",
                                       "<color=lime>shown</color>"));
}

TEST_F(EventsTest, AFallingBallSetsOffTriggerListenersAndRaisersOfItsTag) {
    GameObject& gate = GameObject::Create("Gate");
    auto& body = gate.Add<Rigidbody>();
    auto& zone = gate.Add<BoxCollider>();
    Extensions::AddTriggerListener(zone, CollisionType::Enter, ear, [&](Collider&) { ear.heard += "in "; });
    Extensions::AddTriggerListener(zone, CollisionType::Exit, ear, [&](Collider&) { ear.heard += "out "; });
    gate.Add<TriggerEnter>().onHappened.Subscribe(ear, Note("untagged "));
    GameObject& floor = GameObject::Create("Floor");
    floor.Add<BoxCollider>(Vec3{9, 1, 9}, Vec3{0, -4, 0});
    auto& landing = floor.Add<CollisionEnter>();
    landing.tag = "Ball";
    // Listening once keeps a bounce of the ball from adding its name again.
    landing.onHappened.SubscribeOnce(ear, [&](const CollisionRecord& record) { ear.heard += record.gameObject->name; });

    GameObject& ball = GameObject::Create("landed");
    ball.tag = "Ball";
    ball.transform.SetPosition({0, 2, 0});
    ball.Add<Rigidbody>();
    ball.Add<SphereCollider>();
    RunSeconds(2);
    EXPECT_EQ(ear.heard, "in out landed");
    // The gate has a body of its own, which must neither fall nor be pushed by the passing ball.
    EXPECT_EQ(body.Position(), Vec3{});
    EXPECT_THAT(log.lines, ElementsAre("Ball"));
}

}  // namespace
}  // namespace vorrkal
