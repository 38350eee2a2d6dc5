/*
 * Lists employees and attaches personnel data to accounts that already exist in MainAcc, with
 * IOPersonal keyed by the account's id. A save checks the work code, the account and the employee
 * row in that order, and writes only when all three fit. Registration here also brings in the
 * salary item, work time and attendance procedures, so one call sets up the whole personnel group.
 */
#include "database/procedures/personnel/PersonnelProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/personnel/AttendanceProcedures.h"
#include "database/procedures/personnel/SalaryItemProcedures.h"
#include "database/procedures/personnel/WorkTimeProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kCreate = 1070;
constexpr int kEdit = 1080;
// This value is stored in Married as it stands, and the CASE in the employee list tests for the
// same 2 as a literal, so both have to change together.
constexpr int kMarried = 2;

// @ID_Acc_In and @PersonalNum_In 0 list every employee; either above 0
// narrows the list to it.
DataSet employees(ProcedureContext &c)
{
    // The left join keeps an employee whose account row is gone and shows zeros and an empty name
    // for it. A filter of 0 or below makes its own condition true, and the two combine with AND:
    // account 12 with number 0 gives the row of account 12 whatever its personnel number.
    return c.db().query(
        u"SELECT p.ID_Acc, COALESCE(a.shakhes, 0) AS ShakhesAcc, COALESCE(a.CodeAcc, 0) AS CodeAcc, "
        "COALESCE(a.nameacc, '') AS NameAcc, p.PersonalNum, p.CategoryWork, p.Married, "
        "CASE WHEN p.Married = 2 THEN 'متاهل' ELSE 'مجرد' END AS MarriedStr, p.Sponsorship, p.InsuranceNum, "
        "p.InsuranceHistory, p.Explanation, p.ContractStartDate, p.ContractEndDate "
        "FROM IOPersonal p LEFT JOIN MainAcc a ON a.id = p.ID_Acc "
        "WHERE (:acc <= 0 OR p.ID_Acc = :acc) AND (:num <= 0 OR p.PersonalNum = :num) "
        "ORDER BY a.shakhes, p.ID_Acc"_s,
        {{u"acc"_s, c.int64(u"@ID_Acc_In"_s)}, {u"num"_s, c.int64(u"@PersonalNum_In"_s)}});
}

// 1070 makes the account an employee, 1080 changes its employee data. An
// account that does not exist, a second employee row of one account and an
// edit of an account that is no employee are refused with the reason.
DataSet createEdit(ProcedureContext &c)
{
    Database &db = c.db();
    const int work = c.integer(u"@Work_ID"_s);
    if (work != kCreate && work != kEdit)
        throw DbError(u"کد عملیات نامعتبر است"_s);
    const qint64 acc = c.int64(u"@IDAcc_In"_s);
    // An id of 0 or below is refused without a query.
    if (acc <= 0 || db.scalar(u"SELECT COUNT(*) FROM MainAcc WHERE id = :acc"_s, {{u"acc"_s, acc}}).toLongLong() == 0)
        throw DbError(u"حساب انتخاب شده وجود ندارد"_s);
    const bool exists =
        db.scalar(u"SELECT COUNT(*) FROM IOPersonal WHERE ID_Acc = :acc"_s, {{u"acc"_s, acc}}).toLongLong() > 0;
    // The UniqueKey kind lets a caller tell this duplicate from the other refusals, which are
    // thrown without a kind.
    if (work == kCreate && exists)
        throw DbError(u"این حساب قبلا به عنوان کارمند ثبت شده است"_s, DbError::Kind::UniqueKey);
    if (work == kEdit && !exists)
        throw DbError(u"این حساب به عنوان کارمند ثبت نشده است"_s);
    // Any input other than 2 is stored as 1, which the list shows as single.
    const int married = c.integer(u"@Married_In"_s) == kMarried ? kMarried : 1;
    // One map serves both statements, since each names all ten placeholders; the update uses :acc
    // to find its row. Overlong texts are cut and not refused: category and explanation to 100
    // characters, the date to 16.
    const QVariantMap v{{u"acc"_s, acc},
                        {u"num"_s, c.int64(u"@PersonalNum_In"_s)},
                        {u"cat"_s, nonNullText(c.text(u"@CategoryWork_In"_s).left(100))},
                        {u"married"_s, married},
                        // Children count only under a married employee's insurance.
                        {u"sponsor"_s, married == kMarried ? c.integer(u"@Sponsorship_In"_s) : 0},
                        {u"ins"_s, c.int64(u"@InsuranceNum_In"_s)},
                        {u"hist"_s, c.integer(u"@InsuranceHistory_In"_s)},
                        {u"expl"_s, nonNullText(c.text(u"@Explanation_In"_s).left(100))},
                        {u"date"_s, nonNullText(c.text(u"@DocDate_In"_s).left(16))},
                        {u"user"_s, c.int64(u"@IdUser_In"_s)}};
    // Neither statement names the contract dates that the employee list returns, so an edit leaves
    // them as they are.
    if (work == kCreate)
        db.exec(u"INSERT INTO IOPersonal (ID_Acc, PersonalNum, CategoryWork, Married, Sponsorship, InsuranceNum, "
                "InsuranceHistory, Explanation, DocDate, IdUser) VALUES (:acc, :num, :cat, :married, :sponsor, :ins, "
                ":hist, :expl, :date, :user)"_s,
                v);
    else
        db.exec(u"UPDATE IOPersonal SET PersonalNum = :num, CategoryWork = :cat, Married = :married, "
                "Sponsorship = :sponsor, InsuranceNum = :ins, InsuranceHistory = :hist, Explanation = :expl, "
                "DocDate = :date, IdUser = :user WHERE ID_Acc = :acc"_s,
                v);
    // The answer is the account's id for both works, because employee rows are found by ID_Acc.
    return DataSet::expr1(acc);
}

} // namespace

void registerPersonnelProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_IOPersonal"_s, {u"@ID_Acc_In"_s, u"@PersonalNum_In"_s}, employees);
    registry.add(u"AA_CreateEdit_IOPersonal"_s,
                 {u"@ID_In"_s, u"@DocDate_In"_s, u"@IDAcc_In"_s, u"@PersonalNum_In"_s, u"@CategoryWork_In"_s,
                  u"@Married_In"_s, u"@Sponsorship_In"_s, u"@InsuranceNum_In"_s, u"@InsuranceHistory_In"_s,
                  u"@Explanation_In"_s, u"@IdUser_In"_s, u"@Work_ID"_s},
                 createEdit);
    registerSalaryItemProcedures(registry);
    registerWorkTimeProcedures(registry);
    registerAttendanceProcedures(registry);
}
