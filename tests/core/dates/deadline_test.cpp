/*
 * Tests the deadline helpers against one fixed set of 2012 holiday lists. DayMark gives the mark
 * for a single date. CountDeadline parses a typed day count and gives the end date, weekday, mark
 * and period, or refuses. MeasureInterval gives the span between two dates, or an error label when
 * the end comes first. Each behaviour is a table of rows run by a parameterised suite.
 * test::RowName names every row, so a failure reports the row's own name. The first two suites
 * share k2012Lists. Its listing quirks show that list entries are matched only as exact
 * eight-digit text.
 */
#include "core/dates/deadline.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// The 2012 National Day week: 30 September to 7 October off, Saturday 29
// September worked. 29 September is also listed as a day off by mistake, and
// the Dragon Boat holiday of 22 June is written with separators.
const HolidayLists k2012Lists{
    {"20120929", "20120930", "20121001", "20121002", "20121003", "20121004", "20121005", "20121006",
     "20121007", "2012-06-22", "2012623"},
    {"20120929"}};

// One DayMark row: the date to mark and the exact mark expected. The weekend mark keeps its
// trailing blank, so it must be compared character for character.
struct MarkCase {
    const char* name;
    CivilDate day;
    const char* mark;
};

class DayMarkTest : public testing::TestWithParam<MarkCase> {};

// The rows check this precedence: no mark on a plain weekday, the weekend mark on Saturday and
// Sunday, the day-off mark over the weekend for a listed day off, and the working-day mark when a
// date sits in both lists.
TEST_P(DayMarkTest, WeekendThenDayOffThenWorkingDay) {
    EXPECT_EQ(DayMark(GetParam().day, k2012Lists), GetParam().mark);
}

// Friday 22 June 2012 gets no mark, because the dashed entry never equals the date's digits.
// Saturday 23 June gets only the weekend mark, because the seven-digit entry never matches either.
INSTANTIATE_TEST_SUITE_P(
    NationalDay2012, DayMarkTest,
    testing::Values(MarkCase{"PlainMonday", {2012, 9, 24}, ""},
                    MarkCase{"Saturday", {2012, 9, 22}, "假日 "},
                    MarkCase{"Sunday", {2012, 9, 23}, "假日 "},
                    MarkCase{"DayOffOnSunday", {2012, 9, 30}, "放假公休调休"},
                    MarkCase{"DayOffOnMonday", {2012, 10, 1}, "放假公休调休"},
                    MarkCase{"ListedInBothIsWorkingDay", {2012, 9, 29}, "调为工作日"},
                    MarkCase{"AfterTheWeek", {2012, 10, 8}, ""},
                    MarkCase{"SeparatorsNeverMatch", {2012, 6, 22}, ""},
                    MarkCase{"MissingLeadingZeroNeverMatches", {2012, 6, 23}, "假日 "}),
    test::RowName);

// With empty lists only the weekday counts. Monday 1 October 2012 gets no mark and Saturday 29
// September gets the weekend mark.
TEST(DayMarkTest, NoListsMarksOnlyWeekends) {
    EXPECT_EQ(DayMark({2012, 10, 1}, {}), "");
    EXPECT_EQ(DayMark({2012, 9, 29}, {}), "假日 ");
}

// dayCount is text because CountDeadline does the parsing. The fields after outcome are read only
// for a Counted result.
struct CountCase {
    const char* name;
    CivilDate start;
    const char* dayCount;
    CountOutcome outcome;
    CivilDate end;
    const char* weekday;
    const char* mark;
    const char* period;
};

class CountDeadlineTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountDeadlineTest, GivesWhatThePageShows) {
    const auto& c = GetParam();
    // The ASSERT on outcome stops the test before any field of a refused or blank count is read.
    const CountResult result = CountDeadline(c.start, c.dayCount, k2012Lists);
    ASSERT_EQ(result.outcome, c.outcome);
    if (c.outcome != CountOutcome::Counted) return;
    EXPECT_EQ(result.deadline.end, c.end);
    EXPECT_EQ(result.deadline.weekday, c.weekday);
    EXPECT_EQ(result.deadline.mark, c.mark);
    EXPECT_EQ(result.deadline.period, c.period);
    // The day count is checked against the real distance between the two dates, so a negative
    // count such as -5 must give -5.
    EXPECT_EQ(DayNumber(result.deadline.end) - DayNumber(c.start), result.deadline.dayCount);
}

constexpr auto kCounted = CountOutcome::Counted;

// Refused rows carry blank expectations because they are never compared. Only the empty text gets
// the Blank outcome.
CountCase NotCounted(const char* name, CivilDate start, const char* dayCount,
                     CountOutcome outcome = CountOutcome::Refused) {
    return {name, start, dayCount, outcome, {}, "", "", ""};
}

// Nine Sep 2012 plus 93 days is 11 December, shown as 3 months 2 days. Minus 5 days gives 4
// September, and the period is written with a negative year and positive months and days. A
// leading blank is read, but a trailing blank, a decimal point or letters are refused. Counts are
// kept between 1900-01-01 and 9999-12-31, so +2 from 30 Dec 9999 and -2 from 2 Jan 1900 are
// refused. The 32-bit limits 2147483647 and -2147483648 parse but leave that range, so they are
// refused too.
INSTANTIATE_TEST_SUITE_P(
    Deadlines, CountDeadlineTest,
    testing::Values(
        CountCase{
            "Fifteen", {2012, 9, 9}, "15", kCounted, {2012, 9, 24}, "星期一", "", "0年0个月15天"},
        CountCase{"WorkingSaturday",
                  {2012, 9, 26},
                  "3",
                  kCounted,
                  {2012, 9, 29},
                  "星期六",
                  "调为工作日",
                  "0年0个月3天"},
        CountCase{"DayOffSunday",
                  {2012, 9, 28},
                  "2",
                  kCounted,
                  {2012, 9, 30},
                  "星期日",
                  "放假公休调休",
                  "0年0个月2天"},
        CountCase{"NationalDay",
                  {2012, 9, 28},
                  "3",
                  kCounted,
                  {2012, 10, 1},
                  "星期一",
                  "放假公休调休",
                  "0年0个月3天"},
        CountCase{
            "Zero", {2012, 9, 9}, "0", kCounted, {2012, 9, 9}, "星期日", "假日 ", "0年0个月0天"},
        CountCase{
            "Negative", {2012, 9, 9}, "-5", kCounted, {2012, 9, 4}, "星期二", "", "-1年11个月25天"},
        CountCase{"NinetyThree",
                  {2012, 9, 9},
                  "93",
                  kCounted,
                  {2012, 12, 11},
                  "星期二",
                  "",
                  "0年3个月2天"},
        CountCase{"LeadingBlanksRead",
                  {2012, 9, 9},
                  " 15",
                  kCounted,
                  {2012, 9, 24},
                  "星期一",
                  "",
                  "0年0个月15天"},
        CountCase{"LastPickerDay",
                  {9999, 12, 30},
                  "1",
                  kCounted,
                  {9999, 12, 31},
                  "星期五",
                  "",
                  "0年0个月1天"},
        CountCase{"FirstPickerDay",
                  {1900, 1, 2},
                  "-1",
                  kCounted,
                  {1900, 1, 1},
                  "星期一",
                  "",
                  "-1年11个月30天"},
        NotCounted("Empty", {2012, 9, 9}, "", CountOutcome::Blank),
        NotCounted("Letters", {2012, 9, 9}, "abc"), NotCounted("DecimalPoint", {2012, 9, 9}, "1.5"),
        NotCounted("OnlyBlank", {2012, 9, 9}, " "),
        NotCounted("TrailingBlank", {2012, 9, 9}, "15 "),
        NotCounted("Beyond32Bits", {2012, 9, 9}, "99999999999"),
        NotCounted("JustBeyond32Bits", {2012, 9, 9}, "2147483648"),
        NotCounted("PastLatestPickerDay", {9999, 12, 30}, "2"),
        NotCounted("BeforeEarliestPickerDay", {1900, 1, 2}, "-2"),
        NotCounted("LargestCount", {2012, 9, 9}, "2147483647"),
        NotCounted("SmallestCount", {2012, 9, 9}, "-2147483648")),
    test::RowName);

// refused stands for endBeforeStart. dayCount is compared only when the interval is not refused.
// label holds either the period or the error text.
struct IntervalCase {
    const char* name;
    CivilDate start;
    CivilDate end;
    bool refused;
    long long dayCount;
    const char* label;
};

class MeasureIntervalTest : public testing::TestWithParam<IntervalCase> {};

// Counting starts on the day after the start, so the same day gives 0 days and the next day gives
// 1.
TEST_P(MeasureIntervalTest, CountsFromTheDayAfterTheStart) {
    const auto& c = GetParam();
    const Interval interval = MeasureInterval(c.start, c.end);
    EXPECT_EQ(interval.endBeforeStart, c.refused);
    EXPECT_EQ(interval.label, c.label);
    if (!c.refused) {
        EXPECT_EQ(interval.dayCount, c.dayCount);
    }
}

// 30 January to 29 February 2012 is 30 days but reads one month and one day, so a month is not a
// fixed number of days. The whole date range is 2958463 days. Any end before the start, even by
// one day, gives the same error label.
INSTANTIATE_TEST_SUITE_P(
    Intervals, MeasureIntervalTest,
    testing::Values(
        IntervalCase{"NinetyThree", {2012, 9, 9}, {2012, 12, 11}, false, 93, "0年3个月2天"},
        IntervalCase{"Fifteen", {2012, 9, 9}, {2012, 9, 24}, false, 15, "0年0个月15天"},
        IntervalCase{"SameDay", {2012, 9, 9}, {2012, 9, 9}, false, 0, "0年0个月0天"},
        IntervalCase{"NextDay", {2012, 9, 9}, {2012, 9, 10}, false, 1, "0年0个月1天"},
        IntervalCase{"MonthEndRule", {2012, 1, 30}, {2012, 2, 29}, false, 30, "0年1个月1天"},
        IntervalCase{
            "WholePickerRange", {1900, 1, 1}, {9999, 12, 31}, false, 2958463, "8099年11个月30天"},
        IntervalCase{
            "DayBefore", {2012, 9, 9}, {2012, 9, 8}, true, 0, "错误：终止日期早于起始日期,请更正"},
        IntervalCase{"YearsBefore",
                     {2012, 9, 9},
                     {1900, 1, 1},
                     true,
                     0,
                     "错误：终止日期早于起始日期,请更正"}),
    test::RowName);

}  // namespace
}  // namespace lumtar
