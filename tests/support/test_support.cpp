/*
 * Helpers for the window tests. A box recorder takes over the program's box handler for its
 * lifetime. A fixture builds the main window on a temporary settings folder, with the server
 * address set to a closed loopback port. Other helpers build and select pages, type keys, write
 * GBK files, find overlapping siblings and save screenshots. The fixture's members are built in
 * declaration order, so dir and boxes exist before the window is constructed and the recorder
 * catches boxes shown during construction. Destruction runs in reverse, so the window goes before
 * the recorder and the folder.
 */
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTabWidget>

#include "ui/page.h"

namespace lumtar::test {

BoxRecorder::BoxRecorder() {
    // Every box is stored first and then handed to onBox if one is set. The handler captures this,
    // which is why the destructor replaces it.
    SetBoxHandler([this](const ShownBox& box) {
        boxes.push_back(box);
        if (onBox) onBox(box);
    });
}

BoxRecorder::~BoxRecorder() {
    SetBoxHandler(nullptr);
}

QStringList BoxRecorder::texts() const {
    QStringList out;
    for (const auto& b : boxes) out << b.text;
    return out;
}

AppOptions TestOptions(const QTemporaryDir& dir, const Release& release) {
    AppOptions options;
    options.release = &release;
    options.files = SettingsFiles::inFolder(dir.path());
    // Port 9 on the loopback address, so any contact with the maker's server stays on this
    // machine.
    options.siteUrl = QStringLiteral("http://127.0.0.1:9");
    return options;
}

MainWindowFixture::MainWindowFixture(const Release& release, bool show)
    : form(std::make_unique<MainWindow>(TestOptions(dir, release))) {
    if (show) {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get())) qWarning("main window not exposed");
    }
}

MainWindowFixture::~MainWindowFixture() = default;

void BuildAllPages(MainWindow& form) {
    QTabWidget* tabs = form.pages();
    // Every tab widget is cast to Page. ensureBuilt makes its controls exist so that findChild can
    // reach them.
    for (int i = 0; i < tabs->count(); ++i) static_cast<Page*>(tabs->widget(i))->ensureBuilt();
}

void MainWindowFixture::selectPage(const QString& caption) {
    QTabWidget* tabs = form->pages();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) tabs->setCurrentIndex(i);
}

void MainWindowFixture::typeAmount(const QString& text) {
    auto* field = find<QLineEdit>("edtBd");
    // Focus comes first so the key events go where a user's typing would.
    field->setFocus();
    QTest::keyClicks(field, text);
}

void WriteGbkFile(const QString& path, const QString& text) {
    QStringEncoder encoder("GBK");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    // The text is encoded as GBK before writing, which is the encoding the settings files are read
    // in.
    file.write(encoder.encode(text));
}

QWidgetList DrawnOver(const QWidget* widget) {
    QWidgetList over;
    const QObjectList& siblings = widget->parentWidget()->children();
    // Only children that come after the widget in the parent's list are checked, since later
    // siblings are painted above earlier ones.
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(widget->geometry()))
            over << sibling;
    }
    return over;
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMTAR_SCREENSHOT_DIR");
    // Without the environment variable nothing is saved and an empty path is returned.
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

}  // namespace lumtar::test
