/*
 * Gives the base voucher-row list columns in which two account levels and the detail account stand
 * before the description and amounts, with users and print log last.
 */
#include "printing/TForm_ReportPrintAllDocNew.h"

#include "printing/VoucherRowColumns.h"

using namespace Qt::Literals::StringLiterals;

TForm_ReportPrintAllDocNew::TForm_ReportPrintAllDocNew(PrintListServices services, QWidget *parent)
    : VoucherRowListForm(std::move(services), gridColumns(), parent)
{
    setObjectName(u"Form_ReportPrintAllDocNew"_s);
}

// Static, since the constructor needs the list before the object's own part exists.
QList<GridColumn> TForm_ReportPrintAllDocNew::gridColumns()
{
    using V = VoucherRowColumns;
    QList<GridColumn> out = V::voucher();
    out += V::codeAndName(u"CodeAccLv01"_s, u"NomeAccLv01"_s, u"حساب کل"_s);
    out += V::codeAndName(u"CodeAccLv02"_s, u"NomeAccLv02"_s, u"حساب معین"_s);
    out += V::codeAndName(u"CodeTafsili"_s, u"nameTafsili"_s, u"حساب تفصیل"_s);
    out << V::plain(u"RowDesc"_s, u"شرح"_s, 200);
    out += V::amounts();
    out += V::users();
    out += V::printLog();
    return out;
}
