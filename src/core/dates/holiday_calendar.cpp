#include "core/dates/holiday_calendar.h"

#include "core/dates/compiled_holidays.h"

namespace lumtar {

HolidayCalendar::HolidayCalendar(const HolidayLists& lists) {
    for (const std::string& text : lists.daysOff)
        if (const auto date = ParseYyyymmdd(text)) days_.emplace(*date, ListedDay::DayOff);
    // A working day listed as a day off as well stays a working day.
    for (const std::string& text : lists.workingDays)
        if (const auto date = ParseYyyymmdd(text)) days_[*date] = ListedDay::WorkingDay;
}

const HolidayCalendar& HolidayCalendar::BuiltIn() {
    static const HolidayCalendar calendar = [] {
        HolidayCalendar built;
        for (const CompiledHoliday& day : CompiledHolidays())
            built.days_.emplace_hint(built.days_.end(), day.date, day.kind);
        return built;
    }();
    return calendar;
}

HolidayCalendar HolidayCalendar::OverlaidWith(const HolidayCalendar& other) const {
    HolidayCalendar merged = *this;
    for (const auto& [date, kind] : other.days_) merged.days_[date] = kind;
    return merged;
}

std::optional<ListedDay> HolidayCalendar::listed(const CivilDate& date) const {
    const auto it = days_.find(date);
    if (it == days_.end()) return std::nullopt;
    return it->second;
}

bool HolidayCalendar::isDayOff(const CivilDate& date) const {
    if (const auto kind = listed(date)) return *kind == ListedDay::DayOff;
    return IsWeekend(date);
}

bool HolidayCalendar::covers(int year) const {
    int daysOff = 0;
    for (auto it = days_.lower_bound({year, 1, 1}); it != days_.end() && it->first.year == year;
         ++it)
        if (it->second == ListedDay::DayOff) ++daysOff;
    return daysOff >= kDaysOffOfACoveredYear;
}

std::vector<std::pair<int, int>> HolidayCalendar::coveredYears() const {
    std::vector<std::pair<int, int>> runs;
    auto it = days_.begin();
    while (it != days_.end()) {
        const int year = it->first.year;
        int daysOff = 0;
        for (; it != days_.end() && it->first.year == year; ++it)
            if (it->second == ListedDay::DayOff) ++daysOff;
        if (daysOff < kDaysOffOfACoveredYear) continue;
        if (!runs.empty() && runs.back().second == year - 1)
            runs.back().second = year;
        else
            runs.emplace_back(year, year);
    }
    return runs;
}

}  // namespace lumtar
