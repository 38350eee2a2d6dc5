/*
 * Shows the payments of invoices of one kind in a grid, with filters, row commands, printing and
 * export. The constructor builds the widgets, prepare() sets the starting filters, and
 * Bit_F5Click() turns the filters into procedure parameters and reloads the grid. FactorType is
 * the shared state: the show resets it and sets it to the ticked kind when the user may report it,
 * a kind click sets it too, and the account picker reads it. Buttons, menu items and shortcuts
 * lead to the same methods, while eventFilter() handles the pickers, the steps between fields and
 * the grid's Ctrl keys.
 */
#include "reports/goods/InvoicePaymentsForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/GridPrinter.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/InvoicePaymentColumns.h"
#include "reports/goods/InvoicePaymentTitles.h"
#include "reports/goods/PaymentRemain.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kShown = 11;
constexpr int kCounterpartySubAccounts = 2;
constexpr int kMarketerSubAccounts = 0;
constexpr int kNoCustomProcedure = 12;
constexpr int kSingleChoice = 0;

using ReportControls::namedEdit;

QRadioButton *namedRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The base class is initialised before the members, so services.report is read before services is
// moved into m_s. buildUi() reads m_variant and therefore has to run in the body.
InvoicePaymentsForm::InvoicePaymentsForm(InvoicePaymentsServices services, const Variant &variant, QWidget *parent)
    : ReportForm(services.report, Design{variant.formNUpMenu, variant.layoutTopic, QSize(1180, 700), variant.least},
                 parent),
      m_s(std::move(services)), m_variant(variant)
{
    setObjectName(QString::fromLatin1(variant.objectName));
    setWindowTitle(variant.caption);
    buildUi();
}

InvoicePaymentsForm::~InvoicePaymentsForm() = default;

// ------------------------------------------------------------------ layout

void InvoicePaymentsForm::buildUi()
{
    reportLayout()->addWidget(buildFilters());
    m_grid = addReportGrid(m_variant.gridName, InvoicePaymentColumns::of(m_variant.userFirst));
    // The user box stands beside the grid here; otherwise buildFilters() has already put it among
    // the filters. Either way RzCombo_User is made once, and prepare() depends on it.
    if (m_variant.userFirst) {
        auto *row = new QHBoxLayout;
        row->addWidget(m_grid, 1);
        row->addWidget(buildUsers(this));
        reportLayout()->addLayout(row, 1);
    } else {
        reportLayout()->addWidget(m_grid, 1);
    }
    // Has to follow the grid, because the menu connects to m_grid and installs the event filter on
    // it.
    buildMenu();
    reportLayout()->addWidget(buildButtons());
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { Bit_F2Click(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { columnSearch(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { Bit_F10Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_F11Click(); });
}

QWidget *InvoicePaymentsForm::buildFilters()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    auto *dates = new QGroupBox(u"  تاریخ    "_s, Panel_Work);
    auto *dateRow = new QHBoxLayout(dates);
    MaskDate01 = namedEdit("MaskDate01", dates);
    MaskDate02 = namedEdit("MaskDate02", dates);
    for (QLineEdit *edit : {MaskDate01, MaskDate02}) {
        // Six digits are required and the last two are optional. text() leaves out the blanks but
        // keeps the separators, so an unfilled date reads "//" and not an empty text.
        edit->setInputMask(u"9999/99/00;_"_s);
        edit->installEventFilter(this);
    }
    dateRow->addWidget(new QLabel(u"از"_s, dates));
    dateRow->addWidget(MaskDate01);
    dateRow->addWidget(new QLabel(u"تا"_s, dates));
    dateRow->addWidget(MaskDate02);
    row->addWidget(dates);
    row->addWidget(buildKinds(Panel_Work));
    // The last four arguments are references to members, which buildParty() sets to the widgets it
    // creates.
    row->addWidget(buildParty(Panel_Work, u"  طرف یا گروه حساب    "_s, "Radio_AllAcc", "Radio_SelAcc", "Ed_Name",
                              "Ed_IdAcc", Radio_AllAcc, Radio_SelAcc, Ed_Name, Ed_IdAcc),
                   1);
    row->addWidget(buildParty(Panel_Work, u"  همکار / بازاریاب    "_s, "Radio_AllSaller", "Radio_SelSaller",
                              "Ed_Saller", "Ed_SallerID", Radio_AllSaller, Radio_SelSaller, Ed_Saller, Ed_SallerID),
                   1);
    if (!m_variant.userFirst)
        row->addWidget(buildUsers(Panel_Work));
    // The signal fires when the picker writes an id and also when "all" clears a filled one, so
    // either change runs the show without F5.
    if (m_variant.marketerRefreshes)
        connect(Ed_SallerID, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
    return Panel_Work;
}

QWidget *InvoicePaymentsForm::buildKinds(QWidget *parent)
{
    auto *box = new QGroupBox(u"  نوع فاکتور     "_s, parent);
    auto *column = new QVBoxLayout(box);
    // The radios are stored in the order of PaymentListKinds::all(), because tickedKind() maps a
    // radio back to its kind by index alone. Skipping or sorting entries here would report the
    // wrong kind.
    for (const PaymentListKinds::Kind &k : PaymentListKinds::all()) {
        QRadioButton *radio = namedRadio(k.radio, k.caption, box);
        const int kind = k.kind;
        const QString rights = k.rightsColumn;
        // clicked comes from the user or from click(), not from setChecked(), so code that ticks a
        // radio and needs kindClicked() must use click().
        connect(radio, &QRadioButton::clicked, this, [this, kind, rights] { kindClicked(kind, rights); });
        column->addWidget(radio);
        m_kindRadios << radio;
    }
    return box;
}

QWidget *InvoicePaymentsForm::buildParty(QWidget *parent, const QString &title, const char *all, const char *chosen,
                                         const char *name, const char *id, QRadioButton *&allRadio,
                                         QRadioButton *&chosenRadio, QLineEdit *&nameEdit, QLineEdit *&idEdit)
{
    auto *box = new QGroupBox(title, parent);
    auto *grid = new QVBoxLayout(box);
    auto *radios = new QHBoxLayout;
    allRadio = namedRadio(all, u"همه"_s, box);
    chosenRadio = namedRadio(chosen, u"حساب خاص"_s, box);
    radios->addWidget(allRadio);
    radios->addWidget(chosenRadio);
    grid->addLayout(radios);
    nameEdit = namedEdit(name, box);
    // Read-only, since the name comes from the picker; keys typed here reach lookupKey() through
    // the event filter and open it.
    nameEdit->setReadOnly(true);
    idEdit = namedEdit(id, box);
    // The query takes this hidden id, while the name is only for display and the print title.
    idEdit->hide();
    grid->addWidget(nameEdit);
    QLineEdit *names = nameEdit;
    QLineEdit *ids = idEdit;
    // Clearing both together keeps an old name from showing up in the title or an old id from
    // coming back when the chosen account is ticked again.
    connect(allRadio, &QRadioButton::clicked, this, [names, ids] {
        names->clear();
        ids->clear();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{nameEdit, chosenRadio})
        w->installEventFilter(this);
    return box;
}

QWidget *InvoicePaymentsForm::buildUsers(QWidget *parent)
{
    auto *box = new QGroupBox(u"  کاربر        "_s, parent);
    auto *column = new QVBoxLayout(box);
    column->addWidget(new QLabel(u"کاربر مورد نظر :"_s, box));
    RzCombo_User = new QComboBox(box);
    RzCombo_User->setObjectName(u"RzCombo_User"_s);
    column->addWidget(RzCombo_User);
    column->addStretch(1);
    return box;
}

QWidget *InvoicePaymentsForm::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    // Hidden entries are still created, named and connected; their actions stay reachable through
    // the shortcuts and the menu.
    const struct
    {
        const char *name;
        QString caption;
        std::function<void()> run;
        bool visible;
    } buttons[] = {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }, true},
                   {"Bit_F2", u"ويرايش فاکتور F2"_s, [this] { Bit_F2Click(); }, true},
                   {"Bit_F11", u"چاپF11"_s, [this] { Bit_F11Click(); }, true},
                   {"Bit_F10", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); }, false},
                   {"Bit_F4", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); }, false},
                   {"Bit_Exit", u"بستن Esc"_s, [this] { close(); }, true}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.caption, panel);
        button->setObjectName(QString::fromLatin1(b.name));
        // In a dialog an auto-default button can be pressed by Enter, which here steps through the
        // filter fields.
        button->setAutoDefault(false);
        button->setVisible(b.visible);
        // connect() keeps its own copy of the function, so the local table may go away when this
        // method returns.
        connect(button, &QPushButton::clicked, this, b.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    return panel;
}

void InvoicePaymentsForm::buildMenu()
{
    PopupMenu_Stuff = new QMenu(this);
    PopupMenu_Stuff->setObjectName(u"PopupMenu_Stuff"_s);
    const auto item = [this](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = PopupMenu_Stuff->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_F11Click(); });
    PopupMenu_Stuff->addSeparator();
    item("N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { Bit_F10Click(); });
    item("N_EditFactore", u"ویرایش فاکتور F2"_s, [this] { Bit_F2Click(); });
    PopupMenu_Stuff->addSeparator();
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editRowAccount(); });
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { rowAccountReport(); });
    PopupMenu_Stuff->addSeparator();
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
    item("N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { selectAllRows(); });
    item("N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { deselectAllRows(); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position relative to its viewport, so it is mapped from there
    // and not from the grid's frame.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Stuff->popup(m_grid->viewport()->mapToGlobal(at)); });
    // A double click prints the invoice, as F10 does; it does not open the editor.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { Bit_F10Click(); });
    m_grid->installEventFilter(this);
}

// ------------------------------------------------------------------ show

// The list opens empty: the show of the first showing runs before the
// form is ready and queries nothing.
void InvoicePaymentsForm::prepare()
{
    const QString day = defaultStart(1, 6);
    MaskDate01->setText(day);
    MaskDate02->setText(defaultEnd(1, 6));
    // The hook may be unset or add nobody. The fallback entry carries 0, the value
    // chosenUserName() reads as no particular user, so the combo is never empty when its data is
    // read.
    if (m_s.fillUsers)
        m_s.fillUsers(RzCombo_User);
    if (RzCombo_User->count() == 0)
        RzCombo_User->addItem(u"همه"_s, 0);
    RzCombo_User->setCurrentIndex(0);
    // Clicked and not merely checked, so that kindClicked() runs and FactorType is set.
    for (QRadioButton *radio : std::as_const(m_kindRadios))
        if (radio->objectName() == u"Radio_TSale"_s)
            radio->click();
    {
        // Clearing a filled marketer id would otherwise start a show in the middle of the set-up.
        // The braces end the blocking before the explicit show below.
        const QSignalBlocker quiet(Ed_SallerID);
        Radio_AllAcc->click();
        Radio_AllSaller->click();
    }
    Bit_F5Click();
    MaskDate01->setFocus();
}

DataSet InvoicePaymentsForm::completedRows(DataSet rows) const
{
    return PaymentRemain::completed(std::move(rows));
}

// ------------------------------------------------------------------ run

const PaymentListKinds::Kind *InvoicePaymentsForm::tickedKind() const
{
    // Relies on the radios and the kind list having the same order. The result points into that
    // list, so the caller does not own it, and it is null when no radio is checked.
    for (qsizetype i = 0; i < m_kindRadios.size(); ++i)
        if (m_kindRadios.at(i)->isChecked())
            return &PaymentListKinds::all().at(i);
    return nullptr;
}

// Sets the kind the account picker will use before the next show. Variants that do not check the
// right here still have it checked by Bit_F5Click(), so a click alone cannot load rows.
void InvoicePaymentsForm::kindClicked(int kind, const QString &rightsColumn)
{
    if (m_variant.clickChecksRight)
        FactorType = mayReport(rightsColumn, kReportRight) ? quint16(kind) : 0;
    else
        FactorType = quint16(kind);
}

// Both numbers are handed over because FactorType is 0 when the right is missing, even though a
// radio is ticked.
int InvoicePaymentsForm::marketerPickerKind() const
{
    const PaymentListKinds::Kind *ticked = tickedKind();
    return PaymentListKinds::marketerPickerKind(FactorType, ticked ? ticked->kind : 0);
}

// The due-date column follows the user's setting of the ticked sale or
// purchase; a setting other than 11 leaves it as it is. The returns hide it.
void InvoicePaymentsForm::applyDueDateRule()
{
    const PaymentListKinds::Kind *ticked = tickedKind();
    if (ticked && (ticked->kind == 6 || ticked->kind == 7)) {
        // Without the hook the column also stays as it was: after a return has hidden it, a sale
        // with a setting other than 11 leaves it hidden.
        if (m_s.showDatePayment && m_s.showDatePayment(ticked->kind) == kShown)
            showDueDate(true);
        return;
    }
    // Also reached when no kind is ticked.
    showDueDate(false);
}

void InvoicePaymentsForm::showDueDate(bool shown)
{
    // Works on a copy and sets it back only when the visibility really differs, so a repeated show
    // does not reset the grid's columns for nothing.
    QList<GridColumn> columns = m_grid->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == InvoicePaymentColumns::dueDateField() && c.Visible != shown) {
            c.Visible = shown;
            m_grid->setGridColumns(columns);
            return;
        }
}

// A true result with value 0 means no restriction. False means a particular account was asked for
// but none was picked, and the show must stop.
bool InvoicePaymentsForm::chosenId(QRadioButton *all, QLineEdit *id, const QString &missing, qint64 &value) const
{
    value = 0;
    if (all->isChecked())
        return true;
    if (id->text().trimmed().isEmpty()) {
        // Without the prompts the refusal is silent, but the result is the same.
        if (m_s.prompts)
            m_s.prompts->tell(missing, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    value = id->text().trimmed().toLongLong();
    return true;
}

void InvoicePaymentsForm::Bit_F5Click()
{
    // Reset before anything can return, so a refused kind does not leave the previous one behind
    // for the picker.
    FactorType = 0;
    // The old rows go first, so after a refused or failed show the grid does not present them
    // under the new filters.
    closeReport();
    if (const PaymentListKinds::Kind *ticked = tickedKind(); ticked && mayReport(ticked->rightsColumn, kReportRight))
        FactorType = quint16(ticked->kind);
    // Runs ahead of the checks below, so the column follows the ticked kind even when nothing is
    // loaded.
    applyDueDateRule();
    // These cases end without a message: no permission to view, no kind ticked or no right to it,
    // and no environment to take the year from.
    if (TS4_CanView != 11 || FactorType == 0 || !env())
        return;
    qint64 account = 0;
    qint64 marketer = 0;
    // The test stops at the first missing choice, so the user gets one message at a time.
    if (!chosenId(Radio_AllAcc, Ed_IdAcc, u"حساب را مشخص نمایید"_s, account)
        || !chosenId(Radio_AllSaller, Ed_SallerID, u"بازاریاب را مشخص نمایید"_s, marketer))
        return;
    // Both ids are 0 unless a particular account or marketer was chosen, and the user is 0 for the
    // entry that stands for all. A single kind is sent per show.
    const ProcParams params{{u"@IdMain"_s, 0},
                            {u"@IdAcc_In"_s, account},
                            {u"@DocDate01"_s, MaskDate01->text()},
                            {u"@DocDate02"_s, MaskDate02->text()},
                            {u"@WorkDate01"_s, QString()},
                            {u"@WorkDate02"_s, QString()},
                            {u"@IDSaller"_s, marketer},
                            {u"@Ts4Print_In"_s, 0},
                            {u"@IdStatus_In"_s, 0},
                            {u"@IDInput_In"_s, FactorType},
                            {u"@IdCreateUser_In"_s, RzCombo_User->currentData().toLongLong()},
                            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
    if (!openReport(u"AV_ReportPayment4WorkStuff"_s, params))
        return;
    // Reached only after a successful load; the dashes stand under the text columns that have no
    // count or sum.
    DataGridModel *model = m_grid->dataModel();
    for (const QString &field : InvoicePaymentColumns::dashedFooters())
        model->setFooterTextOf(field, u"----"_s);
}

// ------------------------------------------------------------------ row commands

void InvoicePaymentsForm::Bit_F2Click()
{
    // The kind is taken from the row and not from the ticked radio, which may have changed since
    // the rows were loaded.
    if (reportTable().Active() && hasRows() && m_s.editInvoice)
        m_s.editInvoice(int(rowWhole(u"ID_Input"_s)), quint32(rowWhole(u"IdMain"_s)));
}

void InvoicePaymentsForm::Bit_F10Click()
{
    // The order is id, then kind, the reverse of editInvoice. Both are integers, so swapped
    // arguments would compile without an error.
    if (hasRows() && m_s.printInvoice)
        m_s.printInvoice(quint32(rowWhole(u"IdMain"_s)), int(rowWhole(u"ID_Input"_s)));
}

void InvoicePaymentsForm::editRowAccount()
{
    const qint64 account = rowWhole(u"Id_Acc"_s);
    // The test also guards the cast: an id of -1 would turn into 4294967295.
    if (account > 0 && m_s.editAccount)
        m_s.editAccount(quint32(account));
}

void InvoicePaymentsForm::rowAccountReport()
{
    const qint64 account = rowWhole(u"Id_Acc"_s);
    if (account < 1 || !services().route)
        return;
    // The account report takes over this list's date range as it stands in the two fields, so both
    // cover the same period.
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kAccountReport;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    request.StartDate_4Work = MaskDate01->text();
    request.EndDate_4Work = MaskDate02->text();
    services().route(request);
}

void InvoicePaymentsForm::columnSearch()
{
    if (hasRows())
        GridColumnSearch::run(m_grid, this, InvoicePaymentColumns::countField());
}

// ------------------------------------------------------------------ print and export

QString InvoicePaymentsForm::chosenUserName() const
{
    // An empty answer makes the print title leave out its user line instead of naming the entry
    // that stands for all.
    return RzCombo_User->currentData().toLongLong() == 0 ? QString() : RzCombo_User->currentText();
}

void InvoicePaymentsForm::Bit_F11Click()
{
    // Printing starts with a question, so without the prompts nothing is printed.
    if (!hasRows() || !m_s.prompts)
        return;
    if (!m_s.prompts->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    const PaymentListKinds::Kind *ticked = tickedKind();
    InvoicePaymentTitles::Filters f;
    f.caption = windowTitle();
    f.kindPhrase = ticked ? ticked->printPhrase : QString();
    f.start = MaskDate01->text();
    f.end = MaskDate02->text();
    // The radio decides for the account, while the marketer's text is used directly, since ticking
    // "all" has already emptied that field.
    f.accountName = Radio_AllAcc->isChecked() ? QString() : Ed_Name->text();
    f.userName = chosenUserName();
    f.marketerName = Ed_Saller->text().trimmed();
    f.today = env() ? env()->details().Tarikh_Main : QString();
    const QString title = InvoicePaymentTitles::printTitle(f);
    // The hook, when set, replaces the built-in printing, which is called without it. Either one
    // answers false to bring up the printer message.
    const bool printed =
        m_s.printGrid ? m_s.printGrid(m_grid, title) : GridPrinter::printOrPreview(m_grid, title, false);
    if (!printed)
        m_s.prompts->tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s,
                          mtError);
}

QString InvoicePaymentsForm::N_ExportEhGrid2ExcelClick()
{
    // The sheet name and heading both come from the ticked kind, so without one nothing is
    // exported and the answer is empty.
    const PaymentListKinds::Kind *ticked = tickedKind();
    if (!ticked)
        return {};
    return exportGrid(m_grid, InvoicePaymentTitles::sheetName(ticked->sheetTag),
                      m_variant.exportHeadingPrefix + ticked->caption,
                      m_variant.exportDatePrefix + MaskDate01->text() + u" تا "_s + MaskDate02->text());
}

// ------------------------------------------------------------------ pickers and keys

void InvoicePaymentsForm::lookup(bool marketer, int key, const QString &keyText)
{
    // Opens the account picker for either party; the flag chooses the edits it fills, the kind it
    // filters by and the sub-accounts. It quietly does nothing without an account hub or an
    // environment.
    AccountHub *accounts = services().accounts;
    if (!accounts || !env())
        return;
    // The context lives only until this method returns, so nothing the picker leaves behind may
    // keep a pointer to it.
    std::unique_ptr<DocumentEngineContext> ctx =
        services().context ? services().context() : HubDocumentContext::make(*env());
    if (!ctx)
        return;
    // The account hub is always replaced by the form's own, but rights are filled in only where
    // the context brought none.
    ctx->accounts = accounts;
    if (!ctx->rights)
        ctx->rights = services().rights;
    HeaderLookupTarget t;
    t.Ed_IdAcc = marketer ? Ed_SallerID : Ed_IdAcc;
    t.Ed_Name = marketer ? Ed_Saller : Ed_Name;
    t.PriorObj = MaskDate02;
    t.NextObj = t.Ed_Name;
    // The counterparty picker gets FactorType as it is, which is 0 without a right to the kind;
    // the marketer's number is worked out from the kind first.
    t.kindCode = marketer ? marketerPickerKind() : int(FactorType);
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = kNoCustomProcedure;
    custom.TS4MultiSelected_In = kSingleChoice;
    HeaderAccountLookup(*ctx).PRO_ShowAcc(this, t, marketer ? kMarketerSubAccounts : kCounterpartySubAccounts, key,
                                          custom, keyText);
}

// The shared date test, with its messages; without the environment every
// date holds.
bool InvoicePaymentsForm::dateHolds(const QString &date) const
{
    return !env() || env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
}

// Backspace, Delete, F3, the digit and letter keys and any typed character
// open the picker, whatever the modifiers.
bool InvoicePaymentsForm::lookupKey(QObject *watched, const QKeyEvent *key)
{
    // The key range also spans the punctuation codes between 9 and A. Letters of other keyboard
    // layouts can have codes outside it and are caught by their text. The trimmed test comes
    // first, so Space and Tab do not open the picker and at(0) is not read from an empty text;
    // Escape has a text but fails isPrint().
    const int k = key->key();
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_F3
                       || (k >= Qt::Key_0 && k <= Qt::Key_Z)
                       || (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint());
    // Keys that do not open the picker go on to the edit, so Tab still moves the focus.
    if (!opens)
        return false;
    // The typed text is passed along, so the first character is not lost when the picker opens.
    lookup(watched == Ed_Saller, k, key->text().trimmed());
    return true;
}

bool InvoicePaymentsForm::eventFilter(QObject *watched, QEvent *event)
{
    const bool nameEdit = watched == Ed_Name || watched == Ed_Saller;
    // Entering a name field ticks its radio, so from then on the show demands a picked id.
    // setChecked() does not emit clicked, and the event itself travels on to the base class.
    if (nameEdit && event->type() == QEvent::FocusIn)
        (watched == Ed_Name ? Radio_SelAcc : Radio_SelSaller)->setChecked(true);
    if (nameEdit && event->type() == QEvent::MouseButtonPress) {
        // A mouse press stands in for a typed 0 with no text. It is swallowed, so the edit does
        // not also handle the press.
        lookup(watched == Ed_Saller, Qt::Key_0, QString());
        return true;
    }
    // Everything below casts to QKeyEvent, which is valid only once other event types have left
    // here.
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Ends the handling for name fields: whatever lookupKey() answers is final, and the base
    // filter does not see these keys.
    if (nameEdit)
        return lookupKey(watched, key);
    // Moving the focus to the name field brings up the FocusIn branch above, which ticks the
    // matching radio.
    if ((watched == Radio_SelAcc || watched == Radio_SelSaller) && isEnter(key->key())) {
        (watched == Radio_SelAcc ? Ed_Name : Ed_Saller)->setFocus();
        return true;
    }
    if (watched == MaskDate01 && (isEnter(key->key()) || key->key() == Qt::Key_Down)) {
        // The key is swallowed whether or not the date holds, so with a bad date the focus stays
        // in the field until it is corrected.
        if (dateHolds(MaskDate01->text()))
            MaskDate02->setFocus();
        return true;
    }
    if (watched == MaskDate02 && (isEnter(key->key()) || key->key() == Qt::Key_Up)) {
        if (dateHolds(MaskDate02->text()))
            Radio_AllAcc->setFocus();
        return true;
    }
    // The Ctrl keys act only while the grid has the focus. Plain F2 belongs to the shortcut for
    // editing the invoice, whereas Ctrl+F2 edits the row's account; other Ctrl combinations fall
    // through to the base class.
    if (watched == m_grid && (key->modifiers() & Qt::ControlModifier)) {
        switch (key->key()) {
        case Qt::Key_F2: editRowAccount(); return true;
        case Qt::Key_F6: rowAccountReport(); return true;
        case Qt::Key_A: selectAllRows(); return true;
        case Qt::Key_D: deselectAllRows(); return true;
        default: break;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
