#pragma once
// The main window (the form TForm1, object Form1): header strip, amount panel, the seven pages and
// the bottom strip. It runs the start-up, activation, page-change and amount-field events, owns the
// two fee windows and the online services, and serves its pages as their Shell.

#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/activation.h"
#include "ui/shell.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QTimer;

namespace lumtar {

class AcceptanceFeePage;
class ClickLabel;
class OnlineServices;
class Page;
class ApportionWindow;
class BaseFeeWindow;

struct AppOptions {
    const Release* release = &kReleaseV14_2;
    SettingsFiles files = SettingsFiles::standard();
    QString siteUrl;  // the maker's web server; empty means the built-in one
};

class MainWindow : public QWidget, public Shell {
    Q_OBJECT
public:
    explicit MainWindow(const AppOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    QTabWidget* pages() const { return PageControl1; }
    // The segment list the interest or damages page left behind (Memo5).
    QStringList segmentList() const { return segmentList_; }

    // Event handlers, named after their control and event.
    void FormActivate();
    void PageControl1Change();
    void edtBdChange();
    void Image4Click();

    // Shell: what the pages and the fee windows ask of the main window.
    const Release& release() const override { return release_; }
    const SettingsFiles& files() const override { return files_; }
    QString amountText() const override;
    void focusAmount() override;
    void clearAmount() override;
    void showEcho(const QString& text) override;
    void copyToClipboard(const QString& text) override;
    void editBaseFees() override;
    void apportionFee(double fee, const QString& amountText) override;
    AcceptanceFees keptFees() const override { return keptFees_; }
    void keepFees(const AcceptanceFees& fees) override { keptFees_ = fees; }
    void setSegmentList(const QStringList& entries) override { segmentList_ = entries; }

signals:
    // After each activation has run; lets tests and the online services follow.
    void activated();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    QTextBrowser* makeNoticePane();
    void buildAmountPanel();
    void buildPages();
    void buildBottomStrip();
    Page* currentPage() const;

    const Release& release_;
    const SettingsFiles files_;
    const QString siteUrl_;
    AcceptanceFees keptFees_;  // the three kept fees, 0 at start
    QStringList segmentList_;  // Memo5

    QWidget* Panel7 = nullptr;  // holds the notice pane, made when a notice first shows
    QWidget* Panel11 = nullptr;
    ClickLabel* Image3 = nullptr;
    QLineEdit* edtBd = nullptr;
    QLabel* Label24 = nullptr;
    ClickLabel* Image4 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    AcceptanceFeePage* acceptancePage_ = nullptr;
    ClickLabel* Label32 = nullptr;
    QLabel* Labelhttp = nullptr;
    QTimer* Timer1 = nullptr;

    OnlineServices* online_ = nullptr;
    BaseFeeWindow* baseFeeWindow_ = nullptr;  // base-fee settings window
    ApportionWindow* apportionWindow_ = nullptr;
    ProgramActivation activation_;
};

}  // namespace lumtar
