// Any page the maker's server may send, reduced as the notice pane does and
// laid out offscreen at the strip's width, with the pane's stand-in for
// pictures: the text engine must never crash or hang on it. libFuzzer's
// -timeout bounds the time of each input.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <cstdint>
#include <string>

#include "core/online/notice_html.h"

namespace {

// As the notice pane answers a page's pictures before they arrive: a blank
// pixel, and nothing from the disk.
class PaneDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override {
        if (type != QTextDocument::ImageResource) return QString();
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        return pixel;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString page =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string reduced = lumtar::ReduceNoticeHtml(page.toStdString());
    PaneDocument document;
    document.setDocumentMargin(0);
    document.setHtml(QString::fromStdString(reduced));
    document.setTextWidth(625);
    document.documentLayout()->documentSize();
    return 0;
}
