#pragma once
// The maker's online presence: the update check started at every activation,
// the notice pane of the top strip and the rotating link of the bottom strip.
//
// Everything runs on the GUI thread without blocking it: the network access
// is asynchronous, and checks run one at a time. A check asked for while one
// runs waits for it; several such requests are served by one further check,
// which leaves the window as the last of them would have left it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "online/bounded_download.h"
#include "ui/settings_files.h"

class QAbstractButton;
class QLabel;
class QNetworkAccessManager;
class QTextBrowser;
class QTimer;

namespace lumtar {

class ClickLabel;
class NoticePane;
class UpdateCheck;

// The main-window controls the online services drive: the top and bottom
// strips. The interest page's status button comes later, when that page is built.
struct OnlineControls {
    QWidget* bannerPanel;  // Panel11, over the notice pane
    // Makes the notice pane (WebBrowser1) under the banner when a notice first shows.
    std::function<QTextBrowser*()> makeNoticePane;
    ClickLabel* banner;  // Image3
    ClickLabel* link;    // Label32, the rotating link
    QLabel* linkTarget;  // Labelhttp, the link's address
    QTimer* rotation;    // Timer1, 5000 ms
};

class OnlineServices : public QObject {
    Q_OBJECT
public:
    // The parent is the main window, which every box of these services belongs to.
    OnlineServices(SettingsFiles files, QString siteUrl, const OnlineControls& controls,
                   QObject* parent);
    ~OnlineServices() override;

    // Starts one background update check; never blocks.
    void startCheck();
    // The hidden button on the interest page (SpeedButton9) that shows whether
    // updates are reachable; it takes the state of the last check at once.
    void setStatusButton(QAbstractButton* button);
    // The window is closing: checks still running are abandoned, and nothing
    // they fetched is written any more.
    void shutdown();

    // Transfer limits of every fetch; tests shorten the timeouts.
    void setLimits(const DownloadLimits& limits);
    bool checkRunning() const { return check_ != nullptr; }
    int linkCounter() const { return linkCounter_; }
    // The maker's home page: the banner's target and the link's first one.
    QString homePage() const;

    // Event handlers of the top and bottom strips.
    void Timer1Timer();
    void Label32MouseEnter();
    void Label32MouseLeave();
    void Label32Click();
    void Image3Click();
    void WebBrowser1DocumentComplete();
    void WebBrowser1NavigateError();

signals:
    void checkFinished();
    void noticeFinished(bool loaded);

private:
    void runCheck();
    void onCheckDone();
    void showBanner(const QString& statusHint);
    void showNotice();
    void showStatus();
    QString siteHost() const;

    SettingsFiles files_;
    QString siteUrl_;
    OnlineControls controls_;
    QPointer<QAbstractButton> statusButton_;
    // What the last check found, for a status button that comes after it.
    std::optional<bool> reachable_;
    QString statusHint_;
    QNetworkAccessManager* network_;
    NoticePane* notice_;
    DownloadLimits limits_;
    UpdateCheck* check_ = nullptr;
    bool checkPending_ = false;
    bool closed_ = false;
    int linkCounter_ = 1;
};

}  // namespace lumtar
