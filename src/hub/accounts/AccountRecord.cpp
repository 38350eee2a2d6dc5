/*
 * Loads one account into Main1Acc and Details1Acc and words its balance. A fetch resets both
 * records, calls AV_MainAcc, raises the selection flag and copies the row; the copy makes a second
 * call, AG_GetRemain1Acc, for the balance. The credit-limit test then works on what the last load
 * left, so the account must be loaded first. Both procedures get the YearsID of the environment's
 * company details, and their failures are reported and answered with false or 0 instead of an
 * exception.
 */
#include "hub/accounts/AccountRecord.h"

#include "database/vocabulary/AccountCodes.h"
#include "shared/TAppDetail.h"
#include "shared/TextNumberProcedures.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/CreditLimitCheck.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <cstdlib>

namespace {

// A column the answer lacks reads as 0, so a result with fewer columns still fills the record.
qint64 whole(const DataSet &d, const char *field)
{
    const QString name = QString::fromLatin1(field);
    return d.hasField(name) ? d.value(name).toLongLong() : 0;
}

QString text(const DataSet &d, const char *field)
{
    const QString name = QString::fromLatin1(field);
    return d.hasField(name) ? d.value(name).toString() : QString();
}

} // namespace

// The sign becomes a word and leaves the digits: 1250000 ends in "بد", -1250000 shows the same
// digits ending in "بس", and 0 ends in two dashes.
QString AccountRecord::balanceText(qint64 remain)
{
    const QString digits = TextNumberProcedures::PRO_Bakhsh_Text(QString::number(std::llabs(remain)));
    if (remain > 0)
        return digits + QStringLiteral("  بد");
    if (remain < 0)
        return digits + QStringLiteral("  بس");
    return digits + QStringLiteral("  --");
}

bool AccountRecord::PRO_Get_1AccAndDetails_Of_MainAcc(int Id_In, int Shakhes_In, quint8 SubAcc_In, quint8 LvAcc_In,
                                                      int IDUp_In, quint8 ShowGroupAcc_In, qint16 VisableRow_In)
{
    // Reset before the id is tested, so neither an id of 0 nor a failed call leaves the previous
    // account's data behind. RemainAcc4Out is not reset here and keeps its value until the next
    // balance is read.
    Main1Acc = TMain1Acc();
    Details1Acc = TDetail1Acc();
    if (Id_In == 0)
        return false;
    DataSet row;
    try {
        row = m_env.connection().call(
            QStringLiteral("AV_MainAcc"),
            {{QStringLiteral("@IdAcc_In"), Id_In}, {QStringLiteral("@ShakhesAcc_In"), Shakhes_In},
             {QStringLiteral("@SubAcc_In"), SubAcc_In}, {QStringLiteral("@LvAcc_In"), LvAcc_In},
             {QStringLiteral("@IdUpAcc_In"), IDUp_In}, {QStringLiteral("@ShowGroupAcc_In"), ShowGroupAcc_In},
             {QStringLiteral("@VisableRow_In"), VisableRow_In}, {QStringLiteral("@ShowAllCol"), AccountCodes::kShowAllCol},
             {QStringLiteral("@Ts4Tafsili_In"), 0}, {QStringLiteral("@IDYears_In"), m_env.details().YearsID}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Reading the account failed"),
                          QStringLiteral("PRO_Get_1AccAndDetails_Of_MainAcc"));
        return false;
    }
    // Raised before the row is looked at. To learn whether the account exists, a caller has to
    // check Main1Acc.IdAcc, which is 0 after an empty answer.
    if (m_selectFlag)
        *m_selectFlag = true;
    row.First();
    fill(row);
    return true;
}

// An id that names no account leaves zeros and empty texts, with the zero
// balance text.
void AccountRecord::fill(const DataSet &d)
{
    const bool any = !d.IsEmpty();
    TMain1Acc &m = Main1Acc;
    m.IdAcc = any ? quint32(whole(d, "id")) : 0;
    m.Id_Up = any ? quint32(whole(d, "ID_Up")) : 0;
    m.ShakhesAcc = any ? quint32(whole(d, "shakhes")) : 0;
    m.CodeAcc = any ? whole(d, "CodeAcc") : 0;
    m.IDYears = any ? text(d, "IDYears") : QString();
    m.VisableRow = any ? qint16(whole(d, "VisableRow")) : 0;
    m.Lv4Acc = any ? quint16(whole(d, "Lv_Acc")) : 0;
    m.SubAcc = any ? quint16(whole(d, "SubAcc")) : 0;
    m.Nm4Acc = any ? text(d, "nameacc") : QString();
    m.NmUp4Acc = any ? text(d, "NameUp") : QString();
    // Asks the database again, for 1300/01/01 to 1500/01/01. If that fails, the text is the zero
    // balance and the account still counts as loaded.
    m.StatusBedBes = PRO_GetStr_StatusBedBesAcc(m.IdAcc, QStringLiteral("1300/01/01"), QStringLiteral("1500/01/01"), 1, 0);
    // Must follow the line above, which sets RemainAcc4Out as a side effect; the credit-limit test
    // needs this signed number, not the text.
    m.StatusBedBesInt = RemainAcc4Out;
    // Without a row the remaining fields and all of Details1Acc keep their values from the reset.
    if (!any)
        return;
    m.Ts4StatusType = qint16(whole(d, "Ts4StatusType"));
    m.Ts4Nature = qint16(whole(d, "Ts4Nature"));
    m.Ts4Tafsili = qint16(whole(d, "Ts4Tafsili"));
    m.ID4Tafsili = qint16(whole(d, "ID4Tafsili"));
    m.ID4RowDoc = qint16(whole(d, "ID4RowDoc"));
    m.CostCentral = qint16(whole(d, "CostCentral"));
    m.ProjectCentral = qint16(whole(d, "ProjectCentral"));

    TDetail1Acc &t = Details1Acc;
    t.NatureAcc = quint16(whole(d, "NatureAcc"));
    t.MaxBed = whole(d, "MaxBed");
    t.MaxBes = whole(d, "MaxBes");
    t.MaxBedWithDoc = whole(d, "MaxBedWithDoc");
    t.MaxBesWithdoc = whole(d, "MaxBesWithdoc");
    t.MaxChekD = whole(d, "MaxChekD");
    t.MaxChekP = whole(d, "MaxChekP");
    t.AccStatusType = quint16(whole(d, "AccStatusType"));
    t.MelliCode = text(d, "MelliCode");
    t.EconomyID = text(d, "EconomyID");
    t.PostCode = text(d, "PostCode");
    t.CountryID = qint32(whole(d, "CountryID"));
    t.CityID = qint32(whole(d, "CityID"));
    t.CardBank01 = text(d, "CardBank01");
    t.CardBank02 = text(d, "CardBank02");
    t.CardBank03 = text(d, "CardBank03");
    t.CardBank04 = text(d, "CardBank04");
    t.DescAcc = text(d, "DescAcc");
    t.Seller_Name = text(d, "Seller_Name");
    t.Distribution_Name = text(d, "Distribution_Name");
    t.DriverCar_Name = text(d, "DriverCar_Name");
    t.DateCreate = text(d, "CreateDate");
    t.DateEdit = text(d, "EditDate");
    t.ID4Seller = qint32(whole(d, "ID4Seller"));
    t.ID4Distribution = qint32(whole(d, "ID4Distribution"));
    t.ID4DriverCar = qint32(whole(d, "ID4DriverCar"));
}

qint64 AccountRecord::remain(quint32 id, const QString &start, const QString &end, qint16 sub, qint64 shakhes)
{
    try {
        DataSet sums = m_env.connection().call(
            QStringLiteral("AG_GetRemain1Acc"),
            {{QStringLiteral("@IdAcc_In"), id}, {QStringLiteral("@StartDate"), start}, {QStringLiteral("@EndDate"), end},
             {QStringLiteral("@Ts4_SubAcc"), sub}, {QStringLiteral("@ShakhesAcc_In"), shakhes},
             {QStringLiteral("@YearsID_In"), m_env.details().YearsID}});
        sums.First();
        // A SumBed_Out of 500 and a SumBes_Out of 800 give -300, so the sign tells which side is
        // larger.
        return whole(sums, "SumBed_Out") - whole(sums, "SumBes_Out");
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Reading the remaining balance failed"),
                          QStringLiteral("AG_GetRemain1Acc"));
        // The caller cannot tell a failed read from a settled account; only the report shows the
        // difference.
        return 0;
    }
}

QString AccountRecord::PRO_GetStr_StatusBedBesAcc(quint32 IDAcc_In, const QString &StartDate, const QString &EndDate,
                                                  qint16 Ts4_SubAcc, quint32 ShakhesAcc_In)
{
    RemainAcc4Out = 0;
    RemainAcc4Out = remain(IDAcc_In, StartDate, EndDate, Ts4_SubAcc, ShakhesAcc_In);
    return balanceText(RemainAcc4Out);
}

// Shares the account balance's procedure: the detail account's id goes into the account parameter
// and the ledger account into the index parameter. An IDAcc_In of 57 sends 57, and 0 sends -1.
QString AccountRecord::PRO_GetStr_StatusBedBesTafsili(quint32 IDTafsili_In, const QString &StartDate,
                                                      const QString &EndDate, qint16 Ts4_SubAcc, quint32 IDAcc_In)
{
    RemainTafsili4Out = 0;
    // Without a ledger account the balance counts every line of the detail
    // account, whatever ledger account it stands beside.
    RemainTafsili4Out = remain(IDTafsili_In, StartDate, EndDate, Ts4_SubAcc, IDAcc_In > 0 ? qint64(IDAcc_In) : -1);
    return balanceText(RemainTafsili4Out);
}

// Answers whether the document may be saved. The first parameter is ignored: name, balance and
// limits come from the record.
bool AccountRecord::PRO_Ts4GoToNextWork_WithRemainAcc(int, int ID_InputDoc, qint64 Fee4ThisWork,
                                                      qint64 FeeGet4WithDoc, qint64 FeeGet4Chek)
{
    const CreditLimitCheck::Outcome outcome =
        CreditLimitCheck::evaluate(Main1Acc.Nm4Acc, Main1Acc.StatusBedBesInt, Details1Acc, ID_InputDoc, Fee4ThisWork,
                                   FeeGet4WithDoc, FeeGet4Chek);
    if (!outcome.exceeded)
        return true;
    // Over the limit the user decides, with the focus kept off the confirming button.
    return m_prompts.ask(outcome.question, QStringLiteral("ذخیره عملیات با مانده"), QStringLiteral("بله"),
                         QStringLiteral("خیر"), mtWarning, false);
}
