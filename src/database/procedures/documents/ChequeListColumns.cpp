#include "database/procedures/documents/ChequeListColumns.h"

#include <algorithm>

namespace ChequeListColumns {

namespace {

// What every list reads: the line and its kind, which the status and
// commercial-type names are made from, and the due date it is sorted by.
QSet<QByteArray> withNamesAndOrder(QSet<QByteArray> columns)
{
    columns.unite({"ID", "ID_Input", "Id_Status", "Str_Status", "CommericalType", "CommericalType_Str", "WorkDate"});
    return columns;
}

} // namespace

const QSet<QByteArray> &chequeLists()
{
    static const QSet<QByteArray> names = withNamesAndOrder({
        // The grid.
        "DocDate", "ID_Doc", "ID4DocLast", "ChekNumber", "Fee", "Lv01_AccDesc", "Mn_Name", "SayyadNum",
        "Lv01_Name", "Name_AccLast", "DateLastWork", "StrStatus4YearsID_In", "Lv01_Explanation",
        "CodeCostCentral", "NameCostCentral", "CodeProjectCentral", "NameProjectCentral",
        // Under the grid, and the print's other fields.
        "ChekAccNumber", "Mn_Explanation", "IdMain", "Lv01_IdAcc", "Lv01_Shakhes", "PaperNum", "Mn_IdAcc",
        "Mn_AccDesc", "Mn_Shakhes", "Id_AccLast",
        // The last operation's sheet, and the averaging's unit code.
        "IDMainLast", "InpUnit_Code",
        // The operation panel: the lines it saves, their detail accounts
        // and centres.
        "IDPluss_4WorkCheck", "Mn_IdTafsili", "Lv01_IdTafsili", "IdCostCentral", "IdProjectCentral",
        "Mn_CostCentral", "Mn_ProjectCentral", "AccLast_CostCentral", "AccLast_ProjectCentral"});
    return names;
}

const QSet<QByteArray> &installments()
{
    static const QSet<QByteArray> names = withNamesAndOrder({
        // The grid, and the accounts its items act on.
        "IDPluss_4WorkCheck", "DocDate", "ID_Doc", "ID4DocLast", "Mn_Name", "Fee", "DateLastWork",
        "NameAccLastStatus", "Id_AccLast", "Lv01_Explanation", "Mn_IdAcc", "Lv01_IdAcc",
        // The averaging's unit code.
        "InpUnit_Code",
        // The line handed over to the payment.
        "IdMain", "PaperNum", "Mn_IdTafsili", "Mn_shakhesTafsili", "Mn_NameTafsili", "Mn_AccDesc"});
    return names;
}

bool holds(const QSet<QByteArray> &columns, const QString &field)
{
    return std::any_of(columns.cbegin(), columns.cend(), [&field](const QByteArray &c) {
        return field.compare(QLatin1StringView(c), Qt::CaseInsensitive) == 0;
    });
}

} // namespace ChequeListColumns
