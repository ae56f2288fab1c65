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
    std::optional<std::string> property = std::nullopt;  // the first result, when written
};

class AmountCheckTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountCheckTest, EchoesAcceptsOrEmptiesTheField) {
    const AmountCase& c = GetParam();
    const FeePageOutcome out = AcceptancePageOutcome(c.text, kDefaultBaseFees, false, false);
    EXPECT_EQ(out.echo, c.echo);
    EXPECT_EQ(out.clearsAmount, c.clearsAmount);
    ASSERT_EQ(out.results.has_value(), c.property.has_value());
    if (c.property) {
        EXPECT_EQ((*out.results)[0], *c.property);
    }
    EXPECT_EQ(out.keptFees.has_value(), c.property.has_value());
}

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
    EXPECT_EQ(BaseFeeCaption({300, 500}), "离婚300元 人格权500元");
    EXPECT_EQ(BaseFeeCaption(" 120", "300"), "离婚 120元 人格权300元");
}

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

}  // namespace
}  // namespace lumtar
