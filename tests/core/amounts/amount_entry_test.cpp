/*
 * Checks the two steps a pasted amount goes through. PlainAmountText turns pasted figures into
 * plain digits and a point, and ReadSubjectAmount then gives either the amount or a refusal
 * message. Anything PlainAmountText leaves in place, such as a comma that does not group, a sign
 * or a word, is left for ReadSubjectAmount to refuse. test::RowName names each instantiated row.
 */
#include "core/amounts/amount_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// One row holds the text as pasted and the exact text PlainAmountText must return for it.
struct PlainCase {
    const char* name;
    const char* pasted;
    const char* plain;
};

class PlainAmountTextTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainAmountTextTest, MakesPastedFiguresPlain) {
    EXPECT_EQ(PlainAmountText(GetParam().pasted), GetParam().plain);
}

// The field takes 11 characters, as the accepted eleven nines and the refused thirteen-character
// reading show. "123456789.00" is 12 characters, so it loses its zeros and the point.
// "1,234,567,890.10" loses only its last zero and is still 12 characters, so dropping zeros does
// not by itself make the text fit. Full-width digits, points and commas, the ideographic full
// stop, and no-break or ideographic spaces are all mapped or trimmed to plain ASCII.
INSTANTIATE_TEST_SUITE_P(
    Pasted, PlainAmountTextTest,
    testing::Values(
        PlainCase{"ThousandsSeparators", "1,326,202.26", "1326202.26"},
        PlainCase{"FullWidthDigits", "１３２６２０２.２６", "1326202.26"},
        PlainCase{"FullWidthPointAndCommas", "１，３２６，２０２．２６", "1326202.26"},
        PlainCase{"IdeographicFullStop", "1409。50", "1409.50"},
        PlainCase{"SeparatorsWithoutDecimals", "2,000,000", "2000000"},
        PlainCase{"SeparatorsLongerThanTheField", "2,000,000.00", "2000000.00"},
        PlainCase{"SpreadsheetCell", "1326202.26\r\n", "1326202.26"},
        PlainCase{"BlanksAround", " \t1500 ", "1500"},
        PlainCase{"IdeographicAndNoBreakSpaces", "\u3000\u00a01500\u00a0", "1500"},
        PlainCase{"PlainAlready", "1234.56", "1234.56"},
        // Zeros that end the decimals go only when the field needs the room.
        PlainCase{"DecimalZerosKeptWhenItFits", "1,500.00", "1500.00"},
        PlainCase{"DecimalZerosDroppedToFit", "123,456,789.00", "123456789"},
        PlainCase{"DecimalZeroDroppedToFit", "1,234,567,890.10", "1234567890.1"},
        PlainCase{"TooLongEvenSo", "1,234,567,890.12", "1234567890.12"},
        // A comma that does not group by threes is no separator: left for the check to refuse.
        PlainCase{"DecimalComma", "1,5", "1,5"}, PlainCase{"GroupOfTwo", "1,32,6202", "1,32,6202"},
        PlainCase{"LeadGroupOfFour", "1326,202", "1326,202"},
        PlainCase{"SeparatorAfterPoint", "1326.202,26", "1326.202,26"},
        PlainCase{"TrailingComma", "1326,", "1326,"},
        PlainCase{"YuanSignKept", "￥1,326.00", "￥1,326.00"},
        PlainCase{"WordsKept", "1326元", "1326元"}, PlainCase{"Empty", "", ""}),
    test::RowName);

// Each row gives the field text with either the amount it yields or, when amount is nullopt, the
// refusal shown to the user. Accepted rows expect an empty refusal.
struct ReadingCase {
    const char* name;
    const char* text;
    std::optional<double> amount;
    const char* refusal;
};

class ReadSubjectAmountTest : public testing::TestWithParam<ReadingCase> {};

// Both members are compared, so an accepted text must carry no refusal and a refused text must
// carry no amount.
TEST_P(ReadSubjectAmountTest, AcceptsOrSaysWhy) {
    const AmountReading reading = ReadSubjectAmount(GetParam().text);
    EXPECT_EQ(reading.amount, GetParam().amount);
    EXPECT_EQ(reading.refusal, GetParam().refusal);
}

// Three refusals appear. The format refusal covers letters, a comma and a trailing word, the
// not-positive refusal covers 0.00 and -5, and the length refusal covers thirteen characters. "-5"
// gets the not-positive refusal, so a leading minus passes the format check.
INSTANTIATE_TEST_SUITE_P(
    FieldTexts, ReadSubjectAmountTest,
    testing::Values(
        ReadingCase{"Amount", "1326202.26", 1326202.26, ""},
        ReadingCase{"ElevenNines", "99999999999", 99999999999.0, ""},
        ReadingCase{"Half", "0.5", 0.5, ""},
        ReadingCase{"Letters", "abc", std::nullopt, "金额格式有误：请只输入数字和小数点"},
        ReadingCase{"Comma", "1,5", std::nullopt, "金额格式有误：请只输入数字和小数点"},
        ReadingCase{"Yuan", "1326元", std::nullopt, "金额格式有误：请只输入数字和小数点"},
        ReadingCase{"Zero", "0.00", std::nullopt, "金额须大于零"},
        ReadingCase{"Negative", "-5", std::nullopt, "金额须大于零"},
        ReadingCase{"Twelve", "1234567890.12", std::nullopt, "金额过长：最多11个字符"}),
    test::RowName);

}  // namespace
}  // namespace lumtar
