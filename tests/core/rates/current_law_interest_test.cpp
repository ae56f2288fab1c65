/*
 * Checks CurrentLawInterestText, which splits a delay at the August 2014 split day. Days before it
 * get the doubled benchmark rate, summed over rate segments, with the tier taken from the whole
 * delay. Days from the split on get debt × 1.75/10000 × days. Each test calls Interest, which by
 * default reuses the one CurrentRates built by CompiledRates, and compares the whole
 * RatePageOutcome: the line list and the segment list that repeats the old-rule pieces. Further
 * tests cover the warning for ends after the rate data's day, stops before any computing, and
 * amount text that fails to convert.
 */
#include "core/rates/current_law_interest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

using Lines = std::vector<std::string>;

const CurrentRates& CompiledRates() {
    // A function-local static is built once, on first call, and shared by every test that takes
    // the default; with empty text its data line is kData and its rateDataNote is empty, as the
    // parameterized test expects.
    static const CurrentRates rates = CurrentRatesFrom(40, "");
    return rates;
}

// Packs the dates and amount text into the request CurrentLawInterestText takes; the rates default
// lets the warning and refusal tests pass their own CurrentRates.
RatePageOutcome Interest(CivilDate start, CivilDate end, std::string amount,
                         const CurrentRates& rates = CompiledRates()) {
    return CurrentLawInterestText(rates, {start, end, std::move(amount)});
}

// Fragments of expected lines: kResult, kOldPart and kNewPart get the shown figure appended and
// kOldRule the tier label, so each case spells out only its own numbers.
const std::string kRule = " -----------------------------------";
const std::string kData = "利率数据截至2026年6月22日";
const std::string kResult = " 【计算结果】迟延履行利息(元)：";
// kNote follows the total whenever a new-rule part is written. The rows show this for any delay
// starting on or after the split day, even one of zero days, and for any end after it, but not for
// a delay ending on the split day.
const std::string kNote(kGeneralInterestNote);
const std::string kOldPart = " 2014年8月1日以前部分(元)：";
const std::string kOldRule = " 同期贷款基准利率×2，分段累加；利率档按整个迟延期间： ";
const std::string kNewPart = " 2014年8月1日以后部分(元)：";
const std::string kNewRule = " 加倍部分债务利息=债务×1.75/10000×迟延天数";
const std::string kPieces = "     分段明细：";

// One row of the split table; segments defaults to empty for rows with no part before the split,
// where no segment lines are written.
struct SplitCase {
    const char* name;
    CivilDate start;
    CivilDate end;
    const char* amount;
    const char* interval;
    Lines lines;
    Lines segments = {};
};

class CurrentLawInterestTest : public testing::TestWithParam<SplitCase> {};

// Every row computes fully, so each expects results cleared, no message, no conversion error and
// no rate-data note, then the exact lines and segments.
TEST_P(CurrentLawInterestTest, SplitsTheDelayAtAugust2014) {
    const SplitCase& c = GetParam();
    const RatePageOutcome out = Interest(c.start, c.end, c.amount);
    EXPECT_EQ(out.interval, c.interval);
    EXPECT_EQ(out.rateData, kData);
    EXPECT_EQ(out.rateDataNote, "");
    EXPECT_TRUE(out.clearsResults);
    EXPECT_FALSE(out.message);
    EXPECT_FALSE(out.conversionError);
    EXPECT_EQ(out.lines, c.lines);
    EXPECT_EQ(out.segments, c.segments);
}

// Expected lines run amount, delay, data line, the warning when the end is after the data day,
// blank, rule, total, the note when present, blank, then the old part with its tier and pieces,
// then the new part with its working line.
INSTANTIATE_TEST_SUITE_P(
    Delays, CurrentLawInterestTest,
    testing::Values(
        // 2015-03-01 to 2026-03-01 is 11 x 365 + 3 leap days = 4018 days, to
        // 2026-06-30 another 31 + 30 + 31 + 29 = 121: 4139 days.
        // 1326202.26 x 1.75 = 2320853.955; x 4139 = 9606014519.745; / 10000
        // = 960601.4519745, shown 960601.45. The end lies after the data's day.
        SplitCase{"StartAfterTheSplit",
                  {2015, 3, 1},
                  {2026, 6, 30},
                  "1326202.26",
                  "间隔： 11年3个月29天",
                  {" 债务金额(元):1326202.26", " 迟延期间： 11年  3个月 29天", kData,
                   std::string(kEndAfterRateData), "", kRule, kResult + "960601.45", kNote, "",
                   kNewPart + "960601.45", kNewRule,
                   "20150301至20260630共4139天 1326202.26×1.75/10000×4139=960601.45"}},
        // The whole delay, 6 months 1 day, is in the second tier, though the
        // month before the split alone would be in the first.
        // Old: 2 x 10000 x 6.00% / 12 = 100.00. New: 2014-08-01 to 2015-01-02
        // is 31 + 30 + 31 + 30 + 31 + 1 = 154 days; 10000 x 1.75 x 154 / 10000
        // = 269.50. Total 369.50.
        SplitCase{"StartBeforeTheSplit",
                  {2014, 7, 1},
                  {2015, 1, 2},
                  "10000",
                  "间隔： 0年6个月1天",
                  {" 债务金额(元):10000", " 迟延期间： 0年  6个月 1天", kData, "", kRule,
                   kResult + "369.50", kNote, "", kOldPart + "100.00",
                   kOldRule + "六个月至一年（含一年）", kPieces,
                   "\n     基准利率6.00计算期间 20140701至20140801共0年1个月0天  金额100.00\n",
                   kNewPart + "269.50", kNewRule,
                   "20140801至20150102共154天 10000×1.75/10000×154=269.50"},
                  {"\n     基准利率6.00计算期间 20140701至20140801共0年1个月0天  金额100.00\n"}},
        // 31 days of August: 10000 x 1.75 x 31 / 10000 = 54.25.
        SplitCase{"StartOnTheSplit",
                  {2014, 8, 1},
                  {2014, 9, 1},
                  "10000",
                  "间隔： 0年1个月0天",
                  {" 债务金额(元):10000", " 迟延期间： 0年  1个月 0天", kData, "", kRule,
                   kResult + "54.25", kNote, "", kNewPart + "54.25", kNewRule,
                   "20140801至20140901共31天 10000×1.75/10000×31=54.25"}},
        SplitCase{"StartAndEndOnTheSplit",
                  {2014, 8, 1},
                  {2014, 8, 1},
                  "10000",
                  "间隔： 0年0个月0天",
                  {" 债务金额(元):10000", " 迟延期间： 0年  0个月 0天", kData, "", kRule,
                   kResult + "0.00", kNote, "", kNewPart + "0.00", kNewRule,
                   "20140801至20140801共0天 10000×1.75/10000×0=0.00"}},
        // An end on 2014-08-01 leaves no day to the new rule: the doubled
        // benchmark is the whole interest, 2 x 10000 x 5.60% / 12 = 93.33.
        SplitCase{
            "EndOnTheSplit",
            {2014, 7, 1},
            {2014, 8, 1},
            "10000",
            "间隔： 0年1个月0天",
            {" 债务金额(元):10000", " 迟延期间： 0年  1个月 0天", kData, "", kRule,
             kResult + "93.33", "", kOldPart + "93.33", kOldRule + "六个月以内（含六个月）",
             kPieces, "\n     基准利率5.60计算期间 20140701至20140801共0年1个月0天  金额93.33\n"},
            {"\n     基准利率5.60计算期间 20140701至20140801共0年1个月0天  金额93.33\n"}},
        // Before 2014 the old rule's segmented figure: 23.72 + 91.00 + 77.78
        // unrounded, 192.50.
        SplitCase{
            "WholeDelayBeforeTheSplit",
            {2012, 6, 1},
            {2012, 7, 31},
            "10000",
            "间隔： 0年1个月30天",
            {" 债务金额(元):10000", " 迟延期间： 0年  1个月 30天", kData, "", kRule,
             kResult + "192.50", "", kOldPart + "192.50", kOldRule + "六个月以内（含六个月）",
             kPieces, "\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额23.72\n",
             "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额91.00\n",
             "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额77.78\n"},
            {"\n     基准利率6.10计算期间20120601至20120608共0年0个月7天 金额23.72\n",
             "     基准利率5.85计算期间20120608至20120706共0年0个月28天 金额91.00\n",
             "     基准利率5.60计算期间20120706至20120731共0年0个月25天 金额77.78\n"}},
        // Each part is rounded as shown and the total adds the shown parts.
        // Old: 2 x 10012 x 5.60% / 12 = 93.4453, shown 93.45. New: 10012 x
        // 1.75 x 31 / 10000 = 54.3151, shown 54.32. 93.45 + 54.32 = 147.77,
        // where the unrounded 147.7604 would show 147.76.
        SplitCase{
            "PartsRoundedThenAdded",
            {2014, 7, 1},
            {2014, 9, 1},
            "10012",
            "间隔： 0年2个月0天",
            {" 债务金额(元):10012", " 迟延期间： 0年  2个月 0天", kData, "", kRule,
             kResult + "147.77", kNote, "", kOldPart + "93.45", kOldRule + "六个月以内（含六个月）",
             kPieces, "\n     基准利率5.60计算期间 20140701至20140801共0年1个月0天  金额93.45\n",
             kNewPart + "54.32", kNewRule, "20140801至20140901共31天 10012×1.75/10000×31=54.32"},
            {"\n     基准利率5.60计算期间 20140701至20140801共0年1个月0天  金额93.45\n"}}),
    test::RowName);

// Six years and a day: the over-five-years rates for every piece before the
// split, 2 x 100000 x rate x (years + months / 12 + days / 360):
//   5.94%  9 months 19 days   9537.00      6.14%  2 months 6 days    2251.33
//   6.40%  1 month 14 days    1564.44      6.60%  1 month 25 days    2016.67
//   6.80%  3 months 1 day     3437.78      7.05%  11 months 1 day   12964.17
//   6.80%  28 days            1057.78      6.55%  2 years 26 days   27146.11
// unrounded sum 59975.2778, shown 59975.28. After: 2014-08-01 to 2016-01-02
// is 365 + 153 + 1 = 519 days, 100000 x 1.75 x 519 / 10000 = 9082.50.
TEST(CurrentLawInterestTest, SixYearsAcrossTheSplit) {
    const RatePageOutcome out = Interest({2010, 1, 1}, {2016, 1, 2}, "100000");
    EXPECT_EQ(out.interval, "间隔： 6年0个月1天");
    // The eight old-rule pieces stop at the split day; out.segments must equal exactly these,
    // while out.lines carries them between kPieces and the new part.
    const Lines entries{"\n     基准利率5.94计算期间20100101至20101020共0年9个月19天 金额9537.00\n",
                        "     基准利率6.14计算期间20101020至20101226共0年2个月6天 金额2251.33\n",
                        "     基准利率6.40计算期间20101226至20110209共0年1个月14天 金额1564.44\n",
                        "     基准利率6.60计算期间20110209至20110406共0年1个月25天 金额2016.67\n",
                        "     基准利率6.80计算期间20110406至20110707共0年3个月1天 金额3437.78\n",
                        "     基准利率7.05计算期间20110707至20120608共0年11个月1天 金额12964.17\n",
                        "     基准利率6.80计算期间20120608至20120706共0年0个月28天 金额1057.78\n",
                        "     基准利率6.55计算期间20120706至20140801共2年0个月26天 金额27146.11\n"};
    // The total 69057.78 is the two shown parts added: 59975.28 + 9082.50.
    Lines lines{" 债务金额(元):100000",
                " 迟延期间： 6年  0个月 1天",
                kData,
                "",
                kRule,
                kResult + "69057.78",
                kNote,
                "",
                kOldPart + "59975.28",
                kOldRule + "五年以上",
                kPieces};
    lines.insert(lines.end(), entries.begin(), entries.end());
    lines.insert(lines.end(), {kNewPart + "9082.50", kNewRule,
                               "20140801至20160102共519天 100000×1.75/10000×519=9082.50"});
    EXPECT_EQ(out.lines, lines);
    EXPECT_EQ(out.segments, entries);
}

// The warning line appears only when the end falls after the day the rate data runs to: an end on
// that day gives none, and the day after gives it.
TEST(CurrentLawInterestTest, WarnsOnlyForAnEndAfterTheDataDay) {
    const auto warns = [](CivilDate end, const CurrentRates& rates) {
        const Lines lines = Interest({2026, 1, 1}, end, "100", rates).lines;
        return std::find(lines.begin(), lines.end(), std::string(kEndAfterRateData)) != lines.end();
    };
    EXPECT_FALSE(warns({2026, 6, 22}, CompiledRates()));
    EXPECT_TRUE(warns({2026, 6, 23}, CompiledRates()));
    // Parsed text with a later confirmed day moves the data day, so an end that warns under
    // CompiledRates no longer does, and the data line, third in the output, names the new day.
    const CurrentRates confirmedLater = CurrentRatesFrom(40, "[lpr]\nnum=0\nconfirmed=20260901\n");
    EXPECT_FALSE(warns({2026, 6, 30}, confirmedLater));
    EXPECT_EQ(Interest({2026, 1, 1}, {2026, 6, 30}, "100", confirmedLater).lines[2],
              "利率数据截至2026年9月1日");
}

// Reversed dates, an empty amount and a start before the table all stop before any line is
// written, without clearing results. The echo tells them apart: it is absent for reversed dates,
// empty text for no amount, and absent with a message for the early start.
TEST(CurrentLawInterestTest, StopsBeforeComputingAndStillNamesTheData) {
    struct Case {
        const char* what;
        CivilDate start;
        CivilDate end;
        const char* amount;
        const char* interval;
        std::optional<std::string> echo;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"reversed dates", {2015, 9, 9}, {2015, 9, 4}, "10000", "日期选择有误", {}, {}},
        {"no amount", {2015, 6, 1}, {2015, 7, 31}, "", "间隔： 0年1个月30天", "", {}},
        {"start too early",
         {1991, 4, 20},
         {2015, 4, 20},
         "100",
         "间隔： 24年0个月0天",
         {},
         "起始日期不能早于1991年4月21日"},
    };
    // Text the parser rejects is ignored: rateData stays kData and rateDataNote reports it, so
    // each stop still names the data in use.
    const CurrentRates refused = CurrentRatesFrom(40, "[lpr]\nnum=1\n1=20260720,x,y\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RatePageOutcome out = Interest(c.start, c.end, c.amount, refused);
        EXPECT_EQ(out.interval, c.interval);
        EXPECT_EQ(out.echo, c.echo);
        EXPECT_EQ(out.message, c.message);
        EXPECT_FALSE(out.clearsResults);
        EXPECT_TRUE(out.lines.empty());
        EXPECT_EQ(out.rateData, kData);
        EXPECT_EQ(out.rateDataNote, "网站利率数据格式有误，已忽略");
    }
}

// The table's first day raises no message, while amount text that does not fully convert clears
// results, writes no lines and is quoted in conversionError.
TEST(CurrentLawInterestTest, FirstTableDayAcceptedTextThatIsNotANumberRaised) {
    EXPECT_FALSE(Interest({1991, 4, 21}, {1991, 5, 21}, "10000").message);
    const RatePageOutcome out = Interest({2015, 6, 1}, {2015, 7, 31}, "12a");
    EXPECT_TRUE(out.clearsResults);
    EXPECT_EQ(out.conversionError, "'12a' is not a valid floating point value");
    EXPECT_TRUE(out.lines.empty());
}

// The minus sign is kept both in the spoken echo and in the working line: -10000 × 1.75 / 10000 ×
// 31 = -54.25.
TEST(CurrentLawInterestTest, NegativeAmountKeepsItsSignInTheWorking) {
    const RatePageOutcome out = Interest({2014, 8, 1}, {2014, 9, 1}, "-10000");
    EXPECT_EQ(out.echo, "负一万元");
    EXPECT_EQ(out.lines.back(), "20140801至20140901共31天 -10000×1.75/10000×31=-54.25");
}

}  // namespace
}  // namespace lumtar
