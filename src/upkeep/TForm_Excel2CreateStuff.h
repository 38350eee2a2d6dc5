#pragma once

#include "upkeep/SheetParentImportForm.h"

// Goods items under one parent of the goods tree from the marked rows of a
// sheet, each with its details (barcode, the tax system's goods id, opening
// price and stock in this fiscal period) and, when either is given, its
// first two price levels.
class TForm_Excel2CreateStuff : public SheetParentImportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Excel2CreateStuff"); }
    static constexpr quint32 kSettingsKey = 993010000;

    explicit TForm_Excel2CreateStuff(Services services, QWidget *parent = nullptr);

protected:
    void importRow() override;
    void finishBatch() override;

private:
    void writeDetails(qint64 goods);
    void writePrices(qint64 goods);

    QStringList m_madeInBatch;
};
