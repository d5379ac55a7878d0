#pragma once

#include <tuple>

#include "engine/tween/Tween.h"
#include "foundation/events/CollisionRecord.h"
#include "foundation/events/GameEvent.h"

namespace vorrkal {

/// While enabled, passes a data-asset event on as a scene event, never inside the raise itself.
template <class... Value>
class GameEventProxy : public Component, public IEventListener<Value...> {
public:
    explicit GameEventProxy(GameEvent<Value...>& gameEvent) : gameEvent(gameEvent) {}

    float delay = 0;         ///< Real seconds.
    bool raiseOnce = false;  ///< Once for each time it is enabled.
    /// Carries the latest value, which may be that of a later raise.
    Subject<const Value&...> onGameEventTriggered;

    void OnEventRaised(const Value&... value) override {
        param = {value...};
        tween::DelayedCall(this, delay, [this] { RaiseSceneEvent(); });
        if (raiseOnce) gameEvent.RemoveListener(*this);
    }

private:
    void OnEnable() override { gameEvent.AddListener(*this); }
    void OnDisable() override { gameEvent.RemoveListener(*this); }
    void RaiseSceneEvent() {
        std::apply([this](const Value&... value) { onGameEventTriggered.Emit(value...); }, param);
    }

    GameEvent<Value...>& gameEvent;
    std::tuple<Value...> param;
};

using VoidGameEventProxy = GameEventProxy<>;
using BoolGameEventProxy = GameEventProxy<bool>;
using IntGameEventProxy = GameEventProxy<int>;
using FloatGameEventProxy = GameEventProxy<float>;
using StringGameEventProxy = GameEventProxy<std::string>;
using ColorGameEventProxy = GameEventProxy<Color>;
using TransformGameEventProxy = GameEventProxy<Ref<Transform>>;
using CollisionGameEventProxy = GameEventProxy<CollisionRecord>;
using TriggerGameEventProxy = GameEventProxy<Ref<Collider>>;
using AdResultGameEventProxy = GameEventProxy<TBRewardedAdResult>;

}  // namespace vorrkal
