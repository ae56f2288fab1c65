// The update check against a real HTTP server on 127.0.0.1: what the top
// strip shows, what the hidden status button says, and which files on disk
// change, for good answers, bad answers and no answer at all.

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "http_test_server.h"
#include "online_fixture.h"
#include "support/full_file_system.h"

using namespace lumtar;
using namespace lumtar::test;

namespace {

// kOfflineHint is the tooltip the rows expect whenever the check got no usable check file.
// kSwitchedOffHint is expected when a well-formed check file has a chk that is zero, missing or
// not a number.
const QString kOfflineHint = QStringLiteral("当前电脑可能未连接到互联网，不能使用更新功能");
const QString kSwitchedOffHint = QStringLiteral("当前电脑未能正常访问Orvane法律网，不能更新");

// Each test presets these bytes so a later comparison shows whether a download replaced the file.
// The settings versions 7 and 8 under [ad] num let the read-back tell an untouched file (7), a new
// one (8) and no file (0).
const QByteArray kOldCheckFile = "[a1]\r\nchk=1\r\n[ad]\r\nnum=3\r\n";
const QByteArray kOldSettings = "[ad]\r\nnum=7\r\ntotal=1\r\n[holiday]\r\nnum=1\r\n1=20121001\r\n";
const QByteArray kNewSettings = "[ad]\r\nnum=8\r\ntotal=2\r\n[holiday]\r\nnum=2\r\n1=20131001\r\n";

// A null pointer leaves that key out, so rows can test a missing chk or num. CheckFile("1", "8")
// gives "[a1]\r\nchk=1\r\n[ad]\r\nnum=8\r\n".
QByteArray CheckFile(const char* chk, const char* num) {
    QByteArray text = "[a1]\r\n";
    if (chk) text += QByteArray("chk=") + chk + "\r\n";
    text += "[ad]\r\n";
    if (num) text += QByteArray("num=") + num + "\r\n";
    return text;
}

// Pads with ';' comment lines of at most 78 'x' plus a newline, so the INI stays readable, then
// cuts to exactly size bytes. For example, with a 22-byte ini and size 30, one line of ';' + 8 'x'
// + '\n' makes 32 bytes, and left(30) drops the last two.
QByteArray Padded(const QByteArray& ini, qsizetype size) {
    QByteArray body = ini;
    while (body.size() < size)
        body += ";" + QByteArray(qMin<qsizetype>(78, size - body.size()), 'x') + "\n";
    return body.left(size);
}

// Only the files the program keeps: a download never leaves a temporary file behind.
QStringList FilesIn(const QString& folder) {
    // QDir::Hidden makes dot files such as ".filler" count. Sorting by name lets the tests compare
    // the whole list in order.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

// The declaration lets Answer serve as a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(lumtar::test::Answer)

class UpdateCheckTest : public QObject {
    Q_OBJECT
private slots:
    void answersOfTheCheckFile_data();
    void answersOfTheCheckFile();
    void failedSettingsDownloadKeepsTheOldFile_data();
    void failedSettingsDownloadKeepsTheOldFile();
    void sizeLimitIsOneMebibyte();
    void fullDiskKeepsTheFiles_data();
    void fullDiskKeepsTheFiles();
    void serverDownLeavesEverything();
    void silentServerEndsByTimeoutWithoutBlocking();
    void checksInQuickSuccessionRunOneAtATime();
    void closingAbandonsARunningCheck();
    void laterFailureBringsTheBannerBack();
};

// What each answer to "/chk.rar" leads to. The local settings file is version 7
// unless the row removes it; the server always offers kNewSettings.
void UpdateCheckTest::answersOfTheCheckFile_data() {
    // The answer is served for "/chk.rar". localFile says whether the version-7 settings file
    // exists before the check.
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("localFile");
    // If noticeShown is true, the banner is hidden, the status button is enabled, its tooltip is
    // left alone and "/gg.asp" is fetched once. If false, hint is the tooltip expected instead.
    QTest::addColumn<bool>("noticeShown");
    QTest::addColumn<QString>("hint");
    // downloads says whether "/qvd/set.rar" was requested, and so whether the settings file now
    // holds kNewSettings.
    QTest::addColumn<bool>("downloads");

    // The lambda wraps a body in an Answer with every other field left at its default.
    const auto ok = [](const QByteArray& body) { return Answer{.body = body}; };
    QTest::newRow("on, same version")
        << ok(CheckFile("1", "7")) << true << true << QString() << false;
    QTest::newRow("on, server newer")
        << ok(CheckFile("1", "8")) << true << true << QString() << true;
    // A lower server number still downloads, so the rows show the versions are compared for
    // difference, not order.
    QTest::newRow("on, server lower")
        << ok(CheckFile("1", "2")) << true << true << QString() << true;
    QTest::newRow("on, any nonzero")
        << ok(CheckFile("5", "7")) << true << true << QString() << false;
    // Without a local file, a missing server num downloads but a server num of 0 does not, as the
    // next row shows.
    QTest::newRow("on, no local file, no server num")
        << ok(CheckFile("1", nullptr)) << false << true << QString() << true;
    QTest::newRow("on, no local file, server num 0")
        << ok(CheckFile("1", "0")) << false << true << QString() << false;
    QTest::newRow("off, versions differ")
        << ok(CheckFile("0", "8")) << true << false << kSwitchedOffHint << false;
    QTest::newRow("off, chk missing")
        << ok(CheckFile(nullptr, "8")) << true << false << kSwitchedOffHint << false;
    QTest::newRow("off, chk not a number")
        << ok(CheckFile("abc", "8")) << true << false << kSwitchedOffHint << false;
    // Answers that are no check file count as no answer: the old file stays.
    QTest::newRow("HTML instead of INI")
        << Answer{.body = "<html><body>[a1] chk=1</body></html>", .contentType = "text/html"}
        << true << false << kOfflineHint << false;
    // The explicit length 13 keeps the embedded NULs. The literal is split so the 'c' of "chk" is
    // not read into the \x00 escape.
    QTest::newRow("binary") << ok(QByteArray("\x00\xff[a1]\x00"
                                             "chk=1\x00",
                                             13))
                            << true << false << kOfflineHint << false;
    QTest::newRow("empty 200") << ok(QByteArray()) << true << false << kOfflineHint << false;
    QTest::newRow("no [a1] section")
        << ok("[ad]\r\nnum=8\r\n") << true << false << kOfflineHint << false;
    QTest::newRow("404") << Answer{.status = 404, .body = CheckFile("1", "8")} << true << false
                         << kOfflineHint << false;
    QTest::newRow("500") << Answer{.status = 500, .body = CheckFile("1", "8")} << true << false
                         << kOfflineHint << false;
    QTest::newRow("redirect loop")
        << Answer{.kind = Answer::Kind::RedirectLoop} << true << false << kOfflineHint << false;
    // Both 10 MB rows are far over the 1 MiB limit pinned down in sizeLimitIsOneMebibyte. They
    // differ only in the Undeclared kind.
    QTest::newRow("10 MB declared")
        << ok(Padded(CheckFile("1", "8"), 10'000'000)) << true << false << kOfflineHint << false;
    QTest::newRow("10 MB undeclared")
        << Answer{.kind = Answer::Kind::Undeclared, .body = Padded(CheckFile("1", "8"), 10'000'000)}
        << true << false << kOfflineHint << false;
    // With QuickLimits (1 s idle, 2.5 s in total), these end inside the 5 s that check() waits.
    QTest::newRow("slow trickle") << Answer{.kind = Answer::Kind::Trickle} << true << false
                                  << kOfflineHint << false;
    QTest::newRow("never answers")
        << Answer{.kind = Answer::Kind::Silent} << true << false << kOfflineHint << false;
}

void UpdateCheckTest::answersOfTheCheckFile() {
    QFETCH(Answer, answer);
    QFETCH(bool, localFile);
    QFETCH(bool, noticeShown);
    QFETCH(QString, hint);
    QFETCH(bool, downloads);

    // The notice page is served in every row, so the hit count alone shows whether the notice was
    // loaded.
    HttpTestServer server;
    server.answer("/chk.rar", answer);
    server.answer("/qvd/set.rar", kNewSettings);
    server.answer("/gg.asp", Answer{.body = "<p>notice</p>", .contentType = "text/html"});
    OnlineWindow w(server.url());
    // The check file is preset so a failed fetch, which must leave it alone, can be told from a
    // stored one.
    w.put(w.files().checkFilePath(), kOldCheckFile);
    if (localFile) w.put(w.files().siteSettingsPath(), kOldSettings);
    QAbstractButton* status = w.statusButton();
    QVERIFY(status);
    // A marker tooltip lets the noticeShown rows prove the check never rewrote it.
    status->setToolTip(QStringLiteral("before"));

    // check() is false only when checkFinished did not arrive within 5 s.
    QVERIFY(w.check());

    QCOMPARE(w.bannerShown(), !noticeShown);
    QCOMPARE(status->isEnabled(), noticeShown);
    QCOMPARE(status->toolTip(), noticeShown ? QStringLiteral("before") : hint);
    // QTRY retries, since the notice request may still be under way when checkFinished has already
    // been emitted.
    QTRY_COMPARE(server.hits("/gg.asp"), noticeShown ? 1 : 0);
    QCOMPARE(server.hits("/qvd/set.rar"), downloads ? 1 : 0);

    // The check file is replaced by exactly what came, or left alone.
    const bool fetched = hint != kOfflineHint;
    QCOMPARE(OnlineWindow::contentOf(w.files().checkFilePath()),
             fetched ? answer.body : kOldCheckFile);
    const QByteArray before = localFile ? kOldSettings : QByteArray("<missing>");
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()),
             downloads ? kNewSettings : before);
    // Every reader now sees the file on disk.
    QCOMPARE(w.form->files().siteSettings().readInteger("ad", "num", 0), downloads   ? 8
                                                                         : localFile ? 7
                                                                                     : 0);
    // The recorder must hold no message boxes: every outcome shows only in the strip and the
    // tooltip.
    QVERIFY(w.boxes.boxes.empty());
}

void UpdateCheckTest::failedSettingsDownloadKeepsTheOldFile_data() {
    QTest::addColumn<Answer>("answer");
    // Every row is a failed settings download after a valid check file with num 8.
    QTest::newRow("404") << Answer{.status = 404, .body = kNewSettings};
    QTest::newRow("500") << Answer{.status = 500, .body = kNewSettings};
    QTest::newRow("HTML page") << Answer{.body = "<html><body><p>Please log in</p></body></html>",
                                         .contentType = "text/html"};
    QTest::newRow("binary") << Answer{.body = QByteArray("[ad]\x00\x01\x02", 7)};
    QTest::newRow("empty") << Answer{.body = ""};
    QTest::newRow("10 MB") << Answer{.body = Padded(kNewSettings, 10'000'000)};
    QTest::newRow("slow trickle") << Answer{.kind = Answer::Kind::Trickle};
    QTest::newRow("never answers") << Answer{.kind = Answer::Kind::Silent};
    QTest::newRow("redirect loop") << Answer{.kind = Answer::Kind::RedirectLoop};
}

void UpdateCheckTest::failedSettingsDownloadKeepsTheOldFile() {
    QFETCH(Answer, answer);
    HttpTestServer server;
    server.answer("/chk.rar", CheckFile("1", "8"));
    server.answer("/qvd/set.rar", answer);
    OnlineWindow w(server.url());
    w.put(w.files().siteSettingsPath(), kOldSettings);

    QVERIFY(w.check());

    QVERIFY(!w.bannerShown());
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kOldSettings);
    // Only the stored check file "chk1.ini" and the old "set" exist, so no partial download was
    // left behind.
    QCOMPARE(FilesIn(w.dir.path()), (QStringList{"chk1.ini", "set"}));
    // The versions still differ, so the next check tries again.
    server.answer("/qvd/set.rar", kNewSettings);
    QVERIFY(w.check());
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kNewSettings);
}

void UpdateCheckTest::sizeLimitIsOneMebibyte() {
    HttpTestServer server;
    server.answer("/chk.rar", CheckFile("1", "8"));
    OnlineWindow w(server.url());
    w.put(w.files().siteSettingsPath(), kOldSettings);

    // (1 << 20) + 1 = 1048577 bytes, one byte over the limit, sent as Undeclared.
    const QByteArray tooLarge = Padded(kNewSettings, (1 << 20) + 1);
    server.answer("/qvd/set.rar", Answer{.kind = Answer::Kind::Undeclared, .body = tooLarge});
    QVERIFY(w.check());
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kOldSettings);

    // Exactly 1048576 bytes is accepted and stored whole.
    const QByteArray largest = Padded(kNewSettings, 1 << 20);
    server.answer("/qvd/set.rar", largest);
    QVERIFY(w.check());
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), largest);
}

void UpdateCheckTest::fullDiskKeepsTheFiles_data() {
    QTest::addColumn<qint64>("free");
    QTest::addColumn<bool>("noticeShown");
    // No byte free: the check file cannot be stored, which counts as no answer.
    QTest::newRow("no byte free") << qint64(0) << false;
    // Room for the check file, not for the settings file: that download fails.
    QTest::newRow("settings file larger than the room left") << qint64(8192) << true;
}

void UpdateCheckTest::fullDiskKeepsTheFiles() {
    QFETCH(qint64, free);
    QFETCH(bool, noticeShown);
    HttpTestServer server;
    const QByteArray newCheckFile = CheckFile("1", "8");
    // The 40,000-byte settings file cannot fit in 8192 free bytes, while the short check file can.
    const QByteArray largeSettings = Padded(kNewSettings, 40'000);
    server.answer("/chk.rar", newCheckFile);
    server.answer("/qvd/set.rar", largeSettings);
    server.answer("/gg.asp", Answer{.body = "<p>notice</p>", .contentType = "text/html"});
    OnlineWindow w(server.url());
    FullFileSystem disk(w.dir.path());
    // When the full file system cannot be mounted, the test is skipped with its reason instead of
    // failing.
    if (!disk.mounted()) QSKIP(qPrintable(disk.reason()));
    // Both files are written before fill(), so they already exist on the full disk.
    w.put(w.files().checkFilePath(), kOldCheckFile);
    w.put(w.files().siteSettingsPath(), kOldSettings);
    // fill(free) leaves exactly free bytes; its filler shows as ".filler" below.
    QVERIFY(disk.fill(free));
    QVERIFY(w.check());

    QCOMPARE(w.bannerShown(), !noticeShown);
    QCOMPARE(OnlineWindow::contentOf(w.files().checkFilePath()),
             noticeShown ? newCheckFile : kOldCheckFile);
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kOldSettings);
    QCOMPARE(server.hits("/qvd/set.rar"), noticeShown ? 1 : 0);
    // The old "set" survives beside the filler with no temporary file, in both rows.
    QCOMPARE(FilesIn(w.dir.path()), (QStringList{".filler", "chk1.ini", "set"}));
    if (!noticeShown) QCOMPARE(w.statusButton()->toolTip(), kOfflineHint);

    // With room again, the next check brings both files.
    disk.leave();
    // The settings version is still 7 against 8, so this check downloads again.
    QVERIFY(w.check());
    QCOMPARE(OnlineWindow::contentOf(w.files().checkFilePath()), newCheckFile);
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), largeSettings);
}

void UpdateCheckTest::serverDownLeavesEverything() {
    HttpTestServer server;
    // The URL is taken before shutDown, so the window points at a port where nothing answers.
    const QString url = server.url();
    server.shutDown();
    OnlineWindow w(url);
    w.put(w.files().siteSettingsPath(), kOldSettings);

    QVERIFY(w.check());

    QVERIFY(w.bannerShown());
    QVERIFY(!w.statusButton()->isEnabled());
    QCOMPARE(w.statusButton()->toolTip(), kOfflineHint);
    // No check file is preset here, and none is written, so only "set" remains.
    QCOMPARE(FilesIn(w.dir.path()), QStringList{"set"});
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kOldSettings);
}

void UpdateCheckTest::silentServerEndsByTimeoutWithoutBlocking() {
    HttpTestServer server;
    server.answer("/chk.rar", Answer{.kind = Answer::Kind::Silent});
    OnlineWindow w(server.url());
    // The spy must exist before startCheck, or a quick signal would be missed.
    QSignalSpy finished(w.online, &OnlineServices::checkFinished);

    QElapsedTimer clock;
    clock.start();
    w.online->startCheck();
    QVERIFY2(clock.elapsed() < 500, "starting a check must not wait for the server");

    // The window goes on handling events while the server says nothing.
    int ticks = 0;
    // A 20 ms timer counts event-loop turns. At least 5 ticks during the wait show the window kept
    // handling events.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start(20);
    QVERIFY(finished.wait(5000));
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    // The 2.5 s total limit from QuickLimits keeps a silent server well under 4 s.
    QVERIFY(clock.elapsed() < 4000);
    QVERIFY(w.bannerShown());
    QCOMPARE(w.statusButton()->toolTip(), kOfflineHint);
}

void UpdateCheckTest::checksInQuickSuccessionRunOneAtATime() {
    HttpTestServer server;
    server.answer("/chk.rar", CheckFile("1", "8"));
    server.answer("/qvd/set.rar", kNewSettings);
    server.answer("/gg.asp", Answer{.body = "<p>notice</p>", .contentType = "text/html"});
    OnlineWindow w(server.url());
    w.put(w.files().siteSettingsPath(), kOldSettings);
    QSignalSpy finished(w.online, &OnlineServices::checkFinished);

    // Every request is recorded with the number of checks finished before it.
    QList<QPair<QByteArray, qsizetype>> seen;
    int checkFiles = 0;
    // Each request is logged with the finished count at that moment. The second "/chk.rar"
    // switches the served check file to chk=0.
    server.onRequest = [&](const QByteArray& path) {
        seen.append({path, finished.count()});
        // The second check file says the features are off.
        if (path == "/chk.rar" && ++checkFiles == 2) server.answer("/chk.rar", CheckFile("0", "8"));
    };

    // Three activations in a row must give exactly two checks: one running and one queued.
    w.form->FormActivate();
    w.form->FormActivate();
    w.form->FormActivate();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
    // The short wait shows that no third checkFinished arrives late.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 2);  // the third request was served by the second check

    // The second check asked for its file only after the first had finished.
    seen.removeIf([](const auto& request) { return request.first == "/gg.asp"; });
    QCOMPARE(seen, (QList<QPair<QByteArray, qsizetype>>{
                       {"/chk.rar", 0}, {"/qvd/set.rar", 0}, {"/chk.rar", 1}}));
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kNewSettings);
    // The banner and the switched-off tooltip come from the second check, even though the first
    // one already replaced the settings file.
    QVERIFY(w.bannerShown());  // as the last check left it
    QCOMPARE(w.statusButton()->toolTip(), kSwitchedOffHint);
}

void UpdateCheckTest::closingAbandonsARunningCheck() {
    HttpTestServer server;
    server.answer("/chk.rar", CheckFile("1", "8"));
    // Trickle keeps the settings download running while the window is closed.
    server.answer("/qvd/set.rar", Answer{.kind = Answer::Kind::Trickle});
    OnlineWindow w(server.url());
    w.put(w.files().siteSettingsPath(), kOldSettings);
    QSignalSpy finished(w.online, &OnlineServices::checkFinished);

    w.online->startCheck();
    // The test waits until the settings request has really started before closing.
    QTRY_VERIFY_WITH_TIMEOUT(server.hits("/qvd/set.rar") == 1, 3000);
    w.form->close();
    QVERIFY(!w.online->checkRunning());
    w.online->startCheck();  // a late activation starts nothing
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    // A single "/chk.rar" hit shows the late startCheck sent nothing.
    QCOMPARE(server.hits("/chk.rar"), 1);
    QCOMPARE(OnlineWindow::contentOf(w.files().siteSettingsPath()), kOldSettings);
    w.form.reset();  // and the window goes without waiting for anything
}

void UpdateCheckTest::laterFailureBringsTheBannerBack() {
    HttpTestServer server;
    // chk=1 with num 0 and no local file shows the notice without any settings download.
    server.answer("/chk.rar", CheckFile("1", "0"));
    server.answer("/gg.asp",
                  Answer{.body = "<p>Notice of the day</p>", .contentType = "text/html"});
    OnlineWindow w(server.url());

    QVERIFY(w.check());
    QVERIFY(!w.bannerShown());
    QVERIFY(w.statusButton()->isEnabled());
    QTRY_VERIFY(w.pane()->toPlainText().contains("Notice of the day"));

    // An empty 404 replaces the check file answer for the second check.
    server.answer("/chk.rar", Answer{.status = 404});
    QVERIFY(w.check());
    QVERIFY(w.bannerShown());
    QVERIFY(!w.statusButton()->isEnabled());
    // The earlier notice stays in the pane, hidden under the banner.
    QVERIFY(w.pane()->toPlainText().contains("Notice of the day"));  // kept underneath
}

QTEST_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
