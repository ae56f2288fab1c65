#include "ui/date_picker.h"

#include <QDateEdit>
#include <QSignalBlocker>

#include "ui/widgets.h"

namespace lumtar {

QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QString& label, int left,
                          int top, int width, int height) {
    auto* picker = Make<QDateEdit>(parent, name, left, top, width, height);
    const QSignalBlocker quiet(picker);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setDateRange(ToQDate(kEarliestPickerDate), ToQDate(kLatestPickerDate));
    picker->setDate(QDate::currentDate());
    picker->setAccessibleName(label);
    return picker;
}

CivilDate ToCivilDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

QDate ToQDate(const CivilDate& date) {
    return {date.year, date.month, date.day};
}

}  // namespace lumtar
