/*
 * Fills the settings from the remote config, holds the numbers within playable bounds and lets
 * testers change them. Load fetches each value over its present one, checks it against the table's
 * range and, with the debugger active, gives the console pointers to the members. The settings
 * table is expanded three times here, so the checks, the descriptive rows and the console entries
 * need no lists of their own. Lists stay raw text until a getter splits and checks them. The
 * console's buttons fire events on the bus, some after storing a booster.
 */
#include "services/remote/ConfigVars.h"

#include "engine/core/Application.h"
#include "engine/debug/DebugConsole.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/util/Extensions.h"
#include "services/analytics/GameFacts.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteKey.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

// Each method is bound to the live object only in RegisterWithConsole, so this table can be
// constant and Actions can return a view of it.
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

// Load's visitor picks among these four by the type of the member. The present value goes in as
// the fallback, so a missing key changes nothing, and a second Load starts from the values of the
// first.
void LoadValue(const char* key, bool& value) { value = RemoteConfig::GetInstance().GetBool(key, value); }
void LoadValue(const char* key, int& value) { value = RemoteConfig::GetInstance().GetInt(key, value); }
void LoadValue(const char* key, float& value) { value = RemoteConfig::GetInstance().GetFloat(key, value); }
void LoadValue(const char* key, std::string& value) { value = RemoteConfig::GetInstance().Get(key, value); }

template <class T>
SoundRange<T> Sound(Within range) {
    return SoundRange<T>::Of(range);
}

std::vector<float> Effects(std::string_view key, const std::string& text, const std::string& builtIn, Within range) {
    // The dash separates the pieces, so "0.1-0.2" gives 0.1 and 0.2, and a negative number cannot
    // be written. A piece that does not read becomes 1 before the range is applied.
    const auto sound = Sound<float>(range);
    return EachWithinOr(key, Extensions::GetFloatSplit(text, '-', 1), sound.least, sound.most,
                        Extensions::GetFloatSplit(builtIn, '-', 1));
}

/// A text with a range is a list, whose getter keeps each of its numbers within it.
template <class T>
void KeepSound(std::string_view key, T& value, const T& fallback, Within range) {
    // Text has no single number to compare, so this branch must vanish at compile time for
    // strings. A pinball_shoot_delay of 12 lies outside 0 to 10 and goes back to 0.12.
    if constexpr (!std::is_same_v<T, std::string>) {
        const auto sound = Sound<T>(range);
        value = WithinOr(key, value, sound.least, sound.most, fallback);
    }
}
// Chosen for kNoRange, so that the macro can write the same call for every setting.
template <class T>
void KeepSound(std::string_view, T&, const T&, NoRange) {}

template <class T>
RemoteKeyRow Row(std::string_view type, std::string_view key, const T& fallback, Within range, std::string_view unit,
                 std::string_view meaning) {
    const std::string text = [&] {
        if constexpr (std::is_same_v<T, std::string>)
            return fallback;
        else
            return DescribeNumber(fallback);
    }();
    // A list is neither int nor float here and takes the float branch, so its range is described
    // as that of its numbers.
    const bool isInt = std::is_same_v<T, int>;
    return {type, key, text, unit, isInt ? Sound<int>(range).Describe() : Sound<float>(range).Describe(), meaning};
}
RemoteKeyRow Row(std::string_view type, std::string_view key, bool fallback, NoRange, std::string_view unit,
                 std::string_view meaning) {
    return {type, key, fallback ? "true" : "false", unit, "", meaning};
}
RemoteKeyRow Row(std::string_view type, std::string_view key, const std::string& fallback, NoRange,
                 std::string_view unit, std::string_view meaning) {
    return {type, key, fallback, unit, "", meaning};
}

// The type arrives as the table spells it, so the comparison needs exactly "std::string". With a
// range, upgrade_panel_count_icon_levels becomes "list"; without one, LocalDate becomes "text".
constexpr std::string_view TypeName(std::string_view type, bool hasRange) {
    if (type != "std::string") return type;
    return hasRange ? "list" : "text";
}

}  // namespace

ConfigVars& ConfigVars::Instance() { return App().Service<ConfigVars>(); }

void ConfigVars::Load() {
    for (const Property& property : Properties()) {
        std::visit([&](auto* value) { LoadValue(property.name, *value); }, property.value);
    }
    // Has to follow the loop, which may have brought in any number, and precede the console, which
    // should open on the corrected values.
    KeepSoundValues();
    if (RemoteValues::DebuggerActive()) RegisterWithConsole();
}

// A value outside its sound values is reported, and the built-in one stands in for it.
void ConfigVars::KeepSoundValues() {
    const ConfigVars builtIn;
#define VORRKAL_KEEP(type, name, fallback, range, ...) KeepSound(#name, name, builtIn.name, range);
    VORRKAL_CONFIG_VARS(VORRKAL_KEEP)
#undef VORRKAL_KEEP
}

std::vector<RemoteKeyRow> ConfigVars::Rows() {
    const ConfigVars builtIn;
// decltype of the constant kNoRange is const NoRange, while a Within(...) expression has another
// type; that difference tells a list from a plain text. The defaults come from a fresh object, so
// the rows do not show remote or edited values.
#define VORRKAL_ROW(type, name, fallback, range, unit, meaning, category) \
    Row(TypeName(#type, !std::is_same_v<decltype(range), const NoRange>), #name, builtIn.name, range, unit, meaning),
    return {VORRKAL_CONFIG_VARS(VORRKAL_ROW)};
#undef VORRKAL_ROW
}

void ConfigVars::RegisterWithConsole() {
    std::vector<DebugOption> options;
    for (const Property& property : Properties()) {
        // The option gets the member's address, so an edit in the console acts on the setting
        // itself.
        std::visit([&](auto* value) { options.push_back({property.name, property.category, value}); }, property.value);
    }
    for (const Action& action : Actions())
        options.push_back({action.name, action.category, std::bind(action.run, this)});

    DebugConsole& console = DebugConsole::Instance();
    // Takes away the options of an earlier Load, which were added under the same key, so that they
    // do not appear twice.
    console.RemoveOptionContainer(this);
    console.AddOptionContainer(this, std::move(options));
    console.onPanelVisibilityChanged.Subscribe(console,
                                               [this](bool isVisible) { OnPanelVisibilityChanged(isVisible); });
}

std::vector<ConfigVars::Property> ConfigVars::Properties() {
#define VORRKAL_DESCRIBE(type, name, fallback, range, unit, meaning, category) {#name, category, &name},
    return {VORRKAL_CONFIG_VARS(VORRKAL_DESCRIBE)};
#undef VORRKAL_DESCRIBE
}

std::span<const ConfigVars::Action> ConfigVars::Actions() { return kActions; }

// Closing sets the scale to 1, whatever it was before the console opened.
void ConfigVars::OnPanelVisibilityChanged(bool isVisible) { Time::SetScale(isVisible ? 0 : 1); }

std::vector<int> ConfigVars::CountUpgradeButtonSpriteLevels() const {
    constexpr std::string_view key = "upgrade_panel_count_icon_levels";
    // Generic because it is handed over as a parser for both the setting and its built-in text,
    // which may come as different string types.
    const auto parse = [](auto text) { return Extensions::GetIntSplit(text, ','); };
    const auto sound = Sound<int>(Ranges::upgrade_panel_count_icon_levels);
    return ParseEachWithinOr(key, upgrade_panel_count_icon_levels, ConfigVars().upgrade_panel_count_icon_levels, parse,
                             sound.least, sound.most);
}

std::vector<float> ConfigVars::IncomeEffects() const {
    return Effects("income_upgrade_effects", income_upgrade_effects, ConfigVars().income_upgrade_effects,
                   Ranges::income_upgrade_effects);
}
/// A piece that does not read makes the whole list the built-in one: read as 1, as in the other lists, it left pops
/// that add no ball, and every level unwinnable.
std::vector<float> ConfigVars::CountEffects() const {
    constexpr std::string_view key = "count_upgrade_effects";
    const std::string builtIn = ConfigVars().count_upgrade_effects;
    // A first pass only to find bad pieces: NAN marks them, where 1 would look like a real entry.
    // "5-x-7" gives 5, NAN, 7, so the whole built-in list is used instead of 5, 1, 7. NAN equals
    // nothing, not even itself, hence the isnan test.
    const std::vector<float> pieces = Extensions::GetFloatSplit(count_upgrade_effects, '-', NAN);
    if (std::ranges::any_of(pieces, [](float piece) { return std::isnan(piece); })) {
        ReportBadValue(key, fmt::format("\"{}\" has a piece that is no number", count_upgrade_effects));
        return Effects(key, builtIn, builtIn, Ranges::count_upgrade_effects);
    }
    return Effects(key, count_upgrade_effects, builtIn, Ranges::count_upgrade_effects);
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
    // Stored before the event is fired, so that a listener that reads the count finds the new
    // booster in it.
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
    // The two setters send whatever the members hold, so these must be zero first. The clock's
    // shift is thus withdrawn before the tasks are told to reset.
    ExtraDays = ExtraHours = 0;
    SetExtraDays();
    SetExtraHours();
    Bus().Fire<GameEvents::OnResetDailyTasksTest>();
    Bus().Fire<GameEvents::OnResetWeeklyTasksTest>();
}

}  // namespace vorrkal
