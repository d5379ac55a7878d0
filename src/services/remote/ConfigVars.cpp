#include "services/remote/ConfigVars.h"

#include "engine/core/Application.h"
#include "engine/debug/DebugConsole.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/util/Extensions.h"
#include "services/analytics/GameFacts.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

constexpr ConfigVars::Action kActions[] = {
    {"AddPointToLeaderboard", "New Leaderboard", &ConfigVars::AddPointToLeaderboard},
    {"ChangeAvgScore", "New Leaderboard", &ConfigVars::ChangeAvgScore},
    {"ChangeDate", "New Leaderboard", &ConfigVars::ChangeDate},
    {"Booster_AddPowerPunch", "Collectable Boosters", &ConfigVars::Booster_AddPowerPunch},
    {"Booster_AddDoubleShot", "Collectable Boosters", &ConfigVars::Booster_AddDoubleShot},
    {"Booster_AddFinishBall", "Collectable Boosters", &ConfigVars::Booster_AddFinishBall},
    {"SetExtraDays", "Daily/Weekly Tasks", &ConfigVars::SetExtraDays},
    {"SetExtraHours", "Daily/Weekly Tasks", &ConfigVars::SetExtraHours},
    {"ResetAllTasks", "Daily/Weekly Tasks", &ConfigVars::ResetAllTasks},
};

void LoadValue(const char* key, bool& value) { value = RemoteConfig::GetInstance().GetBool(key, value); }
void LoadValue(const char* key, int& value) { value = RemoteConfig::GetInstance().GetInt(key, value); }
void LoadValue(const char* key, float& value) { value = RemoteConfig::GetInstance().GetFloat(key, value); }
void LoadValue(const char* key, std::string& value) { value = RemoteConfig::GetInstance().Get(key, value); }

}  // namespace

ConfigVars& ConfigVars::Instance() { return App().Service<ConfigVars>(); }

const ConfigVars& ConfigVars::Defaults() {
    static const ConfigVars defaults;
    return defaults;
}

int ConfigVars::BoosterMaxCount() const {
    constexpr int kMostBoosters = 1000;
    return WithinOr("booster_collectable_maxCount", booster_collectable_maxCount, 0, kMostBoosters,
                    Defaults().booster_collectable_maxCount);
}

float ConfigVars::PowerPunchMultiplier() const {
    return PositiveOr("booster_powerPunch_multiplier", booster_powerPunch_multiplier,
                      Defaults().booster_powerPunch_multiplier);
}

void ConfigVars::Load() {
    for (const Property& property : Properties()) {
        std::visit([&](auto* value) { LoadValue(property.name, *value); }, property.value);
    }
    if (RemoteValues::DebuggerActive()) RegisterWithConsole();
}

void ConfigVars::RegisterWithConsole() {
    std::vector<DebugOption> options;
    for (const Property& property : Properties()) {
        std::visit([&](auto* value) { options.push_back({property.name, property.category, value}); }, property.value);
    }
    for (const Action& action : Actions())
        options.push_back({action.name, action.category, std::bind(action.run, this)});

    DebugConsole& console = DebugConsole::Instance();
    console.RemoveOptionContainer(this);
    console.AddOptionContainer(this, std::move(options));
    console.onPanelVisibilityChanged.Subscribe(console,
                                               [this](bool isVisible) { OnPanelVisibilityChanged(isVisible); });
}

std::vector<ConfigVars::Property> ConfigVars::Properties() {
#define VORRKAL_DESCRIBE(type, name, fallback, category) {#name, category, &name},
    return {VORRKAL_CONFIG_VARS(VORRKAL_DESCRIBE)};
#undef VORRKAL_DESCRIBE
}

std::span<const ConfigVars::Action> ConfigVars::Actions() { return kActions; }

void ConfigVars::OnPanelVisibilityChanged(bool isVisible) { Time::SetScale(isVisible ? 0 : 1); }

std::vector<int> ConfigVars::CountUpgradeButtonSpriteLevels() const {
    return ParseOr("upgrade_panel_count_icon_levels", upgrade_panel_count_icon_levels,
                   ConfigVars().upgrade_panel_count_icon_levels,
                   [](auto text) { return Extensions::GetIntSplit(text, ','); });
}

std::vector<float> ConfigVars::IncomeEffects() const {
    return Extensions::GetFloatSplit(income_upgrade_effects, '-', 1);
}
std::vector<float> ConfigVars::CountEffects() const { return Extensions::GetFloatSplit(count_upgrade_effects, '-', 1); }
float ConfigVars::IncomeEffect(int index) const {
    return NearestEntry("income_upgrade_effects", IncomeEffects(), index);
}
float ConfigVars::CountEffect(int index) const { return NearestEntry("count_upgrade_effects", CountEffects(), index); }

void ConfigVars::AddPointToLeaderboard() {
    facts::ShowLeaderboardPopup();
    Bus().Fire(GameEvents::OnShowLeaderboard{TestPoint});
}

void ConfigVars::ChangeAvgScore() { Bus().Fire(GameEvents::OnLeaderboardChangePlayerAvgScore{PlayerAvgScorePerLevel}); }
void ConfigVars::ChangeDate() { Bus().Fire(GameEvents::OnLeaderboardChangeDate{LocalDate}); }

void ConfigVars::Booster_AddPowerPunch() {
    PlayerPrefsController::AddPowerPunchBooster(1);
    Bus().Fire<GameEvents::OnPowerPunchBoosterAdded>();
}

void ConfigVars::Booster_AddDoubleShot() {
    PlayerPrefsController::AddDoubleShotBooster(1);
    Bus().Fire<GameEvents::OnDoubleShotBoosterAdded>();
}

void ConfigVars::Booster_AddFinishBall() {
    PlayerPrefsController::AddFinishBallBooster(1);
    Bus().Fire<GameEvents::OnFinishBallBoosterAdded>();
}

void ConfigVars::SetExtraDays() { Bus().Fire(GameEvents::OnTaskExtraDaysChanged{ExtraDays}); }
void ConfigVars::SetExtraHours() { Bus().Fire(GameEvents::OnTaskExtraHoursChanged{ExtraHours}); }

void ConfigVars::ResetAllTasks() {
    ExtraDays = ExtraHours = 0;
    SetExtraDays();
    SetExtraHours();
    Bus().Fire<GameEvents::OnResetDailyTasksTest>();
    Bus().Fire<GameEvents::OnResetWeeklyTasksTest>();
}

}  // namespace vorrkal
