#include "database/procedures/accounts/DetailAccountProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Detail accounts by id, or by group, parent, level and switches; 0 and an
// empty group leave a filter open. A group list such as ",5," keeps the
// accounts that may stand beside one of its ledger accounts.
DataSet avMainTafsili(ProcedureContext &c)
{
    QString sql = u"SELECT t.ID AS Id, t.Id_Up, t.IdGroup, t.shakhes, t.CodeAcc, t.IDYears, t.VisableRow, t.Lv_Acc, t.SubAcc, "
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
        "AND (:up = 0 OR t.Id_Up = :up) AND (:visible = 0 OR t.VisableRow = :visible)"_s;
    QVariantMap params{{u"id"_s, c.int64(u"@id_In"_s)},       {u"sub"_s, c.int64(u"@SubAcc_In"_s)},
                       {u"level"_s, c.int64(u"@LvAcc_In"_s)}, {u"up"_s, c.int64(u"@IdUpAcc_In"_s)},
                       {u"visible"_s, c.int64(u"@VisableRow_In"_s)}};
    QStringList groups;
    int n = 0;
    for (const QString &group : c.text(u"@IdGroup_In"_s).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = group.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        const QString name = u"g%1"_s.arg(n++);
        groups << u"t.IdGroup LIKE :%1"_s.arg(name);
        params.insert(name, u"%,"_s + QString::number(id) + u",%"_s);
    }
    if (!groups.isEmpty())
        sql += u" AND ("_s + groups.join(u" OR "_s) + u")"_s;
    return c.db().query(sql + u" ORDER BY t.ID"_s, params);
}

DataSet avMainWorkCentral(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT w.ID AS id, w.IdGroup, w.shakhes, w.CodeAcc, w.nameacc AS NameAcc, w.Lv_Acc, w.SubAcc, w.ID_Up, "
          "w.ExpiryDate, w.CreateDate, w.EditDate, w.VisableRow, COALESCE(u.nameacc, '') AS NameUpOnly "
          "FROM MainWorkCentral w LEFT JOIN MainWorkCentral u ON u.ID = w.ID_Up "
          "WHERE (:id = 0 OR w.ID = :id) AND (:grp = 0 OR w.IdGroup = :grp) AND (:sub = 0 OR w.SubAcc = :sub) "
          "AND (:level = 0 OR w.Lv_Acc = :level) AND (:up = 0 OR w.ID_Up = :up) "
          "AND (:visible = 0 OR w.VisableRow = :visible) ORDER BY w.ID"_s,
        {{u"id"_s, c.int64(u"@Id4_In"_s)},
         {u"grp"_s, c.int64(u"@IdGroup4_In"_s)},
         {u"sub"_s, c.int64(u"@Sub4_In"_s)},
         {u"level"_s, c.int64(u"@Lv4_In"_s)},
         {u"up"_s, c.int64(u"@IdUp4_In"_s)},
         {u"visible"_s, c.int64(u"@VisableRow4_In"_s)}});
}

} // namespace

void registerDetailAccountProcedures(ProcedureRegistry &registry)
{
    registry.add(u"Av_MainTafsili"_s,
                 {u"@id_In"_s, u"@IdGroup_In"_s, u"@SubAcc_In"_s, u"@LvAcc_In"_s, u"@IdUpAcc_In"_s,
                  u"@VisableRow_In"_s, u"@IDYears_In"_s},
                 avMainTafsili);
    registry.add(u"AV_MainWorkCentral"_s,
                 {u"@Id4_In"_s, u"@IdGroup4_In"_s, u"@Sub4_In"_s, u"@Lv4_In"_s, u"@IdUp4_In"_s, u"@VisableRow4_In"_s},
                 avMainWorkCentral);
}
