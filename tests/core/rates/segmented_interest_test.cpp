/*
 * Checks SegmentedInterest, which cuts the span between two days at each benchmark rate change. It
 * prices every piece at the given tier's rate times the multiplier and returns the total plus one
 * text entry per piece. BankYearInterest, which counts a year as 12 months or 360 days, prices
 * each piece and is checked on its own at the end. The two tables below are built once and read by
 * every case.
 */
#include "core/rates/segmented_interest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/amounts/number_text.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// Latest row 34; the whole-table test below yields exactly 34 pieces.
const BenchmarkRates kV14(34);
// Two rows fewer, so the two 2012 changes are absent and the 6.56 piece runs to the span's end.
const BenchmarkRates kV13(32);

struct SegmentCase {
    const char* name;
    const BenchmarkRates* rates = &kV14;
    double amount = 10000;
    CivilDate start;
    CivilDate end;
    TermTier tier = TermTier::UpToSixMonths;
    // Scales the interest. The doubled case totals 192.50, twice the single case's 96.25.
    int multiplier = 2;
    const char* total;
    std::vector<std::string> entries;
};

class SegmentedInterestTest : public testing::TestWithParam<SegmentCase> {};

// Entries are compared as whole strings, so spacing and the leading newline matter.
TEST_P(SegmentedInterestTest, WritesOneEntryPerRatePeriod) {
    const SegmentCase& c = GetParam();
    const SegmentedTotal result =
        SegmentedInterest(*c.rates, c.amount, c.start, c.end, c.tier, c.multiplier);
    EXPECT_EQ(FormatFixed2(result.total), c.total);
    EXPECT_EQ(result.entries, c.entries);
}

// Worked example for the first piece: 10000 × 6.10% = 610 a year, × 7/360 = 11.86, × 2 = 23.72.
// Each piece ends on the next change day, and the next piece starts on that same day. A span
// inside one period is written with a space before the start day and two before the amount;
// multi-piece entries have neither.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SegmentedInterestTest,
    testing::Values(
        SegmentCase{
            .name = "AcrossTwoAdjustmentsDoubled",
            .start = {2012, 6, 1},
            .end = {2012, 7, 31},
            .total = "192.50",
            .entries = {"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额23.72\n",
                        "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额91.00\n",
                        "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额77.78\n"}},
        SegmentCase{
            .name = "AcrossTwoAdjustmentsSingle",
            .start = {2012, 6, 1},
            .end = {2012, 7, 31},
            .multiplier = 1,
            .total = "96.25",
            .entries = {"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额11.86\n",
                        "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额45.50\n",
                        "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额38.89\n"}},
        SegmentCase{
            .name = "SameDay",
            .start = {2012, 9, 9},
            .end = {2012, 9, 9},
            .total = "0.00",
            .entries = {"\n     基准利率5.60计算期间 20120909至20120909共0年0个月0天  金额0.00\n"}},
        SegmentCase{
            .name = "InsideOnePeriod",
            .start = {2012, 7, 10},
            .end = {2012, 8, 10},
            .total = "93.33",
            .entries =
                {"\n     基准利率5.60计算期间 20120710至20120810共0年1个月0天  金额93.33\n"}},
        SegmentCase{
            .name = "StartOnAdjustmentDay",
            .start = {2012, 6, 8},
            .end = {2012, 6, 30},
            .total = "71.50",
            .entries =
                {"\n     基准利率5.85计算期间 20120608至20120630共0年0个月22天  金额71.50\n"}},
        SegmentCase{
            .name = "EndOnAdjustmentDay",
            .start = {2012, 6, 1},
            .end = {2012, 7, 6},
            .total = "114.72",
            .entries = {"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额23.72\n",
                        "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额91.00\n",
                        "     基准利率5.60计算期间20120706至20120706共0年0个月0天 金额0.00\n"}},
        SegmentCase{
            .name = "MiddlePieceOfElevenMonths",
            .start = {2011, 6, 1},
            .end = {2012, 7, 31},
            .tier = TermTier::UpToOneYear,
            .total = "1514.00",
            .entries = {"\n     基准利率6.31计算期间20110601至20110707共0年1个月6天 金额126.20\n",
                        "     基准利率6.56计算期间20110707至20120608共0年11个月1天 金额1206.31\n",
                        "     基准利率6.31计算期间20120608至20120706共0年0个月28天 金额98.16\n",
                        "     基准利率6.00计算期间20120706至20120731共0年0个月25天 金额83.33\n"}},
        // The pieces as written add up to 192.61; the total adds the unrounded pieces.
        SegmentCase{
            .name = "TotalAddsUnroundedPieces",
            .amount = 10006,
            .start = {2012, 6, 1},
            .end = {2012, 7, 31},
            .total = "192.62",
            .entries = {"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额23.74\n",
                        "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额91.05\n",
                        "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额77.82\n"}},
        SegmentCase{
            .name = "NegativeAmount",
            .amount = -10000,
            .start = {2012, 7, 10},
            .end = {2012, 8, 10},
            .total = "-93.33",
            .entries =
                {"\n     基准利率5.60计算期间 20120710至20120810共0年1个月0天  金额-93.33\n"}},
        SegmentCase{
            .name = "ZeroAmount",
            .amount = 0,
            .start = {2012, 7, 10},
            .end = {2012, 8, 10},
            .total = "0.00",
            .entries = {"\n     基准利率5.60计算期间 20120710至20120810共0年1个月0天  金额0.00\n"}},
        SegmentCase{
            .name = "OlderReleaseEndsAtItsLatestRow",
            .rates = &kV13,
            .start = {2011, 6, 1},
            .end = {2012, 7, 31},
            .tier = TermTier::UpToOneYear,
            .total = "1525.67",
            .entries =
                {"\n     基准利率6.31计算期间20110601至20110707共0年1个月6天 金额126.20\n",
                 "     基准利率6.56计算期间20110707至20120731共1年0个月24天 金额1399.47\n"}}),
    test::RowName);

// kFirstRateDate is the table's first day, and the first piece starts there. rfind at position 0
// tests only the entry's prefix.
TEST(SegmentedInterestTest, FirstDayOfTheTableUsesItsFirstRates) {
    const SegmentedTotal result =
        SegmentedInterest(kV14, 10000, kFirstRateDate, {1993, 6, 1}, TermTier::UpToThreeYears, 1);
    ASSERT_EQ(result.entries.size(), 2u);
    EXPECT_EQ(result.entries[0].rfind("\n     基准利率9.00计算期间19910421至19930515", 0), 0u);
    EXPECT_EQ(result.entries[1].rfind("     基准利率10.80计算期间19930515至19930601", 0), 0u);
}

// Runs from the first table day to the last day a date picker offers, with an amount near 1e11,
// under a 100 ms bound. The last piece spans thousands of years at 6.55, and the total must stay
// positive.
TEST(SegmentedInterestTest, WholeTableToThePickersLastDayIsQuick) {
    const auto before = std::chrono::steady_clock::now();
    const SegmentedTotal result = SegmentedInterest(kV14, 99999999999.0, kFirstRateDate,
                                                    {9999, 12, 31}, TermTier::OverFiveYears, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    ASSERT_EQ(result.entries.size(), 34u);
    EXPECT_EQ(result.entries.back().rfind("     基准利率6.55计算期间20120706至99991231共7987年", 0),
              0u);
    EXPECT_GT(result.total, 0);
}

// A start one day before kFirstRateDate, or a start after the end, throws invalid_argument instead
// of being clamped.
TEST(SegmentedInterestTest, RefusesDatesTheCallersMustCheck) {
    EXPECT_THROW(
        SegmentedInterest(kV14, 1, {1991, 4, 20}, {2012, 1, 1}, TermTier::UpToSixMonths, 2),
        std::invalid_argument);
    EXPECT_THROW(SegmentedInterest(kV14, 1, {2012, 1, 2}, {2012, 1, 1}, TermTier::UpToSixMonths, 2),
                 std::invalid_argument);
}

// 2 years 11 months 30 days counts as exactly 3 years: 6150 × 3 × 2 = 36900. One month and 30 days
// counts as two months: 560 × 2/12 × 2 = 186.67.
TEST(BankYearInterestTest, CountsTwelveMonthsAndThreeHundredSixtyDaysToTheYear) {
    EXPECT_EQ(FormatFixed2(BankYearInterest(100000, 6.15, {2, 11, 30}, 2)), "36900.00");
    EXPECT_EQ(FormatFixed2(BankYearInterest(10000, 5.60, {0, 1, 30}, 2)), "186.67");
    EXPECT_DOUBLE_EQ(BankYearInterest(360, 10, {1, 0, 0}, 1),
                     BankYearInterest(360, 10, {0, 0, 360}, 1));
}

}  // namespace
}  // namespace lumtar
