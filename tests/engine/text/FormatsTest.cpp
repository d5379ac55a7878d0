/*
 * Pins down the text forms of numbers, JSON and dates, both as they are read and as they are
 * written. The number and JSON tests call plain functions, while the date test needs the app,
 * whose options set the offset from UTC and whose clock starts at a fixed moment.
 */
#include "engine/text/Json.h"
#include "engine/time/DateTime.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using std::nullopt;

TEST(Numbers, AreReadByTheirOwnGrammar) {
    // Commas in the whole part are skipped wherever they stand, so "17,5" gives 175, but one after
    // the point is refused. Brackets or a trailing minus make the number negative, and a value too
    // large for a float gives nothing.
    const std::pair<const char*, std::optional<float>> reals[] = {
        {" 17.5 ", 17.5f}, {"17,5", 175},     {"1e2", 100},     {"(2.5)", -2.5f},   {"3-", -3},
        {"¤+4", 4},        {".5", 0.5f},      {"", nullopt},    {"1.5,0", nullopt}, {"0x10", nullopt},
        {"inf", nullopt},  {"1e99", nullopt}, {"--1", nullopt}, {"2f", nullopt}};
    for (const auto& [text, value] : reals) EXPECT_EQ(ParseFloat(text), value) << text;

    // Whole numbers take neither commas nor a point, and 2147483648 is one more than an int can
    // hold.
    const std::pair<const char*, std::optional<int>> wholes[] = {
        {" -7 ", -7},     {"+7", 7},    {"7.0", nullopt}, {"1,000", nullopt}, {"2147483648", nullopt},
        {"+-1", nullopt}, {"", nullopt}};
    for (const auto& [text, value] : wholes) EXPECT_EQ(ParseInt(text), value) << text;

    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("1"), nullopt);
}

TEST(Numbers, AreWrittenAsAReaderExpects) {
    // The float nearest to 1.005 lies slightly below it, so rounding its exact value would give
    // 1.00. The expected 1.01 needs rounding from the short decimal form.
    EXPECT_EQ(FormatDecimals(1.005f, 2), "1.01");
    EXPECT_EQ(FormatDecimals(99.999f, 2), "100");
    EXPECT_EQ(FormatDecimals(12.5f, 2), "12.5");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.04f, 1), "0.0");
    EXPECT_EQ(FormatFixed(3.f, 1), "3.0");
    EXPECT_EQ(FormatThousands(-123456), "-123,456");
}

TEST(JsonText, KeepsOrderAndKindsAndNamesThePlaceOfAFault) {
    // Setting "z" again replaces its value and keeps its place in front. 2.0 keeps its point, so
    // that it is read back as a real number.
    EXPECT_EQ(Json::Object().Set("z", 1).Set("f", 0.1f).Set("d", 2.0).Set("b", true).Set("t", "\"").Set("z", 3).Dump(),
              R"({"z":3,"f":0.1,"d":2.0,"b":true,"t":"\""})");
    EXPECT_THAT([] { Json::Parse(R"({"items":[{"x":1},{"x":"a"}]})")["items"].Items()[1].Get("x", 0); },
                testing::ThrowsMessage<FormatError>("items[1].x: expected a whole number"));
    // The last text opens 100,000 arrays; it has to end in a FormatError and not in an exhausted
    // stack.
    for (const std::string& text :
         {std::string(), std::string("{} x"), std::string("[1e999]"), std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), FormatError);
    }
}

using Dates = support::AppTest;

TEST_F(Dates, HaveTheirStoredForms) {
    options.utcOffsetSeconds = 3 * 3600;
    Restart();
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.ToString(), "12/16/2026 13:00:00");
    EXPECT_EQ(now.ToIso(), "2026-12-16T13:00:00+03:00");
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2026-12-16T10:00:00.0000000Z");
    EXPECT_EQ(now.Weekday(), DayOfWeek::Wednesday);
    // The number counts steps of 100 ns from the start of year 1 to 10:00 UTC, not to 13:00 local
    // time; adding INT64_MIN sets the top bit. This is why the same stored value reads as 09:00
    // once the offset is one hour behind UTC.
    EXPECT_EQ(now.ToBinary(), INT64_MIN + 639'330'120'000'000'000);
    EXPECT_EQ(DateTime::Parse("2026-12-16T05:00:00-05:00"), now);
    // A day before the earliest date stays at the earliest date.
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "01/01/0001 00:00:00");
    for (const char* text : {"02/30/2026 00:00:00", "16/12/2026 00:00:00", "12/16/2026 24:00:00", "12/16/0000", ""}) {
        EXPECT_EQ(DateTime::Parse(text), nullopt) << text;
    }

    const int64_t stored = now.ToBinary();
    options.utcOffsetSeconds = -3600;
    Restart();
    EXPECT_EQ(DateTime::FromBinary(stored)->ToString(), "12/16/2026 09:00:00");
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX), nullopt);
}

}  // namespace
