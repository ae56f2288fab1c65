// The base-fee settings window, opened from the acceptance-fee page: what a
// confirm accepts, stores and refuses, going back, and files that cannot be
// written.
#include "fees/base_fee_window.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "fees/base_fee_file.h"
#include "support/full_file_system.h"
#include "support/test_support.h"

using namespace lumtar;
using lumtar::test::MainWindowFixture;

namespace {

// Opens the window by its button on the page and runs `use` while it shows;
// the window is closed afterwards, or after a few seconds should `use` hang.
bool UseSettingsWindow(MainWindowFixture& f, const std::function<void(BaseFeeWindow*)>& use) {
    // Looks up the window the page already owns rather than making one; the same object is shown
    // at each opening.
    BaseFeeWindow* form2 = f.form->findChild<BaseFeeWindow*>();
    bool used = false;
    // The zero-delay call runs only once the click below has opened the window with its own event
    // loop. If the click opens nothing, the call has not run by the time this function returns,
    // and it returns false.
    QTimer::singleShot(0, form2, [&] {
        used = true;
        use(form2);
        // An accepted confirm has already closed the window; only a window that is still open is
        // rejected here, so that the click below can return.
        if (form2->isVisible()) form2->reject();
    });
    // The watchdog matters when `use` waits in a nested loop, such as a message box left
    // unanswered. After 5 seconds it rejects the window so that the click returns. It is destroyed
    // on return, so it cannot fire later.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, form2, &QDialog::reject);
    watchdog.start(5000);
    f.find<QAbstractButton>("SpeedButtonjishu")->click();
    return used;
}

// The base-fee caption on the acceptance page.
QString Caption(const QString& divorce, const QString& personality) {
    // Builds the caption the page button should show, so that Caption("80", "200") is compared
    // with what the button shows.
    return QStringLiteral("离婚") + divorce + QStringLiteral("元 人格权") + personality +
           QStringLiteral("元");
}

QLineEdit* Field(BaseFeeWindow* form2, const char* name) {
    // The object names are ASCII, so Latin-1 conversion is enough.
    return form2->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Both fields are filled before the click, because the confirm button reads them both when
// pressed.
void Confirm(BaseFeeWindow* form2, const QString& divorce, const QString& personality) {
    Field(form2, "Edit1")->setText(divorce);
    Field(form2, "Edit2")->setText(personality);
    form2->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->click();
}

// Reads the file back through ReadBaseFees and writes it as "divorce/personality". This is the
// same form as the `stored` column, e.g. "80/200".
QString StoredFees(const MainWindowFixture& f) {
    const BaseFees fees = ReadBaseFees(f.form->files().baseFees());
    return QStringLiteral("%1/%2").arg(fees.divorce).arg(fees.personality);
}

// Writes 80 and 200, which no default or accepted row uses. Any row that is refused must leave
// exactly "80/200" in the file.
void WriteOldFees(const MainWindowFixture& f) {
    test::WriteGbkFile(f.form->files().baseFeePath(),
                       QStringLiteral("[qvd]\nlihun=80\nrenge=200\n"));
}

// Makes a file or folder refuse writes while it lives: by its mode, or for
// root, which writes through modes, by the file system's immutable flag.
class WriteProtection {
public:
    // The owner keeps execute alongside read, so a protected folder can still be entered and the
    // fee file inside it read. active_ is true only if the mode change succeeded.
    explicit WriteProtection(QString path) : path_(std::move(path)) {
        if (::geteuid() != 0) {
            oldPermissions_ = QFile::permissions(path_);
            active_ = QFile::setPermissions(
                path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);
            byMode_ = true;
        } else {
            // Root ignores modes, so the immutable flag is used instead. Setting it needs the file
            // system's support and the matching privilege; without them active_ stays false and
            // the test skips.
            active_ = setImmutable(true);
        }
    }
    // Undoes only what the constructor managed to do. It restores the saved mode, or it clears the
    // flag.
    ~WriteProtection() {
        if (!active_) return;
        if (byMode_)
            QFile::setPermissions(path_, oldPermissions_);
        else
            setImmutable(false);
    }
    bool active() const { return active_; }

private:
    // Reads the current flags and toggles only the immutable bit, so other attribute bits survive.
    // It reports false if the open, the read or the write of the flags fails. A read-only open is
    // enough for both ioctls and also works on a folder.
    bool setImmutable(bool on) {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    QString path_;
    // Set only on the mode path, and read back only when byMode_ is true.
    QFile::Permissions oldPermissions_;
    bool byMode_ = false;
    bool active_ = false;
};

}  // namespace

class BaseFeeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the two typed values, the message box expected (an empty string means no
    // box), whether the window closes, and the file's contents afterwards.
    void confirmChecksThenStores_data() {
        QTest::addColumn<QString>("divorce");
        QTest::addColumn<QString>("personality");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");
        const QString notNumbers = QStringLiteral("出错，请确认输入的是小写数字。操作被退回。");
        const QString divorceRange =
            QStringLiteral("离婚案件收费基数设定高于或低于法定数，操作被退回。");
        const QString personalityRange =
            QStringLiteral("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");
        // The two lowest and the two highest accepted values, so both ends of each range (50 to
        // 300 and 100 to 500) are inclusive.
        QTest::newRow("lowest") << "50"
                                << "100"
                                << "" << true << "50/100";
        QTest::newRow("highest") << "300"
                                 << "500"
                                 << "" << true << "300/500";
        // Blanks around a number are dropped before it is checked and stored.
        QTest::newRow("blanks around") << " 120 "
                                       << "300"
                                       << "" << true << "120/300";
        QTest::newRow("divorce 49") << "49"
                                    << "100" << divorceRange << false << "80/200";
        QTest::newRow("divorce 301") << "301"
                                     << "100" << divorceRange << false << "80/200";
        QTest::newRow("personality 99") << "120"
                                        << "99" << personalityRange << false << "80/200";
        QTest::newRow("personality 501") << "120"
                                         << "501" << personalityRange << false << "80/200";
        // Both values are out of range, yet only the divorce message appears. The divorce check
        // therefore comes first, and one refusal stops the confirm.
        QTest::newRow("divorce checked first") << "20"
                                               << "900" << divorceRange << false << "80/200";
        QTest::newRow("negative") << "120"
                                  << "-150" << personalityRange << false << "80/200";
        // The divorce value 20 is out of range, but the letters in the other field win. So the
        // number check of both fields comes before either range check.
        QTest::newRow("letters before range") << "20"
                                              << "abc" << notNumbers << false << "80/200";
        QTest::newRow("decimal") << "120.5"
                                 << "300" << notNumbers << false << "80/200";
        // Too large to be taken as a number, so it gets the format message, not a range message.
        QTest::newRow("huge") << "99999999999"
                              << "300" << notNumbers << false << "80/200";
        QTest::newRow("lone sign") << "-"
                                   << "300" << notNumbers << false << "80/200";
        // An empty or all-blank field gets no message at all. The window stays open and nothing is
        // written.
        QTest::newRow("divorce empty") << ""
                                       << "300"
                                       << "" << false << "80/200";
        QTest::newRow("personality blanks") << "120"
                                            << "   "
                                            << "" << false << "80/200";
    }

    void confirmChecksThenStores() {
        QFETCH(QString, divorce);
        QFETCH(QString, personality);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        QFETCH(QString, stored);
        // A new fixture per row, so each row starts from the same file and the same page.
        MainWindowFixture f;
        WriteOldFees(f);
        bool closed = false;
        QVERIFY(UseSettingsWindow(f, [&](BaseFeeWindow* form2) {
            Confirm(form2, divorce, personality);
            closed = !form2->isVisible();
        }));
        QCOMPARE(closed, closes);
        QCOMPARE(f.boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(StoredFees(f), stored);
        const QStringList fees = stored.split(QLatin1Char('/'));
        // The caption follows the file whether the confirm was accepted or refused.
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(), Caption(fees[0], fees[1]));
    }

    void acceptedValuesRecomputeThePage() {
        MainWindowFixture f;
        // An amount is typed first so that the page has results for the new bases to change.
        f.typeAmount(QStringLiteral("300000"));
        QVERIFY(UseSettingsWindow(f, [](BaseFeeWindow* form2) {
            // No file has been written, so the fields show the defaults 50 and 100.
            QCOMPARE(Field(form2, "Edit1")->text(), QStringLiteral("50"));
            QCOMPARE(Field(form2, "Edit2")->text(), QStringLiteral("100"));
            Confirm(form2, QStringLiteral("120"), QStringLiteral("300"));
        }));
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(),
                 QStringLiteral("离婚120元 人格权300元"));
        // 620.00 is the divorce base 120 plus 500, which is (300000 − 200000) × 0.5%.
        QCOMPARE(f.find<QAbstractButton>("SpeedButton5")->text(), QStringLiteral("620.00"));
        QCOMPARE(f.find<QAbstractButton>("SpeedButton6")->text(), QStringLiteral("1800.00"));
        // The new fee is kept as a number as well as shown on the button.
        QCOMPARE(f.form->keptFees().divorce, 620.0);
        // A confirm with no file creates it with its section.
        QFile file(f.form->files().baseFeePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[qvd]"));
    }

    void backStoresNothingAndTheNextOpeningShowsTheFile() {
        MainWindowFixture f;
        WriteOldFees(f);
        QVERIFY(UseSettingsWindow(f, [](BaseFeeWindow* form2) {
            Field(form2, "Edit1")->setText(QStringLiteral("250"));
            Field(form2, "Edit2")->setText(QStringLiteral("450"));
            // The back button. It stores nothing, and the window reports Rejected.
            form2->findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))->click();
            QVERIFY(!form2->isVisible());
            QCOMPARE(form2->result(), int(QDialog::Rejected));
        }));
        // The typed 250/450 were not written.
        QCOMPARE(StoredFees(f), QStringLiteral("80/200"));
        QVERIFY(UseSettingsWindow(f, [](BaseFeeWindow* form2) {
            // The fields are refilled from the file each time the window opens, not left holding
            // the text typed before going back.
            QCOMPARE(Field(form2, "Edit1")->text(), QStringLiteral("80"));
            QCOMPARE(Field(form2, "Edit2")->text(), QStringLiteral("200"));
        }));
    }

    void fileValuesAreShownAsRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("divorce");
        QTest::addColumn<QString>("personality");
        // An unreadable divorce value falls back to 50, while the readable 300 is kept.
        QTest::newRow("not a number") << "[qvd]\nlihun=abc\nrenge=300\n"
                                      << "50"
                                      << "300";
        // 1000 is shown although a confirm would refuse it, so reading applies no range check. The
        // missing personality key gives 100.
        QTest::newRow("outside its range") << "[qvd]\nlihun=1000\n"
                                           << "1000"
                                           << "100";
    }

    void fileValuesAreShownAsRead() {
        QFETCH(QString, file);
        QFETCH(QString, divorce);
        QFETCH(QString, personality);
        MainWindowFixture f;
        test::WriteGbkFile(f.form->files().baseFeePath(), file);
        QVERIFY(UseSettingsWindow(f, [&](BaseFeeWindow* form2) {
            QCOMPARE(Field(form2, "Edit1")->text(), divorce);
            QCOMPARE(Field(form2, "Edit2")->text(), personality);
        }));
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(),
                 Caption(divorce, personality));
    }

    void unwritableFileKeepsTheOldValues_data() {
        QTest::addColumn<bool>("protectFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void unwritableFileKeepsTheOldValues() {
        QFETCH(bool, protectFolder);
        MainWindowFixture f;
        WriteOldFees(f);
        const QString path = f.form->files().baseFeePath();
        // The protection is declared after the fixture, so it is destroyed first. The folder is
        // writable again by the time the fixture goes.
        WriteProtection protection(protectFolder ? f.dir.path() : path);
        if (!protection.active()) QSKIP("this file system cannot refuse writes to its owner");
        auto* caption = f.find<QAbstractButton>("SpeedButtonjishu");
        const QString captionBefore = caption->text();
        bool stayedOpen = false;
        QString captionInside;
        QVERIFY(UseSettingsWindow(f, [&](BaseFeeWindow* form2) {
            Confirm(form2, QStringLiteral("120"), QStringLiteral("300"));
            stayedOpen = form2->isVisible();
            // The caption is read while the window is still open, so any change made by the failed
            // confirm would show here.
            captionInside = caption->text();
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(captionInside, captionBefore);
        QCOMPARE(f.boxes.boxes.size(), std::size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, BoxKind::Error);
        // The message names the file even when it is the folder that refuses the write.
        QCOMPARE(f.boxes.boxes[0].text, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(StoredFees(f), QStringLiteral("80/200"));
    }

    // On a full disk a confirm reports the standard error and the file keeps
    // its old values byte for byte, instead of an empty or half-written file.
    void fullDiskKeepsTheOldValues() {
        MainWindowFixture f;
        // The small file system is mounted over the fixture's folder, so the fee file lives on it.
        test::FullFileSystem disk(f.dir.path());
        if (!disk.mounted()) QSKIP(qPrintable(disk.reason()));
        // The old file is written and its bytes saved before the disk is filled, so the later
        // comparison has something to compare against.
        WriteOldFees(f);
        const QString path = f.form->files().baseFeePath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        QVERIFY(disk.fill());

        bool stayedOpen = false;
        QVERIFY(UseSettingsWindow(f, [&](BaseFeeWindow* form2) {
            Confirm(form2, QStringLiteral("120"), QStringLiteral("300"));
            stayedOpen = form2->isVisible();
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Unable to write to ") + path});
        QCOMPARE(f.boxes.boxes[0].kind, BoxKind::Error);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(StoredFees(f), QStringLiteral("80/200"));
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(), Caption("80", "200"));
    }

    void pathTakenByAFolderIsReportedNotCrashed() {
        MainWindowFixture f;
        const QString path = f.form->files().baseFeePath();
        // A folder now occupies the fee file's path, so writing there fails.
        QVERIFY(QDir().mkpath(path));
        bool stayedOpen = false;
        QVERIFY(UseSettingsWindow(f, [&](BaseFeeWindow* form2) {
            Confirm(form2, QStringLiteral("120"), QStringLiteral("300"));
            stayedOpen = form2->isVisible();
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Unable to write to ") + path});
        // With no readable file, the caption keeps the defaults.
        QCOMPARE(f.find<QAbstractButton>("SpeedButtonjishu")->text(),
                 QStringLiteral("离婚50元 人格权100元"));
    }
};

QTEST_MAIN(BaseFeeWindowTest)
#include "base_fee_window_test.moc"
