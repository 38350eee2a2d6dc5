/*
 * Keeps one table per binding name for templates to read. The constructor fills the map with an
 * empty table for each name in names(), and bind() only replaces entries that already exist, so
 * the set of keys stays fixed for the object's life. A data set is first turned into a
 * ReportTable, then cut down to the component's fixed fields when it has a list. rows() reads one
 * table back by component name, while sources() hands over the whole map keyed by the names
 * templates use.
 */
#include "ReportBindings.h"

#include "platform/data/DataSet.h"

#include <stdexcept>

namespace {

// The rows with only the named columns, under those names, in that order;
// a name the rows lack is left out.
ReportTable onlyFields(const ReportTable &rows, const QStringList &fields)
{
    // The two lists grow together: kept[i] is the source column of columns[i]. With rows holding
    // Fee, Extra, id and fields asking for id, WorkDate, Fee, columns becomes id, Fee and kept
    // becomes 2, 0.
    QStringList columns;
    QList<int> kept;
    for (const QString &field : fields)
        if (const int at = rows.columnIndex(field); at >= 0) {
            columns << field;
            kept << at;
        }
    QVector<QVariantList> values;
    values.reserve(rows.rowCount());
    // Row count and row order stay as they were. If no field matched, each row still yields a
    // line, an empty one.
    for (int row = 0; row < rows.rowCount(); ++row) {
        QVariantList line;
        line.reserve(kept.size());
        for (int column : std::as_const(kept))
            line << rows.value(row, column);
        values << line;
    }
    return ReportTable(columns, values);
}

} // namespace

// Seeding the map is what lets bind() tell a known name from an unknown one, and gives a report an
// empty table for a name nobody has bound yet.
ReportBindings::ReportBindings()
{
    for (const QString &name : names())
        m_tables.insert(name, ReportTable());
}

const QStringList &ReportBindings::names()
{
    // A new binding needs its name here: the constructor then creates its entry, and without it
    // bind() throws.
    static const QStringList all{
        QStringLiteral("frxDB_WorkStuff"), QStringLiteral("frxDB_SubDetail_1WorkStuff"),
        QStringLiteral("frxDB_Employer"), QStringLiteral("frxDB_DocDecisive"), QStringLiteral("frxDB_ReportAcc"),
        QStringLiteral("frxDB_ReportInpChek"), QStringLiteral("frxDB_PaperInpOutChek"),
        QStringLiteral("frxDB_PaperChekLLv02"), QStringLiteral("frxDB_AV_PrintDesc"),
        QStringLiteral("frxDB_AV_PhoneBook"), QStringLiteral("frxDB_MainWorkStuf"),
        QStringLiteral("frxDB_AV_Payment4Sale"), QStringLiteral("frxDB_BalanceAccNew"),
        QStringLiteral("frxDB_StatusBedBes_Acc"), QStringLiteral("frxDB_KardexStuff"),
        QStringLiteral("frxDB_RemainStuffInStore"), QStringLiteral("frxDB_AV_PrintMultiRowDoc"),
        QStringLiteral("frxDB_AV_PrintMultiMainDoc"), QStringLiteral("frxDB_MainRow_Material4Stuff"),
        QStringLiteral("frxDB_MainRow_MadeStuff"), QStringLiteral("frxDB_AC_ConfigChekLv01"),
        QStringLiteral("frxDB_AC_ConfigRais01"), QStringLiteral("frxDB_AC_ConfigRais02"),
        QStringLiteral("frxDB_AC_ConfigFirstCheck"), QStringLiteral("frxDB_AV_Doc4Day"),
        QStringLiteral("frxDB_AV_PrintTotalAccKol"), QStringLiteral("frxDB_AV_Report_Store_InpOutStuff"),
        QStringLiteral("frxDB_AV_MainAcc_4One"), QStringLiteral("frxDB_AV_DetailsPayment4_WorkStuff"),
        QStringLiteral("frxDB_ReportCheckBook"), QStringLiteral("frxDB_CashBankInpOut"),
        QStringLiteral("frxDB_CheckOutBank"), QStringLiteral("frxDB_RowSubRow_MadeStuff"),
        QStringLiteral("frxDB_AV_PrintOneWorkStuff"), QStringLiteral("frxDB_AV_MainStuff_4One"),
        QStringLiteral("frxDB_AV_ReportDetail01WorkStuff"), QStringLiteral("frxDB_GetRemain1Acc_AllRemain"),
        QStringLiteral("frxDB_GetRemain1Acc_ThisDate"), QStringLiteral("frxDB_AV_BarCodeDetailsStuff"),
        QStringLiteral("frxDBD_AV_BalanceAccLvFinalAllGroup"), QStringLiteral("frxDB_AV_PrintOneWorkStuff4Booth"),
        QStringLiteral("frxDB_AV_ProfitLossFinal"), QStringLiteral("frxDB_AV_ProfitLossFinalDecisive"),
        QStringLiteral("frxDB_AV_KardexStore"), QStringLiteral("frxDB_AV_StorePaper4WorkStuff"),
        QStringLiteral("frxDB_AV_ReportTotalAccKol"), QStringLiteral("frxDB_AV_PrintDoc4Day_RowDocTotal"),
        QStringLiteral("frxDB_AV_ReportDoc4WorkCentral"), QStringLiteral("frxDB_ViewGroupAllDetailOfChek"),
        QStringLiteral("frxDB_AV_BalanceCostProjectLvNew"), QStringLiteral("frxDB_AV_Report_StoreNew_InpOutStuff"),
        QStringLiteral("frxDB_AC_ConfigFee4Stuff")};
    return all;
}

QString ReportBindings::userName(const QString &component)
{
    // The one key that differs, by its frxDBD_ prefix. The returned name is not in names(), so
    // bind() and rows() must be given the component name, and the renamed key cannot clash with
    // another in sources().
    if (component == QLatin1String("frxDBD_AV_BalanceAccLvFinalAllGroup"))
        return QStringLiteral("frxDB_AV_BalanceAccLvFinalAllGroup");
    return component;
}

const QStringList &ReportBindings::fieldsOf(const QString &component)
{
    static const QStringList none;
    // The order here becomes the column order of the bound table, whatever the order in the source
    // rows.
    static const QStringList chequeList{
        QStringLiteral("id"), QStringLiteral("IdMain"), QStringLiteral("WorkDate"), QStringLiteral("Lv01_IdAcc"),
        QStringLiteral("Lv01_AccDesc"), QStringLiteral("Lv01_Name"), QStringLiteral("Lv01_Shakhes"),
        QStringLiteral("ChekNumber"), QStringLiteral("ChekAccNumber"), QStringLiteral("Fee"),
        QStringLiteral("Lv01_Explanation"), QStringLiteral("Id_Status"), QStringLiteral("ID_Input"),
        QStringLiteral("Str_Status"), QStringLiteral("ID_Doc"), QStringLiteral("DocDate"), QStringLiteral("PaperNum"),
        QStringLiteral("Mn_IdAcc"), QStringLiteral("Mn_AccDesc"), QStringLiteral("Mn_Explanation"),
        QStringLiteral("Mn_Name"), QStringLiteral("Mn_Shakhes"), QStringLiteral("Id_AccLast"),
        QStringLiteral("Name_AccLast"), QStringLiteral("Id_CreateUser"), QStringLiteral("Id_EditUser"),
        QStringLiteral("CreateDate"), QStringLiteral("EditDate")};
    // The empty list means that every column passes, not that none does; bind() tests for exactly
    // that.
    return component == QLatin1String("frxDB_ReportInpChek") ? chequeList : none;
}

void ReportBindings::bind(const QString &component, const DataSet &rows)
{
    // The rows are converted before the other overload checks the name, so an unknown component is
    // reported only after that work.
    bind(component, ReportTable::fromDataSet(rows));
}

void ReportBindings::bind(const QString &component, const ReportTable &rows)
{
    const auto it = m_tables.find(component);
    // Thrown before any entry changes, so the earlier bindings remain as they were.
    if (it == m_tables.end())
        throw std::invalid_argument("Unknown report binding: " + component.toStdString());
    const QStringList &fields = fieldsOf(component);
    // The new table replaces the old one whole; rows are not appended to an earlier binding.
    it.value() = fields.isEmpty() ? rows : onlyFields(rows, fields);
}

const ReportTable &ReportBindings::rows(const QString &component) const
{
    // Reading is more lenient than binding: an unknown name gives an empty table instead of an
    // exception. It is static so that the returned reference outlives the call.
    static const ReportTable none;
    const auto it = m_tables.constFind(component);
    return it == m_tables.cend() ? none : it.value();
}

QHash<QString, ReportTable> ReportBindings::sources() const
{
    // Built afresh on each call, so a name bound later does not show up in a hash handed out
    // earlier.
    QHash<QString, ReportTable> all;
    for (auto it = m_tables.cbegin(); it != m_tables.cend(); ++it)
        all.insert(userName(it.key()), it.value());
    return all;
}
