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
    std::string_view caption;          // window caption
    int rateRows;                      // compiled-in rows of the benchmark-rate table in force
    std::string_view latestRateLabel;  // caption under the interest page's pickers (replicas)
    std::string_view latestRateLine;   // working line naming the latest adjustment (replicas)
    bool benchmarkDamagesOption;       // damages at the benchmark rate
    std::string_view damagesHeading;   // heading of the damages page's rate options
    std::string_view copyright;        // bottom-strip copyright line
    Edition edition = Edition::Replica;
    // What the current-law edition adds; the replicas keep the first of each.
    Numerals numerals = Numerals::Ordinary;  // of "大写" and of the amount echo
    AmountEntry amountEntry = AmountEntry::Silent;
    DeadlineRule deadlineRule = DeadlineRule::MarkOnly;
    bool keyboardResults = false;  // results and the fee windows' buttons take the focus
};

inline constexpr Release kReleaseV14_2{
    "V14.2",
    "LumtarV14.2   计算结果仅供参考 ",
    34,
    "最新收录利率2012年7月6日",
    " 最新基准利率调整日期：2012年7月6日",
    true,
    "利率选项:",
    "©Orvane 2012.08 V14.2",
};

inline constexpr Release kReleaseV13{
    "V13",
    "LumtarV13   计算结果仅供参考 ",
    32,
    "最新收录利率2011年7月7日",
    " 最新基准利率调整日期：2011年7月7日",
    false,
    "利率约定",
    "©Orvane 2011.07 V13",
};

// The current-law edition: everything release V14.2 does, with today's rates
// and rules where the law has changed since.
inline constexpr Release kReleaseLumtar{
    "现行版",
    "Lumtar现行版   计算结果仅供参考 ",
    40,  // every adjustment, to the last one of 2015-10-24
    "",  // the rate pages say how far their rate data holds instead
    "",
    true,
    "利率选项:",
    "©Orvane 2026 现行版",
    Edition::CurrentLaw,
    Numerals::Capitals,
    AmountEntry::Explained,
    DeadlineRule::RollForward,
    true,
};

}  // namespace lumtar
