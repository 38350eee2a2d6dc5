/*
 * Runs a made-goods report window from its dates to its grid, prints and export. A derived report
 * calls buildUi(), which makes the panel, the grid, the menu and the keys; prepare() then fills in
 * the dates, and Bit_F5Click() hands params() to the report base to load the rows. Buttons, keys
 * and menu entries run the same command methods, which test for rows and for an empty hook
 * themselves. The document commands also depend on Setup::documents through withDocuments().
 */
#include "reports/goods/MadeGoodsReportForm.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/GoodsRowLinks.h"
#include "reports/goods/MadeGoodsRules.h"
#include "shared/TAppDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QSize kLeast(1005, 450);
const QSize kDesigned(1150, 650);

// The mask asks for ten characters, as in 1402/05/09. Qt leaves blanks out of text(), so an
// untouched field reads as "//" and not as an empty string.
QLineEdit *dateEdit(const char *name, QWidget *parent)
{
    QLineEdit *edit = ReportControls::namedEdit(name, parent);
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setMaxLength(10);
    edit->setLayoutDirection(Qt::LeftToRight);
    return edit;
}

} // namespace

// The base is initialised before m_made, so services.stock is copied while services is still
// whole; the move comes after it.
MadeGoodsReportForm::MadeGoodsReportForm(MadeGoodsReportServices services, const Setup &setup, QWidget *parent)
    : GoodsReportForm(services.stock, Design{setup.formNUpMenu, setup.formNUpMenu, kDesigned, kLeast}, u"Id_Stuff"_s,
                      parent),
      m_made(std::move(services)), m_setup(setup)
{
}

MadeGoodsReportForm::~MadeGoodsReportForm() = default;

// Calls the pure virtual columns(), so it can't run from this class's constructor and is left to
// the derived report. The order matters: the panel creates the date edits and the choice row, and
// buildMenu() needs the grid, whose model its entries capture.
void MadeGoodsReportForm::buildUi()
{
    reportLayout()->addWidget(buildPanel());
    DBGrid_Work = addReportGrid("DBGrid_Work", columns(), ReportFooters::none());
    setGoodsGrid(DBGrid_Work);
    // Lets eventFilter() see the grid's key presses before the grid does.
    DBGrid_Work->installEventFilter(this);
    reportLayout()->addWidget(DBGrid_Work, 1);
    buildMenu();
    // Where the rows name no document a double click does nothing, because printReceipt() tests
    // that itself.
    connect(DBGrid_Work, &QAbstractItemView::doubleClicked, this, [this] { printReceipt(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printReport(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { printReceipt(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { editDocument(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { openRowKardex(); });
}

QWidget *MadeGoodsReportForm::buildPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *lines = new QVBoxLayout(panel);
    // choiceRow() returns null until this point, so a report can add its choice only once
    // buildUi() has built the panel.
    m_choiceRow = new QHBoxLayout;
    MaskDate01 = dateEdit("MaskDate01", panel);
    MaskDate02 = dateEdit("MaskDate02", panel);
    m_choiceRow->addWidget(new QLabel(u"از تاريخ"_s, panel));
    m_choiceRow->addWidget(MaskDate01);
    m_choiceRow->addWidget(new QLabel(u"تا"_s, panel));
    m_choiceRow->addWidget(MaskDate02);
    lines->addLayout(m_choiceRow);
    auto *buttons = new QHBoxLayout;
    Bit_F5 = ReportControls::namedButton("Bit_F5", u"نمايش F5"_s, panel);
    Bit_F11 = ReportControls::namedButton("Bit_F11", u"چاپ گزارشF11"_s, panel);
    Bit_Print = ReportControls::namedButton("Bit_Print", u"چاپ رسید F10"_s, panel);
    Bit_F2 = ReportControls::namedButton("Bit_F2", u"ويرايش F2"_s, panel);
    Bit_F4 = ReportControls::namedButton("Bit_F4", u"جستجوي ستوني F4"_s, panel);
    Bit_Exit = ReportControls::namedButton("Bit_Exit", u"بستن Esc"_s, panel);
    for (QPushButton *b : {Bit_F5, Bit_F11, Bit_Print, Bit_F2, Bit_F4, Bit_Exit})
        buttons->addWidget(b);
    buttons->addWidget(new QLabel(u"ابزار=راست کلیک"_s, panel));
    buttons->addWidget(new QLabel(u"ستون های جدول = فلش جدول"_s, panel));
    buttons->addStretch(1);
    lines->addLayout(buttons);
    // The document actions live on hidden buttons where the rows name no
    // document; the column search always does.
    Bit_F4->hide();
    // Hiding the buttons doesn't switch the commands off: F10, F2 and the double click stay
    // connected, and withDocuments() is what stops them.
    Bit_Print->setVisible(m_setup.documents);
    Bit_F2->setVisible(m_setup.documents);
    connect(Bit_F5, &QPushButton::clicked, this, [this] { Bit_F5Click(); });
    connect(Bit_F11, &QPushButton::clicked, this, [this] { printReport(); });
    connect(Bit_Print, &QPushButton::clicked, this, [this] { printReceipt(); });
    connect(Bit_F2, &QPushButton::clicked, this, [this] { editDocument(); });
    connect(Bit_F4, &QPushButton::clicked, this, [this] { searchColumn(); });
    connect(Bit_Exit, &QPushButton::clicked, this, [this] { close(); });
    return panel;
}

void MadeGoodsReportForm::buildMenu()
{
    // The two tick entries capture the model and not the form, so the model has to exist before
    // the menu is built.
    DataGridModel *model = DBGrid_Work->dataModel();
    QList<ReportCommands::Command> items{{"N_PrintReport", u"چاپ گزارش F11"_s, [this] { printReport(); }}};
    // These entries are left out altogether where the rows name no document, while the buttons for
    // them are only hidden.
    if (m_setup.documents)
        items += {{"N_PrintReceipt", u"چاپ رسید ساخت کالا F10"_s, [this] { printReceipt(); }},
                  {"N_PrintStorePaper", u"چاپ حواله خروج مواد اولیه"_s, [this] { printStorePaper(); }},
                  {"N_Edit", u"ویرایش F2"_s, [this] { editDocument(); }}};
    items += {{"N_Kardex", u"کاردکس کالا Ctrl+F5"_s, [this] { openRowKardex(); }},
              {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportRows(); }},
              {"N_Search", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); }},
              {"N_SelectAll", u"انتخاب همه ردیف ها Ctrl+A"_s, [model] { model->tickAll(); }},
              {"N_SelectNone", u"لغو انتخاب همه Ctrl+D"_s, [model] { model->clearTicks(); }}};
    PopupMenu_Stuff = ReportCommands::menu(this, "PopupMenu_Stuff", items);
    ReportCommands::popUpOn(DBGrid_Work, PopupMenu_Stuff);
}

// The range opens on the user's report days; the grid stays empty.
void MadeGoodsReportForm::prepare()
{
    // Without the hook the day offsets are -1 for the start and 0 for the end.
    const auto days = m_made.reportDays ? m_made.reportDays() : std::pair<qint16, qint16>{-1, 0};
    MaskDate01->setText(defaultStart(days.first, 0));
    MaskDate02->setText(defaultEnd(days.second, 0));
    MaskDate01->setFocus();
}

// Read afresh on each F5, so the dates are those in the edits at that moment. storeKey() gives 0
// unless a report overrides it, and the year is 0 without an environment.
ProcParams MadeGoodsReportForm::params() const
{
    const TAppDetail *app = env() ? &env()->details() : nullptr;
    return {{u"@IDMain_In"_s, 0},
            {u"@PaperNum_In"_s, 0},
            {u"@IdMainMaterial4Stuff_In"_s, 0},
            {u"@IdStuff_In"_s, storeKey()},
            {u"@DocDate01"_s, MaskDate01->text()},
            {u"@DocDate02"_s, MaskDate02->text()},
            {u"@ID4_TypeFee"_s, 1},
            {u"@IDInput_In"_s, MadeGoodsRules::kProduction},
            {u"@YearsID_In"_s, app ? qint64(app->YearsID) : 0}};
}

// The open report is closed before the right is tested, so with TS4_CanView other than 11 nothing
// is opened in its place. The report's Setup names the procedure and decides whether a failure
// shows the error box.
void MadeGoodsReportForm::Bit_F5Click()
{
    closeReport();
    if (TS4_CanView == 11)
        openReport(m_setup.procedure, params(), m_setup.errorBox);
}

bool MadeGoodsReportForm::printReport()
{
    const StockReportServices &s = made().stock;
    // The question comes last, so the user isn't asked when there are no rows or no print hook. A
    // refusal returns false without a message.
    if (!hasRows() || !s.ask || !s.printGrid || !s.ask(this, u"گزارش چاپ شود"_s, u"بله"_s, u"خیر"_s))
        return false;
    // Without an environment the title's report date stays empty.
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    if (s.printGrid(DBGrid_Work,
                    MadeGoodsRules::printTitle(windowTitle(), MaskDate01->text(), MaskDate02->text(), choiceLine(), today),
                    false))
        return true;
    // Reached only when printGrid returned false, so the printer message never follows a refusal.
    if (s.tell)
        s.tell(this, u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s);
    return false;
}

// The detail line holds the two dates joined by an underscore, then whatever the report adds
// through exportDetail().
QString MadeGoodsReportForm::exportRows()
{
    return ReportForm::exportGrid(DBGrid_Work, u"MadeStuff"_s,
                                  u"از تاریخ: "_s + MaskDate01->text() + u"_"_s + MaskDate02->text() + exportDetail(),
                                  QString());
}

// One new kardex window of the row's goods, without dates.
void MadeGoodsReportForm::openRowKardex()
{
    if (reportTable().Active())
        GoodsRowLinks::openKardex(services(), this, currentGoods(), QString(), QString());
}

// The document actions read the row's production; rows that name none
// (a grouped report) do nothing.
bool MadeGoodsReportForm::withDocuments() const
{
    // Guards the three document commands: the setup must say the rows name a production, and there
    // must be a row to read.
    return m_setup.documents && hasRows();
}

void MadeGoodsReportForm::editDocument()
{
    if (!withDocuments() || !m_made.editDocument)
        return;
    const MemoryTable &t = reportTable();
    // The bill id decides the kind: 15 opens as 67002, 2000000000 as 67006.
    const qint64 bill = MemoryTable::wholeNumberOf(t.value(u"Id_MainMaterial4Stuff"_s));
    m_made.editDocument(MadeGoodsRules::kindOf(bill), quint32(MemoryTable::wholeNumberOf(t.value(u"IDMain"_s))),
                        quint32(MemoryTable::wholeNumberOf(t.value(u"ID_Doc"_s))));
}

void MadeGoodsReportForm::printReceipt()
{
    // The receipt is asked for as kProduction whatever the row's bill id; only editDocument()
    // picks the kind by it.
    if (withDocuments() && m_made.printReceipt)
        m_made.printReceipt(MadeGoodsRules::kProduction,
                            quint32(MemoryTable::wholeNumberOf(reportTable().value(u"IDMain"_s))));
}

void MadeGoodsReportForm::printStorePaper()
{
    if (withDocuments() && m_made.printStorePaper)
        m_made.printStorePaper(quint32(MemoryTable::wholeNumberOf(reportTable().value(u"IDMain"_s))));
}

// The grid's own keys act with Ctrl held: Ctrl+F2 edits, Ctrl+F5 the kardex.
bool MadeGoodsReportForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the grid object itself are taken; everything else goes on to the base
    // filter.
    if (watched == DBGrid_Work && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must equal Ctrl exactly, so Ctrl+Shift+F2 passes through. Returning true
        // keeps the key from the grid.
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_F2) {
            editDocument();
            return true;
        }
        if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_F5) {
            openRowKardex();
            return true;
        }
    }
    return GoodsReportForm::eventFilter(watched, event);
}
