#include "PrintingProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QTime>

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

QStringList settingsParameters()
{
    return {p("@IDInput_In"), p("@IdUser_In")};
}

QVariantMap settingsKey(ProcedureContext &c)
{
    return {{p("kind"), c.integer(p("@IDInput_In"))}, {p("user"), c.integer(p("@IdUser_In"))}};
}

DataSet settingWorkDoc(ProcedureContext &c)
{
    return c.db().query(p("SELECT ID, AutoNewDoc, ShowPaperNum, ChangeDate, ShowCopyDoc, ShowNumberType, ShowRemainAcc, "
                          "ShowDesc, ShowNoBalance, ShowSpecialDoc, ShowSpecialDoc4AccType, ShowTrans, SaveFromGrid, "
                          "PrintAfterSave, ShowPreview, ChoicePrinter, ShowPrint, PrintCount, FishPrint, "
                          "PrintFileNameA4, PrintFileNameA5, PrintFileNameA6, PrintFileNameLegal, StartDay4Report, "
                          "EndDay4Report, PrintReport01, PrintReport02, PrintReport03, PrintReport04, ID_Input, IdUser "
                          "FROM SettingWorkDoc WHERE ID_Input = :kind AND IdUser = :user"),
                        settingsKey(c));
}

DataSet settingWorkStuff(ProcedureContext &c)
{
    return c.db().query(p("SELECT * FROM SettingWorkStuff WHERE ID_Input = :kind AND IdUser = :user"), settingsKey(c));
}

// The voucher a print asks for: by header id, or by final number within
// the fiscal period when the id is 0. -1 (a design request) finds nothing.
QString voucherCondition()
{
    return p("((:id1 <> 0 AND m.id = :id2) OR (:id3 = 0 AND m.DecisiveNum = :decisive AND m.DecisiveNum <> 0 "
             "AND m.YearsID = :years))");
}

QVariantMap voucherKey(ProcedureContext &c, const char *id, const char *decisive)
{
    const int header = c.integer(p(id));
    return {{p("id1"), header},
            {p("id2"), header},
            {p("id3"), header},
            {p("decisive"), c.integer(p(decisive))},
            {p("years"), c.integer(p("@YearsID_In"))}};
}

DataSet viewRowMainDoc4Print(ProcedureContext &c)
{
    return c.db().query(p("SELECT m.id AS IdMain, m.ID4_UnYr, m.DecisiveNum, m.DocDate, m.Explanation, m.Decisive, "
                          "m.DocType, m.Ts4Print, m.YearsID, r.id AS IdRow, r.Id_Acc, a.CodeAcc, a.nameacc AS AccName, "
                          "r.RowDesc, r.RialBed, r.RialBes "
                          "FROM MainDoc m JOIN RowDoc r ON r.Id_Main = m.id LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
                          "WHERE ")
                            + voucherCondition() + p(" ORDER BY m.id, r.id"),
                        voucherKey(c, "@IdMain", "@Decisive_Num"));
}

DataSet printMultiMainDoc(ProcedureContext &c)
{
    return c.db().query(p("SELECT m.id AS IdMain, m.ID4_UnYr, m.DecisiveNum, m.DocDate, m.Explanation, m.Decisive, "
                          "m.DocType, m.Ts4Print, m.YearsID, "
                          "CAST(COALESCE((SELECT SUM(r.RialBed) FROM RowDoc r WHERE r.Id_Main = m.id), 0) AS BIGINT) AS SumBed, "
                          "CAST(COALESCE((SELECT SUM(r.RialBes) FROM RowDoc r WHERE r.Id_Main = m.id), 0) AS BIGINT) AS SumBes, "
                          "(SELECT COUNT(*) FROM RowDoc r WHERE r.Id_Main = m.id) AS RowCount4Doc "
                          "FROM MainDoc m WHERE ")
                            + voucherCondition() + p(" ORDER BY m.id"),
                        voucherKey(c, "@IdMain_In", "@DecisiveNum_In"));
}

// The rows under the account one level up (the account itself at the top
// level), so a compound layout can group and sum them.
DataSet printMultiRowDoc(ProcedureContext &c)
{
    return c.db().query(p("SELECT m.id AS IdMain, m.DecisiveNum, "
                          "COALESCE(u.id, a.id, 0) AS IdAccUp, COALESCE(u.CodeAcc, a.CodeAcc, 0) AS CodeAccUp, "
                          "COALESCE(u.nameacc, a.nameacc, '') AS AccNameUp, "
                          "r.id AS IdRow, r.Id_Acc, a.CodeAcc, a.nameacc AS AccName, r.RowDesc, r.RialBed, r.RialBes "
                          "FROM MainDoc m JOIN RowDoc r ON r.Id_Main = m.id LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
                          "LEFT JOIN MainAcc u ON u.id = a.ID_Up AND a.ID_Up <> 0 WHERE ")
                            + voucherCondition() + p(" ORDER BY m.id, CodeAccUp, a.CodeAcc, r.id"),
                        voucherKey(c, "@IdMain_In", "@DecisiveNum_In"));
}

// Records one print of a voucher: a log row with the header id and final
// number as the print asked for them (id 0 when it asked by final number),
// and the header's last print and counter. A voucher that is not there
// records nothing and answers 0.
DataSet updatePrint4MainDoc(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = db.scalar(p("SELECT m.id FROM MainDoc m WHERE ") + voucherCondition(),
                                voucherKey(c, "@IDMain_In", "@DecisiveNum_In"))
                          .toLongLong();
    if (id <= 0)
        return DataSet::expr1(0);
    const QString date = nonNullText(c.text(p("@Date4Print_In"))).left(16);
    const QString time = QTime::currentTime().toString(p("hh:mm:ss"));
    const int user = c.integer(p("@IDUser4Print_In"));
    db.exec(p("INSERT INTO PrintLog4MainDoc (IDMain, DecisiveNum, Date4Print, Time4Print, IDUser4Print, IDWork, YearsID) "
              "VALUES (:main, :decisive, :date, :time, :user, :work, :years)"),
            {{p("main"), c.integer(p("@IDMain_In"))},
             {p("decisive"), c.integer(p("@DecisiveNum_In"))},
             {p("date"), date},
             {p("time"), time},
             {p("user"), user},
             {p("work"), c.integer(p("@IDWork"))},
             {p("years"), c.integer(p("@YearsID_In"))}});
    db.exec(p("UPDATE MainDoc SET Ts4Print = Ts4Print + 1, Date4Print = :date, Time4Print = :time, "
              "IDUser4Print = :user WHERE id = :id"),
            {{p("date"), date}, {p("time"), time}, {p("user"), user}, {p("id"), id}});
    return DataSet::expr1(id);
}

} // namespace

void registerPrintingProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AV_SettingWorkDoc"), settingsParameters(), settingWorkDoc);
    registry.add(p("AV_SettingWorkStuff"), settingsParameters(), settingWorkStuff);
    const QStringList voucher{p("@IdMain_In"), p("@DecisiveNum_In"), p("@YearsID_In")};
    registry.add(p("AV_ViewRowMainDoc4Print"), {p("@IdMain"), p("@Decisive_Num"), p("@YearsID_In")},
                 viewRowMainDoc4Print);
    registry.add(p("AV_PrintMultiMainDoc"), voucher, printMultiMainDoc);
    registry.add(p("AV_PrintMultiRowDoc"), voucher, printMultiRowDoc);
    registry.add(p("AU_UpDatePrint4MainDoc"),
                 {p("@Date4Print_In"), p("@IDUser4Print_In"), p("@IDMain_In"), p("@DecisiveNum_In"), p("@IDWork"),
                  p("@YearsID_In")},
                 updatePrint4MainDoc);
}
