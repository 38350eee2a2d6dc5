#pragma once

#include <QString>

// What differs between the four sheet kinds on screen: the titles of the
// grid's first two columns, the caption beside the header account and the
// automatic-account unit the header starts from.
class CashSheetKinds
{
public:
    static bool isBank(int kind);
    // "upper|lower" titles of columns 0 and 1 of the grid.
    static QString firstTitle(int kind, bool detailMode);
    static QString secondTitle(int kind, bool detailMode);
    // "واریز به" for receipts, "پرداخت از" for payments.
    static QString headerCaption(int kind);
    // The automatic-account unit of the header: 1 the cash box, 1153 the
    // banks (only the detail-account form presets a bank).
    static int autoUnit(int kind);

private:
    static QString upper(int kind, bool detailMode);
};
