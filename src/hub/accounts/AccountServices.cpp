/*
 * Deletes, writes, copies and renumbers accounts through stored procedures, and decides whether an
 * account may take a sub-account. Deleting and the sub-account test first load the account into
 * the shared record, which replaces the hub's current account and, on success, raises its
 * selection flag. Answers are plain numbers with a meaning of their own in each method, and 0 is
 * what a refusal or a caught failure gives. The account editor, the account tree, the trace and
 * the backup writer are callbacks; without a registered backup writer CompanyBackup does the work.
 */
#include "hub/accounts/AccountServices.h"

#include "database/vocabulary/AccountCodes.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/accounts/CompanyBackup.h"
#include "hub/company/CompanyDetailsLoader.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace AccountCodes;

// The rights column hasRight reads. Of its rights, 1 is asked before the tree opens for a new
// account and 2 before an edit or a code conversion.
const QString AccountServices::kRightsColumn = QStringLiteral("StrWorkAcc");

namespace {

const QString kLine = QStringLiteral("\r");
// Two breaks leave an empty line between the parts of a message.
const QString kBlank = QStringLiteral("\r\r");
// The parent list travels in a text parameter of this width.
constexpr int kParentListWidth = 1000;
// AU_UpDateNewCodeAcc's answer and the company flag after a conversion.
constexpr int kConverted = 11;
// The work code the conversion is run with.
constexpr int kRenumberWork = 1;

} // namespace

// Looks up the user logged in at the moment of the call; an answer other than 1 counts as no
// right.
bool AccountServices::hasRight(quint16 right) const
{
    return m_rights.PRO_GetStatusOneCol_OfTableK(m_env.details().UserID, kRightsColumn, right) == 1;
}

// The known reasons share a closing sentence saying that the account cannot be deleted. An answer
// without a case of its own gets a text about the failed database call and skips that sentence,
// and kDone gives an empty text.
QString AccountServices::refusalText(int answer)
{
    QString reason;
    switch (answer) {
    case kDone:
        return QString();
    case kHasSubAccounts:
        reason = QStringLiteral("حساب دارای زیرحساب می باشد");
        break;
    case kHasVoucherRows:
        reason = QStringLiteral("برای این حساب، سند ثبت شده است");
        break;
    case kIsAutoAccount:
        reason = QStringLiteral("این حساب برای اسناد خودکار است");
        break;
    case kHasCheques:
        reason = QStringLiteral("برای این حساب، چک ثبت شده است") + kBlank + QStringLiteral("و یا حساب دسته چک تعریف شده است");
        break;
    case kHasFloatingDetails:
        reason = QStringLiteral("حساب دارای تفصیلی شناور میباشد");
        break;
    default:
        return QStringLiteral("خطا در فراخوانی رویه پایگاه داده");
    }
    return reason + kBlank + QStringLiteral("نمی توانید این حساب راپاک کنید");
}

// One procedure creates, edits and deletes, and the work code tells it which. Exceptions are not
// caught here: deleting catches them itself, while PRO_UpDateMainAcc lets them through to its
// caller.
qint64 AccountServices::callWriter(quint32 id, quint32 shakhes, qint64 code, const QString &name, quint16 level,
                                   quint16 sub, quint32 up, quint16 visible, quint16 group, int status, int nature,
                                   int tafsili, int cost, int project, quint16 work)
{
    return m_env.connection()
        .call(QStringLiteral("AA_CreateEdit_Acc"),
              {{QStringLiteral("@Id_In"), id}, {QStringLiteral("@Shakhes_In"), shakhes},
               {QStringLiteral("@CodeAcc_In"), code}, {QStringLiteral("@NameAcc_In"), name},
               {QStringLiteral("@LvAcc_In"), level}, {QStringLiteral("@SubAcc_In"), sub},
               {QStringLiteral("@ID_Up_In"), up}, {QStringLiteral("@VisableRow_In"), visible},
               {QStringLiteral("@CodeGroup4Acc01"), group}, {QStringLiteral("@Ts4StatusType_In"), status},
               {QStringLiteral("@Ts4Nature_In"), nature}, {QStringLiteral("@Ts4Tafsili_In"), tafsili},
               {QStringLiteral("@CostCentral_In"), cost}, {QStringLiteral("@ProjectCentral_In"), project},
               {QStringLiteral("@IDYears_In"), m_env.details().YearsID}, {QStringLiteral("@Work_ID"), work}})
        .Expr1();
}

bool AccountServices::PRO_Del1AccWithID(quint32 ID4Del, quint32 Work_ID)
{
    // Group rows are refused without a message, before the current record is replaced.
    if (isGroupRow(ID4Del))
        return false;
    // The question below shows name, code and index from the record, so the load has to come
    // first.
    m_record.loadAccount(ID4Del);
    const TMain1Acc &acc = m_record.Main1Acc;
    const QString question = (Work_ID == quint32(kRemoveFromPeriod) ? QStringLiteral("حساب با مشخصات زیر از این دوره مالی پاک شود")
                                                                    : QStringLiteral("حساب با مشخصات زیر پاک شود"))
                             + kBlank + QStringLiteral("نام  :  ") + acc.Nm4Acc + kBlank + QStringLiteral("کد  :  ")
                             + QString::number(acc.CodeAcc) + kBlank + QStringLiteral("شاخص  :  ")
                             + QString::number(acc.ShakhesAcc);
    if (!m_prompts.ask(question, QStringLiteral("پاک"), QStringLiteral("بله"), QStringLiteral("خیر"), mtWarning, false))
        return false;
    qint64 answer = 0;
    try {
        // The account is named by its id alone; the other fields go as zeros and an empty name.
        // Work_ID separates removal from this fiscal period from deleting the account.
        answer = callWriter(ID4Del, 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, quint16(Work_ID));
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Deleting the account failed"), QStringLiteral("PRO_Del1AccWithID"));
    }
    if (answer == kDone)
        return true;
    // After a caught failure the answer is still 0, which is shown as an error; a reason given by
    // the procedure is shown as information.
    m_prompts.tell(refusalText(int(answer)), QStringLiteral("خطا"), QStringLiteral("بازگشت"),
                   answer == 0 ? mtError : mtInformation);
    return false;
}

quint32 AccountServices::PRO_UpDateMainAcc(quint32 Id_In, quint32 Shakhes_In, qint64 CodeAcc_In,
                                           const QString &NameAcc_In, quint16 Lv_Acc_In, quint16 SubAcc_In,
                                           quint32 ID_Up_In, quint16 VisableRow_In, quint16 CodeGroup4Acc01_In,
                                           int Ts4StatusType_In, int Ts4Nature_In, int Ts4Tafsili_In,
                                           int CostCentral_In, int ProjectCentral_In, quint16 Work_ID)
{
    // Without the edit right nothing is sent, and the caller sees 0.
    if (!hasRight(2))
        return 0;
    return quint32(callWriter(Id_In, Shakhes_In, CodeAcc_In, NameAcc_In, Lv_Acc_In, SubAcc_In, ID_Up_In, VisableRow_In,
                              CodeGroup4Acc01_In, Ts4StatusType_In, Ts4Nature_In, Ts4Tafsili_In, CostCentral_In,
                              ProjectCentral_In, Work_ID));
}

// The callers read 1 as unused and kUsed as used. A failed call gives 0, which is neither, so they
// can refuse without claiming that the account is in use.
qint16 AccountServices::usageTest(const QString &procedure, quint32 id, bool logFailure)
{
    try {
        return qint16(m_env.connection().call(procedure, {{QStringLiteral("@IdAcc_In"), id}}).Expr1());
    } catch (const std::exception &e) {
        if (logFailure)
            m_env.reportError(&e, false, QStringLiteral("The account usage test failed"), procedure);
        return 0;
    }
}

qint16 AccountServices::PRO_TS_WorkDoc4_OneAcc(quint32 IDAcc_In)
{
    return usageTest(QStringLiteral("TS_WorkDoc4_OneAcc"), IDAcc_In, true);
}

// A failure here is not reported, unlike in the voucher test; it still comes back as 0 and so
// blocks the sub-account.
qint16 AccountServices::PRO_TS_AccAuto4_OneAcc(quint32 IDAcc_In)
{
    return usageTest(QStringLiteral("TS_AccAuto4_OneAcc"), IDAcc_In, false);
}

// A test that could not answer (0) refuses as a used account does: a
// sub-account under an account with voucher rows would strand those rows.
bool AccountServices::PRO_TS4CanCreateOrInsertSubAcc(quint32 IDAcc4_CreateOrInsertSubAcc)
{
    const quint32 id = IDAcc4_CreateOrInsertSubAcc;
    // Id 0 and group rows may take accounts without a test, and the current record stays as it
    // was.
    if (id == 0 || isGroupRow(id))
        return true;
    m_record.loadAccount(id);
    const QString name = m_record.Main1Acc.Nm4Acc;
    const qint16 rows = PRO_TS_WorkDoc4_OneAcc(id);
    // Only 1 lets the check go on. With kUsed the user is told why; another value refuses
    // silently, as after a failed call, which usageTest has already reported.
    if (rows != 1) {
        if (rows == kUsed)
            m_prompts.tell(QStringLiteral("برای حساب به نام:  ") + name + kLine + QStringLiteral("ردیف عملیات سندی") + kLine
                               + QStringLiteral("ثبت شده است") + kLine + QStringLiteral("امکان ساخت زیرحساب برای این حساب نیست"),
                           QStringLiteral("اخطار ساخت زیر حساب"), QStringLiteral("بستن"), mtError);
        return false;
    }
    // Asked only after the voucher test has passed, so the user sees at most one of the two
    // messages.
    const qint16 automatic = PRO_TS_AccAuto4_OneAcc(id);
    if (automatic != 1) {
        if (automatic == kUsed)
            m_prompts.tell(QStringLiteral("حساب به نام:  ") + name + kLine + QStringLiteral("ردیف عملیات سندی") + kLine
                               + QStringLiteral("ثبت شده است") + kLine + QStringLiteral("امکان ساخت زیرشاخه ندارید"),
                           QStringLiteral("اخطار ساخت"), QStringLiteral("برگشت"), mtError);
        return false;
    }
    // The deepest level takes no sub-account; it is refused without a message.
    return m_record.Main1Acc.Lv4Acc < kMaxLevel;
}

// Answers 11 when the editor may open and 0 when not. Editing an existing account is not tested
// here, since only a new account needs a parent that can take it.
quint16 AccountServices::PRO_TS4ShowFrm_InsertEdit1Acc(bool NewCreateAcc, quint32 IDAcc_4Exp_2Show_FrmAcc)
{
    if (!NewCreateAcc)
        return 11;
    return PRO_TS4CanCreateOrInsertSubAcc(IDAcc_4Exp_2Show_FrmAcc) ? 11 : 0;
}

quint32 AccountServices::PRO_ShowFrm_InsertEdit1Acc(bool NewCreateAcc, quint32 IDAcc_4Exp_2Show_FrmAcc)
{
    if (PRO_TS4ShowFrm_InsertEdit1Acc(NewCreateAcc, IDAcc_4Exp_2Show_FrmAcc) != 11)
        return 0;
    // Checked after the permission test, so a refused parent gives its own message first and not
    // the report of a missing editor.
    if (!m_editor) {
        m_env.reportError(nullptr, false, QStringLiteral("The account editor is not registered"),
                          QStringLiteral("PRO_ShowFrm_InsertEdit1Acc"));
        return 0;
    }
    return m_editor(NewCreateAcc, IDAcc_4Exp_2Show_FrmAcc);
}

// A new account starts in the account tree, at the current account, and not in the editor; an edit
// opens the editor directly. Without the right, or for an edit without an account, nothing happens
// and nothing is shown.
void AccountServices::PRO_CreateEditAcc_From_WorkAcc(bool TS_4CreateNewAcc, quint32 IDAccNow)
{
    if (TS_4CreateNewAcc) {
        if (hasRight(1) && m_tree)
            m_tree(IDAccNow);
        return;
    }
    if (IDAccNow != 0 && hasRight(2))
        PRO_ShowFrm_InsertEdit1Acc(false, IDAccNow);
}

void AccountServices::writeTrace(const QString &text)
{
    if (m_trace)
        m_trace(text);
}

int AccountServices::PRO_CopyAcc2OtherGroupAcc(quint32 IDAcc4_CopyAcc, const QString &IDAccUp4_Use, int Work_ID)
{
    // Copying account 57 under "12" traces "57 -12" before the call and "57 -12 *1" after an
    // answer of 1.
    const QString trace = QString::number(IDAcc4_CopyAcc) + QStringLiteral(" -") + IDAccUp4_Use;
    // Written before the tests, so a refused request leaves a trace line too, one without an
    // answer.
    writeTrace(trace);
    // The length counts characters, not ids: "5" is refused and "12" goes on.
    if (IDAcc4_CopyAcc == 0 || IDAccUp4_Use.size() < 2)
        return 0;
    // Cutting the list to the parameter's width could cut an id into another
    // id; a list that does not fit is not sent at all.
    if (IDAccUp4_Use.size() > kParentListWidth) {
        m_env.reportError(nullptr, false, QStringLiteral("The parent list is longer than %1 characters").arg(kParentListWidth),
                          QStringLiteral("PRO_CopyAcc2OtherGroupAcc"));
        return 0;
    }
    try {
        // The parents go as text in the one parameter @ID_Up_In, so a single call covers the whole
        // list. A list of exactly 1000 characters is still sent; one of 1001 has been refused
        // above.
        const int answer = int(m_env.connection()
                                   .call(QStringLiteral("AA_CopyAcc2OtherGroupAcc"),
                                         {{QStringLiteral("@Id_In"), IDAcc4_CopyAcc},
                                          {QStringLiteral("@Shakhes_In"), 0},
                                          {QStringLiteral("@CodeAcc_In"), 0},
                                          {QStringLiteral("@NameAcc_In"), QString()},
                                          {QStringLiteral("@ID_Up_In"), IDAccUp4_Use},
                                          {QStringLiteral("@Work_ID"), Work_ID}})
                                   .Expr1());
        writeTrace(trace + QStringLiteral(" *") + QString::number(answer));
        return answer;
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, QStringLiteral("Copying the account failed"), QStringLiteral("PRO_CopyAcc2OtherGroupAcc"));
        return 0;
    }
}

bool AccountServices::backUp(const QString &prefix)
{
    // A registered writer replaces the built-in backup completely; its answer alone decides
    // whether the conversion goes on.
    return m_backup ? m_backup(prefix) : CompanyBackup(m_env).write(prefix);
}

// Every account changes its code: the edit right comes before the question,
// and a conversion without a backup to go back to does not start.
int AccountServices::PRO_UpDateNewCodeAcc(int IDWork_In)
{
    // The procedure gets kRenumberWork whatever the caller passes.
    Q_UNUSED(IDWork_In);
    if (!hasRight(2))
        return 0;
    if (!m_prompts.ask(QString(), QStringLiteral("تغییر کدینگ حساب"), QStringLiteral("بله"), QStringLiteral("خیر"),
                       mtWarning, false))
        return 0;
    // Taken after the user's consent, so a declined question writes no backup, and before the
    // call, so it holds the old codes.
    if (!backUp(QStringLiteral("CodeAccChang"))) {
        m_env.reportError(nullptr, false, QStringLiteral("No backup: the account codes were not changed"),
                          QStringLiteral("PRO_UpDateNewCodeAcc"));
        return 0;
    }
    try {
        const int answer = int(m_env.connection()
                                   .call(QStringLiteral("AU_UpDateNewCodeAcc"), {{QStringLiteral("@IDWork"), kRenumberWork}})
                                   .Expr1());
        // A conversion changes the company flag in the database, so the company details are loaded
        // again. Other answers go back to the caller without a reload.
        if (answer == kConverted)
            CompanyDetailsLoader(m_env).PRO_GetDetailsAV_Employer(1, QString());
        return answer;
    } catch (const std::exception &e) {
        m_env.reportError(&e, false, QStringLiteral("Changing the account codes failed"), QStringLiteral("PRO_UpDateNewCodeAcc"));
        return 0;
    }
}
