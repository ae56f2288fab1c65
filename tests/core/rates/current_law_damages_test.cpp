// The damages page in the current-law edition: the loan rate, benchmark then
// LPR, times a multiple, and the four-times-LPR note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rates/damages_text.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

using Lines = std::vector<std::string>;

// Built on first use from the 40 compiled rows with an empty second argument; the static lets
// every call that passes no table share one object.
const CurrentRates& CompiledRates() {
    static const CurrentRates rates = CurrentRatesFrom(40, "");
    return rates;
}

// Fixes the debt at 10000 so each test names only the rate kind, the dates, the percent text and
// the multiple text. A field set to x marks input the page must not parse.
RatePageOutcome Damages(DamagesRate rate, CivilDate start, CivilDate end, std::string percent,
                        std::string multiple = "1", const CurrentRates& rates = CompiledRates()) {
    return CurrentLawDamagesText(
        rates, {rate, start, end, "10000", std::move(percent), std::move(multiple)});
}

// The data-day line for the compiled table; the test using the site file expects a different day.
const std::string kData = "利率数据截至2026年6月22日";
// kAboveFourTimesLpr is copied into a std::string so the expected line vectors can hold it.
const std::string kFourTimes(kAboveFourTimesLpr);
const std::string kRule = " -----------------------------------";
const std::string kResult = " 【计算结果】逾期违约金(元)：";

// The multiple is echoed exactly as typed, so "1.3" and "4.1" appear as given.
std::string MultipleLine(const std::string& multiple) {
    return " 倍数：" + multiple +
           "，按同期贷款利率（2019年8月20日以前为基准利率，以后为LPR）,分段累加计算";
}

TEST(LoanRateDamagesTest, BenchmarkBeforeAugust2019LprFromIt) {
    // 19 days at the benchmark of 2015-10-24, 4.35%: 10000 x 4.35% x 19/360 = 22.9583;
    // a month at the first LPR, 4.25%: 10000 x 4.25% / 12 = 35.4167;
    // 11 days at 4.20% from 2019-09-20: 10000 x 4.20% x 11/360 = 12.8333.
    // Total 71.2083, shown 71.21.
    const RatePageOutcome out = Damages(DamagesRate::LoanRate, {2019, 8, 1}, {2019, 10, 1}, "x");
    EXPECT_EQ(out.interval, "间隔： 0年2个月0天");
    EXPECT_EQ(out.echo, "一万元");
    EXPECT_EQ(out.rateData, kData);
    // The first segment opens with a newline and each segment ends with one. The same strings
    // close lines, so segments repeat the tail of lines.
    const Lines entries{"\n     基准利率4.35计算期间20190801至20190820共0年0个月19天 金额22.96\n",
                        "     LPR4.25计算期间20190820至20190920共0年1个月0天 金额35.42\n",
                        "     LPR4.20计算期间20190920至20191001共0年0个月11天 金额12.83\n"};
    // The tier line appears because the period has benchmark days, and the tenor line because it
    // has LPR days. A benchmark-only or LPR-only period drops the other line.
    Lines lines{" 债务金额(元):10000",
                " 期间： 0年  2个月 0天",
                " 所属利率档： 六个月以内（含六个月）",
                " 适用LPR： 一年期",
                kData,
                MultipleLine("1"),
                "",
                " 计算结果：71.21",
                "     分段明细："};
    lines.insert(lines.end(), entries.begin(), entries.end());
    EXPECT_EQ(out.lines, lines);
    EXPECT_EQ(out.segments, entries);
    EXPECT_FALSE(out.conversionError);  // the agreed rate's field is not read
}

struct MultipleCase {
    const char* name;
    CivilDate start;
    CivilDate end;
    const char* multiple;
    Lines lines;
};

class LoanRateMultipleTest : public testing::TestWithParam<MultipleCase> {};

TEST_P(LoanRateMultipleTest, NotesAMultipleAboveFourOnlyAtTheLpr) {
    const MultipleCase& c = GetParam();
    EXPECT_EQ(Damages(DamagesRate::LoanRate, c.start, c.end, "", c.multiple).lines, c.lines);
}

// When present, the four-times note sits between the blank line and the result line.
INSTANTIATE_TEST_SUITE_P(
    Multiples, LoanRateMultipleTest,
    testing::Values(
        // A month at the LPR of 2020-04-20, 3.85%: 10000 x 3.85% / 12 = 32.0833;
        // x 1.3 = 41.7083.
        MultipleCase{"PenaltyInterest",
                     {2020, 5, 1},
                     {2020, 6, 1},
                     "1.3",
                     {" 债务金额(元):10000", " 期间： 0年  1个月 0天", " 适用LPR： 一年期", kData,
                      MultipleLine("1.3"), "", " 计算结果：41.71", "     分段明细：",
                      "\n     LPR3.85计算期间 20200501至20200601共0年1个月0天  金额41.71\n"}},
        // 32.0833 x 4 = 128.33: four times is not above four times.
        MultipleCase{"FourTimes",
                     {2020, 5, 1},
                     {2020, 6, 1},
                     "4",
                     {" 债务金额(元):10000", " 期间： 0年  1个月 0天", " 适用LPR： 一年期", kData,
                      MultipleLine("4"), "", " 计算结果：128.33", "     分段明细：",
                      "\n     LPR3.85计算期间 20200501至20200601共0年1个月0天  金额128.33\n"}},
        // 32.0833 x 4.1 = 131.5417.
        MultipleCase{"AboveFourTimes",
                     {2020, 5, 1},
                     {2020, 6, 1},
                     "4.1",
                     {" 债务金额(元):10000", " 期间： 0年  1个月 0天", " 适用LPR： 一年期", kData,
                      MultipleLine("4.1"), "", kFourTimes, " 计算结果：131.54", "     分段明细：",
                      "\n     LPR3.85计算期间 20200501至20200601共0年1个月0天  金额131.54\n"}},
        // Ten days at the benchmark alone: 10000 x 4.35% x 10/360 = 12.0833;
        // x 4.1 = 49.5417. No LPR, no note.
        MultipleCase{
            "AboveFourTimesBeforeTheLpr",
            {2019, 1, 1},
            {2019, 1, 11},
            "4.1",
            {" 债务金额(元):10000", " 期间： 0年  0个月 10天",
             " 所属利率档： 六个月以内（含六个月）", kData, MultipleLine("4.1"), "",
             " 计算结果：49.54", "     分段明细：",
             "\n     基准利率4.35计算期间 20190101至20190111共0年0个月10天  金额49.54\n"}}),
    test::RowName);

// The tenor follows the whole period. Exactly five years keeps the one-year LPR, while one day
// more takes the over-five-years quote for every segment. Both periods split into the same 13
// segments.
TEST(LoanRateDamagesTest, TenorFollowsTheWholePeriodFiveYearsExactlyStillOneYear) {
    const RatePageOutcome fiveYears =
        Damages(DamagesRate::LoanRate, {2019, 8, 20}, {2024, 8, 20}, "");
    EXPECT_EQ(fiveYears.interval, "间隔： 5年0个月0天");
    EXPECT_EQ(fiveYears.lines[2], " 适用LPR： 一年期");
    ASSERT_EQ(fiveYears.segments.size(), 13u);  // the quotes from 2019-08-20 to 2024-07-22
    // rfind(prefix, 0) == 0 checks that the segment starts with prefix.
    EXPECT_EQ(fiveYears.segments.front().rfind("\n     LPR4.25计算期间20190820至20190920", 0), 0u);
    EXPECT_EQ(fiveYears.segments.back().rfind("     LPR3.35计算期间20240722至20240820", 0), 0u);

    const RatePageOutcome longer = Damages(DamagesRate::LoanRate, {2019, 8, 20}, {2024, 8, 21}, "");
    EXPECT_EQ(longer.lines[2], " 适用LPR： 五年期以上");
    ASSERT_EQ(longer.segments.size(), 13u);
    EXPECT_EQ(longer.segments.front().rfind("\n     LPR4.85计算期间20190820至20190920", 0), 0u);
    EXPECT_EQ(longer.segments.back().rfind("     LPR3.85计算期间20240722至20240821", 0), 0u);
}

TEST(LoanRateDamagesTest, QuotesFromTheSiteFileAndTheDataDay) {
    // A quote of 2026-07-20 from the site file: 20 days at it after 19 at 3.00%.
    // 10000 x 3.00% x 19/360 = 15.8333; 10000 x 2.90% x 20/360 = 16.1111; 31.94.
    const CurrentRates site =
        CurrentRatesFrom(40, "[lpr]\r\nnum=1\r\n1=20260720,2.90,3.40\r\nconfirmed=20260801\r\n");
    const RatePageOutcome out =
        Damages(DamagesRate::LoanRate, {2026, 7, 1}, {2026, 8, 9}, "", "1", site);
    EXPECT_EQ(out.rateData, "利率数据截至2026年8月1日");
    EXPECT_EQ(out.rateDataNote, "");
    const Lines tail(out.lines.begin() + 3, out.lines.begin() + 6);
    EXPECT_EQ(tail, (Lines{"利率数据截至2026年8月1日",
                           "截止日晚于利率数据截至日，其后按最后收录利率计算", MultipleLine("1")}));
    EXPECT_EQ(out.segments,
              (Lines{"\n     LPR3.00计算期间20260701至20260720共0年0个月19天 金额15.83\n",
                     "     LPR2.90计算期间20260720至20260809共0年0个月20天 金额16.11\n"}));
    EXPECT_EQ(out.lines[7], " 计算结果：31.94");

    // Without the site file the same days run at 3.00% throughout: 10000 x
    // 3.00% x 1 month 8 days = 25.00 + 6.6667 = 31.67; and the end is past the data.
    const RatePageOutcome compiled = Damages(DamagesRate::LoanRate, {2026, 7, 1}, {2026, 8, 9}, "");
    EXPECT_EQ(compiled.lines[4], std::string(kEndAfterRateData));
    EXPECT_EQ(compiled.lines[7], " 计算结果：31.67");
}

struct AgreedCase {
    const char* name;
    DamagesRate rate;
    CivilDate start;
    CivilDate end;
    const char* percent;
    // noted says whether the four-times note comes just before the result; damages is the expected
    // amount text.
    bool noted;
    const char* damages;
};

class AgreedRateCeilingTest : public testing::TestWithParam<AgreedCase> {};

// The agreed rate is never capped: every row's amount is the plain rate times the time. Only the
// note depends on the ceiling, and a start day before the rule's first day gets no note.
TEST_P(AgreedRateCeilingTest, FourTimesTheOneYearLprAtTheStart) {
    const AgreedCase& c = GetParam();
    const RatePageOutcome out = Damages(c.rate, c.start, c.end, c.percent, "x");
    // Stops the test before lines.size() - 2 is read on a short output.
    ASSERT_GE(out.lines.size(), 7u);
    EXPECT_EQ(out.lines.back(), kResult + c.damages);
    EXPECT_EQ(out.lines[out.lines.size() - 2] == kFourTimes, c.noted);
    // Pages for an agreed rate carry no segment breakdown.
    EXPECT_TRUE(out.segments.empty());
    EXPECT_FALSE(out.conversionError);  // the multiple is not read
}

// From 2020-08-20 the LPR of 2020-04-20, 3.85%, gives a ceiling of 15.40% a
// year; from 2024-10-21 that of 3.10%, 12.40%.
INSTANTIATE_TEST_SUITE_P(
    AgreedRates, AgreedRateCeilingTest,
    testing::Values(
        // 0.05% a day is 18% a year. 30 days: 10000 x 0.05% x 30 = 150.00.
        AgreedCase{
            "DailyAbove", DamagesRate::Daily, {2020, 8, 20}, {2020, 9, 19}, "0.05", true, "150.00"},
        AgreedCase{"DailyStartBeforeTheRule",
                   DamagesRate::Daily,
                   {2020, 8, 19},
                   {2020, 9, 18},
                   "0.05",
                   false,
                   "150.00"},
        // 1.28% a month is 15.36% a year, 1.3% is 15.6%.
        AgreedCase{"MonthlyBelow",
                   DamagesRate::Monthly,
                   {2020, 8, 20},
                   {2020, 9, 20},
                   "1.28",
                   false,
                   "128.00"},
        AgreedCase{"MonthlyAbove",
                   DamagesRate::Monthly,
                   {2020, 8, 20},
                   {2020, 9, 20},
                   "1.3",
                   true,
                   "130.00"},
        AgreedCase{"YearlyAtTheCeiling",
                   DamagesRate::Yearly,
                   {2020, 8, 20},
                   {2021, 8, 20},
                   "15.4",
                   false,
                   "1540.00"},
        AgreedCase{"YearlyAbove",
                   DamagesRate::Yearly,
                   {2020, 8, 20},
                   {2021, 8, 20},
                   "15.41",
                   true,
                   "1541.00"},
        AgreedCase{"LprOfTheStartDay",
                   DamagesRate::Yearly,
                   {2024, 10, 21},
                   {2025, 10, 21},
                   "12.41",
                   true,
                   "1241.00"},
        AgreedCase{"LprOfTheDayBefore",
                   DamagesRate::Yearly,
                   {2024, 10, 20},
                   {2025, 10, 20},
                   "12.41",
                   false,
                   "1241.00"}),
    test::RowName);

// The agreed-rate layout is amount, blank, overdue days, agreed rate, blank and rule. The too-high
// warning comes before the four-times note, then the result.
TEST(AgreedRateCeilingTest, NoteFollowsTheTooHighWarning) {
    // 1.01% a day for one day: 101.00, too high and above the ceiling.
    const RatePageOutcome out = Damages(DamagesRate::Daily, {2020, 8, 20}, {2020, 8, 21}, "1.01");
    EXPECT_EQ(out.lines,
              (Lines{" 金额(元):10000", "", " 逾期： 1天  ", " 约定利率：日利率 1.01%", "", kRule,
                     " 利率过高，填写可能有误", kFourTimes, kResult + "101.00"}));
}

// Input checks end the page before any amount is worked out. A start before the first rate date
// gives a message and keeps earlier results. An empty multiple clears results but still echoes the
// amount in words. An unparsable multiple sets the conversion error and yields no lines.
TEST(LoanRateDamagesTest, StopsLikeTheOtherFields) {
    EXPECT_EQ(DamagesRateCaption(DamagesRate::LoanRate), "同期贷款利率（基准/LPR）");

    const RatePageOutcome early = Damages(DamagesRate::LoanRate, {1991, 4, 20}, {1992, 1, 1}, "");
    EXPECT_EQ(early.message, "起始日期不能早于1991年4月21日");
    EXPECT_FALSE(early.clearsResults);

    const RatePageOutcome empty =
        Damages(DamagesRate::LoanRate, {2020, 5, 1}, {2020, 6, 1}, "", "");
    EXPECT_TRUE(empty.clearsResults);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.echo, "一万元");

    const RatePageOutcome bad = Damages(DamagesRate::LoanRate, {2020, 5, 1}, {2020, 6, 1}, "", "x");
    EXPECT_EQ(bad.conversionError, "'x' is not a valid floating point value");
    EXPECT_TRUE(bad.lines.empty());
}

}  // namespace
}  // namespace lumtar
