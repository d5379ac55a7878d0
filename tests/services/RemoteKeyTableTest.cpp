/*
 * Holds the tables of remote keys to their own rules and to the settings document. Three sources
 * declare keys, and Sections gathers their rows in the order the document shows them. Markdown
 * turns the rows into text, which the last test compares with the part between two markers in the
 * document, or writes there on request. The other tests read the keys themselves: names must not
 * repeat, defaults must lie within their ranges, and a number beyond its range must give the
 * default.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteValues.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

using RemoteKeyTableTest = support::AppTest;

RemoteConfig& Store() { return RemoteConfig::GetInstance(); }

struct Section {
    std::string_view title;
    std::vector<RemoteKeyRow> rows;
};

template <class Table>
std::vector<RemoteKeyRow> RowsOf() {
    std::vector<RemoteKeyRow> rows;
    Table::EachKey([&](const auto& key) { rows.push_back(key.Row()); });
    return rows;
}

// The titles and their order go into the document as they stand, so a change here makes the
// document's test fail until it is written anew.
std::vector<Section> Sections() {
    return {{"`RemoteValues`, read at each use", RowsOf<RemoteValues>()},
            {"`RemoteKeywords`, read at each use", RowsOf<RemoteKeywords>()},
            {"`ConfigVars`, read once at the start; the debug console can change them", ConfigVars::Rows()}};
}

// Numbers, switches and JSON stand bare in the table and other defaults in code quotes. An empty
// one is written as a word, or its cell would look forgotten.
std::string Cell(const RemoteKeyRow& row) {
    if (row.type == "bool" || row.type == "int" || row.type == "float" || row.type == "JSON") return row.fallback;
    return row.fallback.empty() ? "empty" : fmt::format("`{}`", row.fallback);
}

std::string Markdown() {
    std::string text;
    for (const Section& section : Sections()) {
        text += fmt::format("\n{}:\n\n| key | type | default | unit | range | meaning |\n|---|---|---|---|---|---|\n",
                            section.title);
        for (const RemoteKeyRow& row : section.rows) {
            text += fmt::format("| `{}` | {} | {} | {} | {} | {} |\n", row.key, row.type, Cell(row), row.unit,
                                row.range, row.meaning);
        }
    }
    // The extra line break leaves a blank line before the end marker. It is part of the
    // comparison.
    return text + "\n";
}

// The begin marker includes its line break, so the compared text starts on the line below it.
constexpr std::string_view kBegin = "<!-- remote keys: begin -->\n", kEnd = "<!-- remote keys: end -->";

std::filesystem::path SettingsDocument() {
    // Resolves links first, so that the parent is the folder above the real assets. It throws if
    // the assets are not there.
    return std::filesystem::canonical(engine::AssetPath("")).parent_path() / "docs/settings.md";
}

std::string ReadText(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty text, and the search for the markers then fails
    // with its path.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

/// A number just outside the range on either side, where the type can hold one.
template <class T>
std::vector<std::string> Beyond(SoundRange<T> range) {
    std::vector<std::string> texts;
    if constexpr (std::is_same_v<T, int>) {
        // A range that reaches the limit of int has no number beyond it on that side and adds no
        // text. The sum is made in 64 bits so that it cannot overflow. A range from 0 to 10 gives
        // 11 and -1.
        if (range.most < std::numeric_limits<int>::max()) texts.push_back(std::to_string(int64_t{range.most} + 1));
        if (range.least > std::numeric_limits<int>::min()) texts.push_back(std::to_string(int64_t{range.least} - 1));
    } else {
        // Doubling gets clear of a large bound, where adding 1 alone could be lost in a float's
        // rounding. A most of 10 gives 21.
        texts = {fmt::format("{}", range.most * 2 + 1), fmt::format("{}", range.least - 1)};
    }
    return texts;
}

/// For a setting of ConfigVars that is a number.
template <class T, class Range>
void SetBeyond(std::string_view key, Range range) {
    constexpr bool isNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;
    // Switches, texts and numbers without a range of this kind are passed over, so the macro below
    // can call this for any setting.
    if constexpr (isNumber && std::is_same_v<Range, Within>) {
        for (const std::string& text : Beyond(SoundRange<T>::Of(range))) Store().Set(key, text);
    }
}

TEST_F(RemoteKeyTableTest, EachKeyIsDeclaredOnceWithARangeForEachNumber) {
    std::set<std::string_view> keys;
    for (const Section& section : Sections()) {
        for (const RemoteKeyRow& row : section.rows) {
            // One set serves the three sections, so a key declared in two of them is caught as
            // well.
            EXPECT_TRUE(keys.insert(row.key).second) << row.key << " is declared twice";
            const bool isNumber = row.type != "bool" && row.type != "text" && row.type != "JSON";
            // A range must be there for a number and must be missing for anything else. Every type
            // other than these three counts as a number here, a list of them included.
            EXPECT_EQ(row.range.empty(), !isNumber) << row.key;
            EXPECT_FALSE(row.meaning.empty()) << row.key;
        }
    }
}

TEST_F(RemoteKeyTableTest, EveryDefaultIsWithinItsRange) {
    // A refused value leaves a line in the log, so reading every default must not make the log any
    // longer.
    const size_t linesBefore = log.lines.size();
    const auto read = [](const auto& key) {
        // Asks at compile time whether the key has bounds that can judge its default. Keys without
        // them are merely read.
        if constexpr (requires { key.bounds.Holds(key.fallback); }) {
            EXPECT_TRUE(key.bounds.Holds(key.fallback)) << key.key;
        }
        if constexpr (requires { key(); }) key();
    };
    RemoteValues::EachKey(read);
    RemoteKeywords::EachKey(read);
    ConfigVars::Instance().Load();
    const ConfigVars& vars = ConfigVars::Instance();
    const size_t lengths[] = {vars.IncomeEffects().size(),
                              vars.CountEffects().size(),
                              vars.CountUpgradeButtonSpriteLevels().size(),
                              RemoteValues::GetCountCurrencyFrequency().size(),
                              RemoteValues::GetIncomeCurrencyFrequency().size(),
                              RemoteValues::GetDirectionCurrencyFrequency().size(),
                              RemoteValues::GetUpgradeMultiplierValues().size(),
                              RemoteValues::GetSkinRewardLevels().size(),
                              RemoteValues::PinBallRewardIDList().size(),
                              RemoteValues::PinballLevelEndCounts().size()};
    // A default list that cannot be read would come out empty, which the bounds above do not show.
    for (const size_t length : lengths) EXPECT_GT(length, 0);
    EXPECT_EQ(log.lines.size(), linesBefore) << log.lines.back();
}

TEST_F(RemoteKeyTableTest, ANumberBeyondItsRangeGivesTheDefaultWithOneLine) {
    const auto check = [&](const auto& key) {
        // Picks the keys whose bounds and default are plain numbers, as these can be added. Lists
        // fail this test and go to the branch below.
        if constexpr (requires { key.bounds.least + key.fallback; }) {
            const std::vector<std::string> texts = Beyond(key.bounds);
            for (const std::string& text : texts) {
                Store().Set(key.key, text);
                EXPECT_EQ(key(), key.fallback) << key.key << " " << text;
            }
            // Up to two wrong numbers are set, but a key complains in the log once. With no number
            // beyond the range there is nothing to complain about.
            EXPECT_EQ(log.Count(fmt::format("\"{}\"", key.key)), texts.empty() ? 0 : 1) << key.key;
        } else if constexpr (requires { key.At(0); }) {
            // One entry just below the least is enough for a list. Reading it must give the first
            // entry of the default list.
            Store().Set(key.key, fmt::format("{}", int64_t{key.bounds.least} - 1));
            EXPECT_EQ(key.At(0), RemoteValues::GetIntSplit(key.fallback, ',').front()) << key.key;
        }
    };
    RemoteValues::EachKey(check);
    RemoteKeywords::EachKey(check);

    // A fresh object that never calls Load still holds the defaults from the code, to compare the
    // loaded one with.
    const ConfigVars builtIn;
    ConfigVars& vars = ConfigVars::Instance();
// The list macro calls these once for each setting, and the setting's name serves as its key. The
// values must be in the store before Load, which is when they are read.
#define VORRKAL_SET_BEYOND(type, name, fallback, range, ...) SetBeyond<type>(#name, range);
#define VORRKAL_EXPECT_DEFAULT(type, name, ...) EXPECT_EQ(vars.name, builtIn.name) << #name;
    VORRKAL_CONFIG_VARS(VORRKAL_SET_BEYOND)
    vars.Load();
    VORRKAL_CONFIG_VARS(VORRKAL_EXPECT_DEFAULT)
#undef VORRKAL_SET_BEYOND
#undef VORRKAL_EXPECT_DEFAULT
}

/// To make the document's table anew: VORRKAL_UPDATE_DOCS=1 build/bin/tests --gtest_filter='RemoteKeyTableTest.*'
TEST_F(RemoteKeyTableTest, TheSettingsDocumentListsEveryKey) {
    const std::filesystem::path path = SettingsDocument();
    std::string document = ReadText(path);
    const size_t begin = document.find(kBegin), end = document.find(kEnd);
    // Stops the test here when a marker is missing or they are in the wrong order, as the
    // positions below would mean nothing.
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end) << path;
    const size_t from = begin + kBegin.size();
    const std::string expected = Markdown();
    // With the variable set, the document is rewritten and the test ends without comparing.
    if (std::getenv("VORRKAL_UPDATE_DOCS")) {
        // Replaces just the text between the markers, so what is written by hand around the table
        // stays.
        std::ofstream(path) << document.replace(from, end - from, expected);
        return;
    }
    EXPECT_EQ(document.substr(from, end - from), expected)
        << "Run VORRKAL_UPDATE_DOCS=1 build/bin/tests --gtest_filter='RemoteKeyTableTest.*' to rewrite it";
}

}  // namespace
}  // namespace vorrkal
