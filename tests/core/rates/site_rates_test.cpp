/*
 * Checks how an optional site settings file extends the compiled rate tables. ReadSiteRateSection
 * parses one section's num, numbered rows and confirmed day. It drops rows on or before the last
 * compiled quote and either takes the section whole or refuses it. CurrentRatesFrom applies the
 * benchmark and LPR sections to the compiled data and picks the day the data runs through.
 * LoanRateSteps joins both tables into one list of rate changes. A refused section falls back to
 * compiled data without affecting the other section.
 */
#include "core/rates/site_rates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rates/current_rates.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// The LPR section against the compiled quotes, whose last is of 2025-05-20.
constexpr CivilDate kLastCompiledQuote{2025, 5, 20};

struct SectionCase {
    const char* name;
    // Key and value pairs in file order; duplicates are kept so first-wins rules can be tested.
    SectionEntries section;
    bool refused = false;
    std::vector<SiteRateRow> rows = {};
    std::optional<CivilDate> confirmed = {};
};

class SiteRateSectionTest : public testing::TestWithParam<SectionCase> {};

TEST_P(SiteRateSectionTest, TakesLaterRowsOrRefusesTheWholeSection) {
    const SectionCase& c = GetParam();
    // Each row must carry exactly 2 rates, as the TooFewRates and TooManyRates cases show.
    const SiteRateSection read = ReadSiteRateSection(c.section, 2, kLastCompiledQuote);
    EXPECT_EQ(read.refused, c.refused);
    // A refusal must leave no rows at all, so a partly valid section never extends the table.
    if (c.refused) {
        EXPECT_TRUE(read.rows.empty());
        return;
    }
    ASSERT_EQ(read.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].from, c.rows[i].from) << i;
        EXPECT_EQ(read.rows[i].percentPerYear, c.rows[i].percentPerYear) << i;
    }
    EXPECT_EQ(read.confirmedOn, c.confirmed);
}

// Blanks around rates are tolerated. Key names match without regard to case. The first num and the
// first value of a repeated key win, and rows past num are never parsed. Rates must lie strictly
// between 0 and 100. A confirmed day needs no num. A row matching the last compiled quote is
// skipped without extending anything.
INSTANTIATE_TEST_SUITE_P(
    Taken, SiteRateSectionTest,
    testing::Values(SectionCase{.name = "NoSection", .section = {}},
                    // The whole history, as the maker's script writes it: nothing new.
                    SectionCase{.name = "HistoryOnly",
                                .section = {{"num", "2"},
                                            {"1", "20190820,4.25,4.85"},
                                            {"2", "20250520,3.00,3.50"},
                                            {"confirmed", "20260622"}},
                                .confirmed = CivilDate{2026, 6, 22}},
                    SectionCase{
                        .name = "LaterQuotesAfterHistory",
                        .section = {{"num", "3"},
                                    {"1", "20250520,3.00,3.50"},
                                    {"2", "20260720,2.90,3.40"},
                                    {"3", "20260921, 2.80 ,3.30"},
                                    {"confirmed", "20261020"}},
                        .rows = {{{2026, 7, 20}, {2.90, 3.40}}, {{2026, 9, 21}, {2.80, 3.30}}},
                        .confirmed = CivilDate{2026, 10, 20}},
                    // Old rows are skipped one by one, whatever follows their date.
                    SectionCase{.name = "OldRowsSkippedWhateverTheirRates",
                                .section = {{"num", "3"},
                                            {"1", "20260720,2.90,3.40"},
                                            {"2", "20200101,x"},
                                            {"3", "20250520"}},
                                .rows = {{{2026, 7, 20}, {2.90, 3.40}}}},
                    SectionCase{.name = "ConfirmedAlone",
                                .section = {{"Confirmed", "20270101"}},
                                .confirmed = CivilDate{2027, 1, 1}},
                    SectionCase{.name = "KeysCaseIgnoredFirstValueCountsRowsPastNumIgnored",
                                .section = {{"NUM", "1"},
                                            {"1", "20260720,2.90,3.40"},
                                            {"1", "garbage"},
                                            {"2", "garbage"},
                                            {"num", "2"}},
                                .rows = {{{2026, 7, 20}, {2.90, 3.40}}}},
                    SectionCase{.name = "RatesJustInsideTheBounds",
                                .section = {{"num", "1"}, {"1", "20260720,0.01,99.99"}},
                                .rows = {{{2026, 7, 20}, {0.01, 99.99}}}}),
    test::RowName);

// Any single bad row refuses everything, even after good rows. Dates must strictly increase and be
// eight digits naming a real day. Every row from 1 to num must exist, so a huge num with one row
// is refused. A negative or non-numeric num is refused, as is a malformed confirmed day.
INSTANTIATE_TEST_SUITE_P(
    Refused, SiteRateSectionTest,
    testing::Values(
        SectionCase{.name = "TooFewRates",
                    .section = {{"num", "1"}, {"1", "20260720,2.90"}},
                    .refused = true},
        SectionCase{.name = "TooManyRates",
                    .section = {{"num", "1"}, {"1", "20260720,2.90,3.40,3.50"}},
                    .refused = true},
        SectionCase{.name = "RateZero",
                    .section = {{"num", "1"}, {"1", "20260720,0,3.40"}},
                    .refused = true},
        SectionCase{.name = "RateHundred",
                    .section = {{"num", "1"}, {"1", "20260720,2.90,100"}},
                    .refused = true},
        SectionCase{.name = "RateNegative",
                    .section = {{"num", "1"}, {"1", "20260720,-2.90,3.40"}},
                    .refused = true},
        SectionCase{.name = "RateNotANumber",
                    .section = {{"num", "1"}, {"1", "20260720,2.9o,3.40"}},
                    .refused = true},
        SectionCase{.name = "RateHalfWritten",
                    .section = {{"num", "1"}, {"1", "20260720,2.9e,3.40"}},
                    .refused = true},
        SectionCase{.name = "RateMissing",
                    .section = {{"num", "1"}, {"1", "20260720,,3.40"}},
                    .refused = true},
        SectionCase{.name = "GarbageAfterGoodRows",
                    .section = {{"num", "2"}, {"1", "20260720,2.90,3.40"}, {"2", "20261020,abc,1"}},
                    .refused = true},
        SectionCase{
            .name = "SameDayTwice",
            .section = {{"num", "2"}, {"1", "20260720,2.90,3.40"}, {"2", "20260720,2.80,3.30"}},
            .refused = true},
        SectionCase{
            .name = "DatesBackwards",
            .section = {{"num", "2"}, {"1", "20260921,2.80,3.30"}, {"2", "20260720,2.90,3.40"}},
            .refused = true},
        SectionCase{.name = "DateNotADay",
                    .section = {{"num", "1"}, {"1", "20260230,2.90,3.40"}},
                    .refused = true},
        SectionCase{.name = "DateWithDashes",
                    .section = {{"num", "1"}, {"1", "2026-07-20,2.90,3.40"}},
                    .refused = true},
        SectionCase{.name = "RowMissing",
                    .section = {{"num", "3"},
                                {"1", "20260720,2.90,3.40"},
                                {"3", "20261020,2.80,3.30"},
                                {"4", "20261120,2.70,3.20"}},
                    .refused = true},
        SectionCase{.name = "HugeNum",
                    .section = {{"num", "2147483647"}, {"1", "20260720,2.90,3.40"}},
                    .refused = true},
        SectionCase{.name = "NegativeNum", .section = {{"num", "-1"}}, .refused = true},
        SectionCase{.name = "NumNotANumber", .section = {{"num", "two"}}, .refused = true},
        SectionCase{
            .name = "ConfirmedNotADay",
            .section = {{"num", "1"}, {"1", "20260720,2.90,3.40"}, {"confirmed", "2026-10-20"}},
            .refused = true}),
    test::RowName);

// Wraps the two rate sections in an [ad] section and an empty [holiday] section with CRLF lines;
// an empty argument omits that section.
std::string SiteFile(const std::string& benchmark, const std::string& lpr) {
    return "[ad]\r\nnum=2\r\n" + benchmark + lpr + "[holiday]\r\nnum=0\r\n";
}

// Row 1 repeats the last compiled quote and is dropped; row 2 becomes LPR row 16.
const std::string kGoodLpr =
    "[lpr]\r\nnum=2\r\n1=20250520,3.00,3.50\r\n2=20260720,2.90,3.40\r\nconfirmed=20260820\r\n";
// Five rates per benchmark row. Row 1 repeats compiled row 40, so only row 2 is added, as row 41.
const std::string kGoodBenchmark =
    "[benchmark]\r\nnum=2\r\n1=20151024,4.35,4.35,4.75,4.75,4.90\r\n"
    "2=20270101,4.00,4.00,4.50,4.50,4.60\r\nconfirmed=20260820\r\n";

// 40 is the compiled benchmark's latest row. With no file text, the data-through day is the
// compiled confirmation.
TEST(CurrentRatesTest, WithoutSiteFileTheCompiledData) {
    const CurrentRates rates = CurrentRatesFrom(40, "");
    EXPECT_EQ(rates.benchmark.latestRow(), 40);
    EXPECT_EQ(rates.lpr.latestRow(), 15);
    EXPECT_EQ(rates.dataThrough, (CivilDate{2026, 6, 22}));
    EXPECT_FALSE(rates.siteRefused);
    EXPECT_EQ(RateDataCaption(rates.dataThrough), "利率数据截至2026年6月22日");
}

// Both sections confirm a later day than the compiled one, so that day moves into the caption.
TEST(CurrentRatesTest, SiteRowsExtendBothTables) {
    const CurrentRates rates = CurrentRatesFrom(40, SiteFile(kGoodBenchmark, kGoodLpr));
    EXPECT_FALSE(rates.siteRefused);
    EXPECT_EQ(rates.benchmark.latestRow(), 41);
    EXPECT_DOUBLE_EQ(rates.benchmark.percentPerYear(41, TermTier::OverFiveYears), 4.60);
    EXPECT_EQ(rates.lpr.latestRow(), 16);
    EXPECT_DOUBLE_EQ(rates.lpr.percentPerYear(16, LprTenor::OneYear), 2.90);
    EXPECT_EQ(rates.dataThrough, (CivilDate{2026, 8, 20}));
    EXPECT_EQ(RateDataCaption(rates.dataThrough), "利率数据截至2026年8月20日");
}

// siteRefused is set if either section is refused. The refused section's confirmed day is dropped
// with its rows, and the other section still applies.
TEST(CurrentRatesTest, ARefusedSectionLeavesTheOtherInForce) {
    const std::string badLpr = "[lpr]\r\nnum=1\r\n1=20260720,2.90\r\nconfirmed=20260820\r\n";
    const CurrentRates lprRefused = CurrentRatesFrom(40, SiteFile(kGoodBenchmark, badLpr));
    EXPECT_TRUE(lprRefused.siteRefused);
    EXPECT_EQ(lprRefused.lpr.latestRow(), 15);
    EXPECT_EQ(lprRefused.dataThrough, (CivilDate{2026, 6, 22}));  // its confirmed day goes too
    EXPECT_EQ(lprRefused.benchmark.latestRow(), 41);

    // The rate 100 is out of bounds, which refuses the benchmark section.
    const std::string badBenchmark = "[benchmark]\r\nnum=1\r\n1=20270101,4,4,4,4,100\r\n";
    const CurrentRates benchmarkRefused = CurrentRatesFrom(40, SiteFile(badBenchmark, kGoodLpr));
    EXPECT_TRUE(benchmarkRefused.siteRefused);
    EXPECT_EQ(benchmarkRefused.benchmark.latestRow(), 40);
    EXPECT_EQ(benchmarkRefused.lpr.latestRow(), 16);
}

// The data-through day is the later of the compiled and site confirmations.
TEST(CurrentRatesTest, AnEarlierSiteConfirmationKeepsTheCompiledOne) {
    const CurrentRates rates =
        CurrentRatesFrom(40, SiteFile("", "[lpr]\r\nnum=0\r\nconfirmed=20250601\r\n"));
    EXPECT_EQ(rates.dataThrough, (CivilDate{2026, 6, 22}));
}

TEST(CurrentRatesTest, BinaryBytesInASectionRefuseIt) {
    // Only the length passed below keeps the embedded NUL; sizeof less one drops the terminator.
    constexpr char kBytes[] = "[lpr]\r\nnum=\xff\xfe\r\n1=\0\x01,\xff\r\nconfirmed=\xb9\xfa";
    const CurrentRates rates = CurrentRatesFrom(40, std::string(kBytes, sizeof kBytes - 1));
    EXPECT_TRUE(rates.siteRefused);
    EXPECT_EQ(rates.lpr.latestRow(), 15);
    EXPECT_EQ(rates.dataThrough, (CivilDate{2026, 6, 22}));
}

// All 40 benchmark rows, at the UpToFiveYears rate, come before the 15 LPR rows at the
// over-five-year rate. Index 39 is the last benchmark step and index 40 the first LPR.
TEST(LoanRateStepsTest, BenchmarkUpToTheDayBeforeTheFirstLprThenLpr) {
    const CurrentRates rates = CurrentRatesFrom(40, "");
    const std::vector<RateStep> steps =
        LoanRateSteps(rates, TermTier::UpToFiveYears, LprTenor::OverFiveYears);
    ASSERT_EQ(steps.size(), 40u + 15u);
    EXPECT_EQ(steps[39].from, (CivilDate{2015, 10, 24}));
    EXPECT_DOUBLE_EQ(steps[39].percentPerYear, 4.75);
    EXPECT_EQ(steps[39].name, "基准利率");
    EXPECT_EQ(steps[40].from, kFirstLprDate);
    EXPECT_DOUBLE_EQ(steps[40].percentPerYear, 4.85);
    EXPECT_EQ(steps[40].name, "LPR");

    // A later benchmark row from the site file has no say once the LPR applies.
    const CurrentRates extended = CurrentRatesFrom(40, SiteFile(kGoodBenchmark, ""));
    EXPECT_EQ(LoanRateSteps(extended, TermTier::UpToSixMonths, LprTenor::OneYear).size(),
              40u + 15u);
}

}  // namespace
}  // namespace lumtar
