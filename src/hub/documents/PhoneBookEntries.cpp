#include "hub/documents/PhoneBookEntries.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

qint32 PhoneBookEntries::PRO_SaveUpDateInPhoneBook(const TPhoneBookWrite &e)
{
    const ProcParams params{{p("@id_In"), e.Id_In},
                            {p("@IDGroup_In"), e.IdGroup_In.isEmpty() ? p("1") : e.IdGroup_In},
                            {p("@MelliCode_In"), e.MelliCode_In},
                            {p("@EconomyID_In"), e.EconomyID_In},
                            {p("@Id_Acc_In"), e.Id_Acc_In},
                            {p("@FName_In"), e.FName_In},
                            {p("@LName_In"), e.LName_In},
                            {p("@BirthDate_In"), e.BirthDate_In},
                            {p("@WorkName_In"), e.WorkName_In},
                            {p("@PostCode_In"), e.PostCode_In},
                            {p("@CountryID_In"), e.CountryID_In},
                            {p("@CityID_In"), e.CityID_In},
                            {p("@Tel01_In"), e.Tel01_In},
                            {p("@Tel02_In"), e.Tel02_In},
                            {p("@Fax01_In"), e.Fax01_In},
                            {p("@Fax02_In"), e.Fax02_In},
                            {p("@Mobile01_In"), e.Mobile01_In},
                            {p("@Mobile02_In"), e.Mobile02_In},
                            {p("@Address01_In"), e.Address01_In},
                            {p("@Address02_In"), e.Address02_In},
                            {p("@web01_In"), e.web01_In},
                            {p("@web02_In"), e.web02_In},
                            {p("@email01_In"), e.email01_In},
                            {p("@email02_In"), e.email02_In},
                            {p("@Descr_In"), e.Descr_In},
                            {p("@Num4BankAcc01_In"), e.Num4BankAcc01_In},
                            {p("@Num4BankAcc02_In"), e.Num4BankAcc02_In},
                            {p("@DelimiterChar"), e.DelimiterChar},
                            {p("@VisableRow_In"), e.VisableRow},
                            {p("@Work_ID"), e.Work_ID}};
    try {
        return qint32(m_ctx.caller.call(p("AA_Create_PhoneBook"), params).Expr1());
    } catch (const std::exception &ex) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&ex, false, QString(), p("PRO_SaveUpDateInPhoneBook"));
        return 0;
    }
}

void PhoneBookEntries::readEntry(const DataSet &ds)
{
    auto text = [&ds](const char *name) { return ds.hasField(p(name)) ? ds.value(p(name)).toString() : QString(); };
    auto whole = [&ds](const char *name) { return ds.hasField(p(name)) ? ds.value(p(name)).toLongLong() : 0; };
    TPhoneDetailsAcc &r = PhoneDetAcc;
    r.Id = qint32(whole("Id"));
    r.PhoneBookID = qint32(whole("PhoneBookID"));
    r.IdGroup = text("IdGroup");
    r.MelliCode = text("MelliCode");
    r.EconomyID = text("EconomyID");
    r.Id_Acc = qint32(whole("Id_Acc"));
    r.NameAcc = text("NameAcc");
    r.ShakhesAcc = qint32(whole("ShakhesAcc"));
    r.RemainFee_Acc = whole("RemainFee_Acc");
    r.RemainStr_Acc = text("RemainStr_Acc");
    r.FName = text("FName");
    r.LName = text("LName");
    r.WorkName = text("WorkName");
    r.BirthDate = text("BirthDate");
    r.PostCode = text("PostCode");
    r.Tel01 = text("Tel01");
    r.Tel02 = text("Tel02");
    r.Fax01 = text("Fax01");
    r.Fax02 = text("Fax02");
    r.Mobile01 = text("Mobile01");
    r.Mobile02 = text("Mobile02");
    r.Address01 = text("Address01");
    r.Address02 = text("Address02");
    r.Web01 = text("Web01");
    r.Web02 = text("Web02");
    r.Email01 = text("Email01");
    r.Email02 = text("Email02");
}

void PhoneBookEntries::PRO_GetDetailsOfPhoneBook(qint32 Id_In, qint32 IDAcc_In, qint32 IdGroup_In)
{
    PhoneDetAcc = {};
    try {
        const DataSet ds = m_ctx.caller.call(
            p("AV_PhoneBook"), {{p("@id_In"), Id_In}, {p("@Id_Acc_In"), IDAcc_In}, {p("@Group_In"), IdGroup_In}});
        if (!ds.IsEmpty())
            readEntry(ds);
    } catch (const std::exception &e) {
        PhoneDetAcc = {};
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("PRO_GetDetailsOfPhoneBook"));
    }
}

qint32 PhoneBookEntries::PRO_GetPhoneBookWithPhoneNum(const QString &PhoneNumberInp)
{
    PhoneDetAcc = {};
    try {
        const DataSet ds = m_ctx.caller.call(p("AV_PhoneBookWithPhoneNum"), {{p("@PhoneNumber_In"), PhoneNumberInp}});
        if (!ds.IsEmpty())
            readEntry(ds);
    } catch (const std::exception &e) {
        PhoneDetAcc = {};
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("PRO_GetPhoneBookWithPhoneNum"));
    }
    return PhoneDetAcc.Id;
}

QString PhoneBookEntries::descriptionOf(const TPhoneDetailsAcc &e, const QString &current)
{
    QString name = current;
    if (e.FName.size() > 2 && e.FName != e.LName)
        name = e.FName + QLatin1Char(' ') + e.LName;
    else if (e.LName.size() > 2)
        name = e.LName;
    else if (e.FName.size() > 2)
        name = e.FName;
    return name + p(" -") + (e.Mobile01.size() >= 10 ? e.Mobile01 : e.Tel01);
}

QString PhoneBookEntries::telephoneCaptionOf(const TPhoneDetailsAcc &e)
{
    QString caption = e.Tel01;
    if (e.Mobile01.size() >= 10 && caption.size() >= 8)
        caption += p("- ");
    return caption + e.Mobile01;
}
