#include "playtest/GameState.h"

#include "services/analytics/GameFacts.h"

namespace vorrkal::playtest {

Json GameState() {
    Json state = Json::Object();
    state.Set("level", facts::ShownLevel()).Set("level_id", facts::LevelId()).Set("currency", facts::Balance());
    return state.Set("balls", 0).Set("popup", Json());  // TODO: read both once they exist.
}

}  // namespace vorrkal::playtest
