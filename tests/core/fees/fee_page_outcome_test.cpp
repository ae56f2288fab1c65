/*
 * Tests how the two fee pages turn a typed amount into a FeePageOutcome. AcceptancePageOutcome
 * takes the base fees and two flags. The first flag halves the fees, which also sets the halving
 * mark and halves the kept fees. The second flag writes the results in words.
 * ApplicationPageOutcome takes only the words flag and never keeps fees. An outcome holds an
 * optional spoken echo of the amount, whether the field is emptied, three optional result texts
 * and optional kept numbers. The default rules clear bad amounts silently. kCurrentLaw instead
 * writes the reason into the echo and blanks the results.
 */
#include "core/fees/fee_page_outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

const BaseFees kDefaultBaseFees;

// The amount check both fee pages share, seen through the acceptance page.
struct AmountCase {
    const char* name;
    const char* text;
    std::optional<std::string> echo = std::nullopt;
    bool clearsAmount = false;
    // echo and property stay nullopt when the page must leave that part unwritten.
    std::optional<std::string> property = std::nullopt;  // the first result, when written
};

class AmountCheckTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountCheckTest, EchoesAcceptsOrEmptiesTheField) {
    const AmountCase& c = GetParam();
    // This runs with no halving and figures, not words, so the first result is the property fee to
    // two places.
    const FeePageOutcome out = AcceptancePageOutcome(c.text, kDefaultBaseFees, false, false);
    EXPECT_EQ(out.echo, c.echo);
    EXPECT_EQ(out.clearsAmount, c.clearsAmount);
    // Results and kept fees are written together, and only for an accepted amount.
    ASSERT_EQ(out.results.has_value(), c.property.has_value());
    if (c.property) {
        EXPECT_EQ((*out.results)[0], *c.property);
    }
    EXPECT_EQ(out.keptFees.has_value(), c.property.has_value());
}

// Amounts up to 1500, here 0.5, give the 50.00 minimum property fee. Blanks around the number are
// trimmed. 99999999999 x 0.005 + 41800 = 500041799.995, shown as 500041800.00. In the exponent row
// the echo turns into error text while the fees are still computed.
INSTANTIATE_TEST_SUITE_P(
    AmountTexts, AmountCheckTest,
    testing::Values(
        // An empty field only empties the echo; the results stay as they were.
        AmountCase{.name = "Empty", .text = "", .echo = ""},
        // Whatever is not a number above zero empties the field, silently.
        AmountCase{.name = "Letters", .text = "abc", .clearsAmount = true},
        AmountCase{.name = "Zero", .text = "0", .clearsAmount = true},
        AmountCase{.name = "ZeroWithCents", .text = "0.00", .clearsAmount = true},
        AmountCase{.name = "Negative", .text = "-5", .clearsAmount = true},
        AmountCase{.name = "Blank", .text = " ", .clearsAmount = true},
        AmountCase{.name = "InfinityWord", .text = "inf", .clearsAmount = true},
        AmountCase{.name = "Hexadecimal", .text = "0x10", .clearsAmount = true},
        AmountCase{.name = "ThousandsSeparator", .text = "1,500", .clearsAmount = true},
        AmountCase{.name = "Half", .text = "0.5", .echo = "零元五角", .property = "50.00"},
        AmountCase{
            .name = "BlanksAround", .text = " 1500 ", .echo = "一千五百元", .property = "50.00"},
        // 1e20 x 0.005 + 41800; the echo writes the digits' own exponent form.
        AmountCase{.name = "Exponent",
                   .text = "1e20",
                   .echo = "输入含非数字字符!元",
                   .property = "500000000000042000.00"},
        AmountCase{.name = "ElevenNines",
                   .text = "99999999999",
                   .echo = "九百九十九亿九千九百九十九万九千九百九十九元",
                   .property = "500041800.00"}),
    test::RowName);

// Halving 100000 gives 2300 / 2 = 1150, and the kept fees hold the halved numbers. With words
// chosen, the results are written out but the kept fees stay numeric.
TEST(AcceptancePageOutcomeTest, HalvingMarksAndKeepsTheHalvedFees) {
    const FeePageOutcome halved = AcceptancePageOutcome("100000", kDefaultBaseFees, true, false);
    ASSERT_TRUE(halved.results);
    EXPECT_EQ(*halved.results, (std::array<std::string, 3>{"1150.00", "25.00", "300.00"}));
    EXPECT_TRUE(halved.halvingMark);
    ASSERT_TRUE(halved.keptFees);
    EXPECT_EQ(halved.keptFees->property, 1150);
    EXPECT_EQ(halved.keptFees->divorce, 25);
    EXPECT_EQ(halved.keptFees->personality, 300);

    const FeePageOutcome full = AcceptancePageOutcome("100000", kDefaultBaseFees, false, true);
    EXPECT_EQ(*full.results, (std::array<std::string, 3>{"二千三百元", "五十元", "六百元"}));
    EXPECT_FALSE(full.halvingMark);
    EXPECT_EQ(full.keptFees->property, 2300);
}

TEST(AcceptancePageOutcomeTest, UsesTheBaseFeesGiven) {
    // 300000: divorce 300 + 100000 x 0.5%, personality 500 + 500 + 200000 x 0.5%.
    const FeePageOutcome out = AcceptancePageOutcome("300000", {300, 500}, false, false);
    EXPECT_EQ(*out.results, (std::array<std::string, 3>{"5800.00", "800.00", "2000.00"}));
    // The caption takes either numbers or texts, and a text is shown as typed, leading blank
    // included.
    EXPECT_EQ(BaseFeeCaption({300, 500}), "离婚300元 人格权500元");
    EXPECT_EQ(BaseFeeCaption(" 120", "300"), "离婚 120元 人格权300元");
}

// Enforcement is 1500 - 100 = 1400. Preservation is 1000 + 20 = 1020. The payment order is 2300 /
// 3 = 766.666..., shown to the fen.
TEST(ApplicationPageOutcomeTest, WritesTheThreeFeesAndKeepsNothing) {
    // Enforcement 100000 x 1.5% - 100; preservation 100000 x 1% + 20; a payment
    // order a third of the property fee 2300.
    const FeePageOutcome out = ApplicationPageOutcome("100000", true);
    EXPECT_EQ(out.echo, "一十万元");
    EXPECT_EQ(*out.results,
              (std::array<std::string, 3>{"一千四百元", "一千零二十元", "七百六十六元六角七分"}));
    EXPECT_FALSE(out.keptFees);
    EXPECT_FALSE(out.halvingMark);
    EXPECT_TRUE(ApplicationPageOutcome("x", false).clearsAmount);
    EXPECT_EQ(ApplicationPageOutcome("", false).echo, "");
}

// The current-law edition: capitals, and no figures of a previous case left
// beside an empty or refused amount.
const FeePageRules kCurrentLaw{Numerals::Capitals, AmountEntry::Explained};
const std::array<std::string, 3> kNoResults{"", "", ""};

// results defaults to three empty texts, which is what a refused or empty amount must leave.
struct CurrentLawCase {
    const char* name;
    const char* text;
    std::string echo;
    bool clearsAmount = false;
    std::array<std::string, 3> results = kNoResults;
};

class CurrentLawAmountTest : public testing::TestWithParam<CurrentLawCase> {};

// Both pages must give the same echo and clearing. Their results must be present even when blank,
// so no earlier figures stay on the page.
TEST_P(CurrentLawAmountTest, EmptiesTheResultsAndSaysWhy) {
    const CurrentLawCase& c = GetParam();
    for (const FeePageOutcome& out :
         {AcceptancePageOutcome(c.text, kDefaultBaseFees, false, false, kCurrentLaw),
          ApplicationPageOutcome(c.text, false, kCurrentLaw)}) {
        EXPECT_EQ(out.echo, c.echo);
        EXPECT_EQ(out.clearsAmount, c.clearsAmount);
        ASSERT_TRUE(out.results);
        // Only blank results are compared for both pages, because the application page's fees
        // differ from the acceptance ones.
        if (c.results == kNoResults) {
            EXPECT_EQ(*out.results, kNoResults);
        }
        EXPECT_FALSE(out.halvingMark);
    }
    const FeePageOutcome acceptance =
        AcceptancePageOutcome(c.text, kDefaultBaseFees, false, false, kCurrentLaw);
    EXPECT_EQ(*acceptance.results, c.results);
    // Fees are kept only when the amount produced results.
    EXPECT_EQ(acceptance.keptFees.has_value(), c.results != kNoResults);
}

// A 13-character amount exceeds the 11-character field. For 1326202.26, property is 16735.82.
// Divorce is 1126202.26 x 0.005 + 50 = 5681.0113, and personality is 1226202.26 x 0.005 + 600 =
// 6731.0113, both shown to the fen.
INSTANTIATE_TEST_SUITE_P(
    AmountTexts, CurrentLawAmountTest,
    testing::Values(CurrentLawCase{.name = "Empty", .text = "", .echo = ""},
                    CurrentLawCase{.name = "Letters",
                                   .text = "abc",
                                   .echo = "金额格式有误：请只输入数字和小数点",
                                   .clearsAmount = true},
                    CurrentLawCase{.name = "UngroupedComma",
                                   .text = "1,5",
                                   .echo = "金额格式有误：请只输入数字和小数点",
                                   .clearsAmount = true},
                    CurrentLawCase{
                        .name = "Zero", .text = "0", .echo = "金额须大于零", .clearsAmount = true},
                    CurrentLawCase{.name = "LongerThanTheField",
                                   .text = "1234567890.12",
                                   .echo = "金额过长：最多11个字符",
                                   .clearsAmount = true},
                    // 1326202.26 x 0.9% + 4800 = 16735.82034; divorce (x - 200000) x 0.5% + 50;
                    // personality (x - 100000) x 0.5% + 600.
                    CurrentLawCase{.name = "Amount",
                                   .text = "1326202.26",
                                   .echo = "壹佰叁拾贰万陆仟贰佰零贰元贰角陆分",
                                   .results = {"16735.82", "5681.01", "6731.01"}}),
    test::RowName);

// The capital numerals close a whole-yuan sum with its own character. A sum with fen but no jiao,
// such as 2300.02 or 600.01, gets a zero numeral before the fen.
TEST(CurrentLawAmountTest, CapitalsInTheResults) {
    // 100001: property 100001 x 2% + 300 = 2300.02; personality rights
    // 500 + 100 + 1 x 0.5% = 600.005, shown 600.01.
    const FeePageOutcome out =
        AcceptancePageOutcome("100001", kDefaultBaseFees, false, true, kCurrentLaw);
    EXPECT_EQ(*out.results,
              (std::array<std::string, 3>{"贰仟叁佰元零贰分", "伍拾元整", "陆佰元零壹分"}));
    const FeePageOutcome halved =
        AcceptancePageOutcome("100000", kDefaultBaseFees, true, true, kCurrentLaw);
    EXPECT_EQ(*halved.results,
              (std::array<std::string, 3>{"壹仟壹佰伍拾元整", "贰拾伍元整", "叁佰元整"}));
    EXPECT_TRUE(halved.halvingMark);
    EXPECT_EQ(
        ApplicationPageOutcome("100000", true, kCurrentLaw).results,
        (std::array<std::string, 3>{"壹仟肆佰元整", "壹仟零贰拾元整", "柒佰陆拾陆元陆角柒分"}));
}

}  // namespace
}  // namespace lumtar
