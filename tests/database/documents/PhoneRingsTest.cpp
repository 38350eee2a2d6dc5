/*
 * Appends calls to the ring log and reads them back through the same procedure, ACAv_PhoneRings,
 * with @IDWork choosing between the two. The fixture first enters a contact and a blocked number
 * in their own tables, which the answered calls must reflect. Calls come back newest first, so the
 * tests check them by position.
 */
#include "database/CompanyEngineTest.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "database/vocabulary/PhoneRingsWork.h"
#include "platform/data/Database.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The ring log: calls appended by the caller-identification window and
// read back by number and date, newest first, with the contact, account
// and blocked mark of each call.
class PhoneRings : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDocumentsProcedures))
            return;
        contact = db().insert(u"INSERT INTO PhoneBook (FName, LName, Mobile01, Address01) "
                                "VALUES ('علی', 'رضایی', '9121234567', 'تهران، خیابان یک')"_s,
                              {}, u"Id"_s);
        db().exec(u"INSERT INTO PhoneNumBlock (PhoneNumber) VALUES ('9351112233')"_s);
    }

    // A call has a single date, so it is passed as both ends of the range. Expr1 of the answer
    // must be above 0 for a call that was logged.
    qint64 ring(const QString &number, qint64 phone, const QString &date, const QString &time)
    {
        return connection
            ->call(u"ACAv_PhoneRings"_s, {{u"@ID_In"_s, 0}, {u"@IDPhoneBook_In"_s, phone}, {u"@IDAcc_In"_s, 0},
                                          {u"@PhoneNumber_In"_s, number}, {u"@DateRing01"_s, date},
                                          {u"@DateRing02"_s, date}, {u"@IDWork"_s, PhoneRingsWork::Append},
                                          {u"@TimeRing_In"_s, time}})
            .Expr1();
    }

    DataSet calls(const QString &number, const QString &first, const QString &last)
    {
        return connection->call(u"ACAv_PhoneRings"_s,
                                {{u"@ID_In"_s, 0}, {u"@IDPhoneBook_In"_s, 0}, {u"@IDAcc_In"_s, 0},
                                 {u"@PhoneNumber_In"_s, number}, {u"@DateRing01"_s, first},
                                 {u"@DateRing02"_s, last}, {u"@IDWork"_s, PhoneRingsWork::Calls}});
    }

    // Takes the set by value because First and Next move its cursor.
    static QStringList numbers(DataSet ds)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.value(u"PhoneNumber"_s).toString();
        return out;
    }

    qint64 contact = 0;
};

TEST_P(PhoneRings, CallsComeNewestFirstByNumberAndDateRange)
{
    // Logged with a leading zero but expected back without it, so 09121234567 and the 9121234567
    // of the third call are found as one number.
    EXPECT_GT(ring(u"09121234567"_s, contact, u"1403/01/01"_s, u"10:00:00"_s), 0);
    ring(u"9351112233"_s, 0, u"1403/01/02"_s, u"11:00:00"_s);
    ring(u"9121234567"_s, contact, u"1403/01/03"_s, u"12:00:00"_s);

    // An empty field leaves its filter open. A first date alone means that day and later, so
    // 1403/01/02 gives two calls; the same date at both ends gives just that day's call.
    const struct
    {
        QString number, first, last;
        QStringList expected;
    } cases[] = {
        {{}, {}, {}, {u"9121234567"_s, u"9351112233"_s, u"9121234567"_s}},
        {u"9121234567"_s, {}, {}, {u"9121234567"_s, u"9121234567"_s}},
        {{}, u"1403/01/02"_s, u"1403/01/02"_s, {u"9351112233"_s}},
        {{}, u"1403/01/02"_s, {}, {u"9121234567"_s, u"9351112233"_s}},
        {{}, u"1403/02/01"_s, u"1403/02/01"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.number + u" "_s + c.first + u".."_s + c.last).toStdString());
        EXPECT_EQ(numbers(calls(c.number, c.first, c.last)), c.expected);
    }
}

TEST_P(PhoneRings, ACallShowsItsContactAddressAndBlockedMark)
{
    ring(u"9121234567"_s, contact, u"1403/01/01"_s, u"10:15:30"_s);
    ring(u"9351112233"_s, 0, u"1403/01/01"_s, u"10:16:00"_s);

    DataSet ds = calls({}, {}, {});
    ASSERT_EQ(ds.RecordCount(), 2);
    // Both calls fall on one day, so the time decides the order: 10:16:00 comes before 10:15:30,
    // and the first row is the blocked number with no contact.
    ds.First();
    EXPECT_EQ(ds.value(u"PhoneBlock"_s).toInt(), 2);
    EXPECT_EQ(ds.value(u"IDPhoneBook"_s).toInt(), 0);
    EXPECT_EQ(ds.value(u"RingDateTime"_s).toString(), u"1403/01/01 10:16:00"_s);
    ds.Next();
    EXPECT_EQ(ds.value(u"PhoneBlock"_s).toInt(), 0);
    EXPECT_EQ(ds.value(u"IDPhoneBook"_s).toLongLong(), contact);
    EXPECT_EQ(ds.value(u"NamePhone"_s).toString(), u"علی رضایی"_s);
    EXPECT_EQ(ds.value(u"Address01"_s).toString(), u"تهران، خیابان یک"_s);
    // The details run over three lines: number and name come first, and the second begins with the
    // date.
    EXPECT_EQ(ds.value(u"RingDetails"_s).toString().split(u'\n').size(), 3);
    EXPECT_TRUE(ds.value(u"RingDetails"_s).toString().startsWith(u"9121234567 علی رضایی\n1403/01/01"_s));
}

VARDA_ON_BOTH_ENGINES(PhoneRings);

} // namespace
