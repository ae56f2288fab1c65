/*
 * Checks the loan prime rate table. It covers which row is in force on a given day, the dates and
 * rates each compiled row returns, how later rows are appended and checked, range errors on
 * lookup, and how a loan's length picks its tenor. Each test builds its own LprRates, so no state
 * passes between tests.
 */
#include "core/rates/lpr_rates.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/rates/compiled_rates.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// Every quote that changed a rate since the first one, as the National
// Interbank Funding Center published them.
struct Quote {
    // Case label; the suite passes test::RowName as its name generator.
    const char* name;
    // One-based row number in force from the quoted day. The day before row 1's quote maps to row
    // 0, which is what the second check below expects for the first case.
    int row;
    CivilDate on;
    double oneYear;
    double overFiveYears;
};

class LprLookupTest : public testing::TestWithParam<Quote> {};

// Row boundaries fall exactly on quoted days. For the Aug2022 case, the 22nd is row 9 and the 21st
// is still row 8.
TEST_P(LprLookupTest, NewRateFromItsDayOldRateTheDayBefore) {
    const Quote& q = GetParam();
    const LprRates rates;
    EXPECT_EQ(LprPeriodOf(rates, q.on), q.row);
    EXPECT_EQ(LprPeriodOf(rates, AddDays(q.on, -1)), q.row - 1);
    EXPECT_EQ(rates.quotedOn(q.row), q.on);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(q.row, LprTenor::OneYear), q.oneYear);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(q.row, LprTenor::OverFiveYears), q.overFiveYears);
}

// A row appears whenever either tenor moves. Dec2021 keeps the over-five-year 4.65, and May2022
// keeps the one-year 3.70, yet each adds a row.
INSTANTIATE_TEST_SUITE_P(Quotes, LprLookupTest,
                         testing::Values(Quote{"Aug2019First", 1, {2019, 8, 20}, 4.25, 4.85},
                                         Quote{"Sep2019", 2, {2019, 9, 20}, 4.20, 4.85},
                                         Quote{"Nov2019", 3, {2019, 11, 20}, 4.15, 4.80},
                                         Quote{"Feb2020", 4, {2020, 2, 20}, 4.05, 4.75},
                                         Quote{"Apr2020", 5, {2020, 4, 20}, 3.85, 4.65},
                                         Quote{"Dec2021", 6, {2021, 12, 20}, 3.80, 4.65},
                                         Quote{"Jan2022", 7, {2022, 1, 20}, 3.70, 4.60},
                                         Quote{"May2022", 8, {2022, 5, 20}, 3.70, 4.45},
                                         Quote{"Aug2022", 9, {2022, 8, 22}, 3.65, 4.30},
                                         Quote{"Jun2023", 10, {2023, 6, 20}, 3.55, 4.20},
                                         Quote{"Aug2023", 11, {2023, 8, 21}, 3.45, 4.20},
                                         Quote{"Feb2024", 12, {2024, 2, 20}, 3.45, 3.95},
                                         Quote{"Jul2024", 13, {2024, 7, 22}, 3.35, 3.85},
                                         Quote{"Oct2024", 14, {2024, 10, 21}, 3.10, 3.60},
                                         Quote{"May2025", 15, {2025, 5, 20}, 3.00, 3.50}),
                         test::RowName);

// The confirmation day is separate from the last quote's day. Any later day, up to the largest
// date, stays in row 15, and kFirstLprDate opens row 1.
TEST(LprRatesTest, CompiledQuotesEndWithMay2025ConfirmedToJune2026) {
    const LprRates rates;
    EXPECT_EQ(rates.latestRow(), 15);
    EXPECT_EQ(CompiledLprRows().size(), 15u);
    EXPECT_EQ(CompiledRatesConfirmedOn(), (CivilDate{2026, 6, 22}));
    EXPECT_EQ(LprPeriodOf(rates, {2026, 6, 22}), 15);
    EXPECT_EQ(LprPeriodOf(rates, {9999, 12, 31}), 15);
    EXPECT_EQ(LprPeriodOf(rates, kFirstLprDate), 1);
}

// Rows given to the constructor continue the compiled numbering, so the two later rows become 16
// and 17. A row whose day repeats the last compiled quote is refused, so appended rows must fall
// strictly later. Lookups outside rows 1 to latestRow, or with a tenor value past the two named
// ones, throw out_of_range.
TEST(LprRatesTest, LaterQuotesFollowInDateOrder) {
    const LprRow later[] = {{{2026, 7, 20}, {2.90, 3.40}}, {{2026, 9, 21}, {2.80, 3.30}}};
    const LprRates rates(later);
    EXPECT_EQ(rates.latestRow(), 17);
    EXPECT_EQ(LprPeriodOf(rates, {2026, 7, 19}), 15);
    EXPECT_EQ(LprPeriodOf(rates, {2026, 7, 20}), 16);
    EXPECT_DOUBLE_EQ(rates.percentPerYear(17, LprTenor::OverFiveYears), 3.30);

    const LprRow repeated[] = {{{2025, 5, 20}, {3.00, 3.50}}};
    EXPECT_THROW((LprRates(repeated)), std::invalid_argument);
    EXPECT_THROW(rates.percentPerYear(0, LprTenor::OneYear), std::out_of_range);
    EXPECT_THROW(rates.percentPerYear(18, LprTenor::OneYear), std::out_of_range);
    EXPECT_THROW(rates.percentPerYear(1, static_cast<LprTenor>(2)), std::out_of_range);
}

struct TenorCase {
    const char* name;
    // Length as years, months and days.
    Period length;
    LprTenor tenor;
};

class LprTenorTest : public testing::TestWithParam<TenorCase> {};

// Exactly five years still takes the one-year rate. One more day or one more month switches to the
// over-five-year rate.
TEST_P(LprTenorTest, FiveYearsExactlyStillTakeTheOneYearRate) {
    EXPECT_EQ(LprTenorOf(GetParam().length), GetParam().tenor);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, LprTenorTest,
    testing::Values(TenorCase{"Nothing", {0, 0, 0}, LprTenor::OneYear},
                    TenorCase{"TwoYears", {2, 0, 0}, LprTenor::OneYear},
                    TenorCase{"AlmostFiveYears", {4, 11, 30}, LprTenor::OneYear},
                    TenorCase{"FiveYears", {5, 0, 0}, LprTenor::OneYear},
                    TenorCase{"FiveYearsOneDay", {5, 0, 1}, LprTenor::OverFiveYears},
                    TenorCase{"FiveYearsOneMonth", {5, 1, 0}, LprTenor::OverFiveYears},
                    TenorCase{"SixYears", {6, 0, 0}, LprTenor::OverFiveYears}),
    test::RowName);

// A negative length is refused with invalid_argument rather than mapped to a tenor.
TEST(LprTenorTest, NamedAsQuoted) {
    EXPECT_EQ(LprTenorText(LprTenor::OneYear), "一年期");
    EXPECT_EQ(LprTenorText(LprTenor::OverFiveYears), "五年期以上");
    EXPECT_THROW(LprTenorOf({-1, 0, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace lumtar
