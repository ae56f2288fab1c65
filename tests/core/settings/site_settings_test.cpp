/*
 * Checks the readers of the site settings file. ListedDates takes the values under keys 1 to num
 * from one section. SiteHolidayLists gathers the holiday and notholiday sections.
 * SiteSettingsVersion, SiteLinkTotal and SiteLinkAt read the [ad] counters and the numbered link
 * sections. LooksLikeSettingsText judges whether a body of bytes has the shape of such a file at
 * all.
 */
#include "core/settings/site_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

struct ListedCase {
    const char* name;
    SectionEntries section;
    std::vector<std::string> dates;
};

class ListedDatesTest : public testing::TestWithParam<ListedCase> {};

TEST_P(ListedDatesTest, TakesKeysOneToNum) {
    EXPECT_EQ(ListedDates(GetParam().section), GetParam().dates);
}

// num is read like IniParseInteger, so hex works and values past 32 bits give nothing. A missing
// key number is skipped rather than ending the list, unlike the rate sections, which refuse. Keys
// with a sign or a leading zero do not count as numbers.
INSTANTIATE_TEST_SUITE_P(
    Sections, ListedDatesTest,
    testing::Values(
        ListedCase{"Empty", {}, {}}, ListedCase{"NoNum", {{"1", "20121001"}}, {}},
        ListedCase{"NumCountsKeys", {{"num", "2"}, {"1", "a"}, {"2", "b"}, {"3", "c"}}, {"a", "b"}},
        ListedCase{"NumAboveKeys", {{"num", "3"}, {"1", "a"}, {"2", "b"}}, {"a", "b"}},
        ListedCase{"HugeNum", {{"num", "2147483647"}, {"1", "a"}, {"7", "g"}}, {"a", "g"}},
        ListedCase{"NegativeNum", {{"num", "-3"}, {"1", "a"}}, {}},
        ListedCase{"NumNotAnInteger", {{"num", "two"}, {"1", "a"}}, {}},
        ListedCase{"NumBeyond32Bits", {{"num", "99999999999"}, {"1", "a"}}, {}},
        ListedCase{"NumInHexadecimal", {{"num", "0x2"}, {"1", "a"}, {"2", "b"}}, {"a", "b"}},
        ListedCase{"NumCaseIgnored", {{"NUM", "1"}, {"1", "a"}}, {"a"}},
        ListedCase{"FirstNumCounts", {{"num", "1"}, {"num", "5"}, {"1", "a"}, {"2", "b"}}, {"a"}},
        ListedCase{"NumAfterKeys", {{"1", "a"}, {"num", "1"}}, {"a"}},
        ListedCase{"KeysNotDecimalIgnored",
                   {{"num", "9"}, {"01", "a"}, {"0", "b"}, {"+2", "c"}, {"x", "d"}, {"3", "e"}},
                   {"e"}},
        ListedCase{"RepeatedKeyFirstValue", {{"num", "1"}, {"1", "a"}, {"1", "b"}}, {"a"}},
        ListedCase{"KeyBeyondAnyInt", {{"num", "2147483647"}, {"99999999999", "a"}}, {}},
        ListedCase{"EmptyValueKept", {{"num", "1"}, {"1", ""}}, {""}}),
    test::RowName);

// Two sections of the same name act as one, and the first num of 3 leaves key 4 out. A file
// without a holiday section yields an empty list.
TEST(SiteHolidayListsTest, ReadsBothSectionsOfTheFile) {
    // A GBK comment, CRLF lines, blanks around keys and values, the section
    // name in another case and split in two parts, a key past "num".
    const std::string file =
        "; \xB9\xFA\xC7\xEC\xBD\xDA\r\n[Holiday]\r\nnum = 3\r\n1=20121001\r\n"
        "[notholiday]\r\nnum=1\r\n1=20120929\r\n"
        "[holiday]\r\n2= 20121002 \r\n3=20121003\r\n4=20121004\r\n";
    const HolidayLists lists = SiteHolidayLists(file);
    EXPECT_EQ(lists.daysOff, (std::vector<std::string>{"20121001", "20121002", "20121003"}));
    EXPECT_EQ(lists.workingDays, (std::vector<std::string>{"20120929"}));
    EXPECT_TRUE(SiteHolidayLists("[ad]\nnum=3\n").daysOff.empty());
}

// The version comes from [ad] num and is 0 for empty text. A total that is not an integer gives 1.
// Fields missing from a link section come back as nullopt.
TEST(SiteLinkTest, ReadsOneLinkSectionAndTheCounters) {
    const std::string file =
        "[ad]\r\nnum=8\r\ntotal=2\r\n[1]\r\nname=\xB7\xA8\r\nhttp=www.a.cn\r\n"
        "[2]\r\nabout=<b>x</b>\r\n";
    EXPECT_EQ(SiteSettingsVersion(file), 8);
    EXPECT_EQ(SiteLinkTotal(file), 2);
    const SiteLink first = SiteLinkAt(file, 1);
    EXPECT_EQ(first.name, "\xB7\xA8");
    EXPECT_EQ(first.http, "www.a.cn");
    EXPECT_EQ(first.about, std::nullopt);
    const SiteLink second = SiteLinkAt(file, 2);
    EXPECT_EQ(second.name, std::nullopt);
    EXPECT_EQ(second.about, "<b>x</b>");
    EXPECT_EQ(SiteSettingsVersion(""), 0);
    EXPECT_EQ(SiteLinkTotal("[ad]\ntotal=abc\n"), 1);
}

struct BodyCase {
    const char* name;
    std::string bytes;
    bool usable;
};

class LooksLikeSettingsTextTest : public testing::TestWithParam<BodyCase> {};

TEST_P(LooksLikeSettingsTextTest, Judges) {
    EXPECT_EQ(LooksLikeSettingsText(GetParam().bytes), GetParam().usable);
}

// A header must be a nonempty bracketed name on its own line; indentation around it is allowed.
// Any NUL byte, brackets inside other text, or keys with no header make the bytes unusable.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LooksLikeSettingsTextTest,
    testing::Values(BodyCase{"WindowsLines", "[ad]\r\nnum=8\r\n", true},
                    BodyCase{"IndentedHeaderLater", "; comment\n  [holiday]  \nnum=0", true},
                    BodyCase{"HeaderWithoutNewline", "[ad]", true}, BodyCase{"Empty", "", false},
                    BodyCase{"Html", "<html><body>[a1] chk=1</body></html>", false},
                    BodyCase{"EmptyBrackets", "[]\nnum=1\n", false},
                    BodyCase{"NulByte", std::string("[ad]\nnum=1\0", 11), false},
                    BodyCase{"KeysWithoutSection", "num=8\ntotal=2\n", false}),
    test::RowName);

}  // namespace
}  // namespace lumtar
