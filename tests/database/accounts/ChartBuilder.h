/*
 * Builds accounts through one stored procedure and writes the rows that refer to them directly.
 * acc() sends the full parameter list and returns the whole answer; ledger(), sub() and work()
 * narrow it to one use and keep just the number. value() and exists() read the account table
 * afterwards, so a test can check what was really stored.
 */
#pragma once

#include "database/vocabulary/AccountCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureCaller.h"

// Builds small charts through AA_CreateEdit_Acc, and voucher rows, automatic
// accounts and floating detail accounts that hold on to an account.
class ChartBuilder
{
public:
    // Holds references only; both objects must live longer than the builder.
    ChartBuilder(ProcedureCaller &caller, Database &db) : m_caller(caller), m_db(db) {}

    DataSet acc(qint64 id, qint64 shakhes, qint64 code, const QString &name, qint64 parent, int group, int work,
                int period = AccountCodes::kAllPeriods, int visible = AccountCodes::kActive)
    {
        // Level and sub-account mark are sent as 0 for any depth, and the status, nature and role
        // parameters are fixed, so accounts differ only in what the arguments carry. By default an
        // account is made active and for all periods.
        return m_caller.call(QStringLiteral("AA_CreateEdit_Acc"),
                             {{QStringLiteral("@Id_In"), id},
                              {QStringLiteral("@Shakhes_In"), shakhes},
                              {QStringLiteral("@CodeAcc_In"), code},
                              {QStringLiteral("@NameAcc_In"), name},
                              {QStringLiteral("@LvAcc_In"), 0},
                              {QStringLiteral("@SubAcc_In"), 0},
                              {QStringLiteral("@ID_Up_In"), parent},
                              {QStringLiteral("@VisableRow_In"), visible},
                              {QStringLiteral("@CodeGroup4Acc01"), group},
                              {QStringLiteral("@Ts4StatusType_In"), 11},
                              {QStringLiteral("@Ts4Nature_In"), 11},
                              {QStringLiteral("@Ts4Tafsili_In"), 12},
                              {QStringLiteral("@CostCentral_In"), 12},
                              {QStringLiteral("@ProjectCentral_In"), 12},
                              {QStringLiteral("@IDYears_In"), period},
                              {QStringLiteral("@Work_ID"), work}});
    }

    // A general ledger account of a group, or a sub-account of parent.
    qint64 ledger(int group, qint64 code, const QString &name)
    {
        // Parent 0 makes it top-level, and the group places it: code 101 goes with group 1, 301
        // with group 3. The answer is the new id, or 0 when refused.
        return acc(0, 0, code, name, 0, group, AccountCodes::kCreate).Expr1();
    }
    qint64 sub(qint64 parent, qint64 code, const QString &name)
    {
        // The group is sent as 0, since the parent already decides where the account belongs. The
        // parent must exist first, so build a chart from the top down.
        return acc(0, 0, code, name, parent, 0, AccountCodes::kCreate).Expr1();
    }
    qint64 work(int operation, qint64 id, qint64 parent = 0, int period = 1, int visible = 0, qint64 shakhes = 0)
    {
        // For operations on an existing account: name, code and group go out empty or 0. The
        // period defaults to 1, not to all periods as in acc().
        return acc(id, shakhes, 0, QString(), parent, 0, operation, period, visible).Expr1();
    }

    // A live voucher of a period with one row on the account.
    void voucherRow(qint64 account, qint64 debit, qint64 credit, const QString &date = QStringLiteral("1403/01/10"),
                    int period = 1, int status = 11)
    {
        // The header is written first and its id links the row to it. Date, period and status
        // belong to the header, so they apply to the voucher as a whole.
        const qint64 main = m_db.insert(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) "
                                                       "VALUES (:d, :y, :s)"),
                                        {{QStringLiteral("d"), date}, {QStringLiteral("y"), period}, {QStringLiteral("s"), status}},
                                        QStringLiteral("id"));
        // debit goes to RialBed and credit to RialBes, exactly as given; nothing here makes the
        // voucher balance.
        m_db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes) VALUES (:m, :a, :b, :c)"),
                  {{QStringLiteral("m"), main}, {QStringLiteral("a"), account}, {QStringLiteral("b"), debit},
                   {QStringLiteral("c"), credit}});
    }
    void autoAccount(qint64 account, int user = 1, int role = 66)
    {
        // The role is stored in the Id_Unit column.
        m_db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc) VALUES (:u, :r, :a)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("r"), role}, {QStringLiteral("a"), account}});
    }

    qint64 value(qint64 id, const char *column)
    {
        // The column name becomes part of the SQL text, as it cannot be bound; pass a literal. The
        // result is turned into a number, so text that is not numeric reads as 0.
        return m_db.scalar(QStringLiteral("SELECT %1 FROM MainAcc WHERE id = :id").arg(QString::fromLatin1(column)),
                           {{QStringLiteral("id"), id}})
            .toLongLong();
    }
    bool exists(qint64 id) { return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE id = :id"), {{QStringLiteral("id"), id}}).toLongLong() > 0; }

private:
    // Borrowed from the fixture, never released here.
    ProcedureCaller &m_caller;
    Database &m_db;
};
