/*
 * Supplies the four fixed sets of values that set up the salary forms: additions and deductions,
 * each for the year and for single employees. The values are given by position, so they must keep
 * the member order of SalaryTwin.
 */
#include "personnel/SalaryTwin.h"

using namespace Qt::Literals::StringLiterals;

SalaryTwin SalaryTwin::yearAdditions()
{
    // Only this twin starts a new item with its flags ticked.
    return {kAddition,
            8010300,
            u"حقوق و مزایا"_s,
            true,
            u"این ردیف در حقوق و مزایا پرداختی تاثیر گذار است"_s,
            u"گزارش حقوق و مزایای تاثیر گذار پرداختی"_s,
            u"MinusPlussSalary_P"_s};
}

SalaryTwin SalaryTwin::yearDeductions()
{
    return {kDeduction,
            8010400,
            u"کسورات در حقوق"_s,
            false,
            u"این ردیف کسورات حقوق پرداختی تاثیر گذار است"_s,
            u"گزارش کسورات در حقوق پرداختی"_s,
            u"MinusPlussSalary_M"_s};
}

SalaryTwin SalaryTwin::personAdditions()
{
    return {kAddition, 8020400, u"حقوق و مزایا هر کارمند"_s, false, QString(),
            u"گزارش حقوق و مزایای تاثیر گذار پرداختی : "_s, u"IOMnPlSalary4Person_P"_s};
}

SalaryTwin SalaryTwin::personDeductions()
{
    return {kDeduction, 8020500, u"کسورات پرداختی هر کارمند"_s, false, QString(),
            u"گزارش کسورات در پرداختی : "_s, u"IOMnPlSalary4Person_M"_s};
}
