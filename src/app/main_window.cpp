/*
 * Builds the fixed-size main window from four bands (header, amount panel, tab pages and bottom
 * strip) and routes the amount to the pages. Each change of the amount text, and each switch of
 * tab, calls the current page's recompute with that text. Each activation of the window starts the
 * online check, focuses the amount and refreshes the acceptance page's stored base fees. The
 * online services get the banner, the link, the timer and a factory for the notice pane. The
 * base-fee and apportionment windows are made once in the constructor, and editBaseFees and
 * apportionFee reuse them modally.
 */
#include "app/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "app/about_page.h"
#include "app/amount_field.h"
#include "app/measures_page.h"
#include "core/amounts/amount_entry.h"
#include "core/amounts/number_text.h"
#include "dates/date_page.h"
#include "fees/acceptance_page.h"
#include "fees/application_page.h"
#include "fees/apportion_window.h"
#include "fees/base_fee_file.h"
#include "fees/base_fee_window.h"
#include "online/online_services.h"
#include "rates/damages_page.h"
#include "rates/interest_page.h"
#include "ui/amount_validator.h"
#include "ui/artwork.h"
#include "ui/calculator.h"
#include "ui/guard.h"
#include "ui/page.h"
#include "ui/widgets.h"

// Resources of a static library are registered by hand.
static void InitResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper sits outside lumtar.
    Q_INIT_RESOURCE(resources);
}

namespace lumtar {

namespace {
// The bands stack to the full height: the header is 57, the amount panel 40 from y 57, the tabs
// 325 from y 97 and the bottom strip 27 from y 422; 57 + 40 + 325 + 27 = 449.
constexpr int kWidth = 625;
constexpr int kHeight = 449;

QString DefaultSiteUrl() {
    return QStringLiteral(LUMTAR_SITE_URL);
}
}  // namespace

// options.release is dereferenced here, so it must not be null; an empty options.siteUrl falls
// back to the built-in site address.
MainWindow::MainWindow(const AppOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      release_(*options.release),
      files_(options.files),
      siteUrl_(options.siteUrl.isEmpty() ? DefaultSiteUrl() : options.siteUrl) {
    // Registered before the header is built, since the banner pixmap is loaded from the resources.
    InitResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(release_.caption));
    setFixedSize(kWidth, kHeight);
    move(293, 55);
    setFont(SongTi(11));

    // The online services are created only after all four builds, because they take Panel11,
    // Image3, Label32, Labelhttp and Timer1, which the header and the strip make.
    buildHeader();
    buildAmountPanel();
    buildPages();
    buildBottomStrip();

    // Creation: the link counter and the kept fees start at their first
    // values inside the services that own them.
    online_ = new OnlineServices(files_, siteUrl_,
                                 OnlineControls{Panel11, [this] { return makeNoticePane(); },
                                                Image3, Label32, Labelhttp, Timer1},
                                 this);

    // The two modal windows come after the main window.
    baseFeeWindow_ = new BaseFeeWindow(files_, this);
    apportionWindow_ = new ApportionWindow(*this, this);
    // Connected only after buildPages has set acceptancePage_; each store of base fees refreshes
    // that page's caption.
    connect(baseFeeWindow_, &BaseFeeWindow::baseFeesStored, acceptancePage_,
            &AcceptanceFeePage::showBaseFeeCaption);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildHeader() {
    auto* Panel3 = Make<QWidget>(this, "Panel3", 0, 0, kWidth, 57);
    Panel3->setFont(SongTi(12));
    // Panel7 and Panel11 fill the same 57-pixel band, and the notice pane is made inside Panel7,
    // below the banner's Panel11.
    Panel7 = Make<QWidget>(Panel3, "Panel7", 0, 0, kWidth, 57);

    Panel11 = Make<QWidget>(Panel3, "Panel11", 0, 0, kWidth, 57);
    Image3 = Make<ClickLabel>(Panel11, "Image3", 0, 0, kWidth, 57);
    Image3->setPixmap(QPixmap(QStringLiteral(":/banner.png")));
    Image3->setScaledContents(true);
    Image3->setCursor(Qt::PointingHandCursor);
    // Raising Panel11 keeps the banner on top of Panel7 and of any pane made in it later.
    Panel11->raise();
}

QTextBrowser* MainWindow::makeNoticePane() {
    auto* WebBrowser1 = Make<QTextBrowser>(Panel7, "WebBrowser1", 0, 0, kWidth, 57);
    WebBrowser1->setFrameShape(QFrame::NoFrame);
    WebBrowser1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebBrowser1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Link clicks are not followed inside the pane itself.
    WebBrowser1->setOpenLinks(false);
    // Beneath the banner whenever the services are off: no Tab stop where nothing shows.
    if (release_.keyboardResults) WebBrowser1->setFocusPolicy(Qt::NoFocus);
    // A child added to a parent that is already visible stays hidden until it is shown, so the
    // pane is shown here.
    WebBrowser1->show();
    return WebBrowser1;
}

void MainWindow::buildAmountPanel() {
    auto* Panel6 = Make<QFrame>(this, "Panel6", 0, 57, kWidth, 40);
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->setFrameShadow(QFrame::Raised);

    auto* label33 =
        MakeLabel(Panel6, "Label33", QStringLiteral("标的金额"), 16, 12, SongTi(15, true));
    SetTextColor(label33, colors::kNavy);

    edtBd = Make<AmountField>(Panel6, "edtBd", 97, 6, 111, 25);
    edtBd->setFont(SongTi(17, true));
    edtBd->setMaxLength(static_cast<int>(kAmountFieldLength));
    // Only the Explained entry gets a validator; in other releases the field takes any text up to
    // its maximum length.
    if (release_.amountEntry == AmountEntry::Explained) new PlainAmountValidator(edtBd);
    edtBd->setAccessibleName(QStringLiteral("标的金额"));
    edtBd->installEventFilter(this);
    ConnectGuarded(edtBd, &QLineEdit::textChanged, this, &MainWindow::edtBdChange);

    auto* label8 = MakeLabel(Panel6, "Label8", QStringLiteral("元"), 214, 12, HeiTi(16));
    SetTextColor(label8, colors::kNavy);

    // Starts empty; showEcho fills it and sizes it to its text.
    Label24 = MakeLabel(Panel6, "Label24", QString(), 252, 12, SongTi(15));

    Image4 = Make<ClickLabel>(Panel6, "Image4", 560, 6, 24, 23);
    Image4->setPixmap(CalculatorIcon(QSize(24, 23)));
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setToolTip(QStringLiteral("打开计算器"));
    ConnectGuarded(Image4, &ClickLabel::clicked, this, &MainWindow::Image4Click);
}

void MainWindow::buildPages() {
    PageControl1 = Make<QTabWidget>(this, "PageControl1", 0, 97, kWidth, 325);
    PageControl1->tabBar()->setFont(SongTi(13, true));
    PageControl1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: 70px; height: 25px; padding: 0px; color: black; }"));

    // The pages are made now and build their controls when first shown.
    acceptancePage_ = new AcceptanceFeePage(*this);
    auto* interestPage = new InterestPage(*this);
    struct Entry {
        const char* name;
        const char* caption;
        Page* page;
    };
    // The order here is the tab order: the acceptance fee page is index 0 and shows first.
    const Entry entries[] = {
        {"TabSheet1", "受理费", acceptancePage_},
        {"TabSheet5", "申请费", new ApplicationFeePage(*this)},
        {"TabSheet4", "迟延利息", interestPage},
        {"TabSheet6", "违约金", new DamagesPage(*this)},
        {"TabSheet2", "日期计算", new DatePage(*this)},
        {"TabSheet8", "新办法", new MeasuresPage()},
        {"TabSheet3", "关于", new AboutPage(release_)},
    };
    for (const Entry& e : entries) {
        e.page->setObjectName(QString::fromLatin1(e.name));
        PageControl1->addTab(e.page, QString::fromUtf8(e.caption));
    }
    // currentChanged is connected only after the tabs exist, so adding them causes no recompute.
    PageControl1->setCurrentIndex(0);
    ConnectGuarded(PageControl1, &QTabWidget::currentChanged, this,
                   &MainWindow::PageControl1Change);
    // The interest page hands the online services the button they report through.
    connect(interestPage, &InterestPage::statusButtonCreated, this,
            [this](QAbstractButton* button) { online_->setStatusButton(button); });
}

void MainWindow::buildBottomStrip() {
    // Placed at y 449 − 27 = 422, directly below the tab area, which ends there.
    auto* Panel10 = Make<QFrame>(this, "Panel10", 0, kHeight - 27, kWidth, 27);
    Panel10->setFrameShape(QFrame::Panel);
    Panel10->setFrameShadow(QFrame::Raised);
    Panel10->setLineWidth(2);

    auto* Label35 = MakeLabel(Panel10, "Label35", ToQString(release_.copyright), 18, 6, SongTi(12));
    Label35->setFixedSize(190, 12);

    auto* bevel4 = Make<QFrame>(Panel10, "Bevel4", 280, 2, 245, 20);
    bevel4->setFrameShape(QFrame::Box);
    bevel4->setFrameShadow(QFrame::Sunken);

    Label32 = Make<ClickLabel>(Panel10, "Label32", 289, 6, 225, 13);
    Label32->setText(QStringLiteral("Orvane原创法律软件网站"));
    QFont linkFont = SongTi(13);
    linkFont.setUnderline(true);
    Label32->setFont(linkFont);
    Label32->setAlignment(Qt::AlignCenter);
    SetTextColor(Label32, colors::kNavy);
    Label32->setCursor(Qt::PointingHandCursor);
    Label32->setGeometry(289, 5, 225, 15);

    Labelhttp = Make<QLabel>(Panel10, "Labelhttp", 204, 6);
    Labelhttp->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is five seconds, but the timer is not started here; it is handed to the online
    // services.
    Timer1->setInterval(5000);
}

bool MainWindow::event(QEvent* event) {
    // The base class handles the event first, so FormActivate runs after Qt has done its own
    // activation work.
    const bool result = QWidget::event(event);
    // A return from another program is not an activation within the program.
    if (activation_.isActivation(event)) Guarded(this, [this] { FormActivate(); });
    return result;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtBd && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter are consumed: returning true keeps the line edit from seeing them, and
        // all other keys pass through.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter clears the amount, and the change recomputes the page.
            Guarded(this, [this] {
                // If the field is already empty, no change fires and nothing is recomputed.
                edtBd->setText(QString());
                edtBd->setFocus();
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing is written on closing; running checks are not waited for.
    online_->shutdown();
    QWidget::closeEvent(event);
}

void MainWindow::FormActivate() {
    // Each activation goes in this order: start the online check, focus the amount, show the
    // stored base fees, then tell listeners through activated.
    online_->startCheck();
    edtBd->setFocus();
    acceptancePage_->showStoredBaseFees();
    emit activated();
}

Page* MainWindow::currentPage() const {
    // The cast holds because the only tabs added are the Page objects from the entries table.
    return static_cast<Page*>(PageControl1->currentWidget());
}

void MainWindow::PageControl1Change() {
    // Each tab switch recomputes the newly shown page from the current amount text, so the results
    // follow the amount across pages.
    currentPage()->recompute(edtBd->text());
}

void MainWindow::edtBdChange() {
    // Only the four computing pages react; the others recompute nothing.
    PageControl1Change();
}

void MainWindow::Image4Click() {
    StartCalculator(this);
}

QString MainWindow::amountText() const {
    return edtBd->text();
}

void MainWindow::focusAmount() {
    edtBd->setFocus();
}

void MainWindow::clearAmount() {
    edtBd->clear();
}

void MainWindow::showEcho(const QString& text) {
    // Label24 starts at x 252 and Image4 at x 560, so a text 309 pixels wide or more ends at
    // right() 560 or beyond and hides the icon.
    Label24->setText(text);
    Label24->adjustSize();  // as wide as its text: no amount is cut short
    // The echo of an amount in the tens of billions reaches the calculator
    // icon, which steps aside while it does, so every character reads.
    Image4->setVisible(Label24->geometry().right() < Image4->geometry().left());
}

void MainWindow::copyToClipboard(const QString& text) {
    // An empty result selects nothing to copy: the clipboard keeps what it had.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void MainWindow::editBaseFees() {
    // The fees are read from the file each time the window opens, so it shows what is stored now;
    // exec blocks until the modal window closes.
    baseFeeWindow_->fill(ReadBaseFees(files_.baseFees()));
    baseFeeWindow_->exec();
}

void MainWindow::apportionFee(double fee, const QString& amountText) {
    // The fee goes to the window as two-decimal text, 2300 becoming "2300.00", beside the amount
    // text exactly as it was typed.
    apportionWindow_->setCase(ToQString(FormatFixed2(fee)), amountText);
    apportionWindow_->exec();
}

}  // namespace lumtar
