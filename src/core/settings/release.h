#pragma once
// What differs between the programs built from these sources: the two
// releases of 2011 and 2012, kept exactly as they were, and the current-law
// edition. Each program entry passes one of these to the main window.

#include <string_view>

#include "core/amounts/amount_entry.h"
#include "core/amounts/chinese_numerals.h"
#include "core/dates/deadline.h"

namespace lumtar {

// The replicas compute as the law stood when they were released; the
// current-law edition follows the law in force today: on its rate pages the
// 2014 rule for delayed performance, the LPR, and rate data the site file
// extends.
enum class Edition { Replica, CurrentLaw };

struct Release {
    std::string_view name;             // "V14.2"
    std::string_view desktopId;        // its desktop entry, "cn.orvane.qvd.desktop" less ".desktop"
    std::string_view caption;          // window caption
    int rateRows;                      // compiled-in rows of the benchmark-rate table in force
    std::string_view latestRateLabel;  // caption under the interest page's pickers (replicas)
    std::string_view latestRateLine;   // working line naming the latest adjustment (replicas)
    bool benchmarkDamagesOption;       // damages at the benchmark rate
    std::string_view damagesHeading;   // heading of the damages page's rate options
    std::string_view copyright;        // bottom-strip copyright line
    // The about text's two lines on what the rate pages rest on.
    std::string_view aboutRateLines =
        "依据中国人民银行贷款基准利率计算\n迟延履行期间的债务利息与逾期违约金；";
    Edition edition = Edition::Replica;
    // What the current-law edition adds; the replicas keep the first of each.
    Numerals numerals = Numerals::Ordinary;  // of "大写" and of the amount echo
    AmountEntry amountEntry = AmountEntry::Silent;
    DeadlineRule deadlineRule = DeadlineRule::MarkOnly;
    bool keyboardResults = false;  // results and the fee windows' buttons take the focus
};

inline constexpr Release kReleaseV14_2{
    .name = "V14.2",
    .desktopId = "cn.orvane.qvd",
    .caption = "LumtarV14.2   计算结果仅供参考 ",
    .rateRows = 34,
    .latestRateLabel = "最新收录利率2012年7月6日",
    .latestRateLine = " 最新基准利率调整日期：2012年7月6日",
    .benchmarkDamagesOption = true,
    .damagesHeading = "利率选项:",
    .copyright = "©Orvane 2012.08 V14.2",
};

inline constexpr Release kReleaseV13{
    .name = "V13",
    .desktopId = "cn.orvane.qvd_v13",
    .caption = "LumtarV13   计算结果仅供参考 ",
    .rateRows = 32,
    .latestRateLabel = "最新收录利率2011年7月7日",
    .latestRateLine = " 最新基准利率调整日期：2011年7月7日",
    .benchmarkDamagesOption = false,
    .damagesHeading = "利率约定",
    .copyright = "©Orvane 2011.07 V13",
};

// The current-law edition: everything release V14.2 does, with today's rates
// and rules where the law has changed since.
inline constexpr Release kReleaseLumtar{
    .name = "现行版",
    .desktopId = "cn.orvane.lumtar",
    .caption = "Lumtar现行版   计算结果仅供参考 ",
    .rateRows = 40,  // every adjustment, to the last one of 2015-10-24
    // The rate pages say how far their rate data holds instead.
    .latestRateLabel = "",
    .latestRateLine = "",
    .benchmarkDamagesOption = true,
    .damagesHeading = "利率选项:",
    .copyright = "©Orvane 2026 现行版",
    .aboutRateLines =
        "依据法释〔2014〕8号、基准利率与LPR计算\n迟延履行期间的债务利息与逾期违约金；",
    .edition = Edition::CurrentLaw,
    .numerals = Numerals::Capitals,
    .amountEntry = AmountEntry::Explained,
    .deadlineRule = DeadlineRule::RollForward,
    .keyboardResults = true,
};

}  // namespace lumtar
