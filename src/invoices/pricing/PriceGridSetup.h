#pragma once

#include <QString>

// What tells the three price grid forms apart: the operation code of
// AC_ConfigFee4Stuff, the basis column of the cost-based forms, their menu
// items and the spreadsheet sheet.
struct PriceGridSetup
{
    QString objectName;
    int formCode = 0;                 // the router code its size is kept under
    QString caption;
    int operation = 400;              // 200 average, 300 last purchase, 400 prices alone
    QString basisField;               // empty without a basis
    QString basisTitle;               // "میانگین.خ", "آخرین.خ"
    QString percentField;             // "CentFee%1_2AVG", "CentFee%1_2Buy"
    QString basisUpName, basisUpCaption;
    QString basisDownName, basisDownCaption;
    QString sheetName;
    bool amountOperations = false;    // amount up and down, remove-row
};
