#include "treasury/ChequeFixture.h"

#include "platform/data/DbError.h"
#include "treasury/Workstation.h"
#include "treasury/cheques/CheckBookSheets.h"

#include "platform/data/PreparedStatement.h"
#include "platform/data/TransactionScope.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>

namespace {

using namespace Qt::Literals::StringLiterals;

// The leaves of two banks' cheque books, and paid cheques written on them
// as the paid-cheque entry records them.
class CheckBookSheetsTest : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mellat = bank;
        saderat = account(1202, u"بانک صادرات"_s);
        sheets = std::make_unique<CheckBookSheets>(db(), env().connection(), kUser,
                                                   [this](quint16 right) { return granted.contains(right); });
    }

    void TearDown() override
    {
        sheets.reset();
        ChequeFixture::TearDown();
    }

    CheckBookSheets::Range range(qint64 first, int count) { return {first, count}; }

    QStringList serialsOf(qint64 bankId)
    {
        const DataSet list = sheets->list(bankId);
        QStringList out;
        for (const QVariantList &row : list.allRows())
            out << row.at(list.fieldIndex(u"SerialCheck"_s)).toString();
        return out;
    }

    // One leaf of a bank's list, by serial.
    QVariant listed(qint64 bankId, const QString &serial, const QString &column)
    {
        const DataSet list = sheets->list(bankId);
        for (const QVariantList &row : list.allRows()) {
            if (row.at(list.fieldIndex(u"SerialCheck"_s)).toString() == serial)
                return row.at(list.fieldIndex(column));
        }
        return {};
    }

    qint64 sheetId(const QString &serial)
    {
        return db().scalar(u"SELECT Id FROM CheckBook WHERE SerialCheck = :s"_s, {{u"s"_s, serial}}).toLongLong();
    }

    DataSet recordUsed(qint64 bankId, qint64 document, qint64 tafsili = 0)
    {
        return env().connection().call(u"AU_UpDateCheckBook"_s, {{u"@Id_In"_s, 0},
                                                                  {u"@IdAcc_In"_s, bankId},
                                                                  {u"@IDTafsili_In"_s, tafsili},
                                                                  {u"@IdMain4MainCheck"_s, document},
                                                                  {u"@SerialCheck_In"_s, QString()},
                                                                  {u"@SayyadNum_In"_s, QString()},
                                                                  {u"@IdSource_In"_s, 0},
                                                                  {u"@IDStatus_In"_s, 0},
                                                                  {u"@WorkDate_In"_s, QString()},
                                                                  {u"@IdUser_In"_s, kUser},
                                                                  {u"@IDWork"_s, 887755}});
    }

    qint64 paidDocument(qint64 bankId)
    {
        return db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) VALUES (2, :b, '1403/05/01', :y)"_s,
                           {{u"b"_s, bankId}, {u"y"_s, kYears}}, u"id"_s);
    }

    // A paid cheque to the third party written on the leaf of a serial, in
    // a document of its own whose leaves are then recorded.
    qint64 writeCheque(qint64 bankId, const QString &serial, int status = 1)
    {
        const qint64 document = paidDocument(bankId);
        const qint64 row = db().insert(
            u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, ChekNumber, Fee, Id_Status, IdCheckBook, YearsID) "
            "VALUES (:m, '1403/07/01', :p, :n, 700, :st, :leaf, :y)"_s,
            {{u"m"_s, document},
             {u"p"_s, third},
             {u"n"_s, serial},
             {u"st"_s, status},
             {u"leaf"_s, sheetId(serial)},
             {u"y"_s, kYears}},
            u"ID"_s);
        EXPECT_EQ(recordUsed(bankId, document).Expr1(), 1);
        return row;
    }

    qint64 saderat = 0, mellat = 0;
    QList<quint16> granted{1, 2, 3, 4, 5};
    std::unique_ptr<CheckBookSheets> sheets;
};

// A new book from what the user types: its leaves are made in serial order
// without leading zeros, or nothing is made.
TEST_P(CheckBookSheetsTest, CreatesOneToFiftyLeavesFromTheTypedRange)
{
    using RC = CheckBookSheets::RangeCheck;
    struct Case
    {
        QString serial, count;
        RC check;
        QString firstMade, lastMade;
        int made;
    };
    const Case cases[] = {
        {u"1000"_s, u"50"_s, RC::Ok, u"1000"_s, u"1049"_s, 50},
        {u"2000"_s, u"51"_s, RC::TooMany, {}, {}, 0},
        {u"3000"_s, u"0"_s, RC::Nothing, {}, {}, 0},
        {u"0"_s, u"5"_s, RC::Nothing, {}, {}, 0},
        {u"3000"_s, u""_s, RC::Nothing, {}, {}, 0},
        {u"00120"_s, u"3"_s, RC::Ok, u"120"_s, u"122"_s, 3},
        {u"12a"_s, u"3"_s, RC::NotNumber, {}, {}, 0},
        {u"99999999999"_s, u"1"_s, RC::NotNumber, {}, {}, 0},
        {u"2147483647"_s, u"2"_s, RC::Ok, u"2147483647"_s, u"2147483648"_s, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial.toStdString() + " x " + c.count.toStdString());
        db().exec(u"DELETE FROM CheckBook"_s);
        CheckBookSheets::Range r;
        ASSERT_EQ(CheckBookSheets::readRange(c.serial, c.count, r), c.check);
        if (c.check == RC::Ok) {
            EXPECT_FALSE(sheets->create(mellat, r, u"1403/05/20"_s).has_value());
        }
        const QStringList made = serialsOf(mellat);
        ASSERT_EQ(made.size(), c.made);
        if (c.made > 0) {
            EXPECT_EQ(made.first(), c.firstMade);
            EXPECT_EQ(made.last(), c.lastMade);
        }
    }
    EXPECT_EQ(count(u"CheckBook"_s, u"CheckBookStatus = 11 AND Id_CreateUser = 7 AND WorkDate = '1403/05/20'"_s), 2);
    // The question shows the serial as typed and the last one made.
    EXPECT_EQ(CheckBookSheets::confirmationText(range(120, 3), u"بانک ملت"_s, u"00120"_s),
              u"تعداد : 3\r\rردیف چک برای بانک بانک ملت\r\rاز شماره  00120  تا  122\r\rایجاد شود"_s);
    EXPECT_EQ(CheckBookSheets::serialList(range(7, 3)), u"7, 8, 9, "_s);
}

// The list runs in serial order whatever the serials' lengths: shorter
// serials first, the longest ones (past what 64 bits hold) by their digits.
TEST_P(CheckBookSheetsTest, TheListRunsInSerialOrderAcrossLengths)
{
    ASSERT_FALSE(sheets->create(mellat, range(98, 4), u"1403/05/20"_s).has_value());
    ASSERT_FALSE(sheets->create(mellat, range(9, 1), u"1403/05/20"_s).has_value());
    for (const QString &serial : {u"99999999999999999999"_s, u"12345678901234567890"_s, u"9999999999999999999"_s})
        db().exec(u"INSERT INTO CheckBook (Id_Acc, IDTafsili, SerialCheck, SayyadNum, Id_Source, CheckBookStatus, "
                  "WorkDate, Id_CreateUser) VALUES (:acc, 0, :serial, '', 0, 11, '1403/05/20', 7)"_s,
                  {{u"acc"_s, mellat}, {u"serial"_s, serial}});
    EXPECT_EQ(serialsOf(mellat), (QStringList{u"9"_s, u"98"_s, u"99"_s, u"100"_s, u"101"_s, u"9999999999999999999"_s,
                                              u"12345678901234567890"_s, u"99999999999999999999"_s}));
}

// The books of a detail-account company: a bank is its ledger account with
// one of its detail accounts, the serials are read in 64 bits, and the
// used-serial test looks at every bank's books, naming the bank's detail
// account.
TEST_P(CheckBookSheetsTest, ADetailBankBookReadsSixtyFourBitSerialsAndTestsEveryBank)
{
    using RC = CheckBookSheets::RangeCheck;
    using W = CheckBookSheets::SerialWidth;
    const qint64 branch = db().insert(u"INSERT INTO MainTafsili (shakhes, nameacc) VALUES (11, 'ملت شعبه مرکزی')"_s, {},
                                      u"ID"_s);
    const qint64 other = db().insert(u"INSERT INTO MainTafsili (shakhes, nameacc) VALUES (12, 'ملت شعبه بازار')"_s, {},
                                     u"ID"_s);
    const CheckBookSheets::Bank here{mellat, branch};
    const CheckBookSheets::Bank there{mellat, other};
    ASSERT_FALSE(sheets->create(there, range(700, 2), u"1403/05/20"_s).has_value());
    ASSERT_FALSE(sheets->create(here, range(800, 1), u"1403/05/20"_s).has_value());
    struct Case
    {
        QString serial, count;
        RC check;
        QString firstMade, lastMade, usedBy;
        int made;
    };
    const Case cases[] = {
        {u"100"_s, u"25"_s, RC::Ok, u"100"_s, u"124"_s, {}, 25},
        {u"200"_s, u"0"_s, RC::Nothing, {}, {}, {}, 0},
        {u"200"_s, u"50"_s, RC::Ok, u"200"_s, u"249"_s, {}, 50},
        {u"300"_s, u"51"_s, RC::TooMany, {}, {}, {}, 0},
        {u"30x"_s, u"5"_s, RC::NotNumber, {}, {}, {}, 0},
        {u"99999999999"_s, u"3"_s, RC::Ok, u"99999999999"_s, u"100000000001"_s, {}, 3},
        {u"9223372036854775806"_s, u"2"_s, RC::Ok, u"9223372036854775806"_s, u"9223372036854775807"_s, {}, 2},
        {u"9223372036854775807"_s, u"2"_s, RC::NotNumber, {}, {}, {}, 0},
        {u"99999999999999999999"_s, u"1"_s, RC::NotNumber, {}, {}, {}, 0},
        // A serial of another bank's book, and one this bank holds already.
        {u"698"_s, u"4"_s, RC::Ok, {}, {}, u"700|ملت شعبه بازار"_s, 0},
        {u"799"_s, u"3"_s, RC::Ok, {}, {}, u"800|ملت شعبه مرکزی"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial.toStdString() + " x " + c.count.toStdString());
        db().exec(u"DELETE FROM CheckBook WHERE SerialCheck NOT IN ('700', '701', '800')"_s);
        CheckBookSheets::Range r;
        ASSERT_EQ(CheckBookSheets::readRange(c.serial, c.count, r, W::Bits64), c.check);
        if (c.check == RC::Ok) {
            const auto used = sheets->usedSerial(r);
            EXPECT_EQ(used ? used->serial + u"|"_s + used->bank : QString(), c.usedBy);
            const auto refused = sheets->create(here, r, u"1403/05/21"_s);
            EXPECT_EQ(refused ? refused->serial + u"|"_s + refused->bank : QString(), c.usedBy);
        }
        QStringList made;
        const DataSet list = sheets->list(here);
        for (const QVariantList &row : list.allRows()) {
            const QString serial = row.at(list.fieldIndex(u"SerialCheck"_s)).toString();
            if (serial != u"800"_s)
                made << serial;
        }
        ASSERT_EQ(made.size(), c.made);
        if (c.made > 0) {
            EXPECT_EQ(made.first(), c.firstMade);
            EXPECT_EQ(made.last(), c.lastMade);
        }
        // Every leaf made carries the bank and its detail account, usable,
        // dated today, without a Sayad number.
        EXPECT_EQ(count(u"CheckBook"_s, u"Id_Acc = %1 AND IDTafsili = %2 AND CheckBookStatus = 11 AND SayyadNum = '' "
                                        "AND WorkDate = '1403/05/21' AND Id_CreateUser = 7"_s.arg(mellat).arg(branch)),
                  c.made);
    }
    // The plain width stops at 32 bits.
    CheckBookSheets::Range r;
    EXPECT_EQ(CheckBookSheets::readRange(u"99999999999"_s, u"3"_s, r), RC::NotNumber);
    // The other branch keeps its own leaves; the ledger account alone has none.
    EXPECT_EQ(sheets->list(there).RecordCount(), 2);
    EXPECT_EQ(sheets->list(mellat).RecordCount(), 0);
}

// A serial that any book holds stops the whole range, named with the bank
// of its book; the test inside the creation stops it as well.
TEST_P(CheckBookSheetsTest, ASerialOfAnotherBookStopsTheRangeNamingItsBank)
{
    ASSERT_FALSE(sheets->create(saderat, range(500, 5), u"1403/05/20"_s).has_value());
    const auto used = sheets->usedSerial(range(495, 10));
    ASSERT_TRUE(used.has_value());
    EXPECT_EQ(used->serial, u"500"_s);
    EXPECT_EQ(used->bank, u"بانک صادرات"_s);
    EXPECT_EQ(CheckBookSheets::usedSerialText(*used),
              u"شماره چک : 500\r\rبرای دسته چک بانک : بانک صادرات\r\rاستفاده شده است و نمیتوانید دوباره ساخته شود"_s);

    const auto refused = sheets->create(mellat, range(503, 4), u"1403/05/20"_s);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->serial, u"503"_s);
    EXPECT_TRUE(serialsOf(mellat).isEmpty());
    EXPECT_FALSE(sheets->usedSerial(range(505, 3)).has_value());
    // The list's items are read as numbers: leading zeros and blanks find
    // the leaf, text finds nothing.
    const DataSet found = env().connection().call(
        u"AV_CheckBookWithSerialCheck"_s, {{u"@SerialCheck"_s, u" 0502,x, 9, "_s}, {u"@IdWork"_s, 87456}});
    EXPECT_EQ(found.RecordCount(), 1);
    EXPECT_EQ(found.value(u"SerialCheck"_s).toString(), u"502"_s);
}

// Voiding takes a leaf at the cash box only; re-activating a void leaf only;
// the other cases do nothing and say nothing.
TEST_P(CheckBookSheetsTest, VoidAndReactivateFollowTheLeafStatus)
{
    using V = CheckBookSheets::Verdict;
    ASSERT_FALSE(sheets->create(mellat, range(10, 3), u"1403/05/20"_s).has_value());
    writeCheque(mellat, u"11"_s);
    writeCheque(mellat, u"12"_s, 5);
    const auto verdict = [this](const QString &serial, int target) {
        return sheets->statusVerdict(target, listed(mellat, serial, u"CheckBookStatus"_s).toInt(),
                                     listed(mellat, serial, u"Id_Status"_s).toInt());
    };
    EXPECT_EQ(verdict(u"10"_s, 13), V::Ask);
    EXPECT_EQ(verdict(u"10"_s, 11), V::Ignore);
    EXPECT_EQ(verdict(u"11"_s, 13), V::NotAtCashBox);
    EXPECT_EQ(verdict(u"12"_s, 13), V::Ask);   // its cheque came back

    EXPECT_TRUE(sheets->setStatus(sheetId(u"10"_s), 13, u"1403/05/21"_s));
    EXPECT_EQ(listed(mellat, u"10"_s, u"CheckBookStatus"_s).toInt(), 13);
    EXPECT_EQ(listed(mellat, u"10"_s, u"Str_Status"_s).toString(), u"ابطال"_s);
    EXPECT_EQ(verdict(u"10"_s, 13), V::Ignore);
    EXPECT_EQ(verdict(u"10"_s, 11), V::Ask);
    // The database holds the same rule: a leaf whose cheque is out is not
    // voided, a void leaf is not voided twice.
    EXPECT_FALSE(sheets->setStatus(sheetId(u"11"_s), 13, u"1403/05/21"_s));
    EXPECT_FALSE(sheets->setStatus(sheetId(u"10"_s), 13, u"1403/05/21"_s));
    EXPECT_TRUE(sheets->setStatus(sheetId(u"12"_s), 13, u"1403/05/21"_s));
    EXPECT_TRUE(sheets->setStatus(sheetId(u"10"_s), 11, u"1403/05/22"_s));
    EXPECT_EQ(listed(mellat, u"10"_s, u"CheckBookStatus"_s).toInt(), 11);
    EXPECT_EQ(listed(mellat, u"11"_s, u"CheckBookStatus"_s).toInt(), 11);
}

// The list pairs each leaf with the cheque written on it; an unused leaf
// answers its negated id, and the usable set holds only unused leaves.
TEST_P(CheckBookSheetsTest, TheListShowsTheChequeOnEachLeaf)
{
    ASSERT_FALSE(sheets->create(mellat, range(9, 3), u"1403/05/20"_s).has_value());
    const qint64 cheque = writeCheque(mellat, u"10"_s);
    EXPECT_EQ(serialsOf(mellat), QStringList({u"9"_s, u"10"_s, u"11"_s}));
    EXPECT_EQ(listed(mellat, u"10"_s, u"IDRowCheck"_s).toLongLong(), cheque);
    EXPECT_EQ(listed(mellat, u"10"_s, u"NameAccLv01"_s).toString(), u"فروشنده"_s);
    EXPECT_EQ(listed(mellat, u"10"_s, u"Fee"_s).toLongLong(), 700);
    EXPECT_EQ(listed(mellat, u"10"_s, u"WorkDate"_s).toString(), u"1403/07/01"_s);
    EXPECT_EQ(listed(mellat, u"10"_s, u"Str_Status"_s).toString(), u"پاس نشده"_s);
    EXPECT_EQ(listed(mellat, u"9"_s, u"IDRowCheck"_s).toLongLong(), -sheetId(u"9"_s));
    EXPECT_EQ(listed(mellat, u"9"_s, u"Id_Status"_s).toInt(), 5);

    const DataSet usable = env().connection().call(
        u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, mellat}, {u"@IDTafsili_In"_s, 0}, {u"@IdSource_In"_s, 0},
                              {u"@IdStatus_In"_s, 5}, {u"@IdWork"_s, 1470}});
    EXPECT_EQ(usable.RecordCount(), 2);
}

// The list of a bank read as one join of every leaf with its cheque, in
// serial order: what the procedure answers, value by value and type by
// type, but for the two name columns it fills itself.
DataSet joinedList(Database &db, qint64 bankId, bool unusedOnly)
{
    return PreparedStatement::query(
        db,
        u"SELECT s.Id, s.Id_Acc, s.IDTafsili, s.SerialCheck, s.SayyadNum, s.Id_Source, s.CheckBookStatus, "
        "s.Id_CreateUser, s.IdMain4MainCheck, COALESCE(r.ID, -s.Id) AS IDRowCheck, "
        "CASE WHEN r.ID IS NULL OR r.Id_Status = :back THEN :back ELSE r.Id_Status END AS Id_Status, "
        "COALESCE(r.WorkDate, '') AS WorkDate, COALESCE(pa.shakhes, 0) AS ShakhesAccLv01, "
        "COALESCE(pa.nameacc, '') AS NameAccLv01, COALESCE(pt.nameacc, '') AS NameTafsiliLv01, "
        "COALESCE(r.Fee, 0) AS Fee, COALESCE(r.CommericalType, 0) AS CommericalType, '' AS CommericalType_Str, "
        "'' AS Str_Status, COALESCE(r.DateLastWork, '') AS DateLastWork, COALESCE(r.Explanation, '') AS Explanation "
        "FROM CheckBook s LEFT JOIN RowChekLv01 r ON r.IdCheckBook = s.Id AND r.Id_Main = s.IdMain4MainCheck "
        "AND s.IdMain4MainCheck > 0 LEFT JOIN MainAcc pa ON pa.id = r.Id_Acc "
        "LEFT JOIN MainTafsili pt ON pt.ID = r.IDTafsili AND r.IDTafsili > 0 "
        "WHERE s.Id_Acc = :acc AND s.IDTafsili = 0 AND (:unused = 0 OR r.ID IS NULL) "
        "ORDER BY LENGTH(s.SerialCheck), s.SerialCheck, r.ID"_s,
        {{u"back"_s, 5}, {u"acc"_s, bankId}, {u"unused"_s, unusedOnly ? 1 : 0}});
}

// Every kind of leaf a bank holds: unused, void, with a cheque of each
// status (one came back), recorded by a document that lost its row, one
// with two rows of its document on it, and one recorded by a document that
// carries only another document's row.
TEST_P(CheckBookSheetsTest, TheListAnswersWhatOneJoinOfLeavesAndChequesAnswers)
{
    ASSERT_FALSE(sheets->create(mellat, range(70, 12), u"1403/05/20"_s).has_value());
    ASSERT_FALSE(sheets->create(saderat, range(90, 3), u"1403/05/20"_s).has_value());
    ASSERT_TRUE(sheets->setStatus(sheetId(u"71"_s), CheckBookSheets::kVoid, u"1403/05/21"_s));
    writeCheque(mellat, u"72"_s);
    writeCheque(mellat, u"73"_s, 4);
    writeCheque(mellat, u"74"_s, 5);
    writeCheque(saderat, u"90"_s);
    const qint64 lost = writeCheque(mellat, u"75"_s);
    db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, lost}});
    const qint64 twice = writeCheque(mellat, u"76"_s);
    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, IDTafsili, ChekNumber, Fee, Id_Status, IdCheckBook, "
              "YearsID) SELECT Id_Main, '1403/08/01', Id_Acc, 1, ChekNumber, 900, 2, IdCheckBook, YearsID "
              "FROM RowChekLv01 WHERE ID = :id"_s,
              {{u"id"_s, twice}});
    const qint64 moved = writeCheque(mellat, u"77"_s);
    db().exec(u"UPDATE RowChekLv01 SET Id_Main = Id_Main + 1000 WHERE ID = :id"_s, {{u"id"_s, moved}});

    for (const qint64 bankId : {mellat, saderat, qint64(999)}) {
        for (const int status : {0, 5}) {
            SCOPED_TRACE(testing::Message() << "bank " << bankId << ", status " << status);
            const DataSet expected = joinedList(db(), bankId, status == 5);
            const DataSet answer = env().connection().call(
                u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, bankId}, {u"@IDTafsili_In"_s, 0}, {u"@IdSource_In"_s, 0},
                                      {u"@IdStatus_In"_s, status}, {u"@IdWork"_s, 1470}});
            ASSERT_EQ(answer.fieldNames(), expected.fieldNames());
            ASSERT_EQ(answer.RecordCount(), expected.RecordCount());
            const QList<int> named{answer.fieldIndex(u"Str_Status"_s), answer.fieldIndex(u"CommericalType_Str"_s)};
            for (int r = 0; r < answer.RecordCount(); ++r) {
                for (int f = 0; f < answer.FieldCount(); ++f) {
                    if (named.contains(f))
                        continue;
                    const QVariant a = answer.allRows().at(r).at(f);
                    const QVariant e = expected.allRows().at(r).at(f);
                    EXPECT_EQ(a.metaType(), e.metaType()) << "row " << r << " " << answer.fieldNames().at(f).toStdString();
                    EXPECT_EQ(a, e) << "row " << r << " " << answer.fieldNames().at(f).toStdString();
                }
            }
        }
    }
}

// A document records only the leaves its rows came from; a leaf another
// document holds stops it, named by serial; a leaf it no longer carries is
// freed.
TEST_P(CheckBookSheetsTest, ADocumentRecordsItsOwnLeavesOnly)
{
    ASSERT_FALSE(sheets->create(mellat, range(30, 2), u"1403/05/20"_s).has_value());
    writeCheque(mellat, u"30"_s);
    const qint64 other = paidDocument(mellat);
    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, ChekNumber, IdCheckBook) VALUES (:m, '30', :leaf)"_s,
              {{u"m"_s, other}, {u"leaf"_s, sheetId(u"30"_s)}});
    try {
        recordUsed(mellat, other);
        ADD_FAILURE() << "a leaf of another document was recorded";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(u"30"_s)) << e.message().toStdString();
    }
    const qint64 first = db().scalar(u"SELECT IdMain4MainCheck FROM CheckBook WHERE SerialCheck = '30'"_s).toLongLong();
    db().exec(u"DELETE FROM RowChekLv01 WHERE Id_Main = :m"_s, {{u"m"_s, first}});
    EXPECT_EQ(recordUsed(mellat, first).Expr1(), 0);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck <> 0"_s), 0);
}

// In a detail-account company every branch shares the banks' ledger
// account: a document of one branch records its own leaves only, and a row
// made from another branch's leaf stops it.
TEST_P(CheckBookSheetsTest, ADetailBankDocumentRecordsOnlyItsBranchsLeaves)
{
    const qint64 branch = db().insert(u"INSERT INTO MainTafsili (nameacc) VALUES ('شعبه مرکزی')"_s, {}, u"ID"_s);
    const qint64 other = db().insert(u"INSERT INTO MainTafsili (nameacc) VALUES ('شعبه بازار')"_s, {}, u"ID"_s);
    ASSERT_FALSE(sheets->create({mellat, branch}, range(50, 1), u"1403/05/20"_s).has_value());
    ASSERT_FALSE(sheets->create({mellat, other}, range(51, 1), u"1403/05/20"_s).has_value());
    const qint64 document = paidDocument(mellat);
    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, ChekNumber, IdCheckBook) VALUES (:m, '50', :leaf)"_s,
              {{u"m"_s, document}, {u"leaf"_s, sheetId(u"50"_s)}});
    EXPECT_EQ(recordUsed(mellat, document, branch).Expr1(), 1);

    db().exec(u"INSERT INTO RowChekLv01 (Id_Main, ChekNumber, IdCheckBook) VALUES (:m, '51', :leaf)"_s,
              {{u"m"_s, document}, {u"leaf"_s, sheetId(u"51"_s)}});
    try {
        recordUsed(mellat, document, branch);
        ADD_FAILURE() << "a leaf of another branch was recorded";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(u"51"_s)) << e.message().toStdString();
    }
    // Moved to the other branch, the document frees the first branch's leaf.
    db().exec(u"DELETE FROM RowChekLv01 WHERE ChekNumber = '50'"_s);
    EXPECT_EQ(recordUsed(mellat, document, other).Expr1(), 1);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = %1"_s.arg(document)), 1);
    EXPECT_EQ(db().scalar(u"SELECT IdMain4MainCheck FROM CheckBook WHERE SerialCheck = '50'"_s).toLongLong(), 0);
}

// A leaf goes only while no cheque is written on it.
TEST_P(CheckBookSheetsTest, DeletesOnlyALeafWithoutAnOperation)
{
    ASSERT_FALSE(sheets->create(mellat, range(40, 2), u"1403/05/20"_s).has_value());
    writeCheque(mellat, u"41"_s);
    EXPECT_TRUE(sheets->remove(sheetId(u"40"_s)));
    EXPECT_FALSE(sheets->remove(sheetId(u"41"_s)));
    EXPECT_EQ(serialsOf(mellat), QStringList{u"41"_s});
    EXPECT_EQ(CheckBookSheets::carriesOperationText(), u"این ردیف چک دارای عملیات است و پاک نمیشود"_s);
}

// Without the edit right a leaf is neither voided nor re-activated, without
// the delete right it is not deleted, whatever the form asks.
TEST_P(CheckBookSheetsTest, RightsRefusals)
{
    ASSERT_FALSE(sheets->create(mellat, range(60, 2), u"1403/05/20"_s).has_value());
    granted = {1, 3};
    EXPECT_EQ(sheets->statusVerdict(13, 11, 5), CheckBookSheets::Verdict::NoRight);
    EXPECT_EQ(sheets->statusVerdict(11, 13, 5), CheckBookSheets::Verdict::NoRight);
    EXPECT_FALSE(sheets->setStatus(sheetId(u"60"_s), 13, u"1403/05/21"_s));
    granted = {1, 2};
    EXPECT_FALSE(sheets->mayDelete());
    EXPECT_FALSE(sheets->remove(sheetId(u"61"_s)));
    EXPECT_EQ(count(u"CheckBook"_s, u"CheckBookStatus = 11"_s), 2);
}

// Two workstations make books over one serial at once: the second one's
// test passes while the first has not committed, its leaf then waits on the
// first and is refused, and none of its range is made.
TEST_P(CheckBookSheetsTest, TwoWorkstationsMakingOneSerialOneIsRefused)
{
    if (GetParam() != QLatin1String("postgres"))
        GTEST_SKIP() << "SQLite serialises writers by itself";
    const ConnectionSettings settings = db().settings();
    QSemaphore made;
    QSemaphore release;
    std::unique_ptr<QThread> first(QThread::create([&]() {
        Workstation w(settings, app);
        CheckBookSheets book(w.db, *w.connection, kUser, [](quint16) { return true; });
        TransactionScope scope(w.db);
        EXPECT_FALSE(book.create(saderat, {900, 1}, u"1403/05/20"_s).has_value());
        made.release();
        release.acquire();
        scope.commit();
    }));
    first->start();
    std::optional<CheckBookSheets::UsedSerial> refused;
    {
        const auto finishFirst = qScopeGuard([&]() {
            release.release();
            first->wait();
        });
        ASSERT_TRUE(made.tryAcquire(1, 120000));
        std::unique_ptr<QThread> second(QThread::create([&]() {
            Workstation w(settings, app);
            CheckBookSheets book(w.db, *w.connection, kUser, [](quint16) { return true; });
            try {
                refused = book.create(mellat, {899, 3}, u"1403/05/20"_s);
            } catch (const DbError &e) {
                ADD_FAILURE() << e.message().toStdString();
            }
        }));
        second->start();
        // Given a moment, the second leaf 900 waits on the first workstation;
        // without it, the second test finds 900: refused either way.
        QThread::msleep(300);
        release.release();
        second->wait();
        first->wait();
    }
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->serial, u"900"_s);
    EXPECT_EQ(refused->bank, u"بانک صادرات"_s);
    EXPECT_EQ(serialsOf(saderat), QStringList{u"900"_s});
    EXPECT_TRUE(serialsOf(mellat).isEmpty());
}

VARDA_ON_BOTH_ENGINES(CheckBookSheetsTest);

} // namespace
