#include "online/online_services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QTextBrowser>
#include <QTimer>

#include "core/online/online_rules.h"
#include "core/settings/site_settings.h"
#include "online/notice_pane.h"
#include "online/update_check.h"
#include "ui/guard.h"
#include "ui/widgets.h"

namespace lumtar {
namespace {

const QString kOfflineHint = QStringLiteral("当前电脑可能未连接到互联网，不能使用更新功能");
const QString kSwitchedOffHint = QStringLiteral("当前电脑未能正常访问Orvane法律网，不能更新");
const QString kDefaultLinkName = QStringLiteral("Orvane法律软件");

// A tooltip that Qt would take for rich text is shown as the plain text it is.
QString PlainToolTip(const QString& text) {
    return Qt::mightBeRichText(text)
               ? QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>")
               : text;
}

}  // namespace

OnlineServices::OnlineServices(SettingsFiles files, QString siteUrl, const OnlineControls& controls,
                               QObject* parent)
    : QObject(parent),
      files_(std::move(files)),
      siteUrl_(std::move(siteUrl)),
      controls_(controls),
      network_(new QNetworkAccessManager(this)),
      notice_(new NoticePane(*network_, controls.makeNoticePane, this)) {
    setObjectName(QStringLiteral("OnlineServices"));
    notice_->setLimits(limits_);

    using S = OnlineServices;
    ConnectGuarded(notice_, &NoticePane::documentComplete, this, &S::WebBrowser1DocumentComplete);
    ConnectGuarded(notice_, &NoticePane::navigateError, this, &S::WebBrowser1NavigateError);
    ConnectGuarded(controls_.banner, &ClickLabel::clicked, this, &S::Image3Click);
    ConnectGuarded(controls_.link, &ClickLabel::clicked, this, &S::Label32Click);
    ConnectGuarded(controls_.link, &ClickLabel::mouseEntered, this, &S::Label32MouseEnter);
    ConnectGuarded(controls_.link, &ClickLabel::mouseLeft, this, &S::Label32MouseLeave);
    ConnectGuarded(controls_.rotation, &QTimer::timeout, this, &S::Timer1Timer);

    // Texts from the site settings file are shown as they are, never as markup.
    controls_.link->setTextFormat(Qt::PlainText);
    controls_.linkTarget->setTextFormat(Qt::PlainText);
    controls_.linkTarget->setText(homePage());
    controls_.rotation->start();
}

OnlineServices::~OnlineServices() {
    // The window's controls are gone by now; only the check is ended.
    closed_ = true;
    if (check_) check_->disconnect(this);
}

void OnlineServices::setLimits(const DownloadLimits& limits) {
    limits_ = limits;
    notice_->setLimits(limits);
}

QString OnlineServices::siteHost() const {
    // The server address without its scheme: "www.orvane.cn", or host and port.
    QString host = siteUrl_;
    const qsizetype scheme = host.indexOf(QStringLiteral("://"));
    if (scheme >= 0) host.remove(0, scheme + 3);
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host;
}

QString OnlineServices::homePage() const {
    return QString::fromStdString(LinkTarget(siteHost().toStdString()));
}

// ---- update check ----

void OnlineServices::startCheck() {
    if (closed_) return;
    if (check_) {
        checkPending_ = true;
        return;
    }
    runCheck();
}

void OnlineServices::runCheck() {
    check_ = new UpdateCheck(*network_, siteUrl_, files_, limits_, this);
    connect(check_, &UpdateCheck::unreachable, this, [this] { showBanner(kOfflineHint); });
    connect(check_, &UpdateCheck::switchedOff, this, [this] { showBanner(kSwitchedOffHint); });
    connect(check_, &UpdateCheck::switchedOn, this, &OnlineServices::showNotice);
    connect(check_, &UpdateCheck::finished, this, &OnlineServices::onCheckDone);
    check_->start();
}

void OnlineServices::onCheckDone() {
    check_->deleteLater();
    check_ = nullptr;
    emit checkFinished();
    if (checkPending_ && !closed_) {
        checkPending_ = false;
        runCheck();
    }
}

void OnlineServices::shutdown() {
    closed_ = true;
    checkPending_ = false;
    if (check_) {
        check_->disconnect(this);
        delete check_;  // aborts its transfer; no file is written after this
        check_ = nullptr;
    }
    notice_->stop();
    controls_.rotation->stop();
}

void OnlineServices::setStatusButton(QAbstractButton* button) {
    statusButton_ = button;
    showStatus();
}

void OnlineServices::showStatus() {
    if (!statusButton_ || !reachable_) return;
    statusButton_->setEnabled(*reachable_);
    if (!*reachable_) statusButton_->setToolTip(statusHint_);
}

void OnlineServices::showBanner(const QString& statusHint) {
    controls_.bannerPanel->setVisible(true);
    reachable_ = false;
    statusHint_ = statusHint;
    showStatus();
}

void OnlineServices::showNotice() {
    controls_.bannerPanel->setVisible(false);
    notice_->navigate(SiteAddress(siteUrl_, QStringLiteral("/gg.asp")));
    reachable_ = true;
    showStatus();
}

// ---- notice pane ----

void OnlineServices::WebBrowser1DocumentComplete() {
    // However long the page, the strip shows no scroll bars.
    notice_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notice_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    emit noticeFinished(true);
}

void OnlineServices::WebBrowser1NavigateError() {
    // The pane already shows its own error page.
    emit noticeFinished(false);
}

void OnlineServices::Image3Click() {
    QDesktopServices::openUrl(QUrl(homePage()));
}

// ---- rotating link ----

void OnlineServices::Timer1Timer() {
    // One read of the file: the count and the three values of one section,
    // so text, hint and target always match.
    const std::string site = files_.siteSettings().readAll();
    const SiteLink link = SiteLinkAt(site, linkCounter_);
    const auto text = [](const std::optional<std::string>& value, const QString& fallback) {
        return value ? DecodeSettingsText(*value) : fallback;
    };
    const QString http = text(link.http, siteHost());
    controls_.linkTarget->setText(QString::fromStdString(LinkTarget(http.toStdString())));
    controls_.link->setText(text(link.name, kDefaultLinkName));
    const QString about = text(link.about, {});
    controls_.link->setToolTip(PlainToolTip(about));
    // Screen readers would read the tooltip's escaped markup; they get the hint as shown.
    controls_.link->setAccessibleDescription(about);
    linkCounter_ = NextLinkNumber(linkCounter_, SiteLinkTotal(site));
}

void OnlineServices::Label32MouseEnter() {
    controls_.rotation->stop();
}

void OnlineServices::Label32MouseLeave() {
    if (closed_) return;
    // start() restarts the interval: the next change comes a full five seconds later.
    controls_.rotation->start();
}

void OnlineServices::Label32Click() {
    QDesktopServices::openUrl(QUrl(controls_.linkTarget->text(), QUrl::TolerantMode));
}

}  // namespace lumtar
