/*
 * Makes the program's date fields. MakeDatePicker configures a DatePicker, which puts its calendar
 * into Chinese lazily on the first mouse press or key, and two helpers copy dates field by field
 * between QDate and CivilDate.
 */
#include "ui/date_picker.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "ui/widgets.h"

namespace lumtar {
namespace {

// The drop-down calendar is made when it first opens, by a click or a key;
// it is put into Chinese just before, so a page builds no calendar nobody opens.
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        prepareDropDown();
        QDateEdit::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        prepareDropDown();
        QDateEdit::keyPressEvent(event);
    }

private:
    // Runs once per picker: the flag is set before the calendar is touched, so later presses go
    // straight to the base handler.
    void prepareDropDown() {
        if (dropDownReady_) return;
        dropDownReady_ = true;
        if (QCalendarWidget* calendar = calendarWidget()) ShowInChinese(calendar);
    }

    bool dropDownReady_ = false;
};

}  // namespace

QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QString& label, int left,
                          int top, int width, int height) {
    auto* picker = Make<DatePicker>(parent, name, left, top, width, height);
    // setDateRange and setDate would otherwise emit dateChanged; the blocker lifts when the
    // function returns, after every setting is in place.
    const QSignalBlocker quiet(picker);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setDateRange(ToQDate(kEarliestPickerDate), ToQDate(kLatestPickerDate));
    picker->setDate(QDate::currentDate());
    picker->setAccessibleName(label);
    return picker;
}

void ShowInChinese(QCalendarWidget* calendar) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // The first day of the week comes from the Chinese locale rather than being fixed here.
    calendar->setLocale(chinese);
    calendar->setFirstDayOfWeek(chinese.firstDayOfWeek());
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}

// No range check in either direction: the values pass through as they are.
CivilDate ToCivilDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

QDate ToQDate(const CivilDate& date) {
    return {date.year, date.month, date.day};
}

}  // namespace lumtar
