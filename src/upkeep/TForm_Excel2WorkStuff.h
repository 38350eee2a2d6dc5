#pragma once

#include "hub/documents/SheetSaleInvoice.h"
#include "upkeep/SheetImportForm.h"
#include "upkeep/SheetInvoiceRows.h"

class QCheckBox;
class QLineEdit;

// Sale invoices from the marked rows of a sheet: one sheet row per goods
// row, the rows of one invoice number making one invoice under that number
// (with the number prefix, the year's last three digits, in front when its
// box is ticked). The rows are gathered first; each invoice is then saved
// whole as the sale form saves one, through the door the program hands in.
class TForm_Excel2WorkStuff : public SheetImportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Excel2WorkStuff"); }
    static constexpr quint32 kFormCode = 1051500;

    // presetNationalId: the national id of the company whose sheets bring
    // known column titles; empty for none.
    TForm_Excel2WorkStuff(Services services, SheetSaleInvoice::Save save, QString presetNationalId,
                          QWidget *parent = nullptr);

protected:
    bool checkColumns() override;
    void beginTransfer() override;
    void importRow() override;
    void finishTransfer() override;
    void afterRead() override;
    bool boxesGate() const override { return false; }
    void showEvent(QShowEvent *event) override;

private:
    void buildPrefix();
    bool presetCompany() const;
    qint64 whole(const QString &combo);
    double real(const QString &combo);
    QString text(const QString &combo);
    qint64 numberWithPrefix(qint64 number) const;

    SheetSaleInvoice::Save m_save;
    QString m_presetNationalId;
    SheetInvoiceRows m_rowsRead;
    QCheckBox *RzCheckBox_PerfixID = nullptr;
    QLineEdit *Ed_PerfixID = nullptr;
};
