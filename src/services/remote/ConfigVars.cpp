#include "services/remote/ConfigVars.h"

#include "engine/core/Application.h"
#include "engine/debug/DebugConsole.h"
#include "foundation/BadValues.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/util/Extensions.h"
#include "services/analytics/GameFacts.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteKey.h"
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

/// The values of a setting that the game can play with; `isPositive` leaves out the least itself.
struct SoundValues {
    std::string_view key;
    float least, most;
    bool isPositive = false;
};

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr SoundValues kSoundValues[] = {
    {"pinball_balls_reflect_force", 0, 100},
    {"pinball_balls_helper_force", 0, 100},
    {"pinball_ball_speed_clamp", 0, kUnbounded, true},
    {"pinball_split_size", 0, 5},
    {"pinball_bounce_no_collision_duration", 0, 60},
    {"extra_force_reverse_angle", 0, 180},
    {"level_end_start_gravity", 0, 100},
    {"level_end_max_gravity", 0, 100},
    {"pinball_shoot_force", 0, kUnbounded, true},
    {"pinball_shoot_delay", 0, 10},
    {"pinball_input_aimed_ball_count", 1, 1000},
    {"booster_collectable_maxCount", 0, 1000},
    {"booster_powerPunch_multiplier", 0, kUnbounded, true},
    // The upgrades of the new economy: the first price in coins, and the last level that adds to a value.
    {"income_start_value", 0, 1'000'000},
    {"count_start_value", 0, 1'000'000},
    {"max_income_upgrade_new", 0, 1000},
    {"max_count_upgrade_new", 0, 1000},
};

/// Each entry of the effect lists: coins per ball claimed, and balls per pop. A pop of no balls would leave every
/// level that needs its pops unwinnable.
constexpr SoundRange<float> kIncomeEffects{0, GameConstants::MOST_INCOME}, kCountEffects{1, 1000};

std::vector<float> Effects(std::string_view key, const std::string& text, const std::string& builtIn,
                           SoundRange<float> sound) {
    return EachWithinOr(key, Extensions::GetFloatSplit(text, '-', 1), sound.least, sound.most,
                        Extensions::GetFloatSplit(builtIn, '-', 1));
}

void KeepSound(const SoundValues& sound, float& value, float fallback) {
    value = sound.isPositive ? PositiveOr(sound.key, value, fallback)
                             : WithinOr(sound.key, value, sound.least, sound.most, fallback);
}
void KeepSound(const SoundValues& sound, int& value, int fallback) {
    const int most = int(std::min<double>(sound.most, std::numeric_limits<int>::max()));
    value = WithinOr(sound.key, value, int(sound.least), most, fallback);
}
void KeepSound(const SoundValues&, bool&, bool) {}
void KeepSound(const SoundValues&, std::string&, const std::string&) {}

}  // namespace

ConfigVars& ConfigVars::Instance() { return App().Service<ConfigVars>(); }

void ConfigVars::Load() {
    for (const Property& property : Properties()) {
        std::visit([&](auto* value) { LoadValue(property.name, *value); }, property.value);
    }
    KeepSoundValues();
    if (RemoteValues::DebuggerActive()) RegisterWithConsole();
}

// A value outside its sound values is reported, and the built-in one stands in for it.
void ConfigVars::KeepSoundValues() {
    ConfigVars builtIn;
    const std::vector<Property> own = Properties(), fallbacks = builtIn.Properties();
    for (const SoundValues& sound : kSoundValues) {
        const auto found =
            std::ranges::find(own, sound.key, [](const Property& property) { return std::string_view(property.name); });
        if (found == own.end()) {
            log::Error(fmt::format("\"{}\" has sound values but is no setting", sound.key));
            continue;
        }
        const Property& fallback = fallbacks[size_t(found - own.begin())];
        std::visit([&](auto* value) { KeepSound(sound, *value, *std::get<decltype(value)>(fallback.value)); },
                   found->value);
    }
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
    return Effects("income_upgrade_effects", income_upgrade_effects, ConfigVars().income_upgrade_effects,
                   kIncomeEffects);
}
/// A piece that does not read makes the whole list the built-in one: read as 1, as in the other lists, it left pops
/// that add no ball, and every level unwinnable.
std::vector<float> ConfigVars::CountEffects() const {
    constexpr std::string_view key = "count_upgrade_effects";
    const std::string builtIn = ConfigVars().count_upgrade_effects;
    const std::vector<float> pieces = Extensions::GetFloatSplit(count_upgrade_effects, '-', NAN);
    if (std::ranges::any_of(pieces, [](float piece) { return std::isnan(piece); })) {
        ReportBadValue(key, fmt::format("\"{}\" has a piece that is no number", count_upgrade_effects));
        return Effects(key, builtIn, builtIn, kCountEffects);
    }
    return Effects(key, count_upgrade_effects, builtIn, kCountEffects);
}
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
