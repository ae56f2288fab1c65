/*
 * Checks DamagesPageText, which writes late-payment damages from an agreed daily, monthly or
 * yearly percentage or, for DamagesRate::Benchmark, from the single benchmark rate summed over
 * adjustments. Damages fixes the table kRates and the latest-rate line of kReleaseV14_2, so only
 * the kind, dates, amount and percentage vary. The parameterized suites check how each agreed kind
 * counts time and where the too-high warning starts. The plain tests cover the benchmark tier and
 * segments, the table's first day, the fields each stop or conversion failure touches, and the
 * widest date range.
 */
#include "core/rates/damages_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/release.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

using Lines = std::vector<std::string>;
// One table for every test; the Benchmark cases read their segment rates and tiers from it.
const BenchmarkRates kRates(34);

// Packs the inputs into DamagesPageText's request; the percentage is passed for every kind, though
// Benchmark never reads it.
RatePageOutcome Damages(DamagesRate rate, CivilDate start, CivilDate end, std::string amount,
                        std::string percent) {
    return DamagesPageText(kRates, kReleaseV14_2.latestRateLine,
                           {rate, start, end, std::move(amount), std::move(percent)});
}

// One agreed-rate row; the test fixes the amount at 10000, so only the kind, dates and percentage
// text vary.
struct AgreedCase {
    const char* name;
    DamagesRate rate;
    CivilDate start;
    CivilDate end;
    const char* percent;
    const char* interval;
    Lines lines;
};

class AgreedRateTest : public testing::TestWithParam<AgreedCase> {};

// Agreed rates write no segments; the expected lines run amount, blank, delay, rate as typed,
// blank, rule, the warning when present, and the result.
TEST_P(AgreedRateTest, WritesTheWorkingAndTheDamages) {
    const AgreedCase& c = GetParam();
    const RatePageOutcome out = Damages(c.rate, c.start, c.end, "10000", c.percent);
    EXPECT_EQ(out.interval, c.interval);
    EXPECT_EQ(out.echo, "一万元");
    EXPECT_TRUE(out.clearsResults);
    EXPECT_TRUE(out.segments.empty());
    EXPECT_EQ(out.lines, c.lines);
}

// kTooHigh is inserted between kRule and the result line when the agreed rate is above its kind's
// limit.
const std::string kRule = " -----------------------------------";
const std::string kTooHigh = " 利率过高，填写可能有误";
const std::string kResult = " 【计算结果】逾期违约金(元)：";

// Daily counts real days: 31 + 29 = 60, and 10000 × 0.05% × 60 = 300.00. Monthly takes 1 year 2
// months 15 days as 14 + 15/30 = 14.5 months, so 10000 × 2% × 14.5 = 2900.00. Yearly takes it as 1
// + 2/12 + 15/360 years, so 10000 × 12% × 1.2083 = 1450.00. The rate text is echoed verbatim,
// leading blank included. Neither a negative rate nor a start before the rate table is refused.
INSTANTIATE_TEST_SUITE_P(
    Options, AgreedRateTest,
    testing::Values(AgreedCase{"DailyCountsRealDays",
                               DamagesRate::Daily,
                               {2012, 1, 1},
                               {2012, 3, 1},
                               "0.05",
                               "间隔： 0年2个月0天",
                               {" 金额(元):10000", "", " 逾期： 60天  ", " 约定利率：日利率 0.05%",
                                "", kRule, kResult + "300.00"}},
                    AgreedCase{"MonthlyCountsThirtyDayMonths",
                               DamagesRate::Monthly,
                               {2011, 1, 1},
                               {2012, 3, 16},
                               "2",
                               "间隔： 1年2个月15天",
                               {" 金额(元):10000", "", " 逾期： 1年  2个月 15天",
                                " 约定利率：月利率 2%", "", kRule, kResult + "2900.00"}},
                    AgreedCase{"YearlyCountsTheBankYear",
                               DamagesRate::Yearly,
                               {2011, 1, 1},
                               {2012, 3, 16},
                               "12",
                               "间隔： 1年2个月15天",
                               {" 金额(元):10000", "", " 逾期： 1年  2个月 15天",
                                " 约定利率：年利率 12%", "", kRule, kResult + "1450.00"}},
                    AgreedCase{"RateTextAsTyped",
                               DamagesRate::Yearly,
                               {2011, 1, 1},
                               {2012, 1, 1},
                               " 6.0",
                               "间隔： 1年0个月0天",
                               {" 金额(元):10000", "", " 逾期： 1年  0个月 0天",
                                " 约定利率：年利率  6.0%", "", kRule, kResult + "600.00"}},
                    AgreedCase{"SameDayDaily",
                               DamagesRate::Daily,
                               {2012, 9, 9},
                               {2012, 9, 9},
                               "0.05",
                               "间隔： 0年0个月0天",
                               {" 金额(元):10000", "", " 逾期： 0天  ", " 约定利率：日利率 0.05%",
                                "", kRule, kResult + "0.00"}},
                    AgreedCase{"SameDayMonthly",
                               DamagesRate::Monthly,
                               {2012, 9, 9},
                               {2012, 9, 9},
                               "2",
                               "间隔： 0年0个月0天",
                               {" 金额(元):10000", "", " 逾期： 0年  0个月 0天",
                                " 约定利率：月利率 2%", "", kRule, kResult + "0.00"}},
                    AgreedCase{"DailyAtLimitHasNoWarning",
                               DamagesRate::Daily,
                               {2012, 1, 1},
                               {2012, 1, 2},
                               "1",
                               "间隔： 0年0个月1天",
                               {" 金额(元):10000", "", " 逾期： 1天  ", " 约定利率：日利率 1%", "",
                                kRule, kResult + "100.00"}},
                    AgreedCase{"DailyAboveLimitWarns",
                               DamagesRate::Daily,
                               {2012, 1, 1},
                               {2012, 1, 2},
                               "1.01",
                               "间隔： 0年0个月1天",
                               {" 金额(元):10000", "", " 逾期： 1天  ", " 约定利率：日利率 1.01%",
                                "", kRule, kTooHigh, kResult + "101.00"}},
                    AgreedCase{"NegativeRateIsNotChecked",
                               DamagesRate::Daily,
                               {2012, 1, 1},
                               {2012, 1, 2},
                               "-1",
                               "间隔： 0年0个月1天",
                               {" 金额(元):10000", "", " 逾期： 1天  ", " 约定利率：日利率 -1%", "",
                                kRule, kResult + "-100.00"}},
                    AgreedCase{"BeforeTheRateTableIsFine",
                               DamagesRate::Daily,
                               {1980, 1, 1},
                               {1980, 1, 2},
                               "1",
                               "间隔： 0年0个月1天",
                               {" 金额(元):10000", "", " 逾期： 1天  ", " 约定利率：日利率 1%", "",
                                kRule, kResult + "100.00"}}),
    test::RowName);

struct LimitCase {
    const char* name;
    DamagesRate rate;
    const char* percent;
    bool warns;
};

class RateLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(RateLimitTest, WarnsOnlyAboveTheLimit) {
    const RatePageOutcome out =
        Damages(GetParam().rate, {2012, 1, 1}, {2012, 2, 1}, "10000", GetParam().percent);
    ASSERT_GE(out.lines.size(), 7u);
    EXPECT_EQ(out.lines[6] == kTooHigh, GetParam().warns);
    EXPECT_EQ(out.lines.back().rfind(kResult, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RateLimitTest,
    testing::Values(LimitCase{"Daily1", DamagesRate::Daily, "1", false},
                    LimitCase{"Daily101", DamagesRate::Daily, "1.01", true},
                    LimitCase{"Monthly10", DamagesRate::Monthly, "10", false},
                    LimitCase{"Monthly1001", DamagesRate::Monthly, "10.01", true},
                    LimitCase{"Yearly100", DamagesRate::Yearly, "100", false},
                    LimitCase{"Yearly10001", DamagesRate::Yearly, "100.01", true}),
    test::RowName);

// The rate is single here, so each piece is half the doubled figure on the interest page: 10000 ×
// 6.10% × 7 / 360 = 11.86. The result 96.25 is the unrounded pieces summed: 11.861 + 45.500 +
// 38.889. The header names the tier and the latest adjustment instead of an agreed rate.
TEST(DamagesPageTextTest, BenchmarkSummedOverAdjustments) {
    const RatePageOutcome out =
        Damages(DamagesRate::Benchmark, {2012, 6, 1}, {2012, 7, 31}, "10000", "ignored");
    const Lines entries{"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额11.86\n",
                        "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额45.50\n",
                        "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额38.89\n"};
    Lines expected{" 债务金额(元):10000",
                   " 期间： 0年  1个月 30天",
                   " 所属利率档： 六个月以内（含六个月）",
                   " 最新基准利率调整日期：2012年7月6日",
                   " 单倍，按人民银行同期贷款利率（按基准利率）,分段累加计算",
                   "",
                   " 计算结果：96.25",
                   "     分段明细："};
    expected.insert(expected.end(), entries.begin(), entries.end());
    EXPECT_EQ(out.interval, "间隔： 0年1个月30天");
    EXPECT_EQ(out.echo, "一万元");
    EXPECT_FALSE(out.conversionError);  // the rate field is never read
    EXPECT_EQ(out.lines, expected);
    EXPECT_EQ(out.segments, entries);
}

// The tier comes from the whole period: exactly six months stays in the first tier, one day more
// moves to the next, and exactly five years stays in the three-to-five-year tier.
TEST(DamagesPageTextTest, BenchmarkTierFromTheWholePeriod) {
    const struct {
        CivilDate start;
        CivilDate end;
        const char* tier;
    } cases[] = {
        {{2012, 1, 15}, {2012, 7, 15}, " 所属利率档： 六个月以内（含六个月）"},
        {{2012, 1, 15}, {2012, 7, 16}, " 所属利率档： 六个月至一年（含一年）"},
        {{2007, 1, 15}, {2012, 1, 15}, " 所属利率档： 三至五年（含五年）"},
    };
    for (const auto& c : cases) {
        const RatePageOutcome out = Damages(DamagesRate::Benchmark, c.start, c.end, "1", "");
        ASSERT_GE(out.lines.size(), 3u);
        EXPECT_EQ(out.lines[2], c.tier);
    }
}

// A period inside one rate gives a single segment, laid out with extra spaces: 10000 × 5.60% / 12
// = 46.67. Ending on an adjustment day still writes a zero-day last segment worth 0.00.
TEST(DamagesPageTextTest, BenchmarkInsideOnePeriodAndEndingOnAnAdjustment) {
    const RatePageOutcome inside =
        Damages(DamagesRate::Benchmark, {2012, 7, 10}, {2012, 8, 10}, "10000", "");
    EXPECT_EQ(inside.segments,
              Lines{"\n     基准利率5.60计算期间 20120710至20120810共0年1个月0天  金额46.67\n"});
    const RatePageOutcome ending =
        Damages(DamagesRate::Benchmark, {2012, 6, 1}, {2012, 7, 6}, "10000", "");
    EXPECT_EQ(ending.segments.back(),
              "     基准利率5.60计算期间20120706至20120706共0年0个月0天 金额0.00\n");
}

// Agreed rates accepted a start in 1980, but Benchmark refuses a start one day before the table.
// The interval is still written, the echo is absent and results are not cleared. The first day
// itself computes one segment.
TEST(DamagesPageTextTest, BenchmarkRefusesStartsBeforeTheTable) {
    const RatePageOutcome early =
        Damages(DamagesRate::Benchmark, {1991, 4, 20}, {1992, 1, 1}, "10000", "");
    EXPECT_EQ(early.message, "起始日期不能早于1991年4月21日");
    EXPECT_EQ(early.interval, "间隔： 0年8个月11天");
    EXPECT_FALSE(early.echo);
    EXPECT_FALSE(early.clearsResults);
    const RatePageOutcome first =
        Damages(DamagesRate::Benchmark, {1991, 4, 21}, {1992, 1, 1}, "10000", "");
    EXPECT_FALSE(first.message);
    EXPECT_EQ(first.segments.size(), 1u);
}

TEST(DamagesPageTextTest, StopsAndFailuresLeaveTheRightFieldsAlone) {
    // Reversed dates replace the interval with the error text and set nothing else.
    const RatePageOutcome reversed =
        Damages(DamagesRate::Daily, {2012, 9, 9}, {2012, 9, 4}, "10000", "1");
    EXPECT_EQ(reversed.interval, "日期选择有误");
    EXPECT_FALSE(reversed.echo);
    EXPECT_FALSE(reversed.clearsResults);

    // An empty amount ends the work before the start check, so the early start raises no message
    // here.
    const RatePageOutcome noAmount =
        Damages(DamagesRate::Benchmark, {1991, 4, 20}, {2012, 9, 4}, "", "1");
    EXPECT_EQ(noAmount.echo, "");
    EXPECT_FALSE(noAmount.message);
    EXPECT_FALSE(noAmount.clearsResults);

    // An empty percentage clears results and writes no lines, but it is not a conversion failure;
    // the amount's echo is still given.
    const RatePageOutcome noRate =
        Damages(DamagesRate::Monthly, {2012, 1, 1}, {2012, 9, 4}, "5", "");
    EXPECT_EQ(noRate.echo, "五元");
    EXPECT_TRUE(noRate.clearsResults);
    EXPECT_TRUE(noRate.lines.empty());
    EXPECT_FALSE(noRate.conversionError);

    // A percent sign makes the rate text fail to convert; the error quotes the text as typed, and
    // the amount's echo stays.
    const RatePageOutcome badRate =
        Damages(DamagesRate::Monthly, {2012, 1, 1}, {2012, 9, 4}, "5", "2%");
    EXPECT_EQ(badRate.echo, "五元");
    EXPECT_TRUE(badRate.clearsResults);
    EXPECT_TRUE(badRate.lines.empty());
    EXPECT_EQ(badRate.conversionError, "'2%' is not a valid floating point value");

    // The thousands comma fails conversion too; since the amount itself failed, there is no echo.
    const RatePageOutcome badAmount =
        Damages(DamagesRate::Benchmark, {2012, 1, 1}, {2012, 9, 4}, "1,000", "");
    EXPECT_FALSE(badAmount.echo);
    EXPECT_TRUE(badAmount.clearsResults);
    EXPECT_EQ(badAmount.conversionError, "'1,000' is not a valid floating point value");
}

// The picker's full range is 2958463 days: 99999999999 × 1% × 2958463 starts with 29584629999704,
// and only that prefix is checked. The Benchmark run from the table's first day over the same span
// gives 34 segments.
TEST(DamagesPageTextTest, DecadesToThePickersLastDay) {
    const RatePageOutcome daily =
        Damages(DamagesRate::Daily, {1900, 1, 1}, {9999, 12, 31}, "99999999999", "1");
    EXPECT_EQ(daily.lines[2], " 逾期： 2958463天  ");
    EXPECT_EQ(daily.lines.back().rfind(kResult + "29584629999704", 0), 0u);
    const RatePageOutcome benchmark =
        Damages(DamagesRate::Benchmark, {1991, 4, 21}, {9999, 12, 31}, "99999999999", "");
    EXPECT_EQ(benchmark.segments.size(), 34u);
}

}  // namespace
}  // namespace lumtar
