/*
 * Drives the two stored procedures that write floating detail accounts and cost objects, and
 * inserts rows in other tables that refer to them. detail() and centre() send the full parameter
 * list and pass back the procedure's single numeric answer; the shorter forms fill in arguments
 * and go through them. voucherRow(), invoice() and autoCounterparty() write straight to the
 * tables, past the procedures. detailValue() reads back what was stored, so a test can compare the
 * answer with the row.
 */
#pragma once

#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureCaller.h"

// Floating detail accounts and cost objects made through their writers, and
// the rows of other tables that hold on to them.
class AnalysisTreeBuilder
{
public:
    // Keeps references, not copies: the caller and the database must outlive the builder.
    AnalysisTreeBuilder(ProcedureCaller &caller, Database &db) : m_caller(caller), m_db(db) {}

    // AA_CreateEdit_MainTafsili with every other parameter 0 or empty.
    qint64 detail(int work, qint64 id, const QString &name = QString(), qint64 code = 0, qint64 parent = 0,
                  int period = 8888, int visible = 1,
                  const QString &ledgers = QStringLiteral(","), int cost = 12)
    {
        // Parameters go by name. Level and sub-account mark go out as 0 even for a nested account,
        // so the stored values come from the procedure. Account status, country and project role
        // are sent as 1, 98 and 12 whatever the caller asks.
        return m_caller
            .call(QStringLiteral("AA_CreateEdit_MainTafsili"),
                  {{QStringLiteral("@Id4_In"), id},          {QStringLiteral("@IdGroup4_In"), ledgers},
                   {QStringLiteral("@Shakhes4_In"), 0},      {QStringLiteral("@Code4_In"), code},
                   {QStringLiteral("@Name4_In"), name},      {QStringLiteral("@Lv4_In"), 0},
                   {QStringLiteral("@Sub4_In"), 0},          {QStringLiteral("@IDUp4_In"), parent},
                   {QStringLiteral("@MaxBed_In"), 0},        {QStringLiteral("@MaxBes_In"), 0},
                   {QStringLiteral("@MaxBedWithDoc_In"), 0}, {QStringLiteral("@MaxBesWithdoc_In"), 0},
                   {QStringLiteral("@MaxChekD_In"), 0},      {QStringLiteral("@MaxChekP_In"), 0},
                   {QStringLiteral("@AccStatusType_In"), 1}, {QStringLiteral("@MelliCode_In"), QString()},
                   {QStringLiteral("@EconomyID_In"), QString()}, {QStringLiteral("@PostCode_In"), QString()},
                   {QStringLiteral("@CountryID_In"), 98},    {QStringLiteral("@CityID_In"), 0},
                   {QStringLiteral("@CardBank01_In"), QString()}, {QStringLiteral("@CardBank02_In"), QString()},
                   {QStringLiteral("@CardBank03_In"), QString()}, {QStringLiteral("@CardBank04_In"), QString()},
                   {QStringLiteral("@DescAcc_In"), QString()}, {QStringLiteral("@ID4Seller_In"), 0},
                   {QStringLiteral("@ID4Distribution_In"), 0}, {QStringLiteral("@ID4DriverCar_In"), 0},
                   {QStringLiteral("@VisableRow4_In"), visible}, {QStringLiteral("@CostCentral_In"), cost},
                   {QStringLiteral("@ProjectCentral_In"), 12}, {QStringLiteral("@IDYears_In"), period},
                   {QStringLiteral("@Work_ID"), work}})
            .Expr1();
    }
    qint64 newDetail(const QString &name, qint64 code, qint64 parent = 0)
    {
        // Id 0 goes with a create, as no row exists yet; the answer is the new id, or 0 when the
        // account is refused.
        return detail(AnalysisTreeCodes::kCreate, 0, name, code, parent);
    }
    qint64 detailWork(int work, qint64 id, qint64 parent = 0, int period = 1, int visible = 0)
    {
        // Sends no name and code 0. With kEditOrMove the tests expect 1 for such a move, while an
        // edit that carries a name answers the id. The period defaults to 1 here, not to the 8888
        // of detail().
        return detail(work, id, QString(), 0, parent, period, visible);
    }

    qint64 centre(int work, qint64 id, int group, const QString &name, qint64 code, qint64 parent = 0,
                  int visible = 1)
    {
        // Unlike detail(), this takes one group number instead of a ledger list, sends @Sub4_In as
        // 1 and has no period. An edit or delete can pass group 0, because the row is found by its
        // id.
        return m_caller
            .call(QStringLiteral("AA_CreateEdit_MainWorkCentral"),
                  {{QStringLiteral("@Id4_In"), id},       {QStringLiteral("@IdGroup4_In"), group},
                   {QStringLiteral("@Shakhes4_In"), 0},   {QStringLiteral("@Code4_In"), code},
                   {QStringLiteral("@Name4_In"), name},   {QStringLiteral("@Lv4_In"), 0},
                   {QStringLiteral("@Sub4_In"), 1},       {QStringLiteral("@IDUp4_In"), parent},
                   {QStringLiteral("@ExpiryDate4_In"), QString()}, {QStringLiteral("@VisableRow4_In"), visible},
                   {QStringLiteral("@Work_ID"), work}})
            .Expr1();
    }
    qint64 newCentre(int group, const QString &name, qint64 code, qint64 parent = 0)
    {
        // The group matters on a create: codes are unique within it, so the same code may be used
        // once in each of two groups.
        return centre(AnalysisTreeCodes::kCreate, 0, group, name, code, parent);
    }

    // A voucher of a period with one row naming the items.
    void voucherRow(qint64 detail, qint64 cost = 0, int period = 1)
    {
        // The header goes in first, because the row below needs its id for Id_Main.
        const qint64 main = m_db.insert(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) "
                                                       "VALUES ('1403/01/10', :y, 11)"),
                                        {{QStringLiteral("y"), period}}, QStringLiteral("id"));
        // The row debits 10 and names no ledger account. Pass detail 0 with a cost object to have
        // the voucher hold the cost object alone.
        m_db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, IdCostCentral, RialBed, RialBes) "
                                 "VALUES (:m, 0, :t, :c, 10, 0)"),
                  {{QStringLiteral("m"), main}, {QStringLiteral("t"), detail}, {QStringLiteral("c"), cost}});
    }
    void invoice(qint64 detail, qint64 cost = 0)
    {
        // As with voucherRow(), a 0 leaves that side unnamed: invoice(0, store) holds only the
        // cost object.
        m_db.exec(QStringLiteral("INSERT INTO MainWorkOnStuff (IDTafsili, IdCostCentral) VALUES (:t, :c)"),
                  {{QStringLiteral("t"), detail}, {QStringLiteral("c"), cost}});
    }
    void autoCounterparty(qint64 detail)
    {
        // User 1 and unit 157 are fixed; only the detail account varies.
        m_db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, IDTafsili) VALUES (1, 157, :t)"),
                  {{QStringLiteral("t"), detail}});
    }

    QVariant detailValue(qint64 id, const char *column)
    {
        // A column name cannot be a bound value, so it is put into the SQL text and must be a
        // literal from the test code; the id is bound. The result stays a QVariant because callers
        // read both numbers and text.
        return m_db.scalar(QStringLiteral("SELECT %1 FROM MainTafsili WHERE ID = :id").arg(QLatin1String(column)),
                           {{QStringLiteral("id"), id}});
    }

private:
    // Both are borrowed; the builder neither opens nor closes them.
    ProcedureCaller &m_caller;
    Database &m_db;
};
