/*
 * Reports received cheques summed up per payer, with count, total and the smallest and largest
 * amount and due date. The status, date, payer and type controls are only read when Bit_F5Click
 * runs; it closes the old lines, checks the payer and hands the filters to the base class as
 * procedure parameters through openLines. CanShow_Report blocks that query while FormShow resets
 * the controls. The print title, print range and export names are built from the same status and
 * dates, and eventFilter provides the keyboard path through the filters.
 */
#include "treasury/cheques/TForm_ReportGroupInpCheck01.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeDateRangeBox.h"
#include "treasury/cheques/ChequeFormControls.h"
#include "treasury/cheques/ChequeTypeBox.h"
#include "treasury/cheques/ReceivedChequeReportTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace ChequeFormControls;

namespace {

// States of CanShow_Report. Bit_F5Click queries only at kReady; FormShow sets kShowing while it
// resets the filters and kReady when it is done.
constexpr int kReady = 11;
constexpr int kShowing = 22;
constexpr int kFilterHeight = 230;

QList<GridColumn> lineColumns()
{
    using Footer = GridColumn::Footer;
    const auto column = [](const char *field, const QString &title, int width, Footer footer = Footer::None,
                           bool amount = false) {
        return GroupChequeReportForm::column(field, title, width, footer, amount);
    };
    // Only the count and the total amount have a footer sum. The smallest and largest amounts have
    // none, since adding up extremes of different payers gives no meaningful figure.
    return {GroupChequeReportForm::tickColumn(),
            column("ShakhesAcc", u"دریافتی از|شاخص"_s, 70),
            column("NameAcc", u"دریافتی از|نام"_s, 200),
            column("CodeAcc", u"دریافتی از|کد"_s, 90),
            column("CommericalType_Str", u"ماهیت"_s, 70),
            column("RecCount", u"تعداد"_s, 50, Footer::Sum),
            column("SumFee", u"مبلغ|جمع"_s, 120, Footer::Sum, true),
            column("MinFee", u"مبلغ|کمترین"_s, 110, Footer::None, true),
            column("MaxFee", u"مبلغ|بیشترین"_s, 110, Footer::None, true),
            column("MinWorkDate", u"سررسید|کمترین"_s, 80),
            column("MaxWorkDate", u"سررسید|بیشترین"_s, 80)};
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm_ReportGroupInpCheck01::TForm_ReportGroupInpCheck01(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                                         QWidget *parent)
    : GroupChequeReportForm(hub, records, pickers,
                            {kFormCode, u"نمايش همه چک هاي دريافتي با وضعيت"_s, u"NameAcc"_s, {},
                             u"Reading the received cheques by status failed"_s},
                            parent)
{
    setObjectName(className());
    buildUi();
    // This comes to 1005 by 605, the size set by resize below, so the form starts at its minimum.
    setMinimumSize(980 + 25, 500 + 105);
    resize(1005, 605);
}

TForm_ReportGroupInpCheck01::~TForm_ReportGroupInpCheck01() = default;

// ------------------------------------------------------------------ build

void TForm_ReportGroupInpCheck01::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *filters = new QWidget(this);
    filters->setObjectName(u"Panel_Work"_s);
    filters->setMaximumHeight(kFilterHeight);
    auto *row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildStatus());
    row->addWidget(buildDates());
    auto *right = new QVBoxLayout;
    right->addWidget(buildPayer());
    right->addWidget(buildTypes());
    row->addLayout(right, 1);
    layout->addWidget(filters);
    buildGrid(lineColumns());
    layout->addWidget(DBGrid_View, 1);
    layout->addWidget(buildButtons());
    // The account tools work on the payer edits through these pointers, so buildPayer must have
    // run before this point.
    ChequeAccountTools::Controls payer;
    payer.id = Ed_IdAcc;
    payer.index = Ed_Shakh;
    payer.name = Ed_Name;
    payer.description = Ed_Free;
    payer.balance = Label_ViewAccFee;
    buildAccountTools(payer);
    addMenuItem("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    addMenuItem("N2", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

QWidget *TForm_ReportGroupInpCheck01::buildStatus()
{
    auto *group = new QGroupBox(u"  وضعیت چک ها    "_s, this);
    group->setObjectName(u"RzGroup_Status"_s);
    auto *box = new QVBoxLayout(group);
    const struct
    {
        const char *name;
        QString caption;
        int status;
    } statuses[] = {{"Radio_ViewAll", u"همه"_s, kEveryStatus},
                    {"Radio_ViewAvailable", u"نزد صندوق"_s, ChequeCodes::WithCashBox},
                    {"Radio_ViewWorked", u"در جريان وصول"_s, ChequeCodes::InCollection},
                    {"Radio_ViewSale", u"خرج شده"_s, ChequeCodes::Endorsed},
                    {"Radio_ViewCash", u"وصول"_s, ChequeCodes::Collected},
                    {"Radio_ViewReturn", u"برگشت شده"_s, ChequeCodes::Bounced},
                    {"Radio_ViewReturnAcc", u"برگشت به شخص"_s, ChequeCodes::ReturnedToPayer}};
    for (const auto &s : statuses) {
        QRadioButton *r = radio(s.name, s.caption, group);
        // The status is copied because the lambda outlives the local table. clicked is emitted for
        // a user's click but not for setChecked, so FormShow can tick a radio without starting a
        // query.
        const int status = s.status;
        connect(r, &QRadioButton::clicked, this, [this, status] { chooseStatus(status); });
        r->installEventFilter(this);
        box->addWidget(r);
        m_statusRadios << r;
    }
    // This relies on the kEveryStatus entry staying first in the table above.
    Radio_ViewAll = m_statusRadios.first();
    RzCheck_StatusInDateReport = new QCheckBox(u"آخرین وضعیت این دوره مالی"_s, group);
    RzCheck_StatusInDateReport->setObjectName(u"RzCheck_StatusInDateReport"_s);
    box->addWidget(RzCheck_StatusInDateReport);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildDates()
{
    m_dates = new ChequeDateRangeBox({"Radio_DateInp", u"تاريخ دريافت"_s, "MaskDate_Inp01", "MaskDate_Inp02", "Radio_DateWork", u"تاريخ سر رسيد"_s,
                                      "MaskDate_Work01", "MaskDate_Work02"},
                                     false, this);
    // The radios and edits are made by the date box. The form keeps its own pointers to set
    // default dates, to move the focus and to recognise them in eventFilter.
    Radio_DateInp = m_dates->docRadio();
    Radio_DateWork = m_dates->dueRadio();
    MaskDate_Inp01 = m_dates->docFrom();
    MaskDate_Inp02 = m_dates->docTo();
    MaskDate_Work01 = m_dates->dueFrom();
    MaskDate_Work02 = m_dates->dueTo();
    for (QRadioButton *r : {Radio_DateInp, Radio_DateWork})
        connect(r, &QRadioButton::clicked, this, &TForm_ReportGroupInpCheck01::Bit_F5Click);
    for (QWidget *w : m_dates->controls())
        w->installEventFilter(this);
    return m_dates;
}

QWidget *TForm_ReportGroupInpCheck01::buildPayer()
{
    auto *group = new QGroupBox(u"  دريافتی از    "_s, this);
    group->setObjectName(u"RzGroup_Acc"_s);
    auto *row = new QHBoxLayout(group);
    Radio_AllAcc = radio("Radio_AllAcc", u"همه"_s, group);
    Radio_SelAcc = radio("Radio_SelAcc", u"حساب"_s, group);
    Ed_Name = edit("Ed_Name", group, 50);
    // The name cannot be typed. eventFilter turns a key pressed here into a call of the account
    // picker, so name and account id are set together.
    Ed_Name->setReadOnly(true);
    Ed_IdAcc = edit("Ed_IdAcc", group);
    Ed_Shakh = edit("Ed_Shakh", group);
    Ed_Free = edit("Ed_Free", group);
    Label_ViewAccFee = label("Label_ViewAccFee", u"0"_s, group);
    // These controls stay hidden but are in use: Ed_IdAcc holds the account id that Bit_F5Click
    // sends. The list type is spelled out because edits and a label share no deduced type.
    for (QWidget *hidden : std::initializer_list<QWidget *>{Ed_IdAcc, Ed_Shakh, Ed_Free, Label_ViewAccFee})
        hidden->hide();
    row->addWidget(Radio_AllAcc);
    row->addWidget(Radio_SelAcc);
    row->addWidget(Ed_Name, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_AllAcc, Radio_SelAcc, Ed_Name})
        w->installEventFilter(this);
    // Choosing all payers empties the account but starts no query, unlike the status and date
    // radios.
    connect(Radio_AllAcc, &QRadioButton::clicked, this, &TForm_ReportGroupInpCheck01::clearPayer);
    return group;
}

QWidget *TForm_ReportGroupInpCheck01::buildTypes()
{
    m_types = new ChequeTypeBox(this);
    return m_types;
}

QWidget *TForm_ReportGroupInpCheck01::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    Bit_F5 = button("Bit_F5", u"نمايش F5"_s, panel);
    Bit_Print = button("Bit_Print", u"چاپ F11"_s, panel);
    Bit_DesignPrint = button("Bit_DesignPrint", u"طراحی چاپ"_s, panel);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, panel);
    Bit_F4 = button("Bit_F4", u"جستجوي درون جدول F4"_s, panel);
    // The column search stays reachable through the menu item N2 although its button is hidden.
    Bit_DesignPrint->hide();
    Bit_F4->hide();
    connect(Bit_F5, &QPushButton::clicked, this, &TForm_ReportGroupInpCheck01::Bit_F5Click);
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printReport(false); });
    connect(Bit_DesignPrint, &QPushButton::clicked, this, [this] { printReport(true); });
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_F4, &QPushButton::clicked, this, &TForm_ReportGroupInpCheck01::columnSearch);
    for (QPushButton *b : {Bit_F5, Bit_Print, Bit_DesignPrint, Bit_F4})
        row->addWidget(b);
    setKeyButtons(Bit_F5, Bit_Print, Bit_Exit);
    row->addStretch(1);
    row->addWidget(Bit_Exit);
    return panel;
}

// ------------------------------------------------------------------ show

void TForm_ReportGroupInpCheck01::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show made by the program resets the form; restoring a minimised window keeps the
    // filters and the lines.
    if (!event->spontaneous())
        FormShow();
}

void TForm_ReportGroupInpCheck01::FormShow()
{
    // While this state holds, the Bit_F5Click call further down just closes the lines and returns.
    // The form therefore opens with an empty grid, and the first query waits for the user.
    CanShow_Report = kShowing;
    ensureDataSet();
    Radio_ViewAll->setChecked(true);
    // setChecked emits no clicked signal, so chooseStatus does not run and the status has to be
    // set here; clearPayer is called below for the same reason.
    IdStatus_4ShowReport = kEveryStatus;
    Radio_AllAcc->setChecked(true);
    setDefaultDates();
    clearPayer();
    // In the last active period the current statuses are the period's own.
    const TAppDetail &app = m_hub.environment().details();
    RzCheck_StatusInDateReport->setChecked(false);
    // With YearsID 4 and last active 5 the box is shown and ticked, and the query gets year 4.
    // With 5 and 5 it is hidden and unticked, and the query gets 0.
    const bool lastActive = app.YearsID == app.YearsID_LastActive;
    RzCheck_StatusInDateReport->setVisible(!lastActive);
    RzCheck_StatusInDateReport->setChecked(!lastActive);
    Radio_ViewAll->setFocus();
    Bit_F5Click();
    CanShow_Report = kReady;
    restoreSettings();
}

void TForm_ReportGroupInpCheck01::setDefaultDates()
{
    // Both date pairs get the same range, so switching between receipt and due date starts from
    // the same span.
    const auto [start, end] = defaultRange();
    MaskDate_Inp01->setText(start);
    MaskDate_Work01->setText(start);
    MaskDate_Inp02->setText(end);
    MaskDate_Work02->setText(end);
}

// ------------------------------------------------------------------ payer

void TForm_ReportGroupInpCheck01::clearPayer()
{
    // The emptied id is turned into 0 by Bit_F5Click before the query.
    for (QLineEdit *e : {Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_Free})
        e->clear();
    Label_ViewAccFee->setText(u"0"_s);
}

void TForm_ReportGroupInpCheck01::pickPayer(const QString &keyText)
{
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_hub.PRO_Views_Acc(request);
    // If nothing was selected in the picker, the payer shown before stays as it is.
    if (m_hub.SelectNewRow_From_ViewForms)
        usePayer(m_hub.record().Main1Acc.IdAcc);
}

void TForm_ReportGroupInpCheck01::usePayer(quint32 accountId)
{
    // Ticking the radio in code sends no clicked signal, and nothing here starts a query; the new
    // payer counts from the next F5.
    Radio_SelAcc->setChecked(true);
    m_account->show(accountId);
    Ed_Name->setFocus();
}

// ------------------------------------------------------------------ report

bool TForm_ReportGroupInpCheck01::byReceipt() const
{
    return m_dates->byDocDate();
}

QString TForm_ReportGroupInpCheck01::rangeFrom() const
{
    return m_dates->from();
}

QString TForm_ReportGroupInpCheck01::rangeTo() const
{
    return m_dates->to();
}

int TForm_ReportGroupInpCheck01::commercialType() const
{
    return m_types->commercialType();
}

void TForm_ReportGroupInpCheck01::chooseStatus(int status)
{
    // The status must be stored first, because Bit_F5Click reads it from this field, as do the
    // print title and the export names.
    IdStatus_4ShowReport = status;
    Bit_F5Click();
}

void TForm_ReportGroupInpCheck01::Bit_F5Click()
{
    // Closing comes before every check, so a refused query leaves an empty grid and not lines that
    // belong to other filters.
    closeLines();
    if (CanShow_Report != kReady)
        return;
    if (Ed_IdAcc->text().trimmed().isEmpty())
        Ed_IdAcc->setText(u"0"_s);
    // With all payers chosen the id sent is 0. An account choice with id 0 would send the same
    // value and list everyone under the wrong heading, so it is stopped with a message.
    if (Radio_SelAcc->isChecked() && numberIn(Ed_IdAcc) == 0) {
        tell(u"حساب را مشخص نمایید"_s);
        return;
    }
    const bool receipt = byReceipt();
    const TAppDetail &app = m_hub.environment().details();
    // The lambda captures locals by reference, so openLines must call it before this method
    // returns.
    openLines([&](ProcParams &p) {
        p.set(u"@Mn_IdAcc"_s, numberIn(Ed_IdAcc));
        p.set(u"@Row_IdAcc"_s, 0);
        p.set(u"@Mn_IdTafsili"_s, 0);
        p.set(u"@Row_IdTafsili"_s, 0);
        // Only one pair of dates is filled, the other gets null strings. For a range A to B by due
        // date, @WorkDate01 is A, @WorkDate02 is B and both @DocDate parameters are null.
        p.set(u"@DocDate01"_s, receipt ? rangeFrom() : QString());
        p.set(u"@DocDate02"_s, receipt ? rangeTo() : QString());
        p.set(u"@WorkDate01"_s, receipt ? QString() : rangeFrom());
        p.set(u"@WorkDate02"_s, receipt ? QString() : rangeTo());
        p.set(u"@IdStatus"_s, IdStatus_4ShowReport);
        p.set(u"@IDInput"_s, ChequeCodes::kReceivedKind);
        p.set(u"@InpUnit_Code_In"_s, 0);
        p.set(u"@Id_InpUnit_In"_s, 0);
        // The fiscal year is sent only while the box is ticked; otherwise 0 goes out.
        p.set(u"@YearsID_In"_s, RzCheck_StatusInDateReport->isChecked() ? int(app.YearsID) : 0);
        p.set(u"@CommericalType_In"_s, commercialType());
    });
}

QString TForm_ReportGroupInpCheck01::printTitle() const
{
    return ReceivedChequeReportTexts::printTitle(IdStatus_4ShowReport);
}

QString TForm_ReportGroupInpCheck01::printRange() const
{
    return ReceivedChequeReportTexts::printRange(byReceipt(), rangeFrom(), rangeTo());
}

ReceivedChequeReportTexts::Export TForm_ReportGroupInpCheck01::exportNames() const
{
    return ReceivedChequeReportTexts::exportNames(IdStatus_4ShowReport, byReceipt(), rangeFrom(), rangeTo());
}

// ------------------------------------------------------------------ keys

// Enter checks the date and moves on: from the first edit of a pair to the
// second, from the second to the payer; Up moves back.
bool TForm_ReportGroupInpCheck01::dateKey(QLineEdit *edit, const QKeyEvent &key)
{
    // The date box gets the fiscal period check as a callback, and Radio_AllAcc as the widget that
    // follows its last edit.
    const auto valid = [this](const QString &date) {
        return m_hub.environment().pro().PRO_Ts_Tarikh(QString(), date, false, false, false, true, true);
    };
    return m_dates->dateKey(edit, key, valid, Radio_AllAcc);
}

bool TForm_ReportGroupInpCheck01::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Entering an edit ticks the radio it belongs to, so the filter follows what the user is
    // filling in. As setChecked emits no clicked signal, moving the focus does not run the report.
    if (event->type() == QEvent::FocusIn) {
        if (edit == MaskDate_Inp01 || edit == MaskDate_Inp02)
            Radio_DateInp->setChecked(true);
        else if (edit == MaskDate_Work01 || edit == MaskDate_Work02)
            Radio_DateWork->setChecked(true);
        else if (edit == Ed_Name)
            Radio_SelAcc->setChecked(true);
    }
    if (event->type() != QEvent::KeyPress || watched == DBGrid_View)
        return GroupChequeReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Ctrl and Alt combinations go to the base class, so a shortcut such as Ctrl+C on the name
    // does not open the picker.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return GroupChequeReportForm::eventFilter(watched, event);
    if (edit == Ed_Name) {
        // A printable key is handed to the picker as its starting text: "a" opens it with "a".
        // Backspace, Delete and F3 open it with an empty text. Tab and Enter are not printable and
        // go to the base class.
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (printable || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F3) {
            pickPayer(printable ? key->text() : QString());
            return true;
        }
        return GroupChequeReportForm::eventFilter(watched, event);
    }
    if (edit)
        return dateKey(edit, *key) || GroupChequeReportForm::eventFilter(watched, event);
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (!button)
        return GroupChequeReportForm::eventFilter(watched, event);
    if (isEnter(key->key())) {
        // From a status, Enter jumps to the first date of the pair in use, passing over the date
        // radios.
        if (m_statusRadios.contains(button))
            (byReceipt() ? MaskDate_Inp01 : MaskDate_Work01)->setFocus();
        else if (button == Radio_DateInp || button == Radio_DateWork)
            (button == Radio_DateInp ? MaskDate_Inp01 : MaskDate_Work01)->setFocus();
        else if (button == Radio_SelAcc)
            Ed_Name->setFocus();
        else
            return GroupChequeReportForm::eventFilter(watched, event);
        return true;
    }
    // Returning true keeps the arrow key from the radio button, which would otherwise move the
    // choice within its group instead of going back to the dates.
    if (key->key() == Qt::Key_Up && (button == Radio_AllAcc || button == Radio_SelAcc)) {
        Radio_DateWork->setFocus();
        return true;
    }
    return GroupChequeReportForm::eventFilter(watched, event);
}
