#pragma once

#include <QString>

// What tells the addition and deduction twins of the salary forms apart:
// the kind they list and save, their codes, caption, the boxes a new item
// starts with, the second removal question, the print title and the sheet.
struct SalaryTwin
{
    static constexpr int kAddition = 1;
    static constexpr int kDeduction = 2;

    int kind = kAddition;
    int code = 0;                // form and data-set code
    QString caption;
    bool newItemChecked = false;
    QString removeQuestion;      // yearly items only
    QString printTitle;
    QString sheetName;

    static SalaryTwin yearAdditions();
    static SalaryTwin yearDeductions();
    static SalaryTwin personAdditions();
    static SalaryTwin personDeductions();
};
