#pragma once
// The date pickers of the interest, damages and date pages: a field showing
// yyyy-MM-dd with a calendar drop-down, and the conversions between Qt's
// dates and the core's calendar days.

#include <QDate>
#include <QString>

#include "core/dates/civil_date.h"
#include "core/dates/deadline.h"

class QCalendarWidget;
class QDateEdit;
class QWidget;

namespace lumtar {

// A picker at left, top showing today, taking the days from kEarliestPickerDate
// to kLatestPickerDate; setting it runs no change handler. Its drop-down
// calendar is Chinese whatever the system's language.
// The label names it for screen readers.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QString& label, int left,
                          int top, int width, int height);

// Month and weekday names in Chinese whatever the system's language ("十二月";
// "日" to "六", the week starting on Sunday), and no week numbers: every
// calendar of the program reads alike.
void ShowInChinese(QCalendarWidget* calendar);

CivilDate ToCivilDate(const QDate& date);
QDate ToQDate(const CivilDate& date);

}  // namespace lumtar
