#include "dates/date_page.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>

#include "core/dates/usage_notes.h"
#include "core/settings/site_settings.h"
#include "dates/up_down.h"
#include "ui/date_picker.h"
#include "ui/guard.h"
#include "ui/message_box.h"
#include "ui/widgets.h"

namespace lumtar {
namespace {

constexpr int kLargestSpinPosition = 10000;
constexpr int kMarkPixelSize = 19;

// A long mark ("超出节假日数据范围") takes a smaller size rather than lose its end.
void ShrinkToFit(QLabel* label, int pixelSize) {
    QFont font = label->font();
    for (; pixelSize > 12; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width()) break;
    }
    font.setPixelSize(pixelSize);
    label->setFont(font);
}

// The spin shows a count it cannot hold, such as a negative one, at its nearest bound.
int SpinPosition(long long dayCount) {
    return static_cast<int>(std::clamp<long long>(dayCount, 0, kLargestSpinPosition));
}

// The month of the last day, for reading only: it never takes input, yet its
// days read clearly and the last day stands out, with no mark on today.
class MonthView : public QCalendarWidget {
public:
    explicit MonthView(QWidget* parent) : QCalendarWidget(parent) {
        ShowInChinese(this);
        setGridVisible(false);
        QTextCharFormat header;
        header.setForeground(colors::kOlive);
        header.setBackground(Qt::white);
        setHeaderTextFormat(header);
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) setWeekdayTextFormat(day, header);
        setStyleSheet(QStringLiteral(
            "QCalendarWidget { background-color: rgb(128, 128, 0); }"
            "QWidget#qt_calendar_navigationbar { background-color: rgb(128, 128, 0); }"
            "QWidget#qt_calendar_navigationbar QToolButton { color: white; background: transparent;"
            " border: none; font-weight: bold; }"
            "QToolButton::menu-indicator { image: none; width: 0px; }"
            "QAbstractItemView { background-color: white; }"));
        // The six weeks share the view's height evenly; a CJK face's tall line
        // must not push the last week out of the box.
        if (auto* view = findChild<QTableView*>()) view->verticalHeader()->setMinimumSectionSize(1);
    }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        const bool selected = date == selectedDate();
        const bool inShownMonth = date.month() == monthShown() && date.year() == yearShown();
        painter->save();
        painter->fillRect(rect, selected ? colors::kOlive : QColor(Qt::white));
        painter->setPen(selected       ? QColor(Qt::white)
                        : inShownMonth ? QColor(Qt::black)
                                       : QColor(160, 160, 160));
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
    }
};

}  // namespace

DatePage::DatePage(Shell& shell, QWidget* parent) : Page(parent), shell_(shell) {}

void DatePage::build() {
    buildControls();
    connectEvents();
}

void DatePage::buildControls() {
    // The page takes the page control's font, bold 宋体 13 px, as the
    // controls that name no font of their own show it (the end-date picker).
    setFont(SongTi(13, true));
    auto* panel1 = Make<QFrame>(this, "Panel1", 0, 0, 617, 290);
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Sunken);

    auto* label7 =
        MakeLabel(panel1, "Label7", QStringLiteral("起始日(从第二日起计)"), 52, 14, SongTi(13));
    fromCalendar = MakeDatePicker(panel1, "fromCalendar", label7->text(), 52, 33, 134, 21);
    fromCalendar->setFont(SongTi(13, true));
    label7->setBuddy(fromCalendar);

    auto* label5 =
        MakeLabel(panel1, "Label5", QStringLiteral("间隔总天数"), 234, 12, SongTi(15, true));
    Edit2 = Make<QLineEdit>(panel1, "Edit2", 236, 33, 64, 29);
    Edit2->setFont(SongTi(21, true));
    Edit2->setAccessibleName(label5->text());
    Edit2->setText(QStringLiteral("0"));
    label5->setBuddy(Edit2);

    // Beside the field, overlapping its right edge, but not bound to it.
    UpDown1 = Make<UpDown>(panel1, "UpDown1", 297, 33, 24, 25);
    UpDown1->setRange(0, kLargestSpinPosition);
    UpDown1->setAccessibleName(label5->text());

    auto* label9 = MakeLabel(panel1, "Label9", QStringLiteral("截止日"), 354, 14, SongTi(13));
    GGdate = MakeDatePicker(panel1, "GGdate", label9->text(), 354, 33, 135, 21);
    label9->setBuddy(GGdate);

    Label2 = MakeLabel(panel1, "Label2", QStringLiteral("0年0个月0天"), 223, 68, SongTi(15, true));
    Label2->resize(380, Label2->height());
    Label2->setAccessibleDescription(QStringLiteral("期间"));
    Label13 = MakeLabel(panel1, "Label13", QString(), 387, 68, SongTi(13, true));
    Label13->resize(57, 18);
    SetTextColor(Label13, colors::kMaroon);
    Label13->setAccessibleDescription(QStringLiteral("截止日星期"));
    Label14 = MakeLabel(panel1, "Label14", QString(), 444, 68, SongTi(kMarkPixelSize, true));
    Label14->resize(160, 24);
    SetTextColor(Label14, colors::kRed);
    Label14->setAccessibleDescription(QStringLiteral("截止日标记"));

    Memo2 = Make<QPlainTextEdit>(panel1, "Memo2", 12, 103, 254, 185);
    Memo2->setReadOnly(true);
    Memo2->setFont(SongTi(13));
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBaseColor(Memo2, palette().color(QPalette::Button));
    Memo2->setPlainText(ToQString(UsageNotes(shell_.release().deadlineRule)));

    MonthCalendar1 = Make<MonthView>(panel1, "MonthCalendar1", 285, 103, 309, 154);
    MonthCalendar1->setDateRange(ToQDate(kEarliestPickerDate), ToQDate(kLatestPickerDate));
    MonthCalendar1->setAccessibleDescription(QStringLiteral("截止日"));
    MonthCalendar1->setEnabled(false);
    showInCalendar(GGdate->date());

    if (shell_.release().deadlineRule == DeadlineRule::RollForward) {
        // Under the period and the mark, and under the month view.
        dueLine_ = MakeLabel(panel1, "dueLine", QString(), 223, 87, SongTi(13, true));
        dueLine_->resize(380, 16);
        SetTextColor(dueLine_, colors::kNavy);
        dueLine_->setAccessibleDescription(QStringLiteral("届满日"));
        coverage_ = MakeLabel(panel1, "coverage", QString(), 285, 263, SongTi(12));
        coverage_->resize(309, 16);
        SetTextColor(coverage_, colors::kGrey);
        coverage_->setText(ToQString(CoverageText(readCalendar())));
    }

    // Carriers of the count and the interval; "显示说明" does nothing.
    auto* speedButton1 = Make<SpeedButton>(panel1, "SpeedButton1", 120, 243);
    speedButton1->setText(QStringLiteral("计算"));
    speedButton1->hide();
    ConnectGuarded(speedButton1, &QToolButton::clicked, this, &DatePage::SpeedButton1Click);
    auto* speedButton2 = Make<SpeedButton>(panel1, "SpeedButton2", 160, 243);
    speedButton2->setText(QStringLiteral("显示说明"));
    speedButton2->hide();
    auto* speedButton14 = Make<QPushButton>(panel1, "SpeedButton14", 256, 250);
    speedButton14->hide();
    ConnectGuarded(speedButton14, &QPushButton::clicked, this, &DatePage::SpeedButton14Click);
}

void DatePage::connectEvents() {
    ConnectGuarded(fromCalendar, &QDateEdit::dateChanged, this, &DatePage::SpeedButton1Click);
    ConnectGuarded(Edit2, &QLineEdit::textChanged, this, &DatePage::SpeedButton1Click);
    ConnectGuarded(UpDown1, &UpDown::clicked, this, &DatePage::UpDown1Click);
    // Only the user's changes arrive here: the program sets GGdate with its
    // signals blocked.
    ConnectGuarded(GGdate, &QDateEdit::dateChanged, this, &DatePage::SpeedButton14Click);
    Edit2->installEventFilter(this);
}

bool DatePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded(this, [this] { Edit2KeyPress(); });
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

HolidayCalendar DatePage::readCalendar() const {
    // One read of the file per count, whatever the sections' "num" say.
    return DeadlineCalendar(shell_.release().deadlineRule,
                            SiteHolidayLists(shell_.files().siteSettings().readAll()));
}

void DatePage::setEndDate(const QDate& date) {
    const QSignalBlocker blocker(GGdate);
    GGdate->setDate(date);
}

void DatePage::showInCalendar(const QDate& date) {
    MonthCalendar1->setSelectedDate(date);
    MonthCalendar1->setCurrentPage(date.year(), date.month());
}

void DatePage::showRefusalOnTop(bool refused) {
    // The weekday and the mark keep their texts under a refusal; the refusal
    // covers them, on the light colour the page is drawn in, and reads whole.
    Label2->setBackgroundRole(QPalette::Base);
    Label2->setAutoFillBackground(refused);
    if (refused)
        Label2->raise();
    else
        Label2->stackUnder(Label13);
}

void DatePage::SpeedButton1Click() {
    showRefusalOnTop(false);  // every count rewrites or blanks the period
    const HolidayCalendar calendar = readCalendar();
    const CountResult result =
        CountDeadline(ToCivilDate(fromCalendar->date()), Edit2->text().toStdString(), calendar,
                      shell_.release().deadlineRule);
    if (result.outcome == CountOutcome::Blank) {
        Label2->clear();
        return;
    }
    Label14->clear();
    if (result.outcome == CountOutcome::Refused) {
        ShowMessage(this, QStringLiteral("填写有误，系统恢复默认值"));
        Edit2->setText(QStringLiteral("0"));  // counts again from the start date
        UpDown1->setPosition(0);
        return;
    }
    const Deadline& deadline = result.deadline;
    setEndDate(ToQDate(deadline.end));
    Label13->setText(ToQString(deadline.weekday));
    Label14->setText(ToQString(deadline.mark));
    Label2->setText(ToQString(deadline.period));
    if (dueLine_) {
        ShrinkToFit(Label14, kMarkPixelSize);
        dueLine_->setText(ToQString(deadline.dueLine));
        coverage_->setText(ToQString(CoverageText(calendar)));
    }
    showInCalendar(ToQDate(deadline.end));
    UpDown1->setPosition(SpinPosition(deadline.dayCount));
}

void DatePage::SpeedButton14Click() {
    const Interval interval =
        MeasureInterval(ToCivilDate(fromCalendar->date()), ToCivilDate(GGdate->date()));
    Label2->setText(ToQString(interval.label));
    showRefusalOnTop(interval.endBeforeStart);
    if (interval.endBeforeStart) return;
    // A new number runs the count, which marks the same day.
    Edit2->setText(QString::number(interval.dayCount));
    UpDown1->setPosition(SpinPosition(interval.dayCount));
    showInCalendar(GGdate->date());
}

void DatePage::UpDown1Click() {
    Edit2->setText(QString::number(UpDown1->position()));
}

void DatePage::Edit2KeyPress() {
    // Empties the count, which blanks the period; the end date stays.
    Edit2->clear();
    Edit2->setFocus();
}

}  // namespace lumtar
