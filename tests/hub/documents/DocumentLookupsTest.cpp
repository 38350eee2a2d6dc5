/*
 * Exercises the lookup side of the document engine against a real database: stepping through
 * stored documents, resolving automatic accounts, keeping the phone book, and entering opening
 * cheques. Receipts are first stored through FinalSave, so the browser is checked against headers
 * and vouchers that the normal save produced. The opening cheque tests instead pass in-memory
 * tables and callbacks to PeriodStartCheques and then count what reached the tables. One plain
 * test checks the text helpers of the phone book without a database.
 */
#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentBrowser.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/PeriodStartCheques.h"
#include "hub/documents/PhoneBookEntries.h"

namespace {

class DocumentLookupsTest : public DocumentEngineTest
{
protected:
    // Stores a receipt with a single line and returns the header id that the save wrote back into
    // the request. The request is a reference obtained from the local rows object, so the id has
    // to be read before this function returns. The check is an EXPECT because the fatal ASSERT
    // form cannot be used in a function that returns a value.
    qint64 saveReceipt(const QString &date)
    {
        CashReceiptRows rows(db(), *ctx);
        rows.addLine(2001, 1000);
        FinalSaveRequest &r = rows.request(0, 0, date);
        EXPECT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
        return r.IdMain_4Work;
    }
};

TEST_P(DocumentLookupsTest, BrowsingWalksTheDocumentsOfTheKind)
{
    bindAccount(1, 1001);
    const qint64 first = saveReceipt(QStringLiteral("1403/05/01"));
    const qint64 second = saveReceipt(QStringLiteral("1403/05/02"));
    DocumentBrowser browser(*ctx);
    // An id of 0 means that no document is open yet. From there kPgDn opens the newest receipt and
    // kPgUp finds nothing. From an open document kPgDn goes to the older one and kPgUp to the
    // newer one, so second leads to first and back.
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1101, 0, QString(), DocumentBrowser::kPgDn), second);
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1101, 0, QString(), DocumentBrowser::kPgUp), 0);
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1101, second, QString(), DocumentBrowser::kPgDn), first);
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1101, first, QString(), DocumentBrowser::kPgUp), second);
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1102, 0, QString(), DocumentBrowser::kPgDn), 0);
    // The text after " -ID: " in the last trace line is the id that was found, so a search without
    // a result is traced as 0. This must be read before the next call adds to the trace.
    EXPECT_EQ(trace.lines.last().section(QStringLiteral(" -ID: "), 1), QStringLiteral("0"));
    // A table the engine does not know is never queried.
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainChek; DROP TABLE MainChek"), 1101, 0, QString(),
                                    DocumentBrowser::kPgDn),
              0);
    // Both receipts are still counted, which shows that the table exists and that the text after
    // the semicolon was not executed.
    EXPECT_EQ(count(QStringLiteral("MainChek")), 2);
}

TEST_P(DocumentLookupsTest, VoucherFormBrowsesFromTheFormsDate)
{
    bindAccount(1, 1001);
    saveReceipt(QStringLiteral("1403/05/01"));
    // The inner saveReceipt runs before the query, because its id is the query's argument. ID_Doc
    // on the receipt header then leads to the voucher that the same save created.
    const qint64 voucherOfSecondDay =
        db().scalar(QStringLiteral("SELECT ID_Doc FROM MainChek WHERE id = :id"),
                    {{QStringLiteral("id"), saveReceipt(QStringLiteral("1403/05/02"))}})
            .toLongLong();
    DocumentBrowser browser(*ctx);
    // With no open document the date selects the voucher. The later date 1403/05/09 gives 0
    // although two older vouchers exist, so the date is not treated as an upper limit. The
    // bracketed table name is accepted as well, and that 0 comes from the date.
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("MainDoc"), 0, 0, QStringLiteral("1403/05/02"), DocumentBrowser::kPgDn),
              voucherOfSecondDay);
    EXPECT_EQ(browser.PRO_ReviewDoc(QStringLiteral("[MainDoc]"), 0, 0, QStringLiteral("1403/05/09"),
                                    DocumentBrowser::kPgDn),
              0);
}

TEST_P(DocumentLookupsTest, AutomaticAccountsPerUserAndRole)
{
    bindAccount(1, 1001);
    bindAccount(1150, 1002);
    bindAccount(157, 1003, 12);
    // Gives unit 157 a detail account while 156 stays without one, so the two lookups further down
    // must return different values for tafsili.
    db().exec(QStringLiteral("UPDATE AccAuto SET IDTafsili = 55 WHERE Id_Unit = 157"));
    bindAccount(156, 1004, 12);
    // The same unit 1 is bound to 9999 for another user. A lookup that ignored the user could
    // return it in place of 1001.
    bindAccount(1, 9999, 11, kUser + 1);
    AccAutoLookup lookup(*ctx);
    EXPECT_EQ(lookup.PRO_GetAccAuto(0, 0, 1150, kUser, true), 1002u);
    // Unit 0 has no binding of its own here; the expected 1001 is the account bound to unit 1.
    EXPECT_EQ(lookup.PRO_GetAccAuto(0, 0, 0, kUser, false), 1001u);
    // The lookup leaves its rows in a public data set that callers may filter. First has to follow
    // the filter, so that the current row is one that passes it.
    lookup.DataSP_AV_AccAuto.setFilter([](const DataSet &ds) { return ds.value(QStringLiteral("Id_Unit")).toInt() == 1150; });
    lookup.DataSP_AV_AccAuto.First();
    EXPECT_EQ(lookup.DataSP_AV_AccAuto.value(QStringLiteral("Id_Acc")).toInt(), 1002);

    // The outputs start at values no lookup should return, so an output that is left unwritten
    // shows up as -1.
    qint32 acc = -1, tafsili = -1, ts = 5;
    QString name, nameTafsili;
    EXPECT_EQ(lookup.PRO_GetAccAutoNew(157, 0, acc, tafsili, name, nameTafsili, ts, true), 1003);
    EXPECT_EQ(tafsili, 55);
    EXPECT_EQ(lookup.PRO_GetAccAutoNew(156, 0, acc, tafsili, name, nameTafsili, ts, true), 1004);
    // The previous call left 55 in this variable. A unit without a detail account must overwrite
    // it with 0, or the caller would post to the detail account of another unit.
    EXPECT_EQ(tafsili, 0);
    EXPECT_TRUE(nameTafsili.isEmpty());
    EXPECT_EQ(lookup.PRO_GetAccAutoNew(777, 0, acc, tafsili, name, nameTafsili, ts, true), 0);

    // The section accounts are the user's own list, apart from the roles.
    QString sectionName;
    qint32 shakhes = -1;
    EXPECT_EQ(lookup.PRO_GetAcc4User_InUnit(1150, sectionName, shakhes), 0u);
    db().exec(QStringLiteral("INSERT INTO Acc4User (Id_User, InpUnit_Code, Id_Acc, ID_Input) VALUES (:u, 1150, 1002, 11)"),
              {{QStringLiteral("u"), kUser}});
    EXPECT_EQ(lookup.PRO_GetAcc4User_InUnit(1150, sectionName, shakhes), 1002u);
    // Unbound units such as 777 answer with 0 and are not reported as errors.
    EXPECT_TRUE(errors.isEmpty());
}

// Takes one entry through its whole life with the same struct: the first call, with Work_ID
// untouched, inserts, 2 updates and 3 removes. Each call returns the id of the entry, also the
// removal.
TEST_P(DocumentLookupsTest, PhoneBookEntryIsWrittenUpdatedAndRemoved)
{
    PhoneBookEntries book(*ctx);
    TPhoneBookWrite entry;
    entry.FName_In = QStringLiteral("علی");
    entry.LName_In = QStringLiteral("رضایی");
    entry.Mobile01_In = QStringLiteral("09121234567");
    entry.Id_Acc_In = 2001;
    const qint32 id = book.PRO_SaveUpDateInPhoneBook(entry);
    ASSERT_GT(id, 0);
    // No group was set, and the stored text is "1, ". The trailing separator belongs to the stored
    // form: "6,7" given below is read back as "6, 7, ".
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT IDGroup FROM PhoneBook")).toString(), QStringLiteral("1, "));
    entry.Id_In = id;
    entry.Work_ID = 2;
    entry.IdGroup_In = QStringLiteral("6,7");
    entry.Tel01_In = QStringLiteral("02188776655");
    EXPECT_EQ(book.PRO_SaveUpDateInPhoneBook(entry), id);
    book.PRO_GetDetailsOfPhoneBook(0, 2001, 0);
    EXPECT_EQ(book.PhoneDetAcc.Id, id);
    EXPECT_EQ(book.PhoneDetAcc.IdGroup, QStringLiteral("6, 7, "));
    EXPECT_EQ(book.PRO_GetPhoneBookWithPhoneNum(QStringLiteral("02188776655")), id);
    entry.Work_ID = 3;
    EXPECT_EQ(book.PRO_SaveUpDateInPhoneBook(entry), id);
    EXPECT_EQ(count(QStringLiteral("PhoneBook")), 0);
}

TEST(PhoneBookTexts, DescriptionAndTelephoneOfAnEntry)
{
    struct Case
    {
        QString first, last, tel, mobile, description;
    };
    // The cases fix these rules: equal names appear once, names of one or two letters are dropped,
    // and the telephone wins over the mobile number, which is used when the telephone is empty. If
    // both names are dropped, the old description stays, and the dash is added even without a
    // number, which gives "old -".
    const Case cases[] = {
        {QStringLiteral("Reza"), QStringLiteral("Reza"), QStringLiteral("021"), QString(), QStringLiteral("Reza -021")},
        {QStringLiteral("Al"), QStringLiteral("Karimi"), QStringLiteral("021"), QString(), QStringLiteral("Karimi -021")},
        {QStringLiteral("Sara"), QStringLiteral("Amini"), QStringLiteral("021"), QStringLiteral("091212345"),
         QStringLiteral("Sara Amini -021")},
        {QStringLiteral("Sara"), QStringLiteral("Amini"), QString(), QStringLiteral("0912123456"),
         QStringLiteral("Sara Amini -0912123456")},
        {QStringLiteral("A"), QStringLiteral("B"), QString(), QString(), QStringLiteral("old -")},
    };
    for (const Case &c : cases) {
        TPhoneDetailsAcc e;
        e.FName = c.first;
        e.LName = c.last;
        e.Tel01 = c.tel;
        e.Mobile01 = c.mobile;
        EXPECT_EQ(PhoneBookEntries::descriptionOf(e, QStringLiteral("old")), c.description);
    }
    TPhoneDetailsAcc e;
    e.Tel01 = QStringLiteral("02188776655");
    e.Mobile01 = QStringLiteral("09121234567");
    EXPECT_EQ(PhoneBookEntries::telephoneCaptionOf(e), QStringLiteral("02188776655- 09121234567"));
}

TEST_P(DocumentLookupsTest, PeriodStartChequesShareOneOpeningVoucher)
{
    // Runs one save of opening cheques and returns its voucher id, or 0 on failure. The table is
    // loaded on the first call only, so a later call with the same table keeps the rows posted
    // before; a fee of 0 saves again without adding a row.
    auto cheques = [this](int kind, qint64 fee, MemoryTable &table) {
        if (!table.Active())
            table.load(DataSet({QStringLiteral("ID"), QStringLiteral("Id_Main"), QStringLiteral("IDAcc_Main"),
                                QStringLiteral("NameAcc_Main"), QStringLiteral("InpUnit_Code"), QStringLiteral("Fee")}));
        if (fee > 0) {
            table.Append();
            table.setValue(QStringLiteral("IDAcc_Main"), 2001);
            table.setValue(QStringLiteral("Fee"), fee);
            table.Post();
        }
        PeriodStartCheques::Request r;
        r.Id4_InputFirstDoc = kind;
        r.MaskDate4_FirstDoc = QStringLiteral("1403/01/01");
        r.PaperNum4_Sv = QStringLiteral("5");
        r.MemTable4_FirstDoc = &table;
        r.RowWriter = [this, kind](const MemoryTable::Change &c) {
            // Rows in other states are skipped, so saving again does not store a cheque twice.
            if (c.state == MemoryTable::RowState::Inserted)
                db().exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code) VALUES (:m, :f, :k)"),
                          {{QStringLiteral("m"), c.newValue(QStringLiteral("Id_Main"))},
                           {QStringLiteral("f"), c.newValue(QStringLiteral("Fee")).toLongLong()},
                           {QStringLiteral("k"), kind}});
        };
        // The request is captured by reference because the voucher id is filled in during the
        // save; a copy taken here would still hold the old value. The total is read from
        // RowChekLv01, so the cheque rows have to be stored before this runs.
        r.PRO_SaveRowDoc = [this, &r, kind]() {
            db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code) "
                                     "SELECT :v, 2001, SUM(Fee), :k FROM RowChekLv01 WHERE InpUnit_Code = :k"),
                      {{QStringLiteral("v"), r.IDMainDoc4_FirstYears}, {QStringLiteral("k"), kind}});
            return true;
        };
        const bool saved = PeriodStartCheques(*ctx).PRO_SaveFirstDocYears(r);
        return saved ? r.IDMainDoc4_FirstYears : qint64(0);
    };
    MemoryTable paid, received;
    const qint64 opening = cheques(200201, 1000, paid);
    ASSERT_GT(opening, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DocType FROM MainDoc")).toInt(), 11);
    EXPECT_EQ(cheques(300301, 3000, received), opening);
    // Saving the paid cheques again inserts another RowDoc row through the callback. The count of
    // 1 for 200201 below therefore holds only if the save first removes the earlier row of that
    // kind, and the row of 300301 must survive this.
    EXPECT_EQ(cheques(200201, 0, paid), opening);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("InpUnit_Code = 200201")), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("InpUnit_Code = 300301")), 1);
    EXPECT_EQ(count(QStringLiteral("MainChek"), QStringLiteral("ID_Input = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("MainChek"), QStringLiteral("ID_Input = 3 AND PaperNum = '5'")), 1);
}

TEST_P(DocumentLookupsTest, FailedPeriodStartChequeLeavesNothing)
{
    MemoryTable table;
    table.load(DataSet({QStringLiteral("Id_Main"), QStringLiteral("IDAcc_Main"), QStringLiteral("NameAcc_Main"),
                        QStringLiteral("InpUnit_Code")}));
    table.Append();
    table.setValue(QStringLiteral("IDAcc_Main"), 2001);
    table.Post();
    PeriodStartCheques::Request r;
    r.MaskDate4_FirstDoc = QStringLiteral("1403/01/01");
    r.MemTable4_FirstDoc = &table;
    // Throws while the rows are being written, so the save has to turn the exception into a false
    // result and undo what it stored until then.
    r.RowWriter = [](const MemoryTable::Change &) { throw std::runtime_error("refused"); };
    EXPECT_FALSE(PeriodStartCheques(*ctx).PRO_SaveFirstDocYears(r));
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 0);
    EXPECT_EQ(count(QStringLiteral("MainChek")), 0);
    table.First();
    // The row in memory must not keep the id of a header that was rolled back, or a retry would
    // refer to a document that does not exist.
    EXPECT_EQ(table.value(QStringLiteral("Id_Main")).toLongLong(), 0);
}

// The TEST_P bodies above run only when their suite is instantiated with parameters, so this line
// has to name the fixture. PhoneBookTexts is a plain TEST and does not depend on it.
VARDA_ON_BOTH_ENGINES(DocumentLookupsTest);

} // namespace
