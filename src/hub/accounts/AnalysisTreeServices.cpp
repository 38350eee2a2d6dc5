/*
 * Runs the stored procedures behind detail accounts and cost objects, and opens their editors
 * through callbacks set from outside. Group 0 leads the lookups to the MainTafsili procedures, any
 * other group to the MainWorkCentral ones. An editor would usually take proposed numbers, test the
 * name and code, then call a write method. The methods that reach the database catch
 * std::exception, pass it to one shared reporter and return a neutral value, so callers see a
 * result rather than a database error. Only the two write methods also show the user a box.
 */
#include "hub/accounts/AnalysisTreeServices.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/users/RightsSource.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The company's settings of the cost-object groups are kept under user 1.
constexpr int kCompanyUser = 1;
// Positions within the rights text that hasRight passes on; they must stay in step with the list
// given at its declaration.
constexpr quint16 kCreateRight = 1;
constexpr quint16 kEditRight = 2;

} // namespace

const QString AnalysisTreeServices::kRightsColumn = u"StrWorkAcc"_s;

QString AnalysisTreeServices::callFailedText()
{
    return u"خطا در فراخوانی رویه پایگاه داده"_s;
}

// Reads the user id from the environment on each call, so nothing is cached here. Only an answer
// of exactly 1 grants the right; any other number refuses it.
bool AnalysisTreeServices::hasRight(quint16 right) const
{
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, kRightsColumn, right) == 1;
}

int AnalysisTreeServices::currentPeriod() const
{
    return int(m_env.details().YearsID);
}

// The result is spliced between "AV_" and a suffix to form a procedure name: group 6 with
// "_NextCode" gives AV_MainWorkCentral_NextCode, group 0 gives AV_MainTafsili_NextCode. Renaming a
// table text here therefore changes which procedures three lookups call.
QString AnalysisTreeServices::tableOf(int group)
{
    return group == 0 ? u"MainTafsili"_s : u"MainWorkCentral"_s;
}

// Called from the catch blocks, while the exception is still alive. The error is logged before any
// box opens, so the record exists even while the user has yet to answer; `where` names the failing
// method in that record.
void AnalysisTreeServices::reportFailure(const std::exception &e, const QString &where, bool box)
{
    m_env.reportError(&e, false, u"A call of the detail-account or cost-object procedures failed"_s, where);
    if (box)
        m_prompts.tell(callFailedText(), u"خطا"_s, u"بازگشت"_s, mtError);
}

// Passes every value by parameter name, so a key must match the procedure's own spelling,
// including uneven ones such as @MaxBesWithdoc_In. Expr1 is narrowed to int on return.
int AnalysisTreeServices::PRO_CreateEdit_MainTafsili(const TMainTafsiliWrite &v)
{
    try {
        return int(m_env.connection()
                       .call(u"AA_CreateEdit_MainTafsili"_s,
                             {{u"@Id4_In"_s, v.Id4_In},
                              {u"@IdGroup4_In"_s, v.IdGroup4_In},
                              {u"@Shakhes4_In"_s, v.Shakhes4_In},
                              {u"@Code4_In"_s, v.Code4_In},
                              {u"@Name4_In"_s, v.Name4_In},
                              {u"@Lv4_In"_s, v.Lv4_In},
                              {u"@Sub4_In"_s, v.Sub4_In},
                              {u"@IDUp4_In"_s, v.IdUp4_In},
                              {u"@MaxBed_In"_s, v.MaxBed_In},
                              {u"@MaxBes_In"_s, v.MaxBes_In},
                              {u"@MaxBedWithDoc_In"_s, v.MaxBedWithDoc_In},
                              {u"@MaxBesWithdoc_In"_s, v.MaxBesWithdoc_In},
                              {u"@MaxChekD_In"_s, v.MaxChekD_In},
                              {u"@MaxChekP_In"_s, v.MaxChekP_In},
                              {u"@AccStatusType_In"_s, v.AccStatusType_In},
                              {u"@MelliCode_In"_s, v.MelliCode_In},
                              {u"@EconomyID_In"_s, v.EconomyID_In},
                              {u"@PostCode_In"_s, v.PostCode_In},
                              {u"@CountryID_In"_s, v.CountryID_In},
                              {u"@CityID_In"_s, v.CityID_In},
                              {u"@CardBank01_In"_s, v.CardBank01_In},
                              {u"@CardBank02_In"_s, v.CardBank02_In},
                              {u"@CardBank03_In"_s, v.CardBank03_In},
                              {u"@CardBank04_In"_s, v.CardBank04_In},
                              {u"@DescAcc_In"_s, v.DescAcc_In},
                              {u"@ID4Seller_In"_s, v.ID4Seller_In},
                              {u"@ID4Distribution_In"_s, v.ID4Distribution_In},
                              {u"@ID4DriverCar_In"_s, v.ID4DriverCar_In},
                              {u"@VisableRow4_In"_s, v.VisableRow4_In},
                              {u"@CostCentral_In"_s, v.CostCentral_In},
                              {u"@ProjectCentral_In"_s, v.ProjectCentral_In},
                              {u"@IDYears_In"_s, v.IDYears_In},
                              {u"@Work_ID"_s, v.Work_ID}})
                       .Expr1());
    } catch (const std::exception &e) {
        // The box is on because the user has asked for a save and must learn that it failed; the 0
        // alone doesn't tell a caller why.
        reportFailure(e, u"PRO_CreateEdit_MainTafsili"_s, true);
        return 0;
    }
}

// Follows the same path as the detail-account write, with an expiry date passed on as text exactly
// as received; no format is tested here.
int AnalysisTreeServices::PRO_CreateEdit_MainWorkCentral(int Id4_In, int IdGroup4_In, int Shakhes4_In, int Code4_In,
                                                         const QString &Name4_In, qint16 Lv4_In, qint16 Sub4_In,
                                                         int IdUp4_In, const QString &ExpiryDate4_In,
                                                         qint16 VisableRow4_In, int Work_ID)
{
    try {
        return int(m_env.connection()
                       .call(u"AA_CreateEdit_MainWorkCentral"_s,
                             {{u"@Id4_In"_s, Id4_In},
                              {u"@IdGroup4_In"_s, IdGroup4_In},
                              {u"@Shakhes4_In"_s, Shakhes4_In},
                              {u"@Code4_In"_s, Code4_In},
                              {u"@Name4_In"_s, Name4_In},
                              {u"@Lv4_In"_s, Lv4_In},
                              {u"@Sub4_In"_s, Sub4_In},
                              {u"@IDUp4_In"_s, IdUp4_In},
                              {u"@ExpiryDate4_In"_s, ExpiryDate4_In},
                              {u"@VisableRow4_In"_s, VisableRow4_In},
                              {u"@Work_ID"_s, Work_ID}})
                       .Expr1());
    } catch (const std::exception &e) {
        reportFailure(e, u"PRO_CreateEdit_MainWorkCentral"_s, true);
        return 0;
    }
}

quint32 AnalysisTreeServices::PRO_ShowFrm4_InsertEdit1MainTafsili(bool NewCreateRow, quint32 IDRow_4Exp,
                                                                   const QString &ShowGroupAcc_In)
{
    // The opener is tested first, since calling an empty std::function would throw. A new row asks
    // for right 1, an existing one for right 2.
    if (!m_detailEditor || !hasRight(NewCreateRow ? kCreateRight : kEditRight))
        return 0;
    return m_detailEditor(NewCreateRow, IDRow_4Exp, ShowGroupAcc_In);
}

quint32 AnalysisTreeServices::PRO_ShowFrm4_InsertEdit1MainWorkCentral(bool NewCreateRow, quint32 IDRow_4Exp,
                                                                       quint32 IdGroup)
{
    // Without a registered opener this answers 0, the same value as an editor closed without
    // saving.
    return m_centreEditor ? m_centreEditor(NewCreateRow, IDRow_4Exp, IdGroup) : 0;
}

// Gives the code and index an editor can propose for a new item under `parent`. Nothing is
// reserved by the lookup, so codeTaken is still worth asking before a save.
AnalysisTreeServices::NextNumbers AnalysisTreeServices::nextNumbers(int group, qint64 parent)
{
    NextNumbers next;
    try {
        DataSet row = m_env.connection().call(u"AV_"_s + tableOf(group) + u"_NextCode"_s,
                                              {{u"@IdUp_In"_s, parent}, {u"@IdGroup_In"_s, group}});
        // With no row the defaults stand, giving code 1 and index 1.
        if (row.IsEmpty())
            return next;
        row.First();
        next.code = row.Expr1();
        next.index = row.value(u"NextShakhes"_s).toLongLong();
    } catch (const std::exception &e) {
        reportFailure(e, u"nextNumbers"_s, false);
        // A fresh object is returned instead of `next`, because an exception after the code was
        // read would otherwise leave a pair mixing a real code with a default index.
        return NextNumbers{};
    }
    return next;
}

// `self` goes along as @Id_In and `wide` becomes @Work_In, 2 when set and 1 when not. The rows are
// handed back untouched for the caller to judge.
DataSet AnalysisTreeServices::sameName(int group, const QString &name, qint64 parent, qint64 self, bool wide)
{
    try {
        return m_env.connection().call(u"AV_"_s + tableOf(group) + u"_SameName"_s,
                                       {{u"@NameAcc_In"_s, name},
                                        {u"@IdUp_In"_s, parent},
                                        {u"@Id_In"_s, self},
                                        {u"@Work_In"_s, wide ? 2 : 1},
                                        {u"@IdGroup_In"_s, group}});
    } catch (const std::exception &e) {
        reportFailure(e, u"sameName"_s, false);
        return DataSet();
    }
}

bool AnalysisTreeServices::codeTaken(int group, qint64 code, qint64 self)
{
    // Zero is answered before any database call, so several items may carry code 0 without being
    // reported as duplicates.
    if (code == 0)
        return false;
    try {
        // Any returned row counts as a holder of the code; its contents are not read.
        return !m_env.connection()
                    .call(u"AV_"_s + tableOf(group) + u"_CodeHolder"_s,
                          {{u"@Code_In"_s, code}, {u"@Id_In"_s, self}, {u"@IdGroup_In"_s, group}})
                    .IsEmpty();
    } catch (const std::exception &e) {
        reportFailure(e, u"codeTaken"_s, false);
        return false;
    }
}

bool AnalysisTreeServices::writeGroupSettings(int group, int onlyLastLevel, int checkEndDate, int requireInDocuments)
{
    // The right is tested before the call, so a refused user causes no write and no log entry. The
    // false result is the same as for a failed write.
    if (!hasRight(kEditRight))
        return false;
    try {
        // Success is an Expr1 of exactly 1, so another answer from the procedure gives false
        // without being logged; only an exception reaches the log.
        return m_env.connection()
                   .call(u"AU_ConfigSetting4_Acc"_s,
                         {{u"@IDUser_In"_s, kCompanyUser},
                          {u"@IdGroup_In"_s, group},
                          {u"@Ts4OnlyDoc2SubZeroAcc_In"_s, onlyLastLevel},
                          {u"@Ts4ExpiryDate_In"_s, checkEndDate},
                          {u"@Ts4ForceUseInAccDoc_In"_s, requireInDocuments}})
                   .Expr1()
               == 1;
    } catch (const std::exception &e) {
        reportFailure(e, u"writeGroupSettings"_s, false);
        return false;
    }
}
