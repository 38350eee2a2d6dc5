/*
 * Shows the ledger of an index number in one of two modes, joint or separate. prepare fixes the
 * mode from the work type before the base prepares, and the mode then decides the procedure, its
 * parameter name, where the running balance restarts, which rows are marked and how the print
 * title begins. completedRows adds the IdAccChange column, which the grid's delegate reads back to
 * colour the first row of an account. The index box Ed_Shakh, not the account id, starts the runs.
 */
#include "reports/financial/TForm_ReportAcc_Shakhes.h"

#include "hub/accounts/AccountHub.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/SeenRowLook.h"
#include "reports/financial/TurnoverParameters.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first row of each account in the separate mode: red on the
// background of the tips.
GridRowLook accountChangeLook(const MemoryTable &table, int pos, const QString &field)
{
    // Unmarked rows keep the usual look. In the joint mode completedRows writes 0 into each row,
    // so none is coloured.
    if (GridRowDelegate::number(table, pos, u"IdAccChange"_s) != TForm_ReportAcc_Shakhes::kAccountChange)
        return SeenRowLook::of(table, pos, field);
    GridRowLook look;
    look.text = QColor(Qt::red);
    look.background = QApplication::palette().color(QPalette::ToolTipBase);
    look.selectedText = look.text;
    // darker(130) divides the brightness by 1.3, so a marked row stays recognisable when selected,
    // with its text still red.
    look.selectedBackground = look.background.darker(130);
    return look;
}

} // namespace

TForm_ReportAcc_Shakhes::Variant TForm_ReportAcc_Shakhes::variant()
{
    Variant v;
    v.formNUpMenu = kFormNUpMenu;
    // The joint procedure; the override of procedure() gives the one that fits the mode.
    v.procedure = u"AV_ReportDoc4Acc_Shakhes"_s;
    v.size = QSize(1340, 700);
    v.detailsCaption = u"نمايش جزئيات F6"_s;
    v.multiplePick = false;
    v.templateBox = false;
    v.seenStamps = false;
    v.finalNumberColumn = false;
    return v;
}

// The base is initialised first, so it receives services.turnover before the whole of services is
// moved into m_services.
TForm_ReportAcc_Shakhes::TForm_ReportAcc_Shakhes(IndexLedgerServices services, QWidget *parent)
    : TForm_ReportAcc(services.turnover, variant(), parent), m_services(std::move(services))
{
    setObjectName(u"Form_ReportAcc_Shakhes"_s);
    setWindowTitle(u"گزارش حساب"_s);
    // A view does not take ownership of its delegate; the grid is passed as parent so that it
    // deletes it.
    DBGrid_Report->setItemDelegate(new GridRowDelegate(&accountChangeLook, DBGrid_Report));
    Ed_PrintCapt = ReportControls::namedEdit("Ed_PrintCapt", this);
    Ed_PrintCapt->setMaxLength(100);
    const int row = accountGrid()->rowCount();
    accountGrid()->addWidget(new QLabel(u"شرح در چاپ"_s, this), row, 0);
    accountGrid()->addWidget(Ed_PrintCapt, row, 1, 1, 5);
    // The index number chooses the rows: its change runs the report, once
    // the lookup has written the account's other boxes.
    disconnect(Ed_IDAcc, &QLineEdit::textChanged, this, nullptr);
    // The title is brought up to date before the run starts.
    connect(Ed_Shakh, &QLineEdit::textChanged, this, [this] {
        updatePrintTitle();
        Bit_F5Click();
    });
    // Covers the name being written after the index: the title then still ends up with the new
    // name. A title typed by hand is replaced at the next change of either box.
    connect(Ed_Name, &QLineEdit::textChanged, this, [this] { updatePrintTitle(); });
}

TForm_ReportAcc_Shakhes::~TForm_ReportAcc_Shakhes() = default;

void TForm_ReportAcc_Shakhes::chooseMode(int mode)
{
    // Whatever is not 2 becomes joint: a work type of 0, 1 or 7 gives 1.
    m_mode = mode == kSeparate ? kSeparate : kJoint;
    // Without a restart key the balance runs through all rows; with Id_Acc it starts again where
    // the account changes. A fresh Fields each time keeps the key of an earlier showing from
    // surviving into the joint mode.
    RunningBalance::Fields balance;
    if (m_mode == kSeparate)
        balance.restartKey = u"Id_Acc"_s;
    setRunningBalance(balance);
    setClosingFromTotals(m_mode == kSeparate);
}

void TForm_ReportAcc_Shakhes::prepare()
{
    // The mode comes first, so that a run started while the base prepares already uses the right
    // procedure and balance. The title is emptied before the base as well, or a title written
    // meanwhile would be lost.
    chooseMode(workTypePassed());
    Ed_PrintCapt->clear();
    TForm_ReportAcc::prepare();
    MaskEdit_01->setFocus();
}

QString TForm_ReportAcc_Shakhes::procedure() const
{
    return m_mode == kSeparate ? u"AV_ReportDoc4Acc_ShakhesGroup"_s : u"AV_ReportDoc4Acc_Shakhes"_s;
}

bool TForm_ReportAcc_Shakhes::accountChosen() const
{
    // The index decides here, since the query is built from it and not from Ed_IDAcc.
    return !Ed_Shakh->text().trimmed().isEmpty();
}

ProcParams TForm_ReportAcc_Shakhes::queryParameters(const TurnoverParameters &p) const
{
    // The parameter is spelt differently for the two procedures; each spelling belongs to the one
    // procedure() gives in the same mode, so the two must be changed together. Text that is not a
    // number becomes 0.
    return p.indexParams(m_mode == kSeparate ? u"@Shkahes_Acc"_s : u"@Shakahes_Acc"_s,
                         Ed_Shakh->text().trimmed().toLongLong());
}

// IdAccChange marks the first row of each account, in the order the rows
// come (grouped by account in the separate mode).
DataSet TForm_ReportAcc_Shakhes::completedRows(DataSet rows) const
{
    QStringList names = rows.fieldNames();
    names << u"IdAccChange"_s;
    DataSet out(names);
    const int account = rows.fieldIndex(u"Id_Acc"_s);
    QVariant previous;
    // Needed for a first row whose Id_Acc is empty: it would equal the still empty previous value
    // and stay unmarked.
    bool first = true;
    for (QVariantList row : rows.allRows()) {
        // Without an Id_Acc column each id is an empty value, so in the separate mode the first
        // row alone is marked.
        const QVariant id = account >= 0 ? row.at(account) : QVariant();
        // Compares with the row just before, so the rows must come grouped. Accounts 5, 5, 8, 8
        // give 2, 0, 2, 0; an account that came back later would be marked again. The value is
        // appended last, matching the place of the added field name.
        const bool change = m_mode == kSeparate && (first || id != previous);
        row << (change ? kAccountChange : 0);
        previous = id;
        first = false;
        out.appendRow(row);
    }
    return out;
}

void TForm_ReportAcc_Shakhes::afterRun()
{
    AccountHub *accounts = services().accounts;
    if (!accounts)
        return;
    // The balance is asked for by index number over a fixed wide range, so the label does not
    // follow the dates chosen in the form. Without an account hub the label is left as it was.
    const quint32 index = quint32(Ed_Shakh->text().trimmed().toULongLong());
    Label_ViewAccFee->setText(
        accounts->record().PRO_GetStr_StatusBedBesAcc(0, u"1300/01/01"_s, u"1500/01/01"_s, 1, index));
}

void TForm_ReportAcc_Shakhes::updatePrintTitle()
{
    // With no index chosen the title is left alone, so clearing the account does not put a lead
    // without a name there.
    if (Ed_Shakh->text().trimmed().isEmpty())
        return;
    const QString lead = m_mode == kSeparate ? u"گزارش جداگانه حساب : "_s : u"گزارش یکپارچه حساب : "_s;
    Ed_PrintCapt->setText(lead + Ed_Name->text());
}

void TForm_ReportAcc_Shakhes::Bit_PrintClick(bool design)
{
    // Prints the title as it stands in the box, including changes made by hand. Without rows or a
    // print service nothing happens.
    if (hasRows() && m_services.print)
        m_services.print(reportTable(), Ed_PrintCapt->text().trimmed(), Ed_Name->text(), Ed_Shakh->text(),
                         rangeText(), m_mode, design);
}

// A click on the index or name box opens the account lookup as a typed "0" would.
bool TForm_ReportAcc_Shakhes::eventFilter(QObject *watched, QEvent *event)
{
    // The press ends here and does not reach the edit; key presses and the rest go to the base.
    if (event->type() == QEvent::MouseButtonPress && (watched == Ed_Shakh || watched == Ed_Name)) {
        lookup(Qt::Key_0, QString());
        return true;
    }
    return TForm_ReportAcc::eventFilter(watched, event);
}

QString TForm_ReportAcc_Shakhes::exportHeading() const
{
    return u"نام حساب : "_s + Ed_Name->text() + u" -شاخص: "_s + Ed_Shakh->text();
}
