/*
 * Tests the fee-apportionment helpers of a four-row window. RemainingPortion subtracts the typed
 * portions from the amount. IsShortfall decides whether that remainder is short once rounded to
 * the cent. FeeShare gives each portion's part of the fee. AgreementNote compares the rounded
 * shares with the total fee. ApportionRow ties these together for one edited row. It gives the
 * remainder text, the four share texts, the note, and whether the next row opens. Binary fractions
 * such as 0.1 and 8192.04 check that a remainder a hair below zero is not treated as a shortfall.
 * Typed text that is not a number throws ConversionError.
 */
#include "core/fees/apportionment.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/amounts/number_text.h"
#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

struct ShortfallCase {
    const char* name;
    double remainder;
    bool shortfall;
};

class ShortfallTest : public testing::TestWithParam<ShortfallCase> {};

// A remainder is short only when it rounds to at least a cent below zero. -0.004 rounds to zero
// and is not short. -0.005 rounds to -0.01 and is short.
TEST_P(ShortfallTest, CountsOnlyWhatIsShortToTheCent) {
    EXPECT_EQ(IsShortfall(GetParam().remainder), GetParam().shortfall);
}

// These portions sum, in binary, to a hair above the amount of 0.3 or 100000. That leaves a tiny
// negative remainder.
const std::array<double, 2> kTenthAndFifth{0.1, 0.2};
const std::array<double, 2> kRowsOf100000{8192.04, 91807.96};

INSTANTIATE_TEST_SUITE_P(
    Remainders, ShortfallTest,
    testing::Values(
        ShortfallCase{"Zero", 0, false}, ShortfallCase{"Positive", 0.01, false},
        ShortfallCase{"TenthsHairBelowZero", RemainingPortion(0.3, kTenthAndFifth), false},
        ShortfallCase{"CentsHairBelowZero", RemainingPortion(100000, kRowsOf100000), false},
        ShortfallCase{"UnderHalfCent", -0.004, false},
        ShortfallCase{"HalfCentRoundsToACent", -0.005, true}, ShortfallCase{"OneCent", -0.01, true},
        ShortfallCase{"Large", -100000, true}),
    test::RowName);

// Without these checks, the hair-below rows could pass even if the remainder were exactly zero,
// and would prove nothing.
TEST(Apportionment, HairBelowZeroIsRealForTheExamples) {
    // The two examples only matter because the unrounded remainder is negative.
    EXPECT_LT(RemainingPortion(0.3, kTenthAndFifth), 0);
    EXPECT_LT(RemainingPortion(100000, kRowsOf100000), 0);
}

// Portions are subtracted in row order. The first row alone leaves 100000 - 60000 = 40000, all
// three leave 5000, and no rows leave the amount unchanged.
TEST(Apportionment, RemainderTakesThePortionsInRowOrder) {
    const std::vector<double> portions{60000, 30000, 5000};
    EXPECT_DOUBLE_EQ(RemainingPortion(100000, std::span(portions).first(1)), 40000);
    EXPECT_DOUBLE_EQ(RemainingPortion(100000, portions), 5000);
    EXPECT_DOUBLE_EQ(RemainingPortion(3, {}), 3);
}

// FeeShare computes portion / amount x fee. 60000 / 100000 = 0.6, and 0.6 x 2300 = 1380.
TEST(Apportionment, ShareDividesByTheAmountBeforeTakingTheFee) {
    EXPECT_DOUBLE_EQ(FeeShare(60000, 100000, 2300), 1380);
    EXPECT_DOUBLE_EQ(FeeShare(1, 3, 50), 1.0 / 3 * 50);
}

// There are always four shares, one per window row, and rows not in use are 0.
struct NoteCase {
    const char* name;
    double fee;
    std::array<double, 4> shares;
    const char* note;
};

class AgreementNoteTest : public testing::TestWithParam<NoteCase> {};

// The note compares the shares as passed, so rounded shares show a rounding gap.
TEST_P(AgreementNoteTest, ComparesTheSharesAsShown) {
    EXPECT_EQ(AgreementNote(GetParam().fee, GetParam().shares), GetParam().note);
}

// 16.67 + 33.33 makes exactly 50. Three times 16.67 is 50.01, so the gap, fee minus sum, is -0.01.
// Three times 16.66 is 49.98, a gap of 0.02. A zero fee with zero shares agrees.
INSTANTIATE_TEST_SUITE_P(
    Notes, AgreementNoteTest,
    testing::Values(
        NoteCase{"Agree", 2300, {1380, 920, 0, 0}, " 分项诉讼费与总诉讼费 相符！  "},
        NoteCase{"AgreeAfterRounding", 50, {16.67, 33.33, 0, 0}, " 分项诉讼费与总诉讼费 相符！  "},
        NoteCase{"SharesAboveFee",
                 50,
                 {16.67, 16.67, 16.67, 0},
                 " 因四舍五入，总诉讼费与分项诉讼费之和相差-0.01"},
        NoteCase{"SharesBelowFee",
                 50,
                 {16.66, 16.66, 16.66, 0},
                 " 因四舍五入，总诉讼费与分项诉讼费之和相差0.02"},
        NoteCase{"NoShares", 0, {0, 0, 0, 0}, " 分项诉讼费与总诉讼费 相符！  "}),
    test::RowName);

// The worked examples of the apportionment window: what the rule of one row
// writes, from the four rows as typed at that moment.
struct RowCase {
    // rows are the four texts as typed, and row is the zero-based index of the edited one. When
    // shortfall is expected, only remainder and shortfall are compared.
    const char* name;
    double amount;
    double fee;
    std::array<std::string, 4> rows;
    int row = 0;
    const char* remainder;
    bool shortfall = false;
    std::array<std::string, 4> shares = {};
    const char* note = "";
    bool nextEditable = false;
};

class ApportionRowTest : public testing::TestWithParam<RowCase> {};

// On a shortfall the test stops before checking shares and note, because those rows expect none.
TEST_P(ApportionRowTest, WritesTheRowBelowTheSharesAndTheNote) {
    const RowCase& c = GetParam();
    const ApportionRowOutcome out = ApportionRow(c.amount, c.fee, c.rows, c.row);
    EXPECT_EQ(out.remainder, c.remainder);
    EXPECT_EQ(out.shortfall, c.shortfall);
    if (c.shortfall) return;
    EXPECT_EQ(out.shares, c.shares);
    EXPECT_EQ(out.note, c.note);
    EXPECT_EQ(out.nextEditable, c.nextEditable);
}

// This is the note for shares that add up to the fee after rounding.
const char* const kAgree = " 分项诉讼费与总诉讼费 相符！  ";

// Each row up to the edited one gets its FeeShare. The next row gets the share of the remainder,
// and later rows get 0.00. In ThreeThirdsMissByAFen, rows 1 and 1 leave 1, and three shares of
// 16.67 make the -0.01 note. A remainder of 0.00 keeps the next row locked. A portion above the
// amount gives a negative remainder and a shortfall.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ApportionRowTest,
                         testing::Values(
                             // 100000 yuan, fee 2300: 60000 bears 60% of it, the rest 40%.
                             RowCase{.name = "SixtyFortySplit",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"60000", "0", "0", "0"},
                                     .remainder = "40000.00",
                                     .shares = {"1380.00", "920.00", "0.00", "0.00"},
                                     .note = kAgree,
                                     .nextEditable = true},
                             // 3 yuan, fee 50: thirds of 50 are 16.666..., shown 16.67 and 33.33.
                             RowCase{.name = "ThirdsAgreeAfterRounding",
                                     .amount = 3,
                                     .fee = 50,
                                     .rows = {"1", "0", "0", "0"},
                                     .remainder = "2.00",
                                     .shares = {"16.67", "33.33", "0.00", "0.00"},
                                     .note = kAgree,
                                     .nextEditable = true},
                             // Three thirds shown 16.67 each add up to 50.01: one fen too many.
                             RowCase{.name = "ThreeThirdsMissByAFen",
                                     .amount = 3,
                                     .fee = 50,
                                     .rows = {"1", "1", "0.00", "0.00"},
                                     .row = 1,
                                     .remainder = "1.00",
                                     .shares = {"16.67", "16.67", "16.67", "0.00"},
                                     .note = " 因四舍五入，总诉讼费与分项诉讼费之和相差-0.01",
                                     .nextEditable = true},
                             RowCase{.name = "PortionBeyondTheAmount",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"200000", "0", "0", "0"},
                                     .remainder = "-100000.00",
                                     .shortfall = true},
                             RowCase{.name = "WholeAmountOnTheFirstRow",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"100000", "0", "0", "0"},
                                     .remainder = "0.00",
                                     .shares = {"2300.00", "0.00", "0.00", "0.00"},
                                     .note = kAgree},
                             // 0.3 - 0.1 is a hair below 0.2 in binary, and 0.2 is still "0.20".
                             RowCase{.name = "TenthsAHairBelow",
                                     .amount = 0.3,
                                     .fee = 50,
                                     .rows = {"0.1", "0", "0", "0"},
                                     .remainder = "0.20",
                                     .shares = {"16.67", "33.33", "0.00", "0.00"},
                                     .note = kAgree,
                                     .nextEditable = true},
                             // 8192.04 / 100000 x 2300 = 188.41692, the rest 2111.58308.
                             RowCase{.name = "CentsAHairBelow",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"8192.04", "0", "0", "0"},
                                     .remainder = "91807.96",
                                     .shares = {"188.42", "2111.58", "0.00", "0.00"},
                                     .note = kAgree,
                                     .nextEditable = true},
                             // A negative portion is taken as typed: -0.115 and 2300.115, shown
                             // -0.12 and 2300.12, still add up to the fee.
                             RowCase{.name = "NegativePortion",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"-5", "0", "0", "0"},
                                     .remainder = "100005.00",
                                     .shares = {"-0.12", "2300.12", "0.00", "0.00"},
                                     .note = kAgree,
                                     .nextEditable = true},
                             // The third row leaves nothing for the fourth, which stays locked.
                             RowCase{.name = "LastEditableRowTakesTheRest",
                                     .amount = 100000,
                                     .fee = 2300,
                                     .rows = {"50000", "30000", "20000", "0"},
                                     .row = 2,
                                     .remainder = "0.00",
                                     .shares = {"1150.00", "690.00", "460.00", "0.00"},
                                     .note = kAgree}),
                         test::RowName);

// Every row is parsed, not only the edited one, so the x in row 1 throws even when row 0 is
// edited.
TEST(ApportionRowTest, RowThatIsNotANumberStopsTheRule) {
    const std::array<std::string, 4> rows{"60000", "x", "0.00", "0.00"};
    EXPECT_THROW(ApportionRow(100000, 2300, rows, 0), ConversionError);
    // The error text quotes the offending row as typed.
    try {
        ApportionRow(100000, 2300, {"12a", "0", "0", "0"}, 0);
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace lumtar
