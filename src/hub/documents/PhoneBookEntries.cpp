#include "hub/documents/PhoneBookEntries.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

qint32 PhoneBookEntries::PRO_SaveUpDateInPhoneBook(const TPhoneBookWrite &e)
{
    const ProcParams params{{u"@id_In"_s, e.Id_In},
                            {u"@IDGroup_In"_s, e.IdGroup_In.isEmpty() ? u"1"_s : e.IdGroup_In},
                            {u"@MelliCode_In"_s, e.MelliCode_In},
                            {u"@EconomyID_In"_s, e.EconomyID_In},
                            {u"@Id_Acc_In"_s, e.Id_Acc_In},
                            {u"@FName_In"_s, e.FName_In},
                            {u"@LName_In"_s, e.LName_In},
                            {u"@BirthDate_In"_s, e.BirthDate_In},
                            {u"@WorkName_In"_s, e.WorkName_In},
                            {u"@PostCode_In"_s, e.PostCode_In},
                            {u"@CountryID_In"_s, e.CountryID_In},
                            {u"@CityID_In"_s, e.CityID_In},
                            {u"@Tel01_In"_s, e.Tel01_In},
                            {u"@Tel02_In"_s, e.Tel02_In},
                            {u"@Fax01_In"_s, e.Fax01_In},
                            {u"@Fax02_In"_s, e.Fax02_In},
                            {u"@Mobile01_In"_s, e.Mobile01_In},
                            {u"@Mobile02_In"_s, e.Mobile02_In},
                            {u"@Address01_In"_s, e.Address01_In},
                            {u"@Address02_In"_s, e.Address02_In},
                            {u"@web01_In"_s, e.web01_In},
                            {u"@web02_In"_s, e.web02_In},
                            {u"@email01_In"_s, e.email01_In},
                            {u"@email02_In"_s, e.email02_In},
                            {u"@Descr_In"_s, e.Descr_In},
                            {u"@Num4BankAcc01_In"_s, e.Num4BankAcc01_In},
                            {u"@Num4BankAcc02_In"_s, e.Num4BankAcc02_In},
                            {u"@DelimiterChar"_s, e.DelimiterChar},
                            {u"@VisableRow_In"_s, e.VisableRow},
                            {u"@Work_ID"_s, e.Work_ID}};
    try {
        return qint32(m_ctx.caller.call(u"AA_Create_PhoneBook"_s, params).Expr1());
    } catch (const std::exception &ex) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&ex, false, QString(), u"PRO_SaveUpDateInPhoneBook"_s);
        return 0;
    }
}

void PhoneBookEntries::readEntry(const DataSet &ds)
{
    auto text = [&ds](const char *name) { return ds.hasField(QString::fromUtf8(name)) ? ds.value(QString::fromUtf8(name)).toString() : QString(); };
    auto whole = [&ds](const char *name) { return ds.hasField(QString::fromUtf8(name)) ? ds.value(QString::fromUtf8(name)).toLongLong() : 0; };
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
            u"AV_PhoneBook"_s, {{u"@id_In"_s, Id_In}, {u"@Id_Acc_In"_s, IDAcc_In}, {u"@Group_In"_s, IdGroup_In}});
        if (!ds.IsEmpty())
            readEntry(ds);
    } catch (const std::exception &e) {
        PhoneDetAcc = {};
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"PRO_GetDetailsOfPhoneBook"_s);
    }
}

qint32 PhoneBookEntries::PRO_GetPhoneBookWithPhoneNum(const QString &PhoneNumberInp)
{
    PhoneDetAcc = {};
    try {
        const DataSet ds = m_ctx.caller.call(u"AV_PhoneBookWithPhoneNum"_s, {{u"@PhoneNumber_In"_s, PhoneNumberInp}});
        if (!ds.IsEmpty())
            readEntry(ds);
    } catch (const std::exception &e) {
        PhoneDetAcc = {};
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), u"PRO_GetPhoneBookWithPhoneNum"_s);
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
    return name + u" -"_s + (e.Mobile01.size() >= 10 ? e.Mobile01 : e.Tel01);
}

QString PhoneBookEntries::telephoneCaptionOf(const TPhoneDetailsAcc &e)
{
    QString caption = e.Tel01;
    if (e.Mobile01.size() >= 10 && caption.size() >= 8)
        caption += u"- "_s;
    return caption + e.Mobile01;
}
