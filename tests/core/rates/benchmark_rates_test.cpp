/*
 * Tests the benchmark loan-rate table and its lookups. A BenchmarkRates is built from the first n
 * rows of one compiled table and can be extended with later rows. It reports the row in force on a
 * day (RatePeriodOf) and each row's date and per-tier percents. TermTierOf maps a loan length to
 * one of five tiers. Rows are numbered from 1, and period 0 means a day before the first row.
 * Releases differ only in how many leading rows they take, so the same checks run with 32, 34 and
 * 40 rows.
 */
#include "core/rates/benchmark_rates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/rates/compiled_rates.h"
#include "core/settings/release.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// rows is the count handed to the constructor; period is the expected 1-based row, 0 before the
// first.
struct PeriodCase {
    const char* name;
    int rows;
    CivilDate day;
    int period;
};

class RatePeriodOfTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(RatePeriodOfTest, FindsTheRowInForce) {
    const BenchmarkRates rates(GetParam().rows);
    EXPECT_EQ(RatePeriodOf(rates, GetParam().day), GetParam().period);
}

// A row takes force on its own date, so the day before still returns the previous row. Any day
// after a table's last row returns that last row. A 32-row table therefore keeps row 32 on a day
// when a 34-row table has moved on to row 34.
INSTANTIATE_TEST_SUITE_P(Adjustments, RatePeriodOfTest,
                         testing::Values(PeriodCase{"DayBeforeFirst", 34, {1991, 4, 20}, 0},
                                         PeriodCase{"LongBeforeFirst", 34, {1900, 1, 1}, 0},
                                         PeriodCase{"FirstDay", 34, {1991, 4, 21}, 1},
                                         PeriodCase{"DayBeforeSecond", 34, {1993, 5, 14}, 1},
                                         PeriodCase{"SecondDay", 34, {1993, 5, 15}, 2},
                                         PeriodCase{"June2012", 34, {2012, 6, 8}, 33},
                                         PeriodCase{"DayBeforeLatest", 34, {2012, 7, 5}, 33},
                                         PeriodCase{"Latest", 34, {2012, 7, 6}, 34},
                                         PeriodCase{"FarFuture", 34, {9999, 12, 31}, 34},
                                         PeriodCase{"V13DayBeforeLatest", 32, {2011, 7, 6}, 31},
                                         PeriodCase{"V13Latest", 32, {2011, 7, 7}, 32},
                                         PeriodCase{"V13AfterItsTable", 32, {2012, 7, 6}, 32}),
                         test::RowName);

// Reads single cells and scans every cell of the 34 rows. The largest, 15.30, sits in row 5's
// over-five-years column. The smallest, 4.86, sits in row 27's up-to-six-months column.
TEST(BenchmarkRatesTest, HoldsTheBanksRates) {
    const BenchmarkRates rates(34);
    EXPECT_EQ(rates.latestRow(), 34);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(34, TermTier::UpToSixMonths), 5.60);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(1, TermTier::OverFiveYears), 9.72);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(32, TermTier::UpToOneYear), 6.56);
    // Both seeds lie outside the range of the table's percents, so the first row's values replace
    // them.
    double largest = 0;
    double smallest = 100;
    for (const RateRow& row : rates.rows()) {
        largest = std::max(largest,
                           *std::max_element(row.percentPerYear.begin(), row.percentPerYear.end()));
        smallest = std::min(
            smallest, *std::min_element(row.percentPerYear.begin(), row.percentPerYear.end()));
    }
    EXPECT_DOUBLE_EQ(largest, rates.percentPerYear(5, TermTier::OverFiveYears));
    EXPECT_DOUBLE_EQ(largest, 15.30);
    EXPECT_DOUBLE_EQ(smallest, rates.percentPerYear(27, TermTier::UpToSixMonths));
    EXPECT_DOUBLE_EQ(smallest, 4.86);
}

TEST(BenchmarkRatesTest, RowsAreInStrictDateOrderFromTheFirstDate) {
    const BenchmarkRates v14_2(34);
    const auto rows = v14_2.rows();
    EXPECT_EQ(rows.front().adjustedOn, kFirstRateDate);
    // With the negated less-than, adjacent_find finds the first pair that is equal or out of
    // order; end() means no two rows share a date and none go backwards.
    EXPECT_TRUE(std::adjacent_find(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                    return !(a.adjustedOn < b.adjustedOn);
                }) == rows.end());
    EXPECT_EQ(rows.back().adjustedOn, (CivilDate{2012, 7, 6}));
}

TEST(BenchmarkRatesTest, OlderReleaseEndsWithJuly2011) {
    const BenchmarkRates v13(32);
    EXPECT_EQ(v13.rows().size(), 32u);
    EXPECT_EQ(v13.adjustedOn(32), (CivilDate{2011, 7, 7}));
    EXPECT_DOUBLE_EQ(v13.percentPerYear(32, TermTier::OverFiveYears), 7.05);
    // Row 33 lies past a 32-row table, so the lookup throws rather than reading a row the release
    // does not take.
    EXPECT_THROW(v13.percentPerYear(33, TermTier::UpToSixMonths), std::out_of_range);
}

// The bank's last adjustments, after release V14.2: from 2014-11-22 it quoted
// one rate up to one year and one from one to five years, so columns repeat.
TEST(BenchmarkRatesTest, CompiledTableRunsToTheLastAdjustmentOf2015) {
    const auto compiled = CompiledBenchmarkRows();
    // The whole compiled table has 40 rows, more than either older release takes.
    ASSERT_EQ(compiled.size(), 40u);
    const BenchmarkRates all(40);
    struct Row {
        int row;
        CivilDate on;
        std::array<double, kTermTierCount> percent;
    };
    // Each entry gives a row number, its date and five percents in TermTier order, shortest term
    // first.
    const Row later[] = {
        {35, {2014, 11, 22}, {5.60, 5.60, 6.00, 6.00, 6.15}},
        {36, {2015, 3, 1}, {5.35, 5.35, 5.75, 5.75, 5.90}},
        {37, {2015, 5, 11}, {5.10, 5.10, 5.50, 5.50, 5.65}},
        {38, {2015, 6, 28}, {4.85, 4.85, 5.25, 5.25, 5.40}},
        {39, {2015, 8, 26}, {4.60, 4.60, 5.00, 5.00, 5.15}},
        {40, {2015, 10, 24}, {4.35, 4.35, 4.75, 4.75, 4.90}},
    };
    for (const Row& r : later) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(all.adjustedOn(r.row), r.on);
        // rows() is indexed from 0, so row r sits at index r - 1.
        EXPECT_EQ(all.rows()[static_cast<std::size_t>(r.row - 1)].percentPerYear, r.percent);
        EXPECT_EQ(RatePeriodOf(all, r.on), r.row);
        // The day before a row's date must still fall in the previous row; this pins the switch to
        // the exact date.
        EXPECT_EQ(RatePeriodOf(all, AddDays(r.on, -1)), r.row - 1);
    }
    EXPECT_EQ(RatePeriodOf(all, {2019, 8, 20}), 40);  // no adjustment followed
}

// Each program takes the head of the one compiled table.
TEST(BenchmarkRatesTest, EachReleaseTakesItsRows) {
    EXPECT_EQ(kReleaseV13.rateRows, 32);
    EXPECT_EQ(kReleaseV14_2.rateRows, 34);
    // Ties kReleaseLumtar's count to the size of the compiled table, so that release takes every
    // compiled row.
    EXPECT_EQ(static_cast<std::size_t>(kReleaseLumtar.rateRows), CompiledBenchmarkRows().size());
    EXPECT_EQ(BenchmarkRates(kReleaseV14_2.rateRows).rows().back().adjustedOn,
              (CivilDate{2012, 7, 6}));
}

TEST(BenchmarkRatesTest, LaterRowsFollowTheCompiledOnes) {
    // Extra rows follow the 40 taken rows and are numbered on from 41.
    const RateRow later[] = {{{2027, 1, 1}, {4.00, 4.00, 4.50, 4.50, 4.60}}};
    const BenchmarkRates extended(40, later);
    EXPECT_EQ(extended.latestRow(), 41);
    EXPECT_DOUBLE_EQ(extended.percentPerYear(41, TermTier::OverFiveYears), 4.60);
    EXPECT_EQ(RatePeriodOf(extended, {2026, 12, 31}), 40);
    EXPECT_EQ(RatePeriodOf(extended, {2027, 1, 1}), 41);
    // This row's date equals row 40's date rather than following it, and the constructor refuses
    // it with invalid_argument.
    const RateRow early[] = {{{2015, 10, 24}, {1, 1, 1, 1, 1}}};
    EXPECT_THROW(BenchmarkRates(40, early), std::invalid_argument);
}

// Here the row count must lie in 1..40. Row 0 is the time before the first date and has no rates.
// A tier value outside the five enumerators is refused by percentPerYear and by TermTierText.
TEST(BenchmarkRatesTest, RefusesRowsAndTiersOutsideTheTable) {
    EXPECT_THROW(BenchmarkRates(0), std::invalid_argument);
    EXPECT_THROW(BenchmarkRates(41), std::invalid_argument);
    const BenchmarkRates rates(34);
    EXPECT_THROW(rates.percentPerYear(0, TermTier::UpToSixMonths),
                 std::out_of_range);  // before the first date
    EXPECT_THROW(rates.percentPerYear(1, static_cast<TermTier>(5)), std::out_of_range);
    EXPECT_THROW(rates.percentPerYear(1, static_cast<TermTier>(-1)), std::out_of_range);
    EXPECT_THROW(TermTierText(static_cast<TermTier>(5)), std::out_of_range);
}

struct TierCase {
    const char* name;
    // length is a Period of years, months and days.
    Period length;
    TermTier tier;
};

class TermTierOfTest : public testing::TestWithParam<TierCase> {};

TEST_P(TermTierOfTest, IncludesTheUpperBound) {
    EXPECT_EQ(TermTierOf(GetParam().length), GetParam().tier);
}

// Each tier includes its upper bound. Exactly six months, one year, three years or five years
// stays in the lower tier, and one more day or month moves up. The zero period falls in the first
// tier.
INSTANTIATE_TEST_SUITE_P(
    LoanTerms, TermTierOfTest,
    testing::Values(TierCase{"Nothing", {0, 0, 0}, TermTier::UpToSixMonths},
                    TierCase{"SixMonths", {0, 6, 0}, TermTier::UpToSixMonths},
                    TierCase{"SixMonthsOneDay", {0, 6, 1}, TermTier::UpToOneYear},
                    TierCase{"SevenMonths", {0, 7, 0}, TermTier::UpToOneYear},
                    TierCase{"OneYear", {1, 0, 0}, TermTier::UpToOneYear},
                    TierCase{"OneYearOneDay", {1, 0, 1}, TermTier::UpToThreeYears},
                    TierCase{"OneYearOneMonth", {1, 1, 0}, TermTier::UpToThreeYears},
                    TierCase{"AlmostThreeYears", {2, 11, 30}, TermTier::UpToThreeYears},
                    TierCase{"ThreeYears", {3, 0, 0}, TermTier::UpToThreeYears},
                    TierCase{"ThreeYearsOneDay", {3, 0, 1}, TermTier::UpToFiveYears},
                    TierCase{"AlmostFiveYears", {4, 11, 30}, TermTier::UpToFiveYears},
                    TierCase{"FiveYears", {5, 0, 0}, TermTier::UpToFiveYears},
                    TierCase{"FiveYearsOneMonth", {5, 1, 0}, TermTier::OverFiveYears},
                    TierCase{"SixYears", {6, 0, 0}, TermTier::OverFiveYears},
                    TierCase{"Decades", {25, 3, 2}, TermTier::OverFiveYears}),
    test::RowName);

TEST(TermTierOfTest, ReversedPeriodHasNoTier) {
    // A negative year count marks an end before the start; TermTierOf throws instead of picking a
    // tier.
    EXPECT_THROW(TermTierOf({-1, 11, 25}), std::invalid_argument);
}

TEST(TermTierOfTest, TiersAreNamedAsTheBankNamesThem) {
    // Texts are compared byte for byte, so the full-width brackets must stay as written.
    EXPECT_EQ(TermTierText(TermTier::UpToSixMonths), "六个月以内（含六个月）");
    EXPECT_EQ(TermTierText(TermTier::UpToOneYear), "六个月至一年（含一年）");
    EXPECT_EQ(TermTierText(TermTier::UpToThreeYears), "一至三年（含三年）");
    EXPECT_EQ(TermTierText(TermTier::UpToFiveYears), "三至五年（含五年）");
    EXPECT_EQ(TermTierText(TermTier::OverFiveYears), "五年以上");
}

}  // namespace
}  // namespace lumtar
