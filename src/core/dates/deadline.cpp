#include "core/dates/deadline.h"

#include <algorithm>

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

constexpr std::string_view kWeekendMark = "假日 ";
constexpr std::string_view kDayOffMark = "放假公休调休";
constexpr std::string_view kWorkingDayMark = "调为工作日";
constexpr std::string_view kEndBeforeStart = "错误：终止日期早于起始日期,请更正";

bool Listed(const std::vector<std::string>& dates, const std::string& day) {
    return std::find(dates.begin(), dates.end(), day) != dates.end();
}

bool InPickerRange(const CivilDate& date) {
    return date >= kEarliestPickerDate && date <= kLatestPickerDate;
}

}  // namespace

std::string DayMark(const CivilDate& date, const HolidayLists& lists) {
    const std::string digits = Yyyymmdd(date);
    if (Listed(lists.workingDays, digits)) return std::string(kWorkingDayMark);
    if (Listed(lists.daysOff, digits)) return std::string(kDayOffMark);
    if (IsWeekend(date)) return std::string(kWeekendMark);
    return {};
}

CountResult CountDeadline(const CivilDate& start, std::string_view dayCountText,
                          const HolidayLists& lists) {
    if (dayCountText.empty()) return {CountOutcome::Blank, {}};
    const auto dayCount = ParseInt32(dayCountText);
    if (!dayCount) return {CountOutcome::Refused, {}};
    const CivilDate end = AddDays(start, *dayCount);
    if (!InPickerRange(end)) return {CountOutcome::Refused, {}};

    Deadline deadline;
    deadline.end = end;
    deadline.weekday = std::string(ChineseWeekdayName(end));
    deadline.mark = DayMark(end, lists);
    deadline.period = PeriodText(CalendarPeriod(start, end));
    deadline.dayCount = *dayCount;
    return {CountOutcome::Counted, deadline};
}

Interval MeasureInterval(const CivilDate& start, const CivilDate& end) {
    if (end < start) return {true, std::string(kEndBeforeStart), 0};
    return {false, PeriodText(CalendarPeriod(start, end)), DayNumber(end) - DayNumber(start)};
}

}  // namespace lumtar
