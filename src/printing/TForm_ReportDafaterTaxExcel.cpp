/*
 * Shows the voucher rows of one season in a grid and writes them out as a ledger file. The
 * constructor gives the columns to the base list form and slips a panel with season, delimiter and
 * export button into its layout. Choosing a season only fills the two date boxes, whose texts
 * later also name the exported file. The export reads the rows now in the grid, so they must have
 * been loaded before; the row count then decides between a workbook and delimited text.
 */
#include "printing/TForm_ReportDafaterTaxExcel.h"

#include "hub/HubEnvironment.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "printing/LedgerExportRules.h"
#include "printing/VoucherRowColumns.h"
#include "shared/TAppDetail.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLayoutOption = 1200200;
constexpr QChar kQuote = u'"';

} // namespace

TForm_ReportDafaterTaxExcel::TForm_ReportDafaterTaxExcel(PrintListServices services, QWidget *parent)
    : VoucherRowListForm(std::move(services), gridColumns(), parent)
{
    setObjectName(u"Form_ReportDafaterTaxExcel"_s);
    setWindowTitle(u"دفتر تجارت الکترونیکی"_s);
    setSettingsKeys(kFormCode, kLayoutOption);
    // The layout comes from the base constructor. Index 1 puts the panel second, below the first
    // item and above the rest.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(1, buildLedgerPanel());
}

// Static because the constructor calls it while the base class is still being built, when no
// member of this class exists yet.
QList<GridColumn> TForm_ReportDafaterTaxExcel::gridColumns()
{
    using V = VoucherRowColumns;
    GridColumn tick = V::plain(u"RowID"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            V::plain(u"DecisiveNum"_s, u"ردیف"_s, 55),
            V::plain(u"DocDate"_s, u"تاریخ"_s, 75),
            V::plain(u"CodeAccLv01"_s, u"کد حساب کل"_s, 70, GridColumn::Footer::Count),
            V::plain(u"NomeAccLv01"_s, u"عنوان حساب کل"_s, 130),
            V::plain(u"CodeAccLv02"_s, u"کد حساب معین"_s, 70),
            V::plain(u"NomeAccLv02"_s, u"عنوان حساب معین"_s, 130),
            V::plain(u"RowDesc"_s, u"شرح"_s, 200),
            V::plain(u"RialBed"_s, u"مبلغ بدهکار (ریال)"_s, 110, GridColumn::Footer::Sum, u"###,"_s),
            V::plain(u"RialBes"_s, u"مبلغ بستانکار (ریال)"_s, 110, GridColumn::Footer::Sum, u"###,"_s)};
}

QWidget *TForm_ReportDafaterTaxExcel::buildLedgerPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Ledger"_s);
    auto *row = new QHBoxLayout(panel);
    RzComboSeason = new QComboBox(panel);
    RzComboSeason->setObjectName(u"RzComboSeason"_s);
    RzComboSeason->addItems(LedgerExportRules::seasonNames());
    // QComboBox::activated fires on a user's choice but not on setCurrentIndex, so showEvent has
    // to call chooseSeason itself after setting index 0.
    connect(RzComboSeason, &QComboBox::activated, this, [this](int season) { chooseSeason(season); });
    RzCombo_CellDelimiter = new QComboBox(panel);
    RzCombo_CellDelimiter->setObjectName(u"RzCombo_CellDelimiter"_s);
    RzCombo_CellDelimiter->addItems(LedgerExportRules::delimiterNames());
    row->addWidget(new QLabel(u"فصل"_s, panel));
    row->addWidget(RzComboSeason);
    row->addWidget(new QLabel(u"نوع جداکننده برای CSV"_s, panel));
    row->addWidget(RzCombo_CellDelimiter);
    addButton(row, u"Bit_ExportLedger"_s, u"خروجی دفاتر"_s, [this] { Bit_ExportLedgerClick(); });
    row->addStretch(1);
    return panel;
}

// The first real show selects season 0; later shows, and those the window system sends after
// minimising, keep the user's dates. The dates are filled after the base handler, so season 0
// replaces whatever that handler leaves in the boxes.
void TForm_ReportDafaterTaxExcel::showEvent(QShowEvent *event)
{
    const bool first = !m_shown && !event->spontaneous();
    if (first) {
        m_shown = true;
        RzComboSeason->setCurrentIndex(0);
    }
    VoucherRowListForm::showEvent(event);
    if (first)
        chooseSeason(0);
}

// The year is today's, not the fiscal period's.
void TForm_ReportDafaterTaxExcel::chooseSeason(int season)
{
    if (!m_s.env)
        return;
    const LedgerExportRules::Range range = LedgerExportRules::rangeOf(season, m_s.env->details().Tarikh_Main);
    MaskDate01->setText(range.from);
    MaskDate02->setText(range.to);
}

// Answers an empty string when there are no rows, no environment, or the writing fails with a
// GridExportError, which is reported here. Other exceptions pass to the caller.
QString TForm_ReportDafaterTaxExcel::Bit_ExportLedgerClick()
{
    if (!hasRows() || !m_s.env)
        return {};
    const QString stem = LedgerExportRules::stemOf(MaskDate01->text(), MaskDate02->text());
    try {
        GridExporter out = exporter();
        if (LedgerExportRules::asWorkbook(rows().RecordCount()))
            return out.exportPlainXlsx(*grid()->dataModel(), exportColumns(), stem);
        // The delimiter is found by its place in the combo, so delimiterNames and delimiterOf must
        // keep the same order. A workbook ignores this choice.
        return out.exportCsv(*grid()->dataModel(), exportColumns(), stem, kQuote,
                             LedgerExportRules::delimiterOf(RzCombo_CellDelimiter->currentIndex()));
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Writing the electronic ledger failed"_s, objectName());
    }
    return {};
}
