#include "PrintingProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoiceSettingDefaults.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList settingsParameters()
{
    return {u"@IDInput_In"_s, u"@IdUser_In"_s};
}

QVariantMap settingsKey(ProcedureContext &c)
{
    return {{u"kind"_s, c.integer(u"@IDInput_In"_s)}, {u"user"_s, c.integer(u"@IdUser_In"_s)}};
}

DataSet settingWorkDoc(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID, AutoNewDoc, ShowPaperNum, ChangeDate, ShowCopyDoc, ShowNumberType, ShowRemainAcc, "
                          "ShowDesc, ShowNoBalance, ShowSpecialDoc, ShowSpecialDoc4AccType, ShowTrans, SaveFromGrid, "
                          "PrintAfterSave, ShowPreview, ChoicePrinter, ShowPrint, PrintCount, FishPrint, "
                          "PrintFileNameA4, PrintFileNameA5, PrintFileNameA6, PrintFileNameLegal, StartDay4Report, "
                          "EndDay4Report, PrintReport01, PrintReport02, PrintReport03, PrintReport04, ID_Input, IdUser "
                          "FROM SettingWorkDoc WHERE ID_Input = :kind AND IdUser = :user"_s,
                        settingsKey(c));
}

// Opened for kind 0 it prepares the invoice-window rows of a new user and
// answers no row.
DataSet settingWorkStuff(ProcedureContext &c)
{
    if (c.integer(u"@IDInput_In"_s) == 0)
        InvoiceSettingDefaults::prepare(c.db(), c.integer(u"@IdUser_In"_s));
    return c.db().query(u"SELECT * FROM SettingWorkStuff WHERE ID_Input = :kind AND IdUser = :user"_s, settingsKey(c));
}

// The voucher a print asks for: by header id, or by final number within
// the fiscal period when the id is 0. -1 (a design request) finds nothing.
QString voucherCondition()
{
    return u"((:id1 <> 0 AND m.id = :id2) OR (:id3 = 0 AND m.DecisiveNum = :decisive AND m.DecisiveNum <> 0 "
             "AND m.YearsID = :years))"_s;
}

QVariantMap voucherKey(ProcedureContext &c, const char *id, const char *decisive)
{
    const int header = c.integer(QString::fromUtf8(id));
    return {{u"id1"_s, header},
            {u"id2"_s, header},
            {u"id3"_s, header},
            {u"decisive"_s, c.integer(QString::fromUtf8(decisive))},
            {u"years"_s, c.integer(u"@YearsID_In"_s)}};
}

DataSet viewRowMainDoc4Print(ProcedureContext &c)
{
    return c.db().query(u"SELECT m.id AS IdMain, m.ID4_UnYr, m.DecisiveNum, m.DocDate, m.Explanation, m.Decisive, "
                          "m.DocType, m.Ts4Print, m.YearsID, r.id AS IdRow, r.Id_Acc, a.CodeAcc, a.nameacc AS AccName, "
                          "r.RowDesc, r.RialBed, r.RialBes "
                          "FROM MainDoc m JOIN RowDoc r ON r.Id_Main = m.id LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
                          "WHERE "_s
                            + voucherCondition() + u" ORDER BY m.id, r.id"_s,
                        voucherKey(c, "@IdMain", "@Decisive_Num"));
}

DataSet printMultiMainDoc(ProcedureContext &c)
{
    return c.db().query(u"SELECT m.id AS IdMain, m.ID4_UnYr, m.DecisiveNum, m.DocDate, m.Explanation, m.Decisive, "
                          "m.DocType, m.Ts4Print, m.YearsID, "
                          "CAST(COALESCE((SELECT SUM(r.RialBed) FROM RowDoc r WHERE r.Id_Main = m.id), 0) AS BIGINT) AS SumBed, "
                          "CAST(COALESCE((SELECT SUM(r.RialBes) FROM RowDoc r WHERE r.Id_Main = m.id), 0) AS BIGINT) AS SumBes, "
                          "(SELECT COUNT(*) FROM RowDoc r WHERE r.Id_Main = m.id) AS RowCount4Doc "
                          "FROM MainDoc m WHERE "_s
                            + voucherCondition() + u" ORDER BY m.id"_s,
                        voucherKey(c, "@IdMain_In", "@DecisiveNum_In"));
}

// The rows under the account one level up (the account itself at the top
// level), so a compound layout can group and sum them.
DataSet printMultiRowDoc(ProcedureContext &c)
{
    return c.db().query(u"SELECT m.id AS IdMain, m.DecisiveNum, "
                          "COALESCE(u.id, a.id, 0) AS IdAccUp, COALESCE(u.CodeAcc, a.CodeAcc, 0) AS CodeAccUp, "
                          "COALESCE(u.nameacc, a.nameacc, '') AS AccNameUp, "
                          "r.id AS IdRow, r.Id_Acc, a.CodeAcc, a.nameacc AS AccName, r.RowDesc, r.RialBed, r.RialBes "
                          "FROM MainDoc m JOIN RowDoc r ON r.Id_Main = m.id LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
                          "LEFT JOIN MainAcc u ON u.id = a.ID_Up AND a.ID_Up <> 0 WHERE "_s
                            + voucherCondition() + u" ORDER BY m.id, CodeAccUp, a.CodeAcc, r.id"_s,
                        voucherKey(c, "@IdMain_In", "@DecisiveNum_In"));
}

// Records one print of a voucher: a log row with the header id and final
// number as the print asked for them (id 0 when it asked by final number),
// and the header's last print and counter. A voucher that is not there
// records nothing and answers 0.
DataSet updatePrint4MainDoc(ProcedureContext &c)
{
    Database &db = c.db();
    const qint64 id = db.scalar(u"SELECT m.id FROM MainDoc m WHERE "_s + voucherCondition(),
                                voucherKey(c, "@IDMain_In", "@DecisiveNum_In"))
                          .toLongLong();
    if (id <= 0)
        return DataSet::expr1(0);
    const QString date = nonNullText(c.text(u"@Date4Print_In"_s)).left(16);
    const QString time = QTime::currentTime().toString(u"hh:mm:ss"_s);
    const int user = c.integer(u"@IDUser4Print_In"_s);
    db.exec(u"INSERT INTO PrintLog4MainDoc (IDMain, DecisiveNum, Date4Print, Time4Print, IDUser4Print, IDWork, YearsID) "
              "VALUES (:main, :decisive, :date, :time, :user, :work, :years)"_s,
            {{u"main"_s, c.integer(u"@IDMain_In"_s)},
             {u"decisive"_s, c.integer(u"@DecisiveNum_In"_s)},
             {u"date"_s, date},
             {u"time"_s, time},
             {u"user"_s, user},
             {u"work"_s, c.integer(u"@IDWork"_s)},
             {u"years"_s, c.integer(u"@YearsID_In"_s)}});
    db.exec(u"UPDATE MainDoc SET Ts4Print = Ts4Print + 1, Date4Print = :date, Time4Print = :time, "
              "IDUser4Print = :user WHERE id = :id"_s,
            {{u"date"_s, date}, {u"time"_s, time}, {u"user"_s, user}, {u"id"_s, id}});
    return DataSet::expr1(id);
}

// The count and the sum of the cheques of a cheque, cash or bank document
// (RCount, SFee; 0 and 0 for none).
DataSet countSumChekLv01(ProcedureContext &c)
{
    return c.db().query(u"SELECT COUNT(*) AS RCount, CAST(COALESCE(SUM(Fee), 0) AS BIGINT) AS SFee "
                          "FROM RowChekLv01 WHERE Id_Main = :id"_s,
                        {{u"id"_s, c.int64(u"@Id_Main"_s)}});
}

// The same for a cheque operation: its movements whose source cheque still
// has its document, summed over the source cheques' amounts.
DataSet countSumChekLv02(ProcedureContext &c)
{
    return c.db().query(u"SELECT COUNT(*) AS RCount, CAST(COALESCE(SUM(r.Fee), 0) AS BIGINT) AS SFee "
                          "FROM RowChekLv02 w JOIN RowChekLv01 r ON r.ID = w.Id_Source "
                          "JOIN MainChek m ON m.id = r.Id_Main WHERE w.Id_Main = :id"_s,
                        {{u"id"_s, c.int64(u"@Id_Main"_s)}});
}

} // namespace

void registerPrintingProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_SettingWorkDoc"_s, settingsParameters(), settingWorkDoc);
    registry.add(u"AV_SettingWorkStuff"_s, settingsParameters(), settingWorkStuff);
    const QStringList voucher{u"@IdMain_In"_s, u"@DecisiveNum_In"_s, u"@YearsID_In"_s};
    registry.add(u"AV_ViewRowMainDoc4Print"_s, {u"@IdMain"_s, u"@Decisive_Num"_s, u"@YearsID_In"_s},
                 viewRowMainDoc4Print);
    registry.add(u"AV_PrintMultiMainDoc"_s, voucher, printMultiMainDoc);
    registry.add(u"AV_PrintMultiRowDoc"_s, voucher, printMultiRowDoc);
    registry.add(u"AU_UpDatePrint4MainDoc"_s,
                 {u"@Date4Print_In"_s, u"@IDUser4Print_In"_s, u"@IDMain_In"_s, u"@DecisiveNum_In"_s, u"@IDWork"_s,
                  u"@YearsID_In"_s},
                 updatePrint4MainDoc);
    registry.add(u"AV_CountSumChekLv01"_s, {u"@Id_Main"_s}, countSumChekLv01);
    registry.add(u"AV_CountSumChekLv02"_s, {u"@Id_Main"_s}, countSumChekLv02);
}
