/*
 * Lists the vouchers of a date range and sends them to a printing service singly, as a batch or as
 * PDF files. Showing the form fills in the period's dates but loads nothing; Bit_ViewClick checks
 * the dates and loads m_rows, which the printing works from. While m_run reports a run, reloading,
 * single printing and new batches are refused. Both batches go through runList, whose callback
 * prints the row that is current at that moment.
 */
#include "printing/TForm_PrintDecisiveDoc.h"

#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "printing/VoucherPdfFolder.h"
#include "printing/VoucherRowColumns.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Mode argument of printVoucherMulti; printOne picks between the two, while both batches use the
// first.
constexpr qint16 kPrintAtOnce = 10;
constexpr qint16 kPreview = 11;

QList<GridColumn> decisiveColumns()
{
    using V = VoucherRowColumns;
    // DecisiveNum and BalanceStr must keep these names: the printing reads the number from the
    // first and balanceLook colours rows by the second.
    return {V::plain(u"DecisiveNum"_s, u"شماره قطعی"_s, 70, GridColumn::Footer::Count),
            V::plain(u"DocDate"_s, u"تاریخ"_s, 75),
            V::plain(u"Count4Row"_s, u"تعداد ردیف سند"_s, 70),
            V::plain(u"Explan4Row"_s, u"توضیح"_s, 250),
            V::plain(u"SumBed"_s, u"بدهکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            V::plain(u"SumBes"_s, u"بستانکار"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            V::plain(u"BalanceStr"_s, u"وضعیت تراز"_s, 70)};
}

// A voucher that does not balance stands out in white on fuchsia.
GridRowLook balanceLook(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    // A list without this column gives a negative index, and the row keeps the default look.
    const int field = table.fieldIndex(u"BalanceStr"_s);
    if (field >= 0 && table.rowAt(pos).value(field).toString() == u"خیر"_s) {
        look.text = Qt::white;
        look.background = QColor(0xff, 0x00, 0xff);
    }
    return look;
}

} // namespace

TForm_PrintDecisiveDoc::TForm_PrintDecisiveDoc(PrintListServices services, QWidget *parent)
    : PrintListForm(std::move(services), parent)
{
    setObjectName(u"Form_PrintDecisiveDoc"_s);
    setWindowTitle(u"چاپ سند های قطعی شده"_s);
    resize(900, 560);
    buildUi();
}

void TForm_PrintDecisiveDoc::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(buildDateFilter([this] { Bit_ViewClick(); }));
    box->addWidget(buildCommands());
    DBGridEh *g = makeGrid(u"DBGrid_Main"_s, decisiveColumns());
    g->setSearchPanelVisible(true);
    g->setFilterRowVisible(true);
    // The grid is made the delegate's parent because setItemDelegate takes no ownership.
    g->setItemDelegate(new GridRowDelegate(balanceLook, g));
    box->addWidget(g, 1);
    addMenu(u"N_F10"_s, u"چاپ گزارش F10"_s, [this] { printReport(); });
    addMenu(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
}

QWidget *TForm_PrintDecisiveDoc::buildCommands()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    addButton(row, u"Bit_PrintOne"_s, u"چاپ یک سند"_s, [this] { printOne(false); });
    addButton(row, u"Bit_PreviewOne"_s, u"پیش نمایش چاپ"_s, [this] { printOne(true); });
    addButton(row, u"Bit_GroupPrint"_s, u"چاپ گروهی همه"_s, [this] { groupPrint(); });
    addButton(row, u"Bit_StopPrint"_s, u"توقف چاپ"_s, [this] { stopPrint(); });
    addButton(row, u"Bit_ExportPDF"_s, u"خروجی PDF"_s, [this] { exportPdf(); });
    row->addStretch(1);
    addButton(row, u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TForm_PrintDecisiveDoc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows made by the program reset the form; restoring a minimised window keeps the loaded
    // list.
    if (!event->spontaneous())
        setUp();
}

// The period's own first and last days; the list stays empty until asked for.
void TForm_PrintDecisiveDoc::setUp()
{
    // While this is kShowing, the Bit_ViewClick call below clears filters and rows but stops short
    // of the database. Without an environment it stays so, and no list is loaded.
    CanShow_Report = kShowing;
    // Has to precede Bit_ViewClick, which leaves the old list in place while m_run reports a run.
    m_run.reset();
    if (!m_s.env)
        return;
    MaskDate01->setText(m_s.env->details().Date4_StartThisYears);
    MaskDate02->setText(m_s.env->details().Date4_EndThisYears);
    Bit_ViewClick();
    FormSettings(*m_s.env, kFormNUpMenu, 0).restore(this, nullptr);
    CanShow_Report = kReady;
}

void TForm_PrintDecisiveDoc::closeEvent(QCloseEvent *event)
{
    m_rows.Close();
    QWidget::closeEvent(event);
}

// A reload while a group print runs would pull the list from under it: it
// is refused whole.
void TForm_PrintDecisiveDoc::Bit_ViewClick()
{
    if (m_run.running())
        return;
    grid()->dataModel()->clearFilters();
    // Closed before the dates are checked, so a refused range shows an empty list and not the rows
    // of an earlier one.
    m_rows.Close();
    if (CanShow_Report != kReady || !m_s.env)
        return;
    const QString first = MaskDate01->text();
    const QString second = MaskDate02->text();
    if (!datesPass(first, second))
        return;
    load(
        [&] {
            return m_s.env->connection().call(u"AV_ViewMainRowDoc_Decisive"_s,
                                              {{u"@DocDate01"_s, first},
                                               {u"@DocDate02"_s, second},
                                               {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
        },
        false);
}

// Callback of both batch runs. It has no voucher argument: the number comes from the current row,
// and a row without a positive number is passed over.
void TForm_PrintDecisiveDoc::printCurrent(bool toPdf, const QString &folder)
{
    const int decisive = int(currentWhole(u"DecisiveNum"_s));
    if (decisive > 0 && m_s.printVoucherMulti)
        m_s.printVoucherMulti(decisive, 0, kPrintAtOnce, toPdf, folder);
}

void TForm_PrintDecisiveDoc::printOne(bool preview)
{
    // Zero or less means there is no voucher to print. With preview set, voucher 25 goes out as
    // 25, 0, 11, false and an empty folder.
    const int decisive = int(currentWhole(u"DecisiveNum"_s));
    if (m_run.running() || decisive < 1 || !m_s.printVoucherMulti)
        return;
    m_s.printVoucherMulti(decisive, 0, preview ? kPreview : kPrintAtOnce, false, QString());
}

bool TForm_PrintDecisiveDoc::canRun() const
{
    // The running test also keeps a second click from starting a batch inside one whose callback
    // lets events in.
    return !m_run.running() && m_rows.Active() && !m_rows.IsEmpty();
}

int TForm_PrintDecisiveDoc::groupPrint()
{
    if (!canRun())
        return 0;
    const QString text = u"تعداد  "_s + QString::number(m_rows.RecordCount()) + u"  برگه سند"_s + u"\r\r"_s
                         + u"از تاریخ  "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text() + u"\r\r"_s
                         + u"چاپ شود"_s;
    if (!ask(text, u"چاپ"_s, u"بله"_s, u"خیر"_s))
        return 0;
    // Raised only while the question is open and lowered before runList begins.
    m_run.TS4_WorkOnPrint = true;
    const bool fromFirst = askFromFirst();
    m_run.TS4_WorkOnPrint = false;
    return m_run.runList(m_rows, fromFirst, [this] { printCurrent(false, QString()); }, [this] { letEventsIn(); });
}

QString TForm_PrintDecisiveDoc::exportPdf()
{
    if (!canRun() || !m_s.env)
        return {};
    QString folder = VoucherPdfFolder::of(m_s.env->details().Folder4Export, m_s.env->sqlDetails().IDUnit_Co,
                                          int(m_s.env->details().YearsShowingID));
    if (!VoucherPdfFolder::make(folder)) {
        // Built only to be handed to reportError, which takes an exception; it is never thrown.
        const std::runtime_error error("The folder " + folder.toStdString() + " could not be made");
        m_s.env->reportError(&error, false, u"Making the PDF folder failed"_s, objectName());
        folder.clear();
    }
    // The run starts at the first voucher without asking, unlike groupPrint.
    m_run.runList(m_rows, true, [this, &folder] { printCurrent(true, folder); }, [this] { letEventsIn(); });
    // The name was cleared if making the folder failed, so there is nothing to open then.
    if (m_s.openFolder && !folder.isEmpty())
        m_s.openFolder(folder);
    return folder;
}

void TForm_PrintDecisiveDoc::printReport()
{
    printVoucherReport();
}

QString TForm_PrintDecisiveDoc::exportGrid()
{
    return exportSheet(u"PrintDecisiveDoc_"_s,
                       u"از تاریخ: "_s + MaskDate01->text() + u"  تا  "_s + MaskDate02->text(), QString());
}

void TForm_PrintDecisiveDoc::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event)) {
        // Handled keys return here, so the base class sees only the others.
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F10: printReport(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    PrintListForm::keyPressEvent(event);
}
