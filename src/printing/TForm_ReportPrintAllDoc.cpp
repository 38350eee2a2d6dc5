/*
 * Gives the base voucher-row list its columns: voucher, account, description and amounts first,
 * then a code and name pair for each account level, then users and print log.
 */
#include "printing/TForm_ReportPrintAllDoc.h"

#include "printing/VoucherRowColumns.h"

using namespace Qt::Literals::StringLiterals;

TForm_ReportPrintAllDoc::TForm_ReportPrintAllDoc(PrintListServices services, QWidget *parent)
    : VoucherRowListForm(std::move(services), gridColumns(), parent)
{
    setObjectName(u"Form_ReportPrintAllDoc"_s);
}

QList<GridColumn> TForm_ReportPrintAllDoc::gridColumns()
{
    using V = VoucherRowColumns;
    QList<GridColumn> out = V::voucher();
    out << V::plain(u"NameAcc"_s, u"حساب"_s, 150) << V::plain(u"RowDesc"_s, u"شرح"_s, 200);
    out += V::amounts();
    const QStringList levels{u"حساب کل"_s, u"حساب معین"_s, u"حساب تفصیل"_s, u"حساب تفصیل 2"_s, u"حساب تفصیل 3"_s};
    // The level number is padded to two digits: i = 0 gives CodeAccLv01 and NomeAccLv01, i = 4
    // gives CodeAccLv05 and NomeAccLv05.
    for (qsizetype i = 0; i < levels.size(); ++i)
        out += V::codeAndName(u"CodeAccLv%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')),
                              u"NomeAccLv%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')), levels.at(i));
    out += V::users();
    out += V::printLog();
    return out;
}
