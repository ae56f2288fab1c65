#include "core/dates/deadline.h"

#include <cstdio>

#include "core/amounts/number_text.h"

namespace lumtar {
namespace {

constexpr std::string_view kWeekendMark = "假日 ";
constexpr std::string_view kDayOffMark = "放假公休调休";
constexpr std::string_view kWorkingDayMark = "调为工作日";
constexpr std::string_view kBeyondTheData = "超出节假日数据范围";
constexpr std::string_view kEndBeforeStart = "错误：终止日期早于起始日期,请更正";

bool InPickerRange(const CivilDate& date) {
    return date >= kEarliestPickerDate && date <= kLatestPickerDate;
}

bool InRuns(const std::vector<std::pair<int, int>>& runs, int year) {
    for (const auto& [first, last] : runs)
        if (year >= first && year <= last) return true;
    return false;
}

// "2025-10-09".
std::string IsoDate(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The first working day from the last day on: the last day itself when it is
// a working day. Nothing when the last day, or a day passed on the way, lies
// in a year the arrangements do not cover, where no day off can be known.
std::optional<CivilDate> DueDay(const CivilDate& last, const HolidayCalendar& calendar) {
    const std::vector<std::pair<int, int>> covered = calendar.coveredYears();
    CivilDate day = last;
    if (!InRuns(covered, day.year)) return std::nullopt;
    while (calendar.isDayOff(day)) {
        if (day >= kLatestPickerDate) return std::nullopt;
        day = AddDays(day, 1);
        if (!InRuns(covered, day.year)) return std::nullopt;
    }
    return day;
}

// The mark and the due line of a count under the law's rule for periods.
void RollForward(Deadline& deadline, const HolidayCalendar& calendar) {
    const std::optional<CivilDate> due = DueDay(deadline.end, calendar);
    if (!due) {
        deadline.mark = kBeyondTheData;
        return;
    }
    // A count backwards ends no period: its last day is only marked.
    if (deadline.dayCount < 0) return;
    deadline.dueLine = "届满日：" + IsoDate(*due) + " " + std::string(ChineseWeekdayName(*due));
    if (*due != deadline.end) deadline.dueLine += "（顺延）";
}

}  // namespace

HolidayCalendar DeadlineCalendar(DeadlineRule rule, const HolidayLists& siteLists) {
    HolidayCalendar site(siteLists);
    if (rule == DeadlineRule::MarkOnly) return site;
    return HolidayCalendar::BuiltIn().OverlaidWith(site);
}

std::string DayMark(const CivilDate& date, const HolidayCalendar& calendar) {
    if (const auto kind = calendar.listed(date))
        return std::string(*kind == ListedDay::WorkingDay ? kWorkingDayMark : kDayOffMark);
    if (IsWeekend(date)) return std::string(kWeekendMark);
    return {};
}

std::string CoverageText(const HolidayCalendar& calendar) {
    std::string text = "节假日数据：";
    const std::vector<std::pair<int, int>> runs = calendar.coveredYears();
    if (runs.empty()) return text + "无";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) text += "、";
        text += std::to_string(runs[i].first);
        if (runs[i].second != runs[i].first) text += "—" + std::to_string(runs[i].second);
        text += "年";
    }
    return text;
}

CountResult CountDeadline(const CivilDate& start, std::string_view dayCountText,
                          const HolidayCalendar& calendar, DeadlineRule rule) {
    if (dayCountText.empty()) return {CountOutcome::Blank, {}};
    const auto dayCount = ParseInt32(dayCountText);
    if (!dayCount) return {CountOutcome::Refused, {}};
    const CivilDate end = AddDays(start, *dayCount);
    if (!InPickerRange(end)) return {CountOutcome::Refused, {}};

    Deadline deadline;
    deadline.end = end;
    deadline.weekday = std::string(ChineseWeekdayName(end));
    deadline.mark = DayMark(end, calendar);
    deadline.period = PeriodText(CalendarPeriod(start, end));
    deadline.dayCount = *dayCount;
    if (rule == DeadlineRule::RollForward) RollForward(deadline, calendar);
    return {CountOutcome::Counted, deadline};
}

Interval MeasureInterval(const CivilDate& start, const CivilDate& end) {
    if (end < start) return {true, std::string(kEndBeforeStart), 0};
    return {false, PeriodText(CalendarPeriod(start, end)), DayNumber(end) - DayNumber(start)};
}

}  // namespace lumtar
