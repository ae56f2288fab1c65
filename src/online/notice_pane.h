#pragma once
// The notice pane of the top strip: a light HTML view that shows the maker's
// notice page. The page is fetched through the same network access as the
// update check, with the same limits, and shown without scroll bars; its links
// open in the user's browser. A page that cannot be had is replaced by a short
// error page of our own.
//
// The page arrives over plain HTTP, so it is only drawn: it cannot run
// anything, and every resource it names goes through loadResource() below,
// which fetches web images with the same limits and refuses the rest (a
// page naming file:///dev/zero would otherwise be read from the local disk).
// Before it reaches the text browser the page is reduced to what the strip
// can lay out at once (ReduceNoticeHtml), and its pictures share one budget of
// pixels, so that no page can freeze the window or fill its memory.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>

#include "online/bounded_download.h"

class QNetworkAccessManager;
class QTextBrowser;
class QTextDocument;

namespace lumtar {

class NoticePane : public QObject {
    Q_OBJECT
public:
    // The view is made by makeView when the first page is to be shown: until
    // then the banner covers the strip, and the program starts without a text
    // browser it may never need.
    NoticePane(QNetworkAccessManager& network, std::function<QTextBrowser*()> makeView,
               QObject* parent = nullptr);
    NoticePane(QNetworkAccessManager& network, QTextBrowser* view, QObject* parent = nullptr);

    // The view, made now if it was not yet.
    QTextBrowser* view();

    void setLimits(const DownloadLimits& limits) { limits_ = limits; }
    // Loads url anew, dropping a load still under way.
    void navigate(const QUrl& url);
    void stop();

    QUrl currentUrl() const { return current_; }

    // Called by the pane's document for every image or style sheet it names.
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);

signals:
    void documentComplete();
    void navigateError();

private:
    void show(const QByteArray& body, const QByteArray& contentType);
    void showErrorPage();
    void onAnchorClicked(const QUrl& link);
    void fetchImage(const QUrl& name, const QUrl& address);

    static constexpr int kMaxImages = 8;
    // What the 625×57 strip shows on a screen of twice the usual density;
    // pictures beyond it are scaled down or dropped.
    static constexpr qint64 kPixelBudget = 4 * 625 * 57;
    static constexpr int kMaxPictureSide = 4096;

    QNetworkAccessManager& network_;
    std::function<QTextBrowser*()> makeView_;
    QPointer<QTextBrowser> view_;
    QTextDocument* document_ = nullptr;
    DownloadLimits limits_;
    QPointer<BoundedDownload> load_;
    QUrl current_;
    int imagesRequested_ = 0;
    qint64 pixelsLeft_ = kPixelBudget;
};

// Decodes an HTML page by the charset its server names, else by its own meta
// tag, else as UTF-8, falling back to GBK for old pages that name nothing.
QString DecodeHtml(const QByteArray& body, const QByteArray& contentType);

}  // namespace lumtar
