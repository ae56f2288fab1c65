#pragma once
// Page "日期计算": from a start date and a day count, the last day with its
// weekday and its mark (weekend, day off, working weekend); from a picked end
// date, the day count and the period. The holiday lists come from the site
// settings file, read afresh at every count; in the current-law edition they
// lie over the built-in arrangements, and the page also shows the day the
// period ends under the law's rule and the years the arrangements cover.

#include "core/dates/deadline.h"
#include "ui/page.h"
#include "ui/shell.h"

class QCalendarWidget;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lumtar {

class UpDown;

class DatePage : public Page {
    Q_OBJECT
public:
    // Showing the page runs nothing: its labels keep their last state.
    explicit DatePage(Shell& shell, QWidget* parent = nullptr);

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Event handlers, named after their control and event.
    void SpeedButton1Click();   // the count: start date and day count to the last day
    void SpeedButton14Click();  // the interval: start and end date to the day count
    void UpDown1Click();
    void Edit2KeyPress();  // Enter

    void buildControls();
    void connectEvents();
    HolidayCalendar readCalendar() const;
    // From the program: never runs the interval.
    void setEndDate(const QDate& date);
    void showInCalendar(const QDate& date);
    // Label2 above the weekday and the mark while it shows the refusal.
    void showRefusalOnTop(bool refused);

    Shell& shell_;
    QDateEdit* fromCalendar = nullptr;
    QLineEdit* Edit2 = nullptr;
    UpDown* UpDown1 = nullptr;
    QDateEdit* GGdate = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* dueLine_ = nullptr;   // "届满日：..."; current-law edition only
    QLabel* coverage_ = nullptr;  // "节假日数据：2007—2026年"; current-law edition only
    QCalendarWidget* MonthCalendar1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
};

}  // namespace lumtar
