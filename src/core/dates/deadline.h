#pragma once
// The two sums of the date page. The deadline: counting N days from the day
// after a start date, which day is the last one, which weekday it falls on and
// whether it is a weekend, a listed day off or a weekend made a working day.
// The interval: from a start date to a picked end date, how many days and how
// long a period. In the replicas the last day is never moved; the clerk reads
// the mark and decides. The current-law edition applies the law's rule for
// periods as well: a period whose last day is a statutory day off ends on the
// first working day after it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dates/calendar_period.h"
#include "core/dates/civil_date.h"
#include "core/dates/holiday_calendar.h"

namespace lumtar {

// The days the date pickers accept: wide enough for any court case, small
// enough that every calculation on them stays quick. A deadline outside them
// is refused.
inline constexpr CivilDate kEarliestPickerDate{1900, 1, 1};
inline constexpr CivilDate kLatestPickerDate{9999, 12, 31};

// How the date page treats the last day of a count.
enum class DeadlineRule {
    MarkOnly,     // marked from the site file's lists and never moved
    RollForward,  // the built-in arrangements under the site file's; a last day
                  // off moves to the next working day, within the covered years
};

// The arrangements a count reads: the site file's lists alone, or laid over
// the built-in arrangements date by date.
HolidayCalendar DeadlineCalendar(DeadlineRule rule, const HolidayLists& siteLists);

// The mark of a day: "假日 " for Saturday and Sunday, overridden by
// "放假公休调休" for a listed day off, overridden by "调为工作日" for a listed
// working day; empty for a plain working day. A listed date matches only when
// it is exactly the day's eight digits.
std::string DayMark(const CivilDate& date, const HolidayCalendar& calendar);

// The years the arrangements cover, "节假日数据：2007—2026年" (runs joined by
// "、", "节假日数据：无" for none).
std::string CoverageText(const HolidayCalendar& calendar);

struct Deadline {
    CivilDate end;
    std::string weekday;  // "星期一"
    // As DayMark; when rolling forward, "超出节假日数据范围" for a last day, or a
    // day the roll-forward passes, in a year the arrangements do not cover.
    std::string mark;
    std::string period;  // from the start date, "0年0个月15天"
    std::int32_t dayCount = 0;
    // When rolling forward, the day the period ends: "届满日：2025-10-09 星期四（顺延）"
    // when moved past days off, "届满日：2025-10-08 星期三" otherwise; empty when
    // no day can be claimed (beyond the covered years, or a count backwards).
    std::string dueLine;
};

enum class CountOutcome {
    Blank,    // empty day count: only the period is blanked
    Refused,  // not a 32-bit integer, or a last day outside the pickers' range
    Counted,
};

struct CountResult {
    CountOutcome outcome = CountOutcome::Blank;
    Deadline deadline;  // when Counted
};

// The count from the start date and the day count as typed ("15", "-5").
CountResult CountDeadline(const CivilDate& start, std::string_view dayCountText,
                          const HolidayCalendar& calendar,
                          DeadlineRule rule = DeadlineRule::MarkOnly);

struct Interval {
    bool endBeforeStart = false;
    std::string label;       // the period, or the refusal text
    long long dayCount = 0;  // end day number minus start day number
};

// From the start date to a picked end date; an end before the start is refused.
Interval MeasureInterval(const CivilDate& start, const CivilDate& end);

}  // namespace lumtar
