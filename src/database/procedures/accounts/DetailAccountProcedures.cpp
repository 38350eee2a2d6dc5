#include "database/procedures/accounts/DetailAccountProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

// Detail accounts by id, or by group, parent, level and switches; 0 and an
// empty group leave a filter open. A group list such as ",5," keeps the
// accounts that may stand beside one of its ledger accounts.
DataSet avMainTafsili(ProcedureContext &c)
{
    QString sql = p(
        "SELECT t.ID AS Id, t.Id_Up, t.IdGroup, t.shakhes, t.CodeAcc, t.IDYears, t.VisableRow, t.Lv_Acc, t.SubAcc, "
        "t.CostCentral, t.ProjectCentral, 0 AS ID4RowDoc, "
        "CASE WHEN u.nameacc IS NULL THEN t.nameacc ELSE u.nameacc || ' / ' || t.nameacc END AS NameFull, "
        "t.nameacc, COALESCE(u.nameacc, '') AS NameUpOnly, t.MaxBed, t.MaxBes, t.MaxBedWithDoc, t.MaxBesWithdoc, "
        "t.MaxChekD, t.MaxChekP, t.AccStatusType, t.MelliCode, t.EconomyID, t.PostCode, t.CountryID, t.CityID, "
        "t.CardBank01, t.CardBank02, t.CardBank03, t.CardBank04, t.DescAcc, "
        "COALESCE(ts.nameacc, '') AS Seller_Name, COALESCE(td.nameacc, '') AS Distribution_Name, "
        "COALESCE(tc.nameacc, '') AS DriverCar_Name, t.CreateDate, t.EditDate, t.ID4Seller, t.ID4Distribution, "
        "t.ID4DriverCar FROM MainTafsili t "
        "LEFT JOIN MainTafsili u ON u.ID = t.Id_Up "
        "LEFT JOIN MainTafsili ts ON ts.ID = t.ID4Seller AND t.ID4Seller > 0 "
        "LEFT JOIN MainTafsili td ON td.ID = t.ID4Distribution AND t.ID4Distribution > 0 "
        "LEFT JOIN MainTafsili tc ON tc.ID = t.ID4DriverCar AND t.ID4DriverCar > 0 "
        "WHERE (:id = 0 OR t.ID = :id) AND (:sub = 0 OR t.SubAcc = :sub) AND (:level = 0 OR t.Lv_Acc = :level) "
        "AND (:up = 0 OR t.Id_Up = :up) AND (:visible = 0 OR t.VisableRow = :visible)");
    QVariantMap params{{p("id"), c.int64(p("@id_In"))},       {p("sub"), c.int64(p("@SubAcc_In"))},
                       {p("level"), c.int64(p("@LvAcc_In"))}, {p("up"), c.int64(p("@IdUpAcc_In"))},
                       {p("visible"), c.int64(p("@VisableRow_In"))}};
    QStringList groups;
    int n = 0;
    for (const QString &group : c.text(p("@IdGroup_In")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = group.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        const QString name = p("g%1").arg(n++);
        groups << p("t.IdGroup LIKE :%1").arg(name);
        params.insert(name, p("%,") + QString::number(id) + p(",%"));
    }
    if (!groups.isEmpty())
        sql += p(" AND (") + groups.join(p(" OR ")) + p(")");
    return c.db().query(sql + p(" ORDER BY t.ID"), params);
}

DataSet avMainWorkCentral(ProcedureContext &c)
{
    return c.db().query(
        p("SELECT w.ID AS id, w.IdGroup, w.shakhes, w.CodeAcc, w.nameacc AS NameAcc, w.Lv_Acc, w.SubAcc, w.ID_Up, "
          "w.ExpiryDate, w.CreateDate, w.EditDate, w.VisableRow, COALESCE(u.nameacc, '') AS NameUpOnly "
          "FROM MainWorkCentral w LEFT JOIN MainWorkCentral u ON u.ID = w.ID_Up "
          "WHERE (:id = 0 OR w.ID = :id) AND (:grp = 0 OR w.IdGroup = :grp) AND (:sub = 0 OR w.SubAcc = :sub) "
          "AND (:level = 0 OR w.Lv_Acc = :level) AND (:up = 0 OR w.ID_Up = :up) "
          "AND (:visible = 0 OR w.VisableRow = :visible) ORDER BY w.ID"),
        {{p("id"), c.int64(p("@Id4_In"))},
         {p("grp"), c.int64(p("@IdGroup4_In"))},
         {p("sub"), c.int64(p("@Sub4_In"))},
         {p("level"), c.int64(p("@Lv4_In"))},
         {p("up"), c.int64(p("@IdUp4_In"))},
         {p("visible"), c.int64(p("@VisableRow4_In"))}});
}

} // namespace

void registerDetailAccountProcedures(ProcedureRegistry &registry)
{
    registry.add(p("Av_MainTafsili"),
                 {p("@id_In"), p("@IdGroup_In"), p("@SubAcc_In"), p("@LvAcc_In"), p("@IdUpAcc_In"),
                  p("@VisableRow_In"), p("@IDYears_In")},
                 avMainTafsili);
    registry.add(p("AV_MainWorkCentral"),
                 {p("@Id4_In"), p("@IdGroup4_In"), p("@Sub4_In"), p("@Lv4_In"), p("@IdUp4_In"), p("@VisableRow4_In")},
                 avMainWorkCentral);
}
