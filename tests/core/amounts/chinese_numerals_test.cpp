/*
 * Checks how amounts become Chinese numerals. AmountInChinese writes yuan, jiao and fen in
 * ordinary numerals or, with Numerals::Capitals, in the capitals used on bills. DigitsInChinese
 * writes a bare digit string, and AmountText picks between two-decimal figures and numerals. The
 * tables cover each place a 零 is written or left out, the 万 and 亿 groups, rounding at the fen, and
 * inputs that are not finite. The last test checks, for every whole yuan up to two million, that
 * the two numeral sets match character for character.
 */
#include "core/amounts/chinese_numerals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// One row holds an amount and its exact expected numerals. Both the ordinary table and the
// capitals table use it.
struct AmountCase {
    const char* name;
    double amount;
    const char* numerals;
};

class AmountInChineseTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountInChineseTest, WritesTheAmountInNumerals) {
    EXPECT_EQ(AmountInChinese(GetParam().amount), GetParam().numerals);
}

// Below one yuan, the ordinary numerals still write 零元, and no row writes 整. One 零 stands for each
// run of zeros between nonzero digits, across 万 and 亿 as well. 100001 groups as 10|0001 and gets
// 零, but 10001000 groups as 1000|1000 and gets none, because its low group starts with a nonzero
// digit. The double nearest 0.995 lies just below it, yet 一元 is expected. The 1e20, infinity and
// NaN rows expect the non-digit message in place of the numerals, followed by 元.
INSTANTIATE_TEST_SUITE_P(
    EchoTable, AmountInChineseTest,
    testing::Values(AmountCase{"Zero", 0, "零元"}, AmountCase{"FiveFen", 0.05, "零元五分"},
                    AmountCase{"FiveJiao", 0.5, "零元五角"},
                    AmountCase{"ZeroJiaoBetweenYuanAndFen", 1.05, "一元零五分"},
                    AmountCase{"TenIsYiShi", 10, "一十元"},
                    AmountCase{"JiaoOnly", 20.3, "二十元三角"},
                    AmountCase{"InnerZero", 101, "一百零一元"},
                    AmountCase{"TwoInnerZeros", 1010, "一千零一十元"},
                    AmountCase{"FullFraction", 1234.56, "一千二百三十四元五角六分"},
                    AmountCase{"ZerosAcrossWan", 100001, "一十万零一元"},
                    AmountCase{"ZerosInsideLowGroup", 1000100, "一百万零一百元"},
                    AmountCase{"ZerosEndingGroup", 10001000, "一千万一千元"},
                    AmountCase{"WanAfterYi", 100010000, "一亿零一万元"},
                    AmountCase{"ElevenNines", 99999999999,
                               "九百九十九亿九千九百九十九万九千九百九十九元"},
                    AmountCase{"Negative", -3, "负三元"},
                    AmountCase{"ExponentFormIsNotDigits", 1e20, "输入含非数字字符!元"},
                    AmountCase{"HalfFenRoundsUp", 0.995, "一元"},
                    AmountCase{"InfinityDoesNotCrash", INFINITY, "输入含非数字字符!元"},
                    AmountCase{"NanDoesNotCrash", NAN, "负输入含非数字字符!元"}),
    test::RowName);

// One row holds a digit string and the numerals or message expected for it.
struct DigitsCase {
    const char* name;
    const char* digits;
    const char* numerals;
};

class DigitsInChineseTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(DigitsInChineseTest, WritesDigitsInNumerals) {
    EXPECT_EQ(DigitsInChinese(GetParam().digits), GetParam().numerals);
}

// Twenty-four digits is the most accepted, and 10^23 ends in 亿亿; one more digit gives the
// too-large message. An empty string reads as 零, the same as "0".
INSTANTIATE_TEST_SUITE_P(
    Digits, DigitsInChineseTest,
    testing::Values(DigitsCase{"Zero", "0", "零"}, DigitsCase{"TenThousand", "10000", "一万"},
                    DigitsCase{"WanYi", "1000000000000", "一万亿"},
                    DigitsCase{"TwentyFourDigits", "100000000000000000000000", "一千万亿亿"},
                    DigitsCase{"TwentyFiveDigits", "1000000000000000000000000", "数值过大!"},
                    DigitsCase{"Letter", "12a", "输入含非数字字符!"},
                    DigitsCase{"Empty", "", "零"}),
    test::RowName);

// With false, AmountText gives two decimals; with true, it gives numerals. The 766.666… row shows
// the numerals are rounded to the fen, 766.67, before they are written.
TEST(AmountTextTest, FiguresAndNumeralsRoundIndependently) {
    EXPECT_EQ(AmountText(2300, false), "2300.00");
    EXPECT_EQ(AmountText(2300, true), "二千三百元");
    EXPECT_EQ(AmountText(0.5, false), "0.50");
    EXPECT_EQ(AmountText(0.5, true), "零元五角");
    EXPECT_EQ(AmountText(766.6666666666666, true), "七百六十六元六角七分");
}

// The financial capitals of fee notices: the table the rules for filling in
// bills and vouchers give, and the cases around each of their zeros.
class CapitalsTest : public testing::TestWithParam<AmountCase> {};

TEST_P(CapitalsTest, WritesTheAmountInCapitals) {
    EXPECT_EQ(AmountInChinese(GetParam().amount, Numerals::Capitals), GetParam().numerals);
}

// Capitals drop the yuan below one yuan, so 0.5 is 伍角, though 0 alone keeps 零元整. 整 is added only
// when there is no jiao or fen. A 零 follows 元 when the units of yuan are zero and a jiao or fen
// follows, as in 1680.32. A 零 also appears when a zero jiao comes before a fen, as in 1409.02 and
// 1.05. 0.995 carries through the fen and jiao into one whole yuan.
INSTANTIATE_TEST_SUITE_P(
    BillRules, CapitalsTest,
    testing::Values(
        AmountCase{"FullFraction", 1326202.26, "壹佰叁拾贰万陆仟贰佰零贰元贰角陆分"},
        AmountCase{"WholeIsZheng", 100000, "壹拾万元整"},
        AmountCase{"JiaoWithoutFen", 1409.50, "壹仟肆佰零玖元伍角"},
        AmountCase{"ZeroJiaoBeforeFen", 1409.02, "壹仟肆佰零玖元零贰分"},
        AmountCase{"ZeroYuanDigit", 1680.32, "壹仟陆佰捌拾元零叁角贰分"},
        AmountCase{"ZeroYuanDigitAfterWan", 107000.53, "壹拾万柒仟元零伍角叁分"},
        AmountCase{"InnerZero", 6007.14, "陆仟零柒元壹角肆分"},
        AmountCase{"BelowOneYuanJiao", 0.5, "伍角"}, AmountCase{"BelowOneYuanFen", 0.05, "伍分"},
        AmountCase{"ZerosAcrossYi", 10000000001, "壹佰亿零壹元整"},
        // Both zeros at once take one 零.
        AmountCase{"ZeroYuanDigitAndZeroJiao", 1680.02, "壹仟陆佰捌拾元零贰分"},
        AmountCase{"ZeroYuanDigitJiaoOnly", 20.3, "贰拾元零叁角"},
        AmountCase{"TenIsYiShi", 10, "壹拾元整"}, AmountCase{"OneYuanFiveFen", 1.05, "壹元零伍分"},
        AmountCase{"BelowOneYuanBoth", 0.15, "壹角伍分"}, AmountCase{"Zero", 0, "零元整"},
        // Read to 15 digits this double is 0.0950000000000000: one 角, as "0.10" says.
        AmountCase{"FenOfTenCarriesIntoTheJiao", 0.09499999999999999, "壹角"},
        AmountCase{"HalfFenRoundsUp", 0.995, "壹元整"},
        AmountCase{"ElevenNines", 99999999999, "玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"}),
    test::RowName);

// The digit writer and AmountText take the same Numerals switch, and the two-decimal figures do
// not change with it.
TEST(CapitalsTest, DigitsShareTheOrdinaryRules) {
    EXPECT_EQ(DigitsInChinese("10000", Numerals::Capitals), "壹万");
    EXPECT_EQ(DigitsInChinese("1000000000000", Numerals::Capitals), "壹万亿");
    EXPECT_EQ(DigitsInChinese("0", Numerals::Capitals), "零");
    EXPECT_EQ(DigitsInChinese("12a", Numerals::Capitals), "输入含非数字字符!");
    EXPECT_EQ(AmountText(2300, true, Numerals::Capitals), "贰仟叁佰元整");
    EXPECT_EQ(AmountText(2300, false, Numerals::Capitals), "2300.00");
}

// Every whole yuan to two million: the capitals are the ordinary numerals
// character for character, then "整".
TEST(CapitalsTest, WholeYuanAreTheOrdinaryNumeralsInCapitals) {
    // Only characters that differ between the two sets are mapped; 零, 万 and 元 are spelled the same
    // in both.
    const std::pair<std::string_view, std::string_view> kMap[] = {
        {"一", "壹"}, {"二", "贰"}, {"三", "叁"}, {"四", "肆"}, {"五", "伍"}, {"六", "陆"},
        {"七", "柒"}, {"八", "捌"}, {"九", "玖"}, {"十", "拾"}, {"百", "佰"}, {"千", "仟"}};
    // Every disagreeing yuan is counted, but only the first five are reported, so one wrong rule
    // cannot flood the log.
    int disagreements = 0;
    for (int yuan = 1; yuan <= 2'000'000; ++yuan) {
        std::string expected = AmountInChinese(yuan);
        // Each pass searches again from the start of the string. The loop ends because no capital
        // contains the ordinary character it replaces.
        for (const auto& [ordinary, capital] : kMap)
            for (std::size_t at; (at = expected.find(ordinary)) != std::string::npos;)
                expected.replace(at, ordinary.size(), capital);
        // Added because the capitals close every whole amount with 整, while the ordinary numerals
        // end at 元.
        expected += "整";
        const std::string capitals = AmountInChinese(yuan, Numerals::Capitals);
        if (capitals != expected && ++disagreements <= 5)
            ADD_FAILURE() << yuan << ": " << capitals << " vs " << expected;
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace lumtar
