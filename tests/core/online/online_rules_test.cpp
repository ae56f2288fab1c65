/*
 * Table-driven tests for three rules in the online module: how a link counter steps through
 * 1..total, how typed text becomes a URL, and whether a block of bytes looks like the expected
 * settings file. Each suite pairs a case struct with a parameterized fixture. test::RowName names
 * each row from its name field, so a failing row reports that name.
 */
#include "core/online/online_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/named_rows.h"

namespace lumtar {
namespace {

using test::PrintTo;

// One row: link number k out of total links, and the number expected to come next.
struct NextCase {
    const char* name;
    int k;
    int total;
    int next;
};

class NextLinkNumberTest : public testing::TestWithParam<NextCase> {};

TEST_P(NextLinkNumberTest, Rotates) {
    EXPECT_EQ(NextLinkNumber(GetParam().k, GetParam().total), GetParam().next);
}

// Counting starts at 1 and the last number wraps to 1. A total of one, zero or less keeps the
// result at 1. A k left above a lowered total (3 of 2) also restarts at 1.
INSTANTIATE_TEST_SUITE_P(Counter, NextLinkNumberTest,
                         testing::Values(NextCase{"FirstOfTwo", 1, 2, 2},
                                         NextCase{"LastOfTwoWraps", 2, 2, 1},
                                         NextCase{"SingleLinkStays", 1, 1, 1},
                                         NextCase{"TotalZeroStaysAtOne", 1, 0, 1},
                                         NextCase{"NegativeTotalStaysAtOne", 1, -3, 1},
                                         NextCase{"AboveLoweredTotalWraps", 3, 2, 1}),
                         test::RowName);

// http is the text as typed and url is the expected target.
struct TargetCase {
    const char* name;
    const char* http;
    const char* url;
};

class LinkTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(LinkTargetTest, PrefixesTheScheme) {
    EXPECT_EQ(LinkTarget(GetParam().http), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LinkTargetTest,
    testing::Values(TargetCase{"Host", "www.orvane.cn", "http://www.orvane.cn"},
                    TargetCase{"HostAndPath", "www.orvane.cn/qvd/", "http://www.orvane.cn/qvd/"},
                    TargetCase{"AlreadyHttp", "http://www.orvane.cn/a", "http://www.orvane.cn/a"},
                    TargetCase{"AlreadyHttpsUpperCase", "HTTPS://x.cn", "HTTPS://x.cn"},
                    TargetCase{"OtherSchemeStaysWeb", "file:///etc/passwd",
                               "http://file:///etc/passwd"},
                    TargetCase{"Empty", "", "http://"}),
    test::RowName);

// bytes is a std::string so a case can hold a byte-order mark and embedded NULs; the NUL case
// passes the length 12 so its trailing NUL stays in the string.
struct CheckFileCase {
    const char* name;
    std::string bytes;
    bool accepted;
};

class LooksLikeCheckFileTest : public testing::TestWithParam<CheckFileCase> {};

TEST_P(LooksLikeCheckFileTest, NeedsTheSwitchSection) {
    EXPECT_EQ(LooksLikeCheckFile(GetParam().bytes), GetParam().accepted);
}

// Acceptance needs a section named a1, even one with no keys. The name matches in other letter
// case, with blanks around it, and after a UTF-8 byte-order mark. Input with no such section is
// refused, as is a tag-wrapped page holding [a1] only mid-line and bytes containing a NUL.
INSTANTIATE_TEST_SUITE_P(
    Answers, LooksLikeCheckFileTest,
    testing::Values(CheckFileCase{"On", "[a1]\r\nchk=1\r\n[ad]\r\nnum=3\r\n", true},
                    CheckFileCase{"OffWithoutKeys", "[a1]\r\n[ad]\r\nnum=3\r\n", true},
                    CheckFileCase{"NameInOtherCaseWithBlanks", "\xEF\xBB\xBF\n  [ A1 ] \nchk=0",
                                  true},
                    CheckFileCase{"Empty", "", false},
                    CheckFileCase{"OnlyOtherSections", "[ad]\nnum=3\n", false},
                    CheckFileCase{"HtmlPage", "<html><body>[a1] chk=1</body></html>", false},
                    CheckFileCase{"WithNulBytes", std::string("[a1]\nchk=1\n\0", 12), false}),
    test::RowName);

}  // namespace
}  // namespace lumtar
