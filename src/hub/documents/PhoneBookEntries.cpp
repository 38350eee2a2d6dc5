/*
 * Reads and writes phone book entries, keeps the blocked-number list and builds display texts from
 * an entry. Both lookups clear and refill the shared PhoneDetAcc, so its content belongs to the
 * latest one and must be used before the next call. Database errors do not leave these methods:
 * they go to the error reporter, and the methods that return an id give 0. The blocked-list
 * methods reach the database through one common call and do not touch PhoneDetAcc.
 */
#include "hub/documents/PhoneBookEntries.h"

#include "database/vocabulary/PhoneNumBlockWork.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentTraceSink.h"
#include "hub/helpers/RowReader.h"
#include "shared/TAppDetail.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

// Returns the first result value of the procedure narrowed to 32 bits, or 0 on failure. The error
// is reported without a message box, so a caller that wants the user to know must test for 0.
qint32 PhoneBookEntries::PRO_SaveUpDateInPhoneBook(const TPhoneBookWrite &e)
{
    // An entry without a group goes to group "1". The other fields are passed as given, without
    // checks.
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

// Overwrites the general fields from the current row of the result. Both lookups call it only
// after testing that a row exists.
void PhoneBookEntries::readEntry(const DataSet &ds)
{
    const RowReader r(ds);
    TPhoneDetailsAcc &e = PhoneDetAcc;
    e.Id = qint32(r.whole("Id"));
    e.PhoneBookID = qint32(r.whole("PhoneBookID"));
    e.IdGroup = r.text("IDGroup");
    e.MelliCode = r.text("MelliCode");
    e.EconomyID = r.text("EconomyID");
    e.Id_Acc = qint32(r.whole("Id_Acc"));
    e.FName = r.text("FName");
    e.LName = r.text("LName");
    e.WorkName = r.text("WorkName");
    e.BirthDate = r.text("BirthDate");
    e.PostCode = r.text("PostCode");
    e.CountryID = qint32(r.whole("CountryID"));
    e.CityID = qint32(r.whole("CityID"));
    e.Tel01 = r.text("Tel01");
    e.Tel02 = r.text("Tel02");
    e.Fax01 = r.text("Fax01");
    e.Fax02 = r.text("Fax02");
    e.Mobile01 = r.text("Mobile01");
    e.Mobile02 = r.text("Mobile02");
    e.Address01 = r.text("Address01");
    e.Address02 = r.text("Address02");
    e.Web01 = r.text("Web01");
    e.Web02 = r.text("Web02");
    e.Email01 = r.text("Email01");
    e.Email02 = r.text("Email02");
    e.Descr = r.text("Descr");
    e.Num4BankAcc01 = r.text("Num4BankAcc01");
    e.Num4BankAcc02 = r.text("Num4BankAcc02");
    e.VisableRow = qint16(r.whole("VisableRow"));
    e.VisableRowStr = r.text("VisableRowStr");
}

// Adds the account's name, status and balance and the blocked mark, which only the number lookup
// reads. After a lookup by id or account these account fields therefore stay at their cleared
// defaults.
void PhoneBookEntries::readAccountOfNumber(const DataSet &ds)
{
    const RowReader r(ds);
    TPhoneDetailsAcc &e = PhoneDetAcc;
    e.NameAcc = r.text("NameAcc");
    e.ShakhesAcc = qint32(r.whole("shakhesAcc"));
    e.StatusAcc = qint16(r.whole("StatusAcc"));
    e.StatusStrAcc = r.text("StatusStrAcc");
    e.RemainFee_Acc = r.whole("RemainFee_Acc");
    e.RemainStr_Acc = r.text("RemainStr_Acc");
    e.Ts4PhoneNumBlock = qint32(r.whole("PhoneBlock"));
}

// The reporter is optional: without one the error is dropped, and the caller sees just the empty
// result.
void PhoneBookEntries::reportError(const std::exception &e, bool showBox, const QString &location) const
{
    if (m_ctx.prompts.reportError)
        m_ctx.prompts.reportError(&e, showBox, QString(), location);
}

void PhoneBookEntries::PRO_GetDetailsOfPhoneBook(qint32 Id_In, qint32 IDAcc_In, qint32 IdGroup_In)
{
    // The blocked-list mark belongs to the number lookup and outlives this one.
    const qint32 blocked = PhoneDetAcc.Ts4PhoneNumBlock;
    // Cleared before the call, so when no entry is found or the call fails at once, the previous
    // person's details do not remain.
    PhoneDetAcc = {};
    PhoneDetAcc.Ts4PhoneNumBlock = blocked;
    try {
        const DataSet ds = m_ctx.caller.call(
            u"AV_PhoneBook"_s, {{u"@id_In"_s, Id_In}, {u"@Id_Acc_In"_s, IDAcc_In}, {u"@Group_In"_s, IdGroup_In}});
        if (!ds.IsEmpty())
            readEntry(ds);
    } catch (const std::exception &e) {
        reportError(e, true, u"PRO_GetDetailsOfPhoneBook"_s);
    }
}

qint32 PhoneBookEntries::PRO_GetPhoneBookWithPhoneNum(const QString &PhoneNumberInp)
{
    // Unlike the lookup by id, this one also clears the blocked mark, because the result row
    // brings its own value.
    PhoneDetAcc = {};
    const QString number = PhoneNumberInp.trimmed();
    bool isNumber = false;
    const qint64 value = number.toLongLong(&isNumber);
    // After trimming, the number needs at least 8 characters that convert to a nonzero whole
    // number. "1234567" is too short, "00000000" converts to 0, and a dash or a space inside fails
    // the conversion; all three return 0 without a database call.
    if (number.size() < 8 || !isNumber || value == 0)
        return 0;
    try {
        // The number is sent as text, so leading zeros survive; the converted value serves the
        // test above and nothing else.
        const DataSet ds = m_ctx.caller.call(
            u"AV_PhoneBookWithPhoneNum"_s, {{u"@PhoneNumberInp"_s, number}, {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
        if (ds.IsEmpty())
            return 0;
        readEntry(ds);
        readAccountOfNumber(ds);
    } catch (const std::exception &e) {
        // The error may come after some fields were filled, so the half-read entry is dropped to
        // match the returned 0.
        PhoneDetAcc = {};
        reportError(e, true, u"PRO_GetPhoneBookWithPhoneNum"_s);
        return 0;
    }
    return PhoneDetAcc.Id;
}

void PhoneBookEntries::PRO_AddOrDelPhoneNumBlock(const QString &PhoneNumberInp, quint16 ID4Work)
{
    const QString number = PhoneNumBlockWork::normalised(PhoneNumberInp);
    // Counted after normalising: seven characters is the shortest number accepted, and a shorter
    // one is ignored without a message. The blocked test below uses the same limit, so the two
    // agree on what can be listed.
    if (number.size() <= 6)
        return;
    // Any value other than kAddToBlockedList means removal.
    const bool add = ID4Work == kAddToBlockedList;
    try {
        if (!add) {
            blockedListCall(number, PhoneNumBlockWork::Remove);
            return;
        }
        // This line is traced before each attempt to add and " -5" after a successful one. A " -4"
        // with no " -5" after it means the number was already listed or the call failed.
        trace(u" -4"_s);
        // A number already listed is not added again.
        if (!blockedListCall(number, PhoneNumBlockWork::Read).IsEmpty())
            return;
        blockedListCall(number, PhoneNumBlockWork::Add);
        trace(u" -5"_s);
    } catch (const std::exception &e) {
        // A failed add is shown; a failed removal only goes to the log.
        reportError(e, add, u"PRO_AddOrDelPhoneNumBlock"_s);
    }
}

// Returns the id of the blocked-list entry, or 0 when the number is not listed, is too short or
// could not be looked up. A failed lookup is reported without a box and so looks like an unblocked
// number to the caller.
qint32 PhoneBookEntries::PRO_TS4Av_PhoneNumBlock(const QString &PhoneNumber_In)
{
    const QString number = PhoneNumBlockWork::normalised(PhoneNumber_In);
    if (number.size() <= 6)
        return 0;
    try {
        const DataSet ds = blockedListCall(number, PhoneNumBlockWork::Read);
        return ds.IsEmpty() ? 0 : qint32(RowReader(ds).whole("ID"));
    } catch (const std::exception &e) {
        reportError(e, false, u"PRO_TS4Av_PhoneNumBlock"_s);
        return 0;
    }
}

// Entries are addressed by their number, so the id always goes as 0. The caller passes the
// normalised number, since reading, adding and removing must use the same form to meet the same
// entry.
DataSet PhoneBookEntries::blockedListCall(const QString &number, int work)
{
    return m_ctx.caller.call(u"ACAv_PhoneNumBlock"_s,
                             {{u"@ID_In"_s, 0}, {u"@PhoneNumber_In"_s, number}, {u"@IDWork"_s, work}});
}

void PhoneBookEntries::trace(const QString &text) const
{
    if (m_ctx.trace)
        m_ctx.trace->traceLine(text);
}

// The name part is replaced only by names of three or more characters; when both are shorter, the
// current text is kept.
QString PhoneBookEntries::descriptionOf(const TPhoneDetailsAcc &e, const QString &current)
{
    QString name = current;
    // Entries that hold the same text as first and last name fall through to the next case, which
    // shows it once.
    if (e.FName.size() > 2 && e.FName != e.LName)
        name = e.FName + QLatin1Char(' ') + e.LName;
    else if (e.LName.size() > 2)
        name = e.LName;
    else if (e.FName.size() > 2)
        name = e.FName;
    // A mobile number of at least 10 characters is preferred; otherwise the first telephone
    // follows the dash, even when it is empty.
    return name + u" -"_s + (e.Mobile01.size() >= 10 ? e.Mobile01 : e.Tel01);
}

QString PhoneBookEntries::telephoneCaptionOf(const TPhoneDetailsAcc &e)
{
    QString caption = e.Tel01;
    // The separator is added only when both numbers look complete. A telephone of 8 characters and
    // a mobile of 11 are joined by "- ", while an empty telephone leaves the mobile alone with no
    // dash before it.
    if (e.Mobile01.size() >= 10 && caption.size() >= 8)
        caption += u"- "_s;
    return caption + e.Mobile01;
}
