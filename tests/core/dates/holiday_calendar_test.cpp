// The built-in holiday arrangements under the site file's lists, the years
// they cover, and the law's rule that a period ending on a day off ends on the
// next working day. Expected days are read off data/holidays-cn.csv and a
// calendar by hand.
#include "core/dates/holiday_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates/deadline.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

const HolidayCalendar& BuiltIn() {
    return HolidayCalendar::BuiltIn();
}

TEST(BuiltInHolidaysTest, CarryTheStateCouncilsArrangements) {
    // National Day and Mid-Autumn 2025: 1 to 8 October off, Sunday 28 September
    // and Saturday 11 October worked.
    EXPECT_EQ(BuiltIn().listed({2025, 9, 28}), ListedDay::WorkingDay);
    EXPECT_EQ(BuiltIn().listed({2025, 10, 1}), ListedDay::DayOff);
    EXPECT_EQ(BuiltIn().listed({2025, 10, 8}), ListedDay::DayOff);
    EXPECT_EQ(BuiltIn().listed({2025, 10, 9}), std::nullopt);
    EXPECT_EQ(BuiltIn().listed({2025, 10, 11}), ListedDay::WorkingDay);
    // The first and the last lines of the data.
    EXPECT_EQ(BuiltIn().listed({2006, 12, 30}), ListedDay::WorkingDay);
    EXPECT_EQ(BuiltIn().listed({2026, 10, 10}), ListedDay::WorkingDay);
    EXPECT_EQ(BuiltIn().listed({2026, 10, 11}), std::nullopt);

    EXPECT_TRUE(BuiltIn().isDayOff({2025, 10, 1}));    // Wednesday, listed
    EXPECT_FALSE(BuiltIn().isDayOff({2025, 9, 28}));   // Sunday, worked
    EXPECT_TRUE(BuiltIn().isDayOff({2025, 10, 18}));   // plain Saturday
    EXPECT_FALSE(BuiltIn().isDayOff({2025, 10, 10}));  // plain Friday
}

TEST(BuiltInHolidaysTest, CoverEveryYearFrom2007To2026) {
    for (int year = 2007; year <= 2026; ++year) EXPECT_TRUE(BuiltIn().covers(year)) << year;
    // 2006 has only the two working days of the 2007 New Year swap.
    EXPECT_FALSE(BuiltIn().covers(2006));
    EXPECT_FALSE(BuiltIn().covers(2027));
    EXPECT_EQ(CoverageText(BuiltIn()), "节假日数据：2007—2026年");
}

// n days off listed from 1 January of the year on.
HolidayLists DaysOffFrom(int year, int n) {
    HolidayLists lists;
    for (int i = 0; i < n; ++i) lists.daysOff.push_back(Yyyymmdd(AddDays({year, 1, 1}, i)));
    return lists;
}

TEST(HolidayCalendarTest, AYearIsCoveredFromTenDaysOff) {
    EXPECT_FALSE(HolidayCalendar(DaysOffFrom(2027, 9)).covers(2027));
    EXPECT_TRUE(HolidayCalendar(DaysOffFrom(2027, 10)).covers(2027));
    EXPECT_EQ(CoverageText(HolidayCalendar(DaysOffFrom(2027, 10))), "节假日数据：2027年");
    EXPECT_EQ(CoverageText(HolidayCalendar()), "节假日数据：无");
    // Years apart make separate runs.
    EXPECT_EQ(CoverageText(BuiltIn().OverlaidWith(DaysOffFrom(2028, 12))),
              "节假日数据：2007—2026年、2028年");
}

TEST(HolidayCalendarTest, SiteListsWinDateByDate) {
    HolidayLists site;
    site.daysOff = {"20261008", "20250928", "20271001", "2026-10-09"};
    site.workingDays = {"20261007", "20250928"};
    const HolidayCalendar merged = DeadlineCalendar(DeadlineRule::RollForward, site);
    EXPECT_EQ(merged.listed({2026, 10, 8}), ListedDay::DayOff);      // added
    EXPECT_EQ(merged.listed({2026, 10, 7}), ListedDay::WorkingDay);  // built-in day off replaced
    EXPECT_EQ(merged.listed({2025, 9, 28}), ListedDay::WorkingDay);  // in both site lists
    EXPECT_EQ(merged.listed({2026, 10, 9}), std::nullopt);           // not eight digits
    EXPECT_EQ(merged.listed({2026, 10, 1}), ListedDay::DayOff);      // built-in kept
    EXPECT_EQ(merged.listed({2027, 10, 1}), ListedDay::DayOff);
    EXPECT_FALSE(merged.covers(2027));  // one day off is no arrangement

    // The replicas read the site file alone.
    const HolidayCalendar site2012 = DeadlineCalendar(DeadlineRule::MarkOnly, site);
    EXPECT_EQ(site2012.listed({2026, 10, 1}), std::nullopt);
    EXPECT_EQ(site2012.listed({2026, 10, 7}), ListedDay::WorkingDay);
}

TEST(HolidayCalendarTest, EmptyOrGarbageSiteListsLeaveTheBuiltInData) {
    HolidayLists garbage;
    garbage.daysOff = {"", "abc", "2025100", "202510011", "20251332", "20250230"};
    garbage.workingDays = {"\x01\x02", " 20251001"};
    for (const HolidayLists& site : {HolidayLists{}, garbage}) {
        const HolidayCalendar merged = DeadlineCalendar(DeadlineRule::RollForward, site);
        EXPECT_EQ(merged.listed({2025, 10, 1}), ListedDay::DayOff);
        EXPECT_EQ(CoverageText(merged), "节假日数据：2007—2026年");
    }
}

struct RollCase {
    const char* name;
    CivilDate start;
    const char* dayCount;
    CivilDate end;
    const char* mark;
    const char* dueLine;
};

class RollForwardTest : public testing::TestWithParam<RollCase> {};

// The site file of these rows: 2026-10-08 added as a day off, the built-in day
// off of 2026-10-07 made a working day, 2026-12-31 a day off, and nothing else.
HolidayLists SiteFile() {
    HolidayLists site;
    site.daysOff = {"20261008", "20261231"};
    site.workingDays = {"20261007"};
    return site;
}

TEST_P(RollForwardTest, EndsOnTheFirstWorkingDayWithinTheData) {
    const RollCase& c = GetParam();
    const CountResult result =
        CountDeadline(c.start, c.dayCount, DeadlineCalendar(DeadlineRule::RollForward, SiteFile()),
                      DeadlineRule::RollForward);
    ASSERT_EQ(result.outcome, CountOutcome::Counted);
    EXPECT_EQ(result.deadline.end, c.end);
    EXPECT_EQ(result.deadline.mark, c.mark);
    EXPECT_EQ(result.deadline.dueLine, c.dueLine);
}

INSTANTIATE_TEST_SUITE_P(
    Deadlines, RollForwardTest,
    testing::Values(
        // Sunday 5 October 2025 in the National Day week: 6 to 8 October off too.
        RollCase{"NationalDay2025",
                 {2025, 9, 28},
                 "7",
                 {2025, 10, 5},
                 "放假公休调休",
                 "届满日：2025-10-09 星期四（顺延）"},
        // Tuesday 1 October 2024: the week off runs to Monday 7 October.
        RollCase{"HolidayWeekOnWeekdays",
                 {2024, 9, 30},
                 "1",
                 {2024, 10, 1},
                 "放假公休调休",
                 "届满日：2024-10-08 星期二（顺延）"},
        // Spring Festival 2026: Sunday 15 to Monday 23 February off.
        RollCase{"SpringFestival2026",
                 {2026, 2, 10},
                 "5",
                 {2026, 2, 15},
                 "放假公休调休",
                 "届满日：2026-02-24 星期二（顺延）"},
        RollCase{"WorkingSunday",
                 {2025, 9, 21},
                 "7",
                 {2025, 9, 28},
                 "调为工作日",
                 "届满日：2025-09-28 星期日"},
        RollCase{"WorkingSaturday",
                 {2025, 10, 1},
                 "10",
                 {2025, 10, 11},
                 "调为工作日",
                 "届满日：2025-10-11 星期六"},
        RollCase{"PlainWeekend",
                 {2025, 10, 14},
                 "4",
                 {2025, 10, 18},
                 "假日 ",
                 "届满日：2025-10-20 星期一（顺延）"},
        RollCase{"PlainWorkingDay",
                 {2025, 10, 14},
                 "3",
                 {2025, 10, 17},
                 "",
                 "届满日：2025-10-17 星期五"},
        RollCase{"CountOfZero",
                 {2025, 10, 5},
                 "0",
                 {2025, 10, 5},
                 "放假公休调休",
                 "届满日：2025-10-09 星期四（顺延）"},
        // The last line of the data: Saturday 10 October 2026 worked.
        RollCase{"LastListedDay",
                 {2026, 10, 1},
                 "9",
                 {2026, 10, 10},
                 "调为工作日",
                 "届满日：2026-10-10 星期六"},
        // The site file makes 7 October a working day and adds 8 October.
        RollCase{"SiteWorkingDayReplacesBuiltIn",
                 {2026, 10, 1},
                 "6",
                 {2026, 10, 7},
                 "调为工作日",
                 "届满日：2026-10-07 星期三"},
        RollCase{"SiteWorkingDayEndsTheWeek",
                 {2026, 10, 1},
                 "5",
                 {2026, 10, 6},
                 "放假公休调休",
                 "届满日：2026-10-07 星期三（顺延）"},
        RollCase{"SiteDayOffAlone",
                 {2026, 10, 1},
                 "7",
                 {2026, 10, 8},
                 "放假公休调休",
                 "届满日：2026-10-09 星期五（顺延）"},
        RollCase{"LastCoveredWorkingDay",
                 {2026, 12, 1},
                 "29",
                 {2026, 12, 30},
                 "",
                 "届满日：2026-12-30 星期三"},
        // Friday 1 January 2027: no arrangement of 2027 is known.
        RollCase{"BeyondTheData", {2026, 12, 17}, "15", {2027, 1, 1}, "超出节假日数据范围", ""},
        RollCase{"RollPassesIntoUncoveredYear",
                 {2026, 12, 1},
                 "30",
                 {2026, 12, 31},
                 "超出节假日数据范围",
                 ""},
        // 2006 lists two working days and no day off.
        RollCase{
            "StrayDecemberDays", {2006, 12, 1}, "29", {2006, 12, 30}, "超出节假日数据范围", ""},
        // A count backwards is marked only.
        RollCase{"Backwards", {2025, 10, 9}, "-4", {2025, 10, 5}, "放假公休调休", ""},
        RollCase{"BackwardsBeyondTheData",
                 {2007, 1, 5},
                 "-10",
                 {2006, 12, 26},
                 "超出节假日数据范围",
                 ""}),
    test::RowName);

TEST(RollForwardTest, ReplicasMarkOnly) {
    const CountResult result =
        CountDeadline({2025, 9, 28}, "7", HolidayCalendar(SiteFile()), DeadlineRule::MarkOnly);
    EXPECT_EQ(result.deadline.mark, "假日 ");
    EXPECT_EQ(result.deadline.dueLine, "");
}

TEST(RollForwardTest, AYearOfDaysOffFromTheSiteEndsAtTheDataItCovers) {
    // Every day of 2027 to 2029 listed off: covered years, and no working day
    // in them, so the roll ends in 2030, which the file does not cover.
    HolidayLists site;
    for (CivilDate d{2027, 1, 1}; d.year < 2030; d = AddDays(d, 1))
        site.daysOff.push_back(Yyyymmdd(d));
    const HolidayCalendar merged = DeadlineCalendar(DeadlineRule::RollForward, site);
    EXPECT_EQ(CoverageText(merged), "节假日数据：2007—2029年");
    const CountResult result = CountDeadline({2027, 1, 1}, "1", merged, DeadlineRule::RollForward);
    EXPECT_EQ(result.deadline.mark, "超出节假日数据范围");
    EXPECT_EQ(result.deadline.dueLine, "");
}

}  // namespace
}  // namespace lumtar
