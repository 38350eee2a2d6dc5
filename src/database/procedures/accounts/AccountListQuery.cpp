/*
 * Assembles one SELECT for account lists from parts that callers add before asking for sql().
 * where() collects conditions and their parameters, below() adds a recursive prefix with a
 * condition on it, and sql() joins these to the fixed column list. The caller runs the text
 * together with params(), as the text holds only the placeholders.
 */
#include "database/procedures/accounts/AccountListQuery.h"

#include "database/procedures/accounts/AccountBranch.h"
#include "database/vocabulary/AccountCodes.h"
#include "platform/data/Database.h"

// All conditions share one parameter map, so a name used twice keeps only the later value; each
// condition needs names of its own.
void AccountListQuery::where(const QString &condition, const QVariantMap &params)
{
    m_conditions << condition;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        m_params.insert(it.key(), it.value());
}

void AccountListQuery::below(qint64 root)
{
    // The prefix defines "branch" and uses :root, so no other condition may use that name. The
    // root itself is left out.
    m_with = AccountBranch::withClause(false);
    where(QStringLiteral("a.id IN (SELECT id FROM branch)"), {{QStringLiteral("root"), root}});
}

// Floating detail accounts name their ledger accounts as ",12,57,".
QString AccountListQuery::floatingMark() const
{
    // The result is an SQL expression, so a database without this table gets the constant 0.
    if (!m_db.tableExists(QStringLiteral("MainTafsili")))
        return QStringLiteral("0");
    const SqlDialect &d = m_db.dialect();
    // The commas belong to the pattern: account 12 looks for ",12,", which is found in ",12,57,"
    // but not in ",112,".
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM MainTafsili t WHERE t.IdGroup LIKE %1) THEN 1 ELSE 0 END")
        .arg(d.concat({QStringLiteral("'%,'"), d.intToText(QStringLiteral("a.id")), QStringLiteral("',%'")}));
}

QString AccountListQuery::sql() const
{
    const SqlDialect &d = m_db.dialect();
    // The group is joined only where ID_Up is 0, so a top-level account shows its group's name and
    // any other its parent's.
    const QString upName = QStringLiteral("COALESCE(u.nameacc, g.name, '')");
    const QString search = d.concat({QStringLiteral("a.nameacc"), QStringLiteral("' '"), upName, QStringLiteral("' '"),
                                     d.intToText(QStringLiteral("a.CodeAcc")), QStringLiteral("' '"),
                                     d.intToText(QStringLiteral("a.shakhes")), QStringLiteral("' '"),
                                     QStringLiteral("d.MelliCode"), QStringLiteral("' '"), QStringLiteral("d.EconomyID"),
                                     QStringLiteral("' '"), QStringLiteral("d.PostCode"), QStringLiteral("' '"),
                                     QStringLiteral("d.CardBank01"), QStringLiteral("' '"), QStringLiteral("d.CardBank02"),
                                     QStringLiteral("' '"), QStringLiteral("d.CardBank03"), QStringLiteral("' '"),
                                     QStringLiteral("d.CardBank04"), QStringLiteral("' '"), QStringLiteral("d.DescAcc")});
    // The six texts go in through a single arg() call, which does not look for placeholders in
    // inserted text, so percent signs in them do no harm. IDUp_New is the tree key: a top-level
    // account hangs under kGroupRowBase plus its group's key, the id form of a group row. The left
    // joins keep accounts that have no DetailAcc row, with defaults such as 0 or country 98 in the
    // COALESCE columns and NULL in the plain ones.
    QString text = m_with + QStringLiteral(
        "SELECT a.id, a.ID_Up, a.Lv_Acc, a.SubAcc, a.shakhes, a.CodeAcc, a.nameacc, a.Ts4StatusType, a.Ts4Nature, "
        "a.Ts4Tafsili, a.CostCentral, a.ProjectCentral, a.IDYears, a.VisableRow, a.CreateDate, a.EditDate, "
        "%1 AS NameUp, %1 AS NameUpOnly, %2 AS ID4Tafsili, "
        "CASE WHEN EXISTS (SELECT 1 FROM RowDoc r WHERE r.Id_Acc = a.id) THEN 1 ELSE 0 END AS ID4RowDoc, "
        "a.nameacc AS FullName, a.id AS IdNew, "
        "CASE WHEN a.ID_Up > 0 THEN a.ID_Up ELSE %3 + a.KeyNumGroup END AS IDUp_New, "
        "%4 AS StrShakhes, %5 AS StrCodeAcc, %6 AS SearchName, "
        "COALESCE(d.NatureAcc, 0) AS NatureAcc, d.MaxBed, d.MaxBes, d.MaxBedWithDoc, d.MaxBesWithdoc, d.MaxChekD, "
        "d.MaxChekP, COALESCE(d.AccStatusType, 0) AS AccStatusType, d.MelliCode, d.EconomyID, d.PostCode, "
        "COALESCE(d.CountryID, 98) AS CountryID, COALESCE(d.CityID, 0) AS CityID, d.CardBank01, d.CardBank02, "
        "d.CardBank03, d.CardBank04, d.DescAcc, COALESCE(d.ID4Seller, 0) AS ID4Seller, "
        "COALESCE(d.ID4Distribution, 0) AS ID4Distribution, COALESCE(d.ID4DriverCar, 0) AS ID4DriverCar, "
        "COALESCE(s.nameacc, '') AS Seller_Name, COALESCE(di.nameacc, '') AS Distribution_Name, "
        "COALESCE(dr.nameacc, '') AS DriverCar_Name "
        "FROM MainAcc a "
        "LEFT JOIN MainAcc u ON u.id = a.ID_Up "
        "LEFT JOIN GrohAcc g ON a.ID_Up = 0 AND g.KeyNum = a.KeyNumGroup "
        "LEFT JOIN DetailAcc d ON d.Id_Acc = a.id "
        "LEFT JOIN MainAcc s ON s.id = d.ID4Seller "
        "LEFT JOIN MainAcc di ON di.id = d.ID4Distribution "
        "LEFT JOIN MainAcc dr ON dr.id = d.ID4DriverCar")
                       .arg(upName, floatingMark(), QString::number(AccountCodes::kGroupRowBase),
                            d.intToText(QStringLiteral("a.shakhes")), d.intToText(QStringLiteral("a.CodeAcc")), search);
    // Conditions are joined with AND as they stand, so one containing OR must bring its own
    // brackets. Without conditions every account is listed.
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
    return text + QStringLiteral(" ORDER BY a.CodeAcc");
}
