#pragma once

#include "printing/VoucherRowListForm.h"

class QComboBox;

// "دفتر تجارت الکترونیکی": the voucher rows of a season with their final
// voucher number, date, general and subsidiary account, description and
// amount, written for the tax office as a workbook up to 998 rows and as
// delimited text above; on screen the voucher-row list's prints and tools.
class TForm_ReportDafaterTaxExcel : public VoucherRowListForm
{
    Q_OBJECT
public:
    static constexpr quint32 kFormCode = 1200200;

    explicit TForm_ReportDafaterTaxExcel(PrintListServices services, QWidget *parent = nullptr);

    static QList<GridColumn> gridColumns();

    void chooseSeason(int season);
    // The file written; empty when nothing was.
    QString Bit_ExportLedgerClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildLedgerPanel();

    QComboBox *RzComboSeason = nullptr;
    QComboBox *RzCombo_CellDelimiter = nullptr;
    bool m_shown = false;
};
