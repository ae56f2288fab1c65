/*
 * Checks the court fee schedules against worked figures. Each fee function is called directly, or
 * through ComputeAcceptanceFees and ComputeApplicationFees, and the returned double is turned into
 * text by AmountText, either as figures with two decimals or as Chinese numerals. Parameterised
 * rows pin the shown text at chosen amounts. BracketBoundTest pins the raw doubles at each bracket
 * bound and one cent above it, and HalfFenFeeTest pins how exact half-分 fees are rounded.
 * NumeralsInFen, a local reader, turns numerals back into 分, so a sweep over every whole yuan up
 * to two million can compare figures with numerals. The last tests check that halving does not
 * carry over between calls and that huge amounts give finite fees.
 */
#include "core/fees/fee_schedules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/amounts/chinese_numerals.h"
#include "core/amounts/number_text.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// Formats the fee the way the expected strings are written: figures by default, as in "2300.00",
// or numerals such as "二千三百元" when numerals is true.
std::string Shown(double fee, bool numerals = false) {
    return AmountText(fee, numerals);
}

// The acceptance fees as the page shows them, with the default base fees.
struct AcceptanceCase {
    // Row name that test::RowName, the suite's name generator, turns into the test name.
    const char* name;
    double amount;
    // When true, every fee in the row is halved. At 100,000 the property fee 2300 becomes 1150,
    // divorce 50 becomes 25, and personality 600 becomes 300.
    bool halved = false;
    bool numerals = false;
    // Base fees for the divorce and personality schedules. These defaults match the bases the
    // Divorce and Personality wrappers below fix, and rows such as HighestBaseFees override them.
    int divorceBase = 50;
    int personalityBase = 100;
    // Expected text for each of the three fees, in figures or numerals depending on the numerals
    // flag.
    const char* property;
    const char* divorce;
    const char* personality;
};

class AcceptanceFeesTest : public testing::TestWithParam<AcceptanceCase> {};

TEST_P(AcceptanceFeesTest, ShowsTheThreeFees) {
    const AcceptanceCase& c = GetParam();
    // The amount feeds all three schedules in one call, and the two bases and the halved flag pass
    // straight through.
    const AcceptanceFees fees =
        ComputeAcceptanceFees(c.amount, c.divorceBase, c.personalityBase, c.halved);
    // Property at 300,000 is 4300 + 100,000 × 1.5% = 5800. At 99,999,999,999 it is 141,800 +
    // 99,979,999,999 × 0.5% = 500,041,799.995, which the figures show rounded up to 500041800.00.
    EXPECT_EQ(Shown(fees.property, c.numerals), c.property);
    // Divorce stays at its base up to 200,000 and then adds 0.5%, so 300,000 gives 50 + 500 = 550.
    // Base 300 gives 800 for the same amount, so the base shifts the whole schedule. A base of
    // 1000 is shown as stored, with no range applied.
    EXPECT_EQ(Shown(fees.divorce, c.numerals), c.divorce);
    // Personality is the base up to 50,000, then adds 1% up to 100,000 and 0.5% above that. So
    // 150,000 gives 100 + 500 + 250 = 850, and base 500 at 300,000 gives 500 + 500 + 1000 = 2000.
    EXPECT_EQ(Shown(fees.personality, c.numerals), c.personality);
}

// Property rates follow the bounds pinned below: 50 up to 10,000, then 2.5%, 2% from 100,000, 1.5%
// from 200,000, 1% from 500,000, 0.9% from one million, 0.8% from two million, 0.7% from five
// million, 0.6% from ten million and 0.5% from twenty million. For example, 50,000 gives 50 +
// 40,000 × 2.5% = 1050, and 30,000,000 gives 141,800 + 50,000 = 191,800.
INSTANTIATE_TEST_SUITE_P(CaseAcceptance, AcceptanceFeesTest,
                         testing::Values(AcceptanceCase{.name = "Amount5000",
                                                        .amount = 5000,
                                                        .property = "50.00",
                                                        .divorce = "50.00",
                                                        .personality = "100.00"},
                                         AcceptanceCase{.name = "Amount10000",
                                                        .amount = 10000,
                                                        .property = "50.00",
                                                        .divorce = "50.00",
                                                        .personality = "100.00"},
                                         AcceptanceCase{.name = "Amount10000_01",
                                                        .amount = 10000.01,
                                                        .property = "50.00",
                                                        .divorce = "50.00",
                                                        .personality = "100.00"},
                                         AcceptanceCase{.name = "Amount50000",
                                                        .amount = 50000,
                                                        .property = "1050.00",
                                                        .divorce = "50.00",
                                                        .personality = "100.00"},
                                         AcceptanceCase{.name = "Amount80000",
                                                        .amount = 80000,
                                                        .property = "1800.00",
                                                        .divorce = "50.00",
                                                        .personality = "400.00"},
                                         AcceptanceCase{.name = "Amount100000",
                                                        .amount = 100000,
                                                        .property = "2300.00",
                                                        .divorce = "50.00",
                                                        .personality = "600.00"},
                                         AcceptanceCase{.name = "Amount150000",
                                                        .amount = 150000,
                                                        .property = "3300.00",
                                                        .divorce = "50.00",
                                                        .personality = "850.00"},
                                         AcceptanceCase{.name = "Amount200000",
                                                        .amount = 200000,
                                                        .property = "4300.00",
                                                        .divorce = "50.00",
                                                        .personality = "1100.00"},
                                         AcceptanceCase{.name = "Amount300000",
                                                        .amount = 300000,
                                                        .property = "5800.00",
                                                        .divorce = "550.00",
                                                        .personality = "1600.00"},
                                         AcceptanceCase{.name = "Amount1000000",
                                                        .amount = 1000000,
                                                        .property = "13800.00",
                                                        .divorce = "4050.00",
                                                        .personality = "5100.00"},
                                         AcceptanceCase{.name = "Amount20000000",
                                                        .amount = 20000000,
                                                        .property = "141800.00",
                                                        .divorce = "99050.00",
                                                        .personality = "100100.00"},
                                         AcceptanceCase{.name = "Amount30000000",
                                                        .amount = 30000000,
                                                        .property = "191800.00",
                                                        .divorce = "149050.00",
                                                        .personality = "150100.00"},
                                         AcceptanceCase{.name = "Halved",
                                                        .amount = 100000,
                                                        .halved = true,
                                                        .property = "1150.00",
                                                        .divorce = "25.00",
                                                        .personality = "300.00"},
                                         AcceptanceCase{.name = "Numerals",
                                                        .amount = 100000,
                                                        .numerals = true,
                                                        .property = "二千三百元",
                                                        .divorce = "五十元",
                                                        .personality = "六百元"},
                                         AcceptanceCase{.name = "HalvedNumerals",
                                                        .amount = 100000,
                                                        .halved = true,
                                                        .numerals = true,
                                                        .property = "一千一百五十元",
                                                        .divorce = "二十五元",
                                                        .personality = "三百元"},
                                         AcceptanceCase{.name = "HighestBaseFees",
                                                        .amount = 300000,
                                                        .divorceBase = 300,
                                                        .personalityBase = 500,
                                                        .property = "5800.00",
                                                        .divorce = "800.00",
                                                        .personality = "2000.00"},
                                         AcceptanceCase{.name = "BaseFeeOutsideRangeUsedAsStored",
                                                        .amount = 100,
                                                        .divorceBase = 1000,
                                                        .property = "50.00",
                                                        .divorce = "1000.00",
                                                        .personality = "100.00"},
                                         AcceptanceCase{.name = "ElevenNines",
                                                        .amount = 99999999999,
                                                        .property = "500041800.00",
                                                        .divorce = "499999050.00",
                                                        .personality = "500000100.00"}),
                         test::RowName);

// Like AcceptanceCase, but the application fees depend on the amount alone, so there are no bases
// and no halving.
struct ApplicationCase {
    const char* name;
    double amount;
    bool numerals = false;
    const char* enforcement;
    const char* preservation;
    const char* paymentOrder;
};

class ApplicationFeesTest : public testing::TestWithParam<ApplicationCase> {};

TEST_P(ApplicationFeesTest, ShowsTheThreeFees) {
    const ApplicationCase& c = GetParam();
    const ApplicationFees fees = ComputeApplicationFees(c.amount);
    // Enforcement is 50 up to 10,000, then amount × 1.5% − 100 up to 500,000, then 1% up to five
    // million, 0.5% up to ten million and 0.1% above. So 1,000,000 gives 7400 + 5000 = 12,400, and
    // 20,000,000 gives 77,400 + 10,000 = 87,400.
    EXPECT_EQ(Shown(fees.enforcement, c.numerals), c.enforcement);
    // Preservation is 30 up to 1000, then 1% up to 100,000, then 0.5% above, capped at 5000. The
    // cap is reached exactly at 896,000, since 1020 + 796,000 × 0.5% = 5000, while 895,000 still
    // gives 4995.
    EXPECT_EQ(Shown(fees.preservation, c.numerals), c.preservation);
    // In every row here the payment order fee is one third of the property fee. At 100,000 that is
    // 2300 / 3 = 766.666…, shown as 766.67 or 七百六十六元六角七分.
    EXPECT_EQ(Shown(fees.paymentOrder, c.numerals), c.paymentOrder);
}

// The rows straddle the preservation ceiling at 895,000 and 896,000 and each enforcement bracket.
// In the numerals rows, fifty thirds is written 一十六元六角七分, with 角 and 分 named.
INSTANTIATE_TEST_SUITE_P(Applications, ApplicationFeesTest,
                         testing::Values(ApplicationCase{.name = "Amount500",
                                                         .amount = 500,
                                                         .enforcement = "50.00",
                                                         .preservation = "30.00",
                                                         .paymentOrder = "16.67"},
                                         ApplicationCase{.name = "Amount1000",
                                                         .amount = 1000,
                                                         .enforcement = "50.00",
                                                         .preservation = "30.00",
                                                         .paymentOrder = "16.67"},
                                         ApplicationCase{.name = "Amount5000",
                                                         .amount = 5000,
                                                         .enforcement = "50.00",
                                                         .preservation = "70.00",
                                                         .paymentOrder = "16.67"},
                                         ApplicationCase{.name = "Amount10000",
                                                         .amount = 10000,
                                                         .enforcement = "50.00",
                                                         .preservation = "120.00",
                                                         .paymentOrder = "16.67"},
                                         ApplicationCase{.name = "Amount100000",
                                                         .amount = 100000,
                                                         .enforcement = "1400.00",
                                                         .preservation = "1020.00",
                                                         .paymentOrder = "766.67"},
                                         ApplicationCase{.name = "Amount500000",
                                                         .amount = 500000,
                                                         .enforcement = "7400.00",
                                                         .preservation = "3020.00",
                                                         .paymentOrder = "2933.33"},
                                         ApplicationCase{.name = "Amount895000",
                                                         .amount = 895000,
                                                         .enforcement = "11350.00",
                                                         .preservation = "4995.00",
                                                         .paymentOrder = "4250.00"},
                                         ApplicationCase{.name = "Amount896000",
                                                         .amount = 896000,
                                                         .enforcement = "11360.00",
                                                         .preservation = "5000.00",
                                                         .paymentOrder = "4253.33"},
                                         ApplicationCase{.name = "Amount1000000",
                                                         .amount = 1000000,
                                                         .enforcement = "12400.00",
                                                         .preservation = "5000.00",
                                                         .paymentOrder = "4600.00"},
                                         ApplicationCase{.name = "Amount5000000",
                                                         .amount = 5000000,
                                                         .enforcement = "52400.00",
                                                         .preservation = "5000.00",
                                                         .paymentOrder = "15600.00"},
                                         ApplicationCase{.name = "Amount10000000",
                                                         .amount = 10000000,
                                                         .enforcement = "77400.00",
                                                         .preservation = "5000.00",
                                                         .paymentOrder = "27266.67"},
                                         ApplicationCase{.name = "Amount20000000",
                                                         .amount = 20000000,
                                                         .enforcement = "87400.00",
                                                         .preservation = "5000.00",
                                                         .paymentOrder = "47266.67"},
                                         ApplicationCase{.name = "Numerals100000",
                                                         .amount = 100000,
                                                         .numerals = true,
                                                         .enforcement = "一千四百元",
                                                         .preservation = "一千零二十元",
                                                         .paymentOrder = "七百六十六元六角七分"},
                                         ApplicationCase{.name = "Numerals10000",
                                                         .amount = 10000,
                                                         .numerals = true,
                                                         .enforcement = "五十元",
                                                         .preservation = "一百二十元",
                                                         .paymentOrder = "一十六元六角七分"}),
                         test::RowName);

// Every bracket bound, and a cent above it, where the next bracket's formula
// takes over: a wrong rate or constant in any bracket shows here.
struct BoundCase {
    const char* name;
    // A plain function pointer, so schedules that take a base fee go through the Divorce and
    // Personality wrappers below.
    double (*fee)(double);
    double amount;
    // The raw double the schedule returns, compared before any rounding to 分.
    double expected;
};

class BracketBoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(BracketBoundTest, MeetsTheNextBracket) {
    // The 1e-7 tolerance is below the smallest step one cent of amount can add, 0.00001 at the
    // 0.1% enforcement rate, so a wrong rate on either side of a bound still fails.
    EXPECT_NEAR(GetParam().fee(GetParam().amount), GetParam().expected, 1e-7);
}

// Fixes the divorce base at 50 so the schedule fits the double(double) signature shared by the
// other fee functions.
double Divorce(double x) {
    return DivorceCaseFee(x, 50);
}
// Fixes the personality base at 100 for the same reason.
double Personality(double x) {
    return PersonalityRightsFee(x, 100);
}

// Each pair is the fee at a bound and one cent above it. At 100,000.01 the next property rate
// gives 2300 + 0.01 × 2% = 2300.0002. PropertySmallest shows that a one-分 amount still pays the 50
// minimum. The preservation rows hold the 5000 ceiling up to 1e12.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BracketBoundTest,
    testing::Values(BoundCase{"Property10k", PropertyCaseFee, 10000, 50},
                    BoundCase{"Property10kAbove", PropertyCaseFee, 10000.01, 50.00025},
                    BoundCase{"Property100k", PropertyCaseFee, 100000, 2300},
                    BoundCase{"Property100kAbove", PropertyCaseFee, 100000.01, 2300.0002},
                    BoundCase{"Property200k", PropertyCaseFee, 200000, 4300},
                    BoundCase{"Property200kAbove", PropertyCaseFee, 200000.01, 4300.00015},
                    BoundCase{"Property500k", PropertyCaseFee, 500000, 8800},
                    BoundCase{"Property500kAbove", PropertyCaseFee, 500000.01, 8800.0001},
                    BoundCase{"Property1m", PropertyCaseFee, 1000000, 13800},
                    BoundCase{"Property1mAbove", PropertyCaseFee, 1000000.01, 13800.00009},
                    BoundCase{"Property2m", PropertyCaseFee, 2000000, 22800},
                    BoundCase{"Property2mAbove", PropertyCaseFee, 2000000.01, 22800.00008},
                    BoundCase{"Property5m", PropertyCaseFee, 5000000, 46800},
                    BoundCase{"Property5mAbove", PropertyCaseFee, 5000000.01, 46800.00007},
                    BoundCase{"Property10m", PropertyCaseFee, 10000000, 81800},
                    BoundCase{"Property10mAbove", PropertyCaseFee, 10000000.01, 81800.00006},
                    BoundCase{"Property20m", PropertyCaseFee, 20000000, 141800},
                    BoundCase{"Property20mAbove", PropertyCaseFee, 20000000.01, 141800.00005},
                    BoundCase{"PropertySmallest", PropertyCaseFee, 0.01, 50},
                    BoundCase{"Divorce200k", Divorce, 200000, 50},
                    BoundCase{"Divorce200kAbove", Divorce, 200000.01, 50.00005},
                    BoundCase{"Personality50k", Personality, 50000, 100},
                    BoundCase{"Personality50kAbove", Personality, 50000.01, 100.0001},
                    BoundCase{"Personality100k", Personality, 100000, 600},
                    BoundCase{"Personality100kAbove", Personality, 100000.01, 600.00005},
                    BoundCase{"Enforcement10k", EnforcementFee, 10000, 50},
                    BoundCase{"Enforcement10kAbove", EnforcementFee, 10000.01, 50.00015},
                    BoundCase{"Enforcement500k", EnforcementFee, 500000, 7400},
                    BoundCase{"Enforcement500kAbove", EnforcementFee, 500000.01, 7400.0001},
                    BoundCase{"Enforcement5m", EnforcementFee, 5000000, 52400},
                    BoundCase{"Enforcement5mAbove", EnforcementFee, 5000000.01, 52400.00005},
                    BoundCase{"Enforcement10m", EnforcementFee, 10000000, 77400},
                    BoundCase{"Enforcement10mAbove", EnforcementFee, 10000000.01, 77400.00001},
                    BoundCase{"Preservation1k", PreservationFee, 1000, 30},
                    BoundCase{"Preservation1kAbove", PreservationFee, 1000.01, 30.0001},
                    BoundCase{"Preservation100k", PreservationFee, 100000, 1020},
                    BoundCase{"Preservation100kAbove", PreservationFee, 100000.01, 1020.00005},
                    BoundCase{"PreservationBelowCeiling", PreservationFee, 895999.99, 4999.99995},
                    BoundCase{"PreservationCeiling", PreservationFee, 896000, 5000},
                    BoundCase{"PreservationAboveCeiling", PreservationFee, 896000.01, 5000},
                    BoundCase{"PreservationFarAboveCeiling", PreservationFee, 1e12, 5000},
                    BoundCase{"PaymentOrder10k", PaymentOrderFee, 10000, 50.0 / 3},
                    BoundCase{"PaymentOrder20mAbove", PaymentOrderFee, 20000000.01,
                              141800.00005 / 3}),
    test::RowName);

// Fees that are an exact half 分 on paper and whose double lies a hair below
// it: the figures round them up, and the numerals must name the same sum.
struct HalfFenCase {
    const char* name;
    double (*fee)(double);
    double amount;
    // Expected figures, with the half 分 rounded up.
    const char* figures;
    // Expected numerals, naming the same rounded sum as the figures.
    const char* numerals;
};

class HalfFenFeeTest : public testing::TestWithParam<HalfFenCase> {};

TEST_P(HalfFenFeeTest, FiguresAndNumeralsAgree) {
    // The fee comes straight from the schedule, so the test sees the double that lies just below
    // the half 分.
    const double fee = GetParam().fee(GetParam().amount);
    EXPECT_EQ(Shown(fee), GetParam().figures);
    // The numerals must round the same way as the figures. For example, 600.005 must read 六百元零一分,
    // matching 600.01, not 六百元.
    EXPECT_EQ(Shown(fee, true), GetParam().numerals);
}

INSTANTIATE_TEST_SUITE_P(
    HalfFen, HalfFenFeeTest,
    testing::Values(
        // 500 + 100 + 1 x 0.5% = 600.005
        HalfFenCase{"Personality100001", Personality, 100001, "600.01", "六百元零一分"},
        // 1020 + 1 x 0.5% = 1020.005
        HalfFenCase{"Preservation100001", PreservationFee, 100001, "1020.01", "一千零二十元零一分"},
        // 10001 x 1.5% - 100 = 50.015
        HalfFenCase{"Enforcement10001", EnforcementFee, 10001, "50.02", "五十元零二分"},
        // (10001 x 2.5% - 200) / 3 = 50.025 / 3 = 16.675
        HalfFenCase{"PaymentOrder10001", PaymentOrderFee, 10001, "16.68", "一十六元六角八分"}),
    test::RowName);

TEST(FeeNumerals, FenOfTenCarriesIntoTheJiao) {
    // Read to 15 digits this double is 0.0950000000000000: one 角, as "0.10" says.
    EXPECT_EQ(Shown(0.09499999999999999), "0.10");
    // The rounded 分 carries into the 角, so the numerals name zero yuan and one 角 with no 分 part.
    EXPECT_EQ(Shown(0.09499999999999999, true), "零元一角");
}

// Reads numerals such as "一千零二十元零一分" back into 分, independently of
// how the program writes them; nothing for a text it cannot read.
std::optional<std::int64_t> NumeralsInFen(std::string_view text) {
    // Each word's index is its digit value, which the matching loop stores in digit.
    constexpr std::string_view kDigits[] = {"零", "一", "二", "三", "四",
                                            "五", "六", "七", "八", "九"};
    // Consumes word from the front of text when it matches. text is the parameter itself, shrunk
    // as the reader goes.
    const auto take = [&text](std::string_view word) {
        if (!text.starts_with(word)) return false;
        text.remove_prefix(word.size());
        return true;
    };
    // group holds the part below 万, section the 万 part, and yuan the total once 亿 or 元 closes it.
    // fen holds the fraction, and digit is the last digit read, waiting for its unit.
    std::int64_t yuan = 0, group = 0, section = 0, fen = 0;
    int digit = 0;
    // Set only by 元, so a 角 or 分 before 元 makes the text unreadable.
    bool inFraction = false;
    // Trace for 一亿零一万元: 亿 makes yuan 100,000,000, 万 puts 10,000 in section, and 元 adds it for
    // 100,010,000 yuan, returned as 10,001,000,000 分.
    while (!text.empty()) {
        bool matched = false;
        // A new digit replaces the pending one rather than adding to it. 零 just sets it to zero,
        // so 一千零二十 reads as 1000 and then 20.
        for (int d = 0; d < 10 && !matched; ++d)
            if (take(kDigits[d])) digit = d, matched = true;
        if (matched) continue;
        // Units multiply the pending digit, so a bare 十 adds nothing. The expected rows write
        // sixteen as 一十六.
        if (take("十"))
            group += digit * 10, digit = 0;
        else if (take("百"))
            group += digit * 100, digit = 0;
        else if (take("千"))
            group += digit * 1000, digit = 0;
        else if (take("万"))
            section += (group + digit) * 10000, group = digit = 0;
        else if (take("亿"))
            yuan = (yuan + section + group + digit) * 100000000, section = group = digit = 0;
        else if (take("元"))
            yuan += section + group + digit, digit = 0, inFraction = true;
        else if (inFraction && take("角"))
            fen += digit * 10, digit = 0;
        else if (inFraction && take("分"))
            fen += digit, digit = 0;
        else
            return std::nullopt;
    }
    // Empty text gives 0. A digit left pending with no unit after it is not counted.
    return yuan * 100 + fen;
}

std::optional<std::int64_t> FiguresInFen(const std::string& figures) {
    const auto point = figures.find('.');
    // Requires exactly two digits after the point, so "600.01" is read while "600.1" or "600" give
    // nothing.
    if (point == std::string::npos || figures.size() != point + 3) return std::nullopt;
    // "600.01" gives 600 × 100 + 1 = 60001 分.
    return std::stoll(figures.substr(0, point)) * 100 + std::stoll(figures.substr(point + 1));
}

// The second example covers the 亿 path with an eleven-digit yuan sum, and the third a 零 between 亿
// and 万.
TEST(FeeNumerals, ReaderReadsTheLawsExamples) {
    EXPECT_EQ(NumeralsInFen("一千零二十元零一分"), 102001);
    EXPECT_EQ(NumeralsInFen("九百九十九亿九千九百九十九万九千九百九十九元"), 9999999999900);
    EXPECT_EQ(NumeralsInFen("一亿零一万元"), 10001000000);
    EXPECT_EQ(NumeralsInFen("零元五角"), 50);
}

// Every whole yuan up to two million, through each schedule, full and
// halved: the figures and the numerals of a fee always name the same sum.
struct ScheduleCase {
    const char* name;
    // Schedules with a base fee enter through the wrappers, so the sweep only covers bases 50 and
    // 100.
    double (*fee)(double);
};

class EveryWholeYuanTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(EveryWholeYuanTest, FiguresAndNumeralsNameTheSameSum) {
    // Counts every mismatch but reports only the first five, so a broken schedule does not log
    // millions of failures.
    int disagreements = 0;
    // Every bracket bound and the preservation ceiling lie below two million. With two factors and
    // six schedules, that is 24 million formatted pairs.
    for (int yuan = 1; yuan <= 2'000'000; ++yuan) {
        // The 0.5 factor repeats the acceptance halving, so halved fees that land on a fraction of
        // a 分 are covered too. For example, divorce at 200,001 is 50.005, and halved it is
        // 25.0025.
        for (double factor : {1.0, 0.5}) {
            const double fee = GetParam().fee(yuan) * factor;
            const std::string figures = AmountText(fee, false);
            const std::string numerals = AmountText(fee, true);
            const auto inFigures = FiguresInFen(figures);
            // Unreadable figures count as a disagreement even when the numerals are unreadable
            // too, because inFigures is checked first.
            if (inFigures && inFigures == NumeralsInFen(numerals)) continue;
            if (++disagreements <= 5)
                ADD_FAILURE() << yuan << " yuan x " << factor << ": " << figures << " vs "
                              << numerals;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

INSTANTIATE_TEST_SUITE_P(FeeNumerals, EveryWholeYuanTest,
                         testing::Values(ScheduleCase{"Property", PropertyCaseFee},
                                         ScheduleCase{"Divorce", Divorce},
                                         ScheduleCase{"Personality", Personality},
                                         ScheduleCase{"Enforcement", EnforcementFee},
                                         ScheduleCase{"Preservation", PreservationFee},
                                         ScheduleCase{"PaymentOrder", PaymentOrderFee}),
                         test::RowName);

TEST(FeeSchedules, HalvingActsOnFreshFeesOnly) {
    const AcceptanceFees full = ComputeAcceptanceFees(100000, 50, 100, false);
    const AcceptanceFees half = ComputeAcceptanceFees(100000, 50, 100, true);
    // Halving gives exactly half the full property fee at 100,000: 1150 × 2 = 2300.
    EXPECT_DOUBLE_EQ(half.property * 2, full.property);
    // A second halved call returns the same value as the first, so the halving is not applied on
    // top of an earlier call.
    EXPECT_DOUBLE_EQ(ComputeAcceptanceFees(100000, 50, 100, true).property, half.property);
}

TEST(FeeSchedules, HugeAmountsStayFinite) {
    // "1e20" is accepted as an amount; the fees are computed, not refused.
    EXPECT_EQ(Shown(PropertyCaseFee(1e20)), FormatFixed2(1e20 * 0.005 + 41800));
    // The preservation ceiling holds at any size.
    EXPECT_EQ(Shown(PreservationFee(1e20)), "5000.00");
    // Above ten million, enforcement adds 0.1% to 77,400.
    EXPECT_EQ(Shown(EnforcementFee(1e20)), FormatFixed2((1e20 - 1e7) * 0.001 + 77400));
}

}  // namespace
}  // namespace lumtar
