#include "app/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <string_view>

#include "app/main_window.h"
#include "ui/message_box.h"

namespace lumtar {
namespace {

// The last line of defence: an error that escapes an event goes to the
// standard error box and the program carries on.
class LumtarApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            ShowError(activeWindow(), QString::fromUtf8(e.what()));
        } catch (...) {
            ShowError(activeWindow(), QStringLiteral("Unknown error"));
        }
        return false;
    }
};

// The taskbar and title-bar icon, in the sizes the desktop themes use.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/lumtar-%1.png").arg(size), QSize(size, size));
    return icon;
}

// --self-check, an installation's smoke test: the program starts as always and,
// once its window has been painted, says what it drew and quits. A window that
// never paints fails the check instead of hanging it.
class SelfCheck : public QObject {
public:
    explicit SelfCheck(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        QTimer::singleShot(30000, this, [] {
            std::fputs("self-check: the window was not painted within 30 s\n", stderr);
            QApplication::exit(1);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            const QList<QSize> sizes = window_->windowIcon().availableSizes();
            const QString line =
                QStringLiteral("%1 %2 %3: painted \"%4\" %5x%6, icon %7 sizes\n")
                    .arg(QApplication::applicationName(), QApplication::applicationVersion(),
                         QGuiApplication::desktopFileName(), window_->windowTitle())
                    .arg(window_->width())
                    .arg(window_->height())
                    .arg(sizes.size());
            std::fputs(line.toUtf8().constData(), stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

const QCommandLineOption kSelfCheck(
    QStringLiteral("self-check"),
    QStringLiteral("Start, paint the window once, print what was painted and quit."));

// The version all programs share, and the desktop entry of this one (the
// taskbar finds its icon and name there).
void NameProgram(const Release& release) {
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMTAR_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(release.desktopId));
}

void DescribeOptions(QCommandLineParser& parser, const Release& release) {
    parser.setApplicationDescription(QStringLiteral("Lumtar ") + QString::fromUtf8(release.name));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kSelfCheck);
}

// --version and --help answer without opening a window, so without a screen.
bool AsksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version" || arg == "-v" || arg == "--help" || arg == "-h" ||
            arg == "--help-all")
            return true;
    }
    return false;
}

}  // namespace

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("Lumtar"));
    // No display name apart from the name: the platform would append it to
    // every title bar ("… — Lumtar"), and the captions are the windows' own.
}

int RunLumtar(int argc, char** argv, const Release& release) {
    QCommandLineParser parser;
    DescribeOptions(parser, release);
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameApplication();
        NameProgram(release);
        parser.process(app);  // prints the version or the options, and exits
        return 0;
    }

    LumtarApplication app(argc, argv);
    NameApplication();
    NameProgram(release);
    // Other arguments are ignored, as they always were.
    parser.parse(QApplication::arguments());

    int status = 0;
    try {
        AppOptions options;
        options.release = &release;
        MainWindow form1(options);
        // The main window registers the resources the icon is drawn from.
        QApplication::setWindowIcon(ProgramIcon());
        if (parser.isSet(kSelfCheck)) new SelfCheck(&form1);
        form1.show();
        form1.activateWindow();
        status = QApplication::exec();
    } catch (const std::exception& e) {
        ShowError(nullptr, QString::fromUtf8(e.what()));
    }
    return status;
}

}  // namespace lumtar
