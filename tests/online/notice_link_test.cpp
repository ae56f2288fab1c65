// The top strip's notice pane and the bottom strip's rotating link: what they
// show, where their clicks lead, and the notice page of the maker's own site.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

#include "http_test_server.h"
#include "online/notice_pane.h"
#include "online_fixture.h"
#include "ui/widgets.h"

using namespace lumtar;
using namespace lumtar::test;

namespace {

// The home address given to OnlineWindow. The tests compare it with what the link and banner open
// and with the default target.
const QString kHome = QStringLiteral("http://127.0.0.1:9");

// Bytes as a GBK server would send them, for the decoding rows that name GBK or gb2312 or name no
// charset.
QByteArray Gbk(const QString& text) {
    return QStringEncoder("GBK").encode(text);
}

// An in-memory PNG filled with one colour, used both as a served picture and as a local file.
QByteArray Png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The sanitizers' build runs several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 4;
#else
// Multiplies the 100 ms layout limit in hostilePagesLayOutQuickly.
constexpr int kSlowdown = 1;
#endif

// The process's peak resident memory, from a reset on: Linux keeps the peak
// in VmHWM and lets a process reset it to the present size.
class PeakMemory {
public:
    PeakMemory() {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        // On Linux, writing "5" to clear_refs resets VmHWM to the present resident size. If the
        // file cannot be opened, no reset happens.
        if (reset.open(QIODevice::WriteOnly)) reset.write("5");
        // If status is unreadable this is -1, and growthKiB then answers -1, which passes both
        // memory limits below.
        start_ = field("VmRSS:");
    }
    // KiB grown above the resident size at the reset; -1 when unknown.
    qint64 growthKiB() const {
        const qint64 peak = field("VmHWM:");
        // For example, a peak of 150000 KiB over a start of 120000 KiB gives 30000.
        return peak < 0 || start_ < 0 ? -1 : peak - start_;
    }

private:
    // This scans lines like "VmHWM:     12345 kB". It cuts the name off, trims the rest, and takes
    // the first space-separated token, here 12345.
    static qint64 field(const char* name) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(qstrlen(name)).trimmed().split(' ')[0].toLongLong();
        return -1;
    }
    qint64 start_;
};

// A notice pane of its own, the strip's size, outside any window.
struct StandalonePane {
    StandalonePane() {
        // The size of the top strip, with both scroll bars off and the view shown so that grab
        // really draws.
        view.resize(625, 57);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
    }
    // Loads the page and waits until it is laid out and drawn.
    bool load(const QString& url) {
        // The spy exists before navigate, so a completion that arrives quickly is not missed.
        QSignalSpy complete(&pane, &NoticePane::documentComplete);
        pane.navigate(QUrl(url));
        if (!complete.wait(5000)) return false;
        // Asking for the document size forces layout, and grab forces a paint. Together they put
        // layout and drawing inside the caller's timing.
        view.document()->documentLayout()->documentSize();
        view.grab();
        return true;
    }
    // The declaration order matters: network and view are built before pane, which takes both, and
    // pane is destroyed first.
    QNetworkAccessManager network;
    QTextBrowser view;
    NoticePane pane{network, &view};
};

QByteArray Repeat(const QByteArray& part, int times) {
    QByteArray out;
    out.reserve(part.size() * times);
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// A table nested levels deep with the text at its core. The row checks that this text is still
// shown.
QByteArray NestedTables(int levels) {
    return "<html><body>" + Repeat("<table><tr><td>", levels) + "公告" +
           Repeat("</td></tr></table>", levels) + "</body></html>";
}

// LUMTAR_SERVER_DIR must be defined at build time. A missing file ends the whole test run through
// qFatal.
QByteArray ServerFile(const QString& relative) {
    QFile file(QStringLiteral(LUMTAR_SERVER_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing %s", qPrintable(file.fileName()));
    return file.readAll();
}

// What the link shows after a tick: caption, hint, target.
struct Shown {
    QString name, about, target;
    // Defaulted equality lets QCOMPARE compare whole Shown values. The toString specialization
    // below prints them on failure.
    bool operator==(const Shown&) const = default;
};

}  // namespace

namespace QTest {
template <>
char* toString(const Shown& s) {
    // The string is allocated with qstrdup, as QTest expects for the text it frees after printing.
    return qstrdup(qPrintable(s.name + " | " + s.about + " | " + s.target));
}
}  // namespace QTest

class NoticeLinkTest : public QObject {
    Q_OBJECT
private slots:
    void linkRotatesThroughTheSections();
    void totalBelowOneShowsTheFirstSection_data();
    void totalBelowOneShowsTheFirstSection();
    void loweredTotalShowsThatSectionThenWraps();
    void withoutSettingsTheDefaultsShow();
    void beforeTheFirstTickLinkAndBannerOpenTheHomePage();
    void hoverHoldsTheLinkStill();
    void serverTextsAreShownAsPlainText();

    void noticePageLoadsWithoutScrollBars();
    void failedNoticePageShowsOurErrorPage();
    void noticeLinksOpenInTheBrowser();
    void noticeImagesComeFromTheWebOnly();
    void hostilePagesLayOutQuickly_data();
    void hostilePagesLayOutQuickly();
    void picturesShareOnePixelBudget();
    void noticeDecoding_data();
    void noticeDecoding();
    void makersSiteAgainstTheProgram();

private:
    // This calls the timer handler directly instead of waiting 5 seconds. It returns the link's
    // caption, its tooltip and the Labelhttp text.
    static Shown tick(OnlineWindow& w) {
        w.online->Timer1Timer();
        return {w.find<QLabel>("Label32")->text(), w.find<QLabel>("Label32")->toolTip(),
                w.find<QLabel>("Labelhttp")->text()};
    }
};

// ---- rotating link ----

void NoticeLinkTest::linkRotatesThroughTheSections() {
    OnlineWindow w(kHome);
    WriteGbkFile(w.files().siteSettingsPath(),
                 "[ad]\nnum=3\ntotal=2\n[1]\nhttp=www.a.cn/x\nname=甲网站\nabout=第一个\n"
                 "[2]\nhttp=b.cn\nname=乙网站\nabout=\n");
    UrlCatcher catcher;
    auto* label = w.find<ClickLabel>("Label32");

    const Shown first{"甲网站", "第一个", "http://www.a.cn/x"};
    const Shown second{"乙网站", "", "http://b.cn"};
    QCOMPARE(tick(w), first);
    // A click opens the target currently shown, which UrlCatcher records instead of opening a
    // browser.
    emit label->clicked();
    QCOMPARE(tick(w), second);
    emit label->clicked();
    // The real timer's signal runs the same handler.
    QVERIFY(QMetaObject::invokeMethod(w.find<QTimer>("Timer1"), "timeout"));
    QCOMPARE(label->text(), first.name);
    QCOMPARE(tick(w), second);
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(first.target), QUrl(second.target)}));
}

void NoticeLinkTest::totalBelowOneShowsTheFirstSection_data() {
    QTest::addColumn<QString>("total");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
}

void NoticeLinkTest::totalBelowOneShowsTheFirstSection() {
    QFETCH(QString, total);
    OnlineWindow w(kHome);
    WriteGbkFile(w.files().siteSettingsPath(),
                 "[ad]\ntotal=" + total + "\n[1]\nhttp=a.cn\nname=甲\n[2]\nhttp=b.cn\nname=乙\n");
    // A total of 0 or below keeps showing section 1, and the counter never moves past 1.
    for (int i = 0; i < 3; ++i) QCOMPARE(tick(w).name, QStringLiteral("甲"));
    QCOMPARE(w.online->linkCounter(), 1);
}

void NoticeLinkTest::loweredTotalShowsThatSectionThenWraps() {
    OnlineWindow w(kHome);
    const QString path = w.files().siteSettingsPath();
    WriteGbkFile(path,
                 "[ad]\ntotal=3\n[1]\nhttp=a.cn\nname=甲\n[2]\nhttp=b.cn\nname=乙\n"
                 "[3]\nhttp=c.cn\nname=丙\nabout=三\n");
    QCOMPARE(tick(w).name, QStringLiteral("甲"));
    QCOMPARE(tick(w).name, QStringLiteral("乙"));
    // After two ticks the counter already points at section 3, so the next tick reads section 3
    // from the new file.
    QCOMPARE(w.online->linkCounter(), 3);

    // A refreshed file with fewer links: section 3 is gone, so its defaults show once.
    WriteGbkFile(path, "[ad]\ntotal=2\n[1]\nhttp=a.cn\nname=甲\n[2]\nhttp=b.cn\nname=乙\n");
    // Section 3 is absent from the new file, so the default caption and an empty hint show, with
    // kHome as the target. The counter then restarts at 1.
    QCOMPARE(tick(w), (Shown{"Orvane法律软件", "", "http://127.0.0.1:9"}));
    QCOMPARE(w.online->linkCounter(), 1);
    QCOMPARE(tick(w).name, QStringLiteral("甲"));
}

void NoticeLinkTest::withoutSettingsTheDefaultsShow() {
    // A home address with a trailing slash gives a default target without it.
    OnlineWindow w(QStringLiteral("http://www.orvane.cn/"));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(tick(w), (Shown{"Orvane法律软件", "", "http://www.orvane.cn"}));
}

void NoticeLinkTest::beforeTheFirstTickLinkAndBannerOpenTheHomePage() {
    OnlineWindow w(kHome);
    UrlCatcher catcher;
    // Before any tick the link shows its starting caption and Labelhttp shows the home address.
    QCOMPARE(w.find<QLabel>("Label32")->text(), QStringLiteral("Orvane原创法律软件网站"));
    QCOMPARE(w.find<QLabel>("Labelhttp")->text(), kHome);
    emit w.find<ClickLabel>("Label32")->clicked();
    emit w.find<ClickLabel>("Image3")->clicked();
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(kHome), QUrl(kHome)}));
}

void NoticeLinkTest::hoverHoldsTheLinkStill() {
    OnlineWindow w(kHome);
    auto* timer = w.find<QTimer>("Timer1");
    auto* label = w.find<ClickLabel>("Label32");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    tick(w);
    const int counter = w.online->linkCounter();

    // A precise timer keeps remainingTime close to exact, so the comparison below is not thrown
    // off by coarse timer slack.
    timer->setTimerType(Qt::PreciseTimer);  // exact remaining times to compare
    timer->start();
    QTest::qWait(800);  // part of the interval has run
    // After about 800 ms of the 5000 ms interval, this is roughly 4200.
    const int remainingBefore = timer->remainingTime();
    // Entering stops the timer and leaving starts it again from a full 5000 ms. The remaining time
    // must therefore exceed about 4200 + 500.
    emit label->mouseEntered();
    QVERIFY(!timer->isActive());
    emit label->mouseLeft();
    QVERIFY(timer->isActive());
    // A full interval before the next change, not what was left of the old one.
    QVERIFY2(
        timer->remainingTime() > remainingBefore + 500,
        qPrintable(QStringLiteral("%1 then %2").arg(remainingBefore).arg(timer->remainingTime())));
    QCOMPARE(w.online->linkCounter(), counter);  // a pause skips nothing
}

void NoticeLinkTest::serverTextsAreShownAsPlainText() {
    OnlineWindow w(kHome);
    WriteGbkFile(w.files().siteSettingsPath(),
                 "[1]\nhttp=https://secure.cn/\nname=<b>粗体</b>\nabout=<img src=x>\n");
    const Shown shown = tick(w);
    QCOMPARE(shown.target, QStringLiteral("https://secure.cn/"));
    // The caption is plain text, so the tags show literally rather than bolding anything.
    QCOMPARE(shown.name, QStringLiteral("<b>粗体</b>"));
    QCOMPARE(w.find<QLabel>("Label32")->textFormat(), Qt::PlainText);
    // The hint is escaped, so the tooltip shows "<img src=x>" as text instead of loading a
    // picture.
    QVERIFY(shown.about.contains("&lt;img"));
    // Screen readers get the hint as the plain text it shows, not escaped markup.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w.find<QLabel>("Label32"));
    QVERIFY(link);
    QCOMPARE(link->text(QAccessible::Description), QStringLiteral("<img src=x>"));
}

// ---- notice pane ----

void NoticeLinkTest::noticePageLoadsWithoutScrollBars() {
    HttpTestServer server;
    // chk=1 turns the features on so the check goes on to load the notice page, and num=0 gives no
    // links.
    server.answer("/chk.rar", "[a1]\nchk=1\n[ad]\nnum=0\n");
    QByteArray longPage = "<html><body>";
    // Two hundred paragraphs, far taller than the 57-pixel strip.
    for (int i = 0; i < 200; ++i)
        longPage += "<p>Line " + QByteArray::number(i) + " of the notice</p>";
    server.answer("/gg.asp",
                  Answer{.body = longPage + "</body></html>", .contentType = "text/html"});
    OnlineWindow w(server.url());
    QSignalSpy notice(w.online, &OnlineServices::noticeFinished);

    QVERIFY(w.check());
    QVERIFY(notice.wait(3000));
    // The signal's first argument reports whether the page loaded.
    QCOMPARE(notice.first().first().toBool(), true);
    // The last paragraph is present, so the whole page loaded even though nothing scrolls.
    QVERIFY(w.pane()->toPlainText().contains("Line 199 of the notice"));
    QCOMPARE(w.pane()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.pane()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Every check that finds the features on loads the page anew.
    QVERIFY(w.check());
    QVERIFY(notice.wait(3000));
    // The second check fetched the page again rather than reusing the first copy.
    QCOMPARE(server.hits("/gg.asp"), 2);
}

void NoticeLinkTest::failedNoticePageShowsOurErrorPage() {
    HttpTestServer server;
    server.answer("/chk.rar", "[a1]\nchk=1\n[ad]\nnum=0\n");  // no /gg.asp: 404
    OnlineWindow w(server.url());
    QSignalSpy notice(w.online, &OnlineServices::noticeFinished);

    QVERIFY(w.check());
    QVERIFY(notice.wait(3000));
    // Without /gg.asp the server answers 404 and the signal reports failure. The banner stays
    // hidden, and the pane shows the program's own text, not the server's error body, with no
    // message box.
    QCOMPARE(notice.first().first().toBool(), false);
    QVERIFY(!w.bannerShown());
    QCOMPARE(w.pane()->toPlainText().trimmed(), QStringLiteral("公告页面暂时无法显示"));
    QVERIFY(w.boxes.boxes.empty());
}

void NoticeLinkTest::noticeLinksOpenInTheBrowser() {
    HttpTestServer server;
    server.answer("/chk.rar", "[a1]\nchk=1\n[ad]\nnum=0\n");
    server.answer("/gg.asp",
                  Answer{.body = "<a href=\"/news.html\">news</a>", .contentType = "text/html"});
    OnlineWindow w(server.url());
    QSignalSpy notice(w.online, &OnlineServices::noticeFinished);
    QVERIFY(w.check());
    QVERIFY(notice.wait(3000));
    UrlCatcher catcher;

    // A relative link is resolved against the server's address. An https link is opened as given,
    // while the file: and mailto: links are not opened.
    emit w.pane()->anchorClicked(QUrl("/news.html"));
    emit w.pane()->anchorClicked(QUrl("https://elsewhere.cn/a"));
    emit w.pane()->anchorClicked(QUrl("file:///etc/passwd"));
    emit w.pane()->anchorClicked(QUrl("mailto:x@y.cn"));
    QCOMPARE(catcher.opened,
             (QList<QUrl>{QUrl(server.url() + "/news.html"), QUrl("https://elsewhere.cn/a")}));
    // The pane does not follow any of the links; its content stays the page's text.
    QCOMPARE(w.pane()->toPlainText(), QStringLiteral("news"));  // the pane itself stays
}

void NoticeLinkTest::noticeImagesComeFromTheWebOnly() {
    HttpTestServer server;
    OnlineWindow w(server.url());
    const QString localPicture = w.dir.filePath("local.png");
    // A picture on local disk, referenced by a file URL in the page.
    w.put(localPicture, Png({4, 4}));
    server.answer("/chk.rar", "[a1]\nchk=1\n[ad]\nnum=0\n");
    server.answer("/logo.png", Answer{.body = Png({30, 20}), .contentType = "image/png"});
    server.answer("/huge.png", Answer{.body = Png({6000, 10}), .contentType = "image/png"});
    // The page asks for a relative picture, an absolute one 6000 pixels wide, and the local file.
    server.answer("/gg.asp",
                  Answer{.body = "<img src=\"logo.png\"><img src=\"/huge.png\"><img src=\"" +
                                 QUrl::fromLocalFile(localPicture).toEncoded() + "\">",
                         .contentType = "text/html"});
    QSignalSpy notice(w.online, &OnlineServices::noticeFinished);
    QVERIFY(w.check());
    QVERIFY(notice.wait(3000));

    QTextDocument* page = w.pane()->document();
    // The small web picture arrives at its own size. QTRY_COMPARE waits for it.
    QTRY_COMPARE(
        page->resource(QTextDocument::ImageResource, QUrl("logo.png")).value<QImage>().size(),
        QSize(30, 20));
    // A short pause gives the refused pictures time to have arrived had they been let through.
    QTest::qWait(100);
    // Refused pictures stay the blank pixel that stands in for every picture at first.
    const QSize blank(1, 1);
    QCOMPARE(page->resource(QTextDocument::ImageResource, QUrl("/huge.png")).value<QImage>().size(),
             blank);
    QCOMPARE(page->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(localPicture))
                 .value<QImage>()
                 .size(),
             blank);
}

// Pages of at most 1 MiB that froze or crashed the window before they were
// reduced: each is laid out and drawn well within a frame or two.
void NoticeLinkTest::hostilePagesLayOutQuickly_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nested tables, 10 levels") << NestedTables(10) << "公告";
    QTest::newRow("nested tables, 23 levels") << NestedTables(23) << "公告";
    QTest::newRow("nested tables, 200 levels") << NestedTables(200) << "公告";
    QTest::newRow("nested tables, 5000 levels") << NestedTables(5000) << "公告";
    // Each "<b>公</b>" is 10 bytes in UTF-8, so 100,000 of them are 1,000,000 bytes, within the 1
    // MiB limit.
    QTest::newRow("100,000 elements") << Repeat("<b>公</b>", 100'000) << "公公公";
    QTest::newRow("a table of 300 × 300 cells")
        << "<table>" + Repeat("<tr>" + Repeat("<td>格", 300), 300) + "</table>"
        << "格";
    QTest::newRow("one cell spanning 100,000 columns")
        << QByteArray("<table><tr><td colspan=100000>宽</td></tr><tr><td>x</td></tr></table>")
        << "宽";
    // "公告" is 6 UTF-8 bytes, so 174,762 repeats make 1,048,572 bytes, just under 1 MiB.
    QTest::newRow("1 MiB of text") << Repeat("公告", (1 << 20) / 6) << "公告公告";
    // Pictures that never arrive, sized by their width alone: the text engine
    // looped for ever on this until the pane stood a blank pixel in for them.
    QTest::newRow("pictures sized by width, beside a table")
        << QByteArray("<img src=a.png width=1><table><tr><td><img src=b.png width=1>x</table>")
        << "x";
    QTest::newRow("the maker's notice page") << ServerFile("gg.asp") << "法律软件公告";
}

void NoticeLinkTest::hostilePagesLayOutQuickly() {
    QFETCH(QByteArray, page);
    QFETCH(QString, shown);
    QVERIFY(page.size() <= 1 << 20);
    HttpTestServer server;
    // The page is served as UTF-8, matching how the rows were written.
    server.answer("/gg.asp", Answer{.body = page, .contentType = "text/html; charset=utf-8"});
    StandalonePane strip;
    QElapsedTimer clock;
    // The clock starts when the server sees the request, so building the server and the pane is
    // not timed.
    server.onRequest = [&](const QByteArray&) { clock.start(); };

    // Peak memory is reset just before loading, so only the growth caused by this page is
    // measured.
    const PeakMemory memory;
    QVERIFY(strip.load(server.url() + "/gg.asp"));
    const qint64 took = clock.elapsed();  // transfer, reduction, layout and drawing
    qInfo("%s: %lld ms, peak memory +%lld KiB", QTest::currentDataTag(), took, memory.growthKiB());
    QVERIFY(strip.view.toPlainText().contains(shown));
    // The limit is 100 ms, or 400 ms in a sanitizer build.
    QVERIFY2(took < 100 * kSlowdown, qPrintable(QString::number(took)));
    QVERIFY(memory.growthKiB() < 64 * 1024);
}

// Eight pictures of 4096 × 4096 pixels (55 KB each as PNG) would take 512 MiB
// decoded; the page's pictures share what the strip can show instead.
void NoticeLinkTest::picturesShareOnePixelBudget() {
    HttpTestServer server;
    QImage big(4096, 4096, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "PNG");
    // The decoded image is released once encoded, so it does not count against the memory measured
    // later.
    big = QImage();
    QByteArray page;
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "/big" + QByteArray::number(i) + ".png";
        server.answer(name, Answer{.body = png, .contentType = "image/png"});
        page += "<img src=\"" + name + "\">";
    }
    // Exactly the strip's 625 × 57 pixels, so it fits the budget whole.
    server.answer("/small.png", Answer{.body = Png({625, 57}), .contentType = "image/png"});
    server.answer("/first.html",
                  Answer{.body = "<img src=\"/small.png\">", .contentType = "text/html"});
    server.answer("/gg.asp", Answer{.body = page, .contentType = "text/html"});
    StandalonePane strip;

    // A picture within the budget keeps its size and pixels.
    QVERIFY(strip.load(server.url() + "/first.html"));
    QTextDocument* document = strip.view.document();
    QTRY_COMPARE(
        document->resource(QTextDocument::ImageResource, QUrl("/small.png")).value<QImage>().size(),
        QSize(625, 57));

    // The reset comes after the first page, so only the eight large pictures are measured.
    const PeakMemory memory;
    QVERIFY(strip.load(server.url() + "/gg.asp"));
    // The last picture has been requested once, meaning all eight requests went out.
    QTRY_COMPARE_WITH_TIMEOUT(server.hits("/big7.png"), 1, 5000);
    QTest::qWait(300);  // the last pictures are decoded
    qint64 pixels = 0;
    int kept = 0;
    for (int i = 0; i < 8; ++i) {
        const QUrl name("/big" + QString::number(i) + ".png");
        const QImage picture =
            document->resource(QTextDocument::ImageResource, name).value<QImage>();
        if (picture.size() == QSize(1, 1)) continue;  // dropped: the blank pixel stays
        ++kept;
        pixels += qint64(picture.width()) * picture.height();
        // Scaled down, it keeps the place the page gives it.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(4096, 4096));
    }
    qInfo("eight 4096 x 4096 pictures: %d kept, %lld pixels, peak memory +%lld KiB", kept, pixels,
          memory.growthKiB());
    QVERIFY(kept >= 1);
    // The budget is four strips' worth of pixels: 4 × 625 × 57 = 142,500.
    QVERIFY(pixels <= 4 * 625 * 57);
    QVERIFY(memory.growthKiB() < 32 * 1024);  // no picture is decoded whole
}

void NoticeLinkTest::noticeDecoding_data() {
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    const QString text = QStringLiteral("法院公告");
    QTest::newRow("charset of the server") << QByteArray("text/html; charset=GBK") << Gbk(text);
    // The body declares gb2312 in a meta tag while the content type names nothing textual.
    QTest::newRow("charset of the page")
        << QByteArray("application/octet-stream")
        << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">" + Gbk(text);
    QTest::newRow("utf-8 naming nothing") << QByteArray() << text.toUtf8();
    QTest::newRow("gbk naming nothing") << QByteArray() << Gbk(text);
    // An unrecognized charset name still lets UTF-8 text decode.
    QTest::newRow("unknown charset")
        << QByteArray("text/html; charset=x-nonsense") << text.toUtf8();
}

void NoticeLinkTest::noticeDecoding() {
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    // DecodeHtml is called directly, without any server or pane.
    QVERIFY(DecodeHtml(body, contentType).contains(QStringLiteral("法院公告")));
}

// The maker's site as shipped in server/, against the program: the notice
// page shows, and the site settings with the holiday lists arrive.
void NoticeLinkTest::makersSiteAgainstTheProgram() {
    HttpTestServer server;
    // The site files are served as stored in the server folder, the notice page with a content
    // type that names no charset.
    server.answer("/chk.rar", ServerFile("chk.rar"));
    server.answer("/qvd/set.rar", ServerFile("qvd/set.rar"));
    server.answer("/gg.asp",
                  Answer{.body = ServerFile("gg.asp"), .contentType = "application/octet-stream"});
    OnlineWindow w(server.url());
    QSignalSpy notice(w.online, &OnlineServices::noticeFinished);
    QSignalSpy finished(w.online, &OnlineServices::checkFinished);

    // No check is called by hand: showing the form activates it, and that starts the check.
    w.form->show();  // the first activation starts the check
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Each signal may already have fired while the window was being exposed, so a nonzero count is
    // accepted before waiting.
    QVERIFY(notice.count() > 0 || notice.wait(3000));
    QVERIFY(finished.count() > 0 || finished.wait(3000));
    QVERIFY(w.pane()->toPlainText().contains(QStringLiteral("法律软件公告")));

    // The site settings come from the served set.rar. The holiday list's last entry is the one
    // numbered by its own num key.
    const IniFile site = w.form->files().siteSettings();
    QCOMPARE(site.readString("holiday", "1", {}), QStringLiteral("20070101"));
    QCOMPARE(site.readString("notholiday", "1", {}), QStringLiteral("20061230"));
    const int days = site.readInteger("holiday", "num", 0);
    QCOMPARE(site.readString("holiday", QString::number(days), {}), QStringLiteral("20261007"));
    // These link values come from the served settings rather than the defaults.
    QCOMPARE(tick(w).name, QStringLiteral("Orvane法律软件"));
    QCOMPARE(tick(w).target, QStringLiteral("http://www.orvane.cn/qvd/"));

    QWidget* panel = w.find<QWidget>("Panel11");
    QVERIFY(!panel->isVisible());
    // The screenshot's return value is not checked, so a missing screenshot folder does not fail
    // this test.
    SaveScreenshot(w.form.get(), QStringLiteral("notice-pane"));
}

// QTEST_MAIN provides the application object and event loop that the network, timers and widgets
// need.
QTEST_MAIN(NoticeLinkTest)
#include "notice_link_test.moc"
