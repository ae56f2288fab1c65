// The settings accessor against real files on disk: a full one, and files
// far larger than any real settings file.
#include "ui/ini_file.h"

#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "core/settings/ini_text.h"
#include "support/full_file_system.h"
#include "support/test_support.h"
#include "ui/settings_files.h"

using namespace lumtar;

// Every allocation of this test program is counted, to bound what one read costs.
namespace {
// Bytes currently held through the replaced global new, and the highest value that count has
// reached. Measured reads reset the peak to the live count just before they start.
std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};
// Every block starts with a header this wide that stores the requested size, so delete can
// subtract it. Offsetting by alignof(max_align_t) keeps the returned pointer aligned the way
// malloc aligned the block.
constexpr std::size_t kHeader = alignof(std::max_align_t);
// The sanitizers' build runs several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 4;
#else
// Multiplies the time limits below; a plain build keeps them at 50 ms.
constexpr int kSlowdown = 1;
#endif
}  // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    // The size is added first. The compare-and-swap loop then raises the peak without letting a
    // concurrent allocation lower it: a failed exchange reloads peak and retries only while live
    // is still larger.
    const std::size_t live = gLiveBytes += size;
    std::size_t peak = gPeakBytes;
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return block + kHeader;
}

void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    // Steps back over the header to the size stored by operator new.
    char* block = static_cast<char*>(pointer) - kHeader;
    gLiveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

// The sized form ignores the size it is given and uses the stored one, so both forms subtract the
// same amount.
void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

QByteArray ContentOf(const QString& path) {
    QFile file(path);
    // A missing or unopenable file yields a marker, so it fails any comparison with real settings
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open ends the test program rather than letting a test run on a missing file.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A base-fee file of exactly size bytes: the fees first, then other short
// key lines of a few bytes each (the most lines a reader can meet), then the
// last key.
QByteArray SettingsOfSize(qsizetype size) {
    // Starts with a known fee, lihun=120, ahead of the padding.
    QByteArray bytes = "[qvd]\nlihun=120\n";
    const QByteArray last = "renge=300\n";
    while (bytes.size() + 4 + 1 + last.size() <= size) bytes += "r=1\n";
    // The loop keeps room for one ';' line plus the last key. For a size of 40: the 16 starting
    // bytes grow by three 'r=1' lines to 28, then one ';', a line feed and the 10-byte last line
    // make exactly 40.
    bytes += QByteArray(size - bytes.size() - 1 - last.size(), ';') + "\n";
    return bytes + last;
}

}  // namespace

// Every slot works in its own temporary folder. What the slots share is the process-wide
// allocation counters and the environment.
class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void missingFileGivesDefaults() {
        QTemporaryDir dir;
        const IniFile file(dir.filePath(QStringLiteral("set2")));
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 50);
        QCOMPARE(file.readString(QStringLiteral("1"), QStringLiteral("name"),
                                 QStringLiteral("Orvane法律软件")),
                 QStringLiteral("Orvane法律软件"));
        QCOMPARE(file.readBool(QStringLiteral("a1"), QStringLiteral("chk"), false), false);
    }

    void readsGbkAndIntegerForms() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set"));
        test::WriteGbkFile(path, QStringLiteral("[1]\r\nname=法律软件\r\n[qvd]\r\nlihun=0x78\r\n"
                                                "renge=abc\r\n[a1]\r\nchk=2\r\n"));
        const IniFile file(path);
        // The key is asked for as NAME while the file says name, so the match must ignore case. In
        // the same file, 0x78 reads as 120, abc falls back to the default, and chk=2 counts as
        // true.
        QCOMPARE(file.readString(QStringLiteral("1"), QStringLiteral("NAME"), QString()),
                 QStringLiteral("法律软件"));
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 120);
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("renge"), 100), 100);
        QCOMPARE(file.readBool(QStringLiteral("a1"), QStringLiteral("chk"), false), true);
    }

    void everyReadSeesTheFileAsItIsNow() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set2"));
        // The accessor exists before the file does and then sees two different contents, so a read
        // cannot rest on a copy taken earlier.
        const IniFile file(path);
        test::WriteGbkFile(path, QStringLiteral("[qvd]\nlihun=120\n"));
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 120);
        test::WriteGbkFile(path, QStringLiteral("[qvd]\nlihun=300\n"));
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 300);
    }

    void writeCreatesFileAndKeepsOtherBytes() {
        QTemporaryDir dir;
        // The folder sub does not exist yet, so the first write must create it along with the
        // file. The expected bytes show plain line feeds, with keys in the order they were
        // written.
        const QString path = dir.filePath(QStringLiteral("sub/set2"));
        const IniFile file(path);
        file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 120);
        file.writeInteger(QStringLiteral("qvd"), QStringLiteral("renge"), -3);
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QCOMPARE(raw.readAll(), QByteArray("[qvd]\nlihun=120\nrenge=-3\n"));
        raw.close();

        test::WriteGbkFile(path, QStringLiteral("[注]\r\n说明=保留\r\n[qvd]\r\nlihun=50\r\n"));
        // Section QVD must match qvd. The replaced line keeps its CRLF ending, and the other
        // section's GBK text must survive the rewrite.
        file.writeInteger(QStringLiteral("QVD"), QStringLiteral("lihun"), 300);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QCOMPARE(bytes.right(11), QByteArray("lihun=300\r\n"));
        QCOMPARE(file.readString(QStringLiteral("注"), QStringLiteral("说明"), QString()),
                 QStringLiteral("保留"));
    }

    void refusedWriteRaisesAndLeavesNothingHalfWritten() {
        QTemporaryDir dir;
        // A folder that is a plain file cannot hold the settings file, even for root.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        // blocker is a plain file, so blocker/set2 can never be created. The error text must carry
        // the accessor's own path.
        test::WriteGbkFile(blocker, QStringLiteral("x"));
        const IniFile file(blocker + QStringLiteral("/set2"));
        try {
            file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 120);
            QFAIL("no error");
        } catch (const IniWriteError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Unable to write to ") + file.path());
        }
    }

    // A file at the limit is read in full, quickly and without copies of it.
    void fileAtTheLimitIsReadQuickly() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set2"));
        // The renge key sits on the file's last line, so reading it goes through every line of a
        // file at the limit.
        Put(path, SettingsOfSize(kMaxSettingsFileBytes));
        const IniFile file(path);
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("renge"), 100), 300);

        // The best of three, against the noise of a busy machine.
        qint64 took = std::numeric_limits<qint64>::max();
        std::size_t peak = 0;
        for (int i = 0; i < 3; ++i) {
            // The peak is reset to the live count before each try, so peak minus before counts
            // only what that single read holds at its height.
            gPeakBytes = gLiveBytes.load();
            const std::size_t before = gLiveBytes;
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("renge"), 100), 300);
            took = std::min(took, clock.elapsed());
            peak = std::max(peak, gPeakBytes - before);
        }
        qInfo("reading the last key of a %zu-byte file: %lld ms, at most %zu KiB allocated",
              kMaxSettingsFileBytes, took, peak / 1024);
        // 3u << 20 is 3 MiB, and 50 ms is scaled by kSlowdown for the sanitizer build.
        QVERIFY2(took < 50 * kSlowdown, qPrintable(QString::number(took)));
        QVERIFY2(peak < 3u << 20, qPrintable(QString::number(peak)));
    }

    // One byte over the limit: reads give the defaults, a write is refused
    // and changes nothing, and neither costs more than a glance at the size.
    void fileOverTheLimitIsNeitherReadNorRewritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set2"));
        // Built the same way as the file at the limit, so the two differ only by that one byte.
        const QByteArray oversized = SettingsOfSize(kMaxSettingsFileBytes + 1);
        Put(path, oversized);
        const IniFile file(path);

        gPeakBytes = gLiveBytes.load();
        const std::size_t before = gLiveBytes;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 50);
        QCOMPARE(
            file.readString(QStringLiteral("qvd"), QStringLiteral("renge"), QStringLiteral("d")),
            QStringLiteral("d"));
        QVERIFY(file.readAll().empty());
        QVERIFY2(clock.elapsed() < 50 * kSlowdown, qPrintable(QString::number(clock.elapsed())));
        // All three reads together may raise the peak by under 64 KiB.
        QVERIFY(gPeakBytes - before < 64u << 10);

        try {
            file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 200);
            QFAIL("no error");
        } catch (const IniWriteError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + path);
        }
        // The oversized file must keep its bytes, and the listing must show no temporary file
        // beside it.
        QCOMPARE(ContentOf(path), oversized);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"set2"});
    }

    // A write that would carry a file past the limit is refused as well.
    void writePastTheLimitIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set2"));
        const QByteArray full = SettingsOfSize(kMaxSettingsFileBytes);
        Put(path, full);
        const IniFile file(path);
        // A new section would grow a file already at the limit, so the write must fail and leave
        // the file as it was. Replacing 120 by 200 keeps the size, so that write succeeds.
        QVERIFY_THROWS_EXCEPTION(
            IniWriteError, file.writeInteger(QStringLiteral("new"), QStringLiteral("key"), 1));
        QCOMPARE(ContentOf(path), full);
        file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 200);  // same length
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 200);
    }

    void unreadableFileIsNotRewritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
    }

    // Only a plain file is read: a folder or a pipe (which would block the
    // reader) gives the defaults and refuses writes.
    void unreadableFileIsNotRewritten() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set2"));
        // The folder or FIFO takes the settings file's name. Reads must still return the default,
        // and writes must still throw.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const IniFile file(path);
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 50);
        QVERIFY_THROWS_EXCEPTION(
            IniWriteError, file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 1));
    }

    void fullDiskRaisesAndKeepsTheFile_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("padding");
        QTest::newRow("no byte free") << qint64(0) << 0;
        // The old file is a little over 20000 bytes, so a full second copy of it cannot fit in
        // 8192 free bytes.
        QTest::newRow("less free than the file needs") << qint64(8192) << 20000;
    }

    // On a full disk the write raises the standard error and the old file
    // stays byte for byte, with no temporary file left beside it.
    void fullDiskRaisesAndKeepsTheFile() {
        QFETCH(qint64, free);
        QFETCH(int, padding);
        QTemporaryDir dir;
        // Mounts over the temporary folder itself. Without root the slot is skipped with the
        // recorded reason.
        test::FullFileSystem disk(dir.path());
        if (!disk.mounted()) QSKIP(qPrintable(disk.reason()));
        const QString path = dir.filePath(QStringLiteral("set2"));
        // The old content is written before the disk is filled, so it exists in full beforehand.
        const QByteArray old = "[qvd]\nlihun=60\nrenge=100\n" + QByteArray(padding, ';') + "\n";
        Put(path, old);
        // fill() returning false means the requested free space could not be set up, which fails
        // the slot rather than testing a disk that is not really full.
        QVERIFY(disk.fill(free));

        const IniFile file(path);
        try {
            file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 120);
            QFAIL("a write on a full disk reported success");
        } catch (const IniWriteError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + path);
        }
        QCOMPARE(ContentOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"set2"});

        disk.leave();  // with room again, the same write goes through
        file.writeInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 120);
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("lihun"), 50), 120);
        // renge keeps its old value, so the retried write changed only lihun.
        QCOMPARE(file.readInteger(QStringLiteral("qvd"), QStringLiteral("renge"), 100), 100);
    }

    void standardFolderFollowsXdgConfigHome() {
        // qputenv changes the environment of the whole test process, so slots that run after this
        // one also see the new value.
        qputenv("XDG_CONFIG_HOME", "/tmp/lumtar-xdg-test");
        const SettingsFiles files = SettingsFiles::standard();
        QCOMPARE(files.baseFeePath(), QStringLiteral("/tmp/lumtar-xdg-test/lumtar/set2"));
        QCOMPARE(files.siteSettingsPath(), QStringLiteral("/tmp/lumtar-xdg-test/lumtar/set"));
        QCOMPARE(files.checkFilePath(), QStringLiteral("/tmp/lumtar-xdg-test/lumtar/chk1.ini"));
    }
};

QTEST_MAIN(IniFileTest)
#include "ini_file_test.moc"
