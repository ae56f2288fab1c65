#include "ui/widgets.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumtar {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::reachByKeyboard(bool ctrlCPresses) {
    keyboard_ = true;
    ctrlCPresses_ = ctrlCPresses;
    setFocusPolicy(Qt::TabFocus);
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (keyboard_ && (enter || (ctrlCPresses_ && event->matches(QKeySequence::Copy)))) {
        event->accept();
        click();
        return;
    }
    // Space presses the button through the base class.
    QToolButton::keyPressEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!keyboard_ || !hasFocus()) return;
    // A flat button draws no focus of its own: a frame in the highlight colour.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    emit mouseEntered();
}

void SpeedButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    emit mouseLeft();
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void ClickLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

namespace {
// The first of the families the system has, or the first named when it has
// none. Naming one installed family spares the font system a search through
// every missing name (宋体 on a system without it) for each size and script.
QString InstalledFamily(const QStringList& families) {
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return family;
    return families.front();
}

QFont CjkFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
}  // namespace

QFont SongTi(int pixelSize, bool bold) {
    static const QString family =
        InstalledFamily({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                         QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    // 宋体 has a single face and is drawn bold by emboldening it, so the regular
    // face serves for bold too: the look of 宋体, and one font file to load.
    QFont font = CjkFont(family, pixelSize, bold);
    font.setStyleName(QStringLiteral("Regular"));
    return font;
}

QFont HeiTi(int pixelSize, bool bold) {
    static const QString family = InstalledFamily(
        {QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
    return CjkFont(family, pixelSize, bold);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void SetBaseColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

QColor TextColor(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

void Place(QWidget* widget, int left, int top, int width, int height) {
    if (width < 0 || height < 0) {
        widget->adjustSize();
        const QSize natural = widget->size();
        widget->setGeometry(left, top, width < 0 ? natural.width() : width,
                            height < 0 ? natural.height() : height);
    } else {
        widget->setGeometry(left, top, width, height);
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    Place(label, left, top);
    return label;
}

}  // namespace lumtar
