/*
 * Reads the chart of accounts through stored procedures on the hub's company connection and
 * reduces the rows to what numbering and duplicate checks need. The two code lists and the
 * code-holder search all go through list(), which fills the whole parameter set of AV_MainAcc, and
 * then walk the returned rows in memory. Nothing is cached here, so each call reads the database
 * again.
 */
#include "accounts/AccountChartQueries.h"

#include "database/vocabulary/AccountCodes.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"

namespace {

QList<qint64> codesOf(DataSet rows)
{
    QList<qint64> out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out << rows.value(QStringLiteral("CodeAcc")).toLongLong();
    return out;
}

} // namespace

DataSet AccountChartQueries::groups() const
{
    return m_env.connection().call(QStringLiteral("AV_GrohAcc"), {});
}

DataSet AccountChartQueries::list(qint64 id, int subAcc, int level, qint64 parent, int showGroups, int visible) const
{
    return m_env.connection().call(
        QStringLiteral("AV_MainAcc"),
        {{QStringLiteral("@IdAcc_In"), id}, {QStringLiteral("@ShakhesAcc_In"), 0}, {QStringLiteral("@SubAcc_In"), subAcc},
         {QStringLiteral("@LvAcc_In"), level}, {QStringLiteral("@IdUpAcc_In"), parent},
         {QStringLiteral("@ShowGroupAcc_In"), showGroups}, {QStringLiteral("@VisableRow_In"), visible},
         {QStringLiteral("@ShowAllCol"), AccountCodes::kShowAllCol}, {QStringLiteral("@Ts4Tafsili_In"), 0},
         {QStringLiteral("@IDYears_In"), 0}});
}

QList<qint64> AccountChartQueries::ledgerCodes() const
{
    // Level 1 with visible 0 takes in inactive accounts too, so a number held by one of them still
    // counts as used when the next is proposed.
    return codesOf(list(0, 0, 1, 0, 2, 0));
}

QList<qint64> AccountChartQueries::childCodes(qint64 parent) const
{
    QList<qint64> out;
    DataSet rows = list(0, 0, 0, parent, 2, 0);
    // Rows are tested against ID_Up once more, so only direct children count. A deeper or
    // unrelated code would push the highest sibling, and with it the next proposal, out of the
    // parent's range.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.value(QStringLiteral("ID_Up")).toLongLong() == parent)
            out << rows.value(QStringLiteral("CodeAcc")).toLongLong();
    return out;
}

DataSet AccountChartQueries::sameName(const QString &name, qint64 parent, qint64 self, bool chartWide) const
{
    return m_env.connection().call(QStringLiteral("AV_MainAcc_SameName"),
                                   {{QStringLiteral("@NameAcc_In"), name}, {QStringLiteral("@IdUp_In"), parent},
                                    {QStringLiteral("@Id_In"), self}, {QStringLiteral("@Work_In"), chartWide ? 2 : 1}});
}

QString AccountChartQueries::holderOfCode(qint64 code, qint64 self) const
{
    // Searches the whole chart rather than one branch, because a code must be free everywhere.
    // Skipping self lets an account being edited keep its own code.
    DataSet rows = list(0, 0, 0, 0, 2, 0);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.value(QStringLiteral("CodeAcc")).toLongLong() == code
            && rows.value(QStringLiteral("id")).toLongLong() != self)
            return rows.value(QStringLiteral("nameacc")).toString();
    }
    return QString();
}
