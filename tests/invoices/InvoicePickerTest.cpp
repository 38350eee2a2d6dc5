/*
 * Tests the invoice picker from the hub's opener to the values handed back. Invoices are written
 * to the test database, open() asks for some kinds, and the rows, filters and results are
 * compared. The showModal hook is replaced, so nothing blocks: it prepares the real picker and
 * then runs whileShown, in which a test sends its keys. Results arrive in the flag, the ids and
 * names buffers and the records' documents. A test that needs another day range or user action
 * sets days or whileShown before calling open().
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/picker/InvoicePickerSearch.h"
#include "invoices/picker/TForm_1Grid_4MainWorkStuff.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/TextRights.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using S = InvoicePickerSearch;

// Three sale invoices, a purchase, two store receipts of the family and one
// sale of another fiscal period, listed through the hub's opener into the
// picker the invoice forms register.
class InvoicePickerTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it must be
        // tested here before the database is used. TearDown still works then, because resetting an
        // empty unique_ptr does nothing.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &d = env().details();
        d.UserID = kUser;
        d.YearsID = kYears;
        d.AppOptionFolder = options.path() + u"/"_s;
        d.DataBaseName = u"DBVarda1"_s;
        // Starting on the date key is why tests that leave the key alone expect the newest
        // document first.
        d.ID4SearchItem_MainWorkStuff = S::kDate;
        // No vouchers: the latest document date is the working date.
        d.Tarikh_Main = u"1403/05/09"_s;
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        pickers = std::make_unique<HubPickers>(env(), textRights, *hub, *records);
        // The lambda reads days at the moment the picker asks, so a test can change the range
        // between two calls of open().
        picker = std::make_unique<TForm_1Grid_4MainWorkStuff>(*hub, records->documents, [this] { return days; });
        pickers->TForm_1Grid_4MainWorkStuff.showModal = [this](const WorkStuffPickerShow &r) {
            picker->prepare(r);
            if (whileShown)
                whileShown();
        };
        const qint64 oneil = account(u"O'Neil"_s);
        const qint64 rezaei = account(u"رضایی"_s);
        s11 = header(6, 11, u"A-12"_s, u"1403/05/01"_s, oneil);
        s12 = header(6, 12, u"B'7"_s, u"1403/05/09"_s, rezaei);
        // This header gets no paper number and no goods rows, so it covers the empty end of the
        // paper and amount orders.
        s112 = header(6, 112, u""_s, u"1403/04/01"_s, rezaei);
        header(7, 13, u"C"_s, u"1403/05/02"_s, oneil);
        header(601702, 14, u"R1"_s, u"1403/05/03"_s, oneil);
        header(601720, 15, u"R2"_s, u"1403/05/04"_s, oneil);
        // Like the other sales but one period later, so only the period filter can keep it out of
        // the lists.
        header(6, 16, u"X"_s, u"1403/05/05"_s, oneil, kYears + 1);
        // 3 × 1,000 less 10 % is 2,700, with 9 % tax 2,943, less the
        // invoice's 43 and with an addition of 100: 3,000 payable.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02, Tax02) "
                  "VALUES (:m, 1, 3, 1000, 10, 9)"_s,
                  {{u"m"_s, s11}});
        db().exec(u"UPDATE MainWorkOnStuff SET Discount01 = 43 WHERE id = :m"_s, {{u"m"_s, s11}});
        db().exec(u"INSERT INTO Detail01WorkStuff (Id_Main, Id_Acc, PlusFee) VALUES (:m, 900, 100)"_s, {{u"m"_s, s11}});
        // One unit at 500 without discount or tax puts 12 at 500 payable, between the 3,000 of 11
        // and the rowless 112.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, 1, 1, 500)"_s,
                  {{u"m"_s, s12}});
    }

    void TearDown() override
    {
        // Released in the reverse order of SetUp, because the picker was built on the hub and the
        // documents, and the pickers on the hub and the records.
        picker.reset();
        pickers.reset();
        records.reset();
        hub.reset();
        DocumentEngineTest::TearDown();
    }

    qint64 account(const QString &name)
    {
        // Counting up first gives the codes 101, 102 and so on, so no two accounts of a test share
        // one.
        ++accounts;
        return db().insert(u"INSERT INTO MainAcc (CodeAcc, shakhes, nameacc) VALUES (:c, :c, :n)"_s,
                           {{u"c"_s, 100 + accounts}, {u"n"_s, name}},
                           u"id"_s);
    }

    qint64 header(int kind, int number, const QString &paper, const QString &date, qint64 acc, int years = kYears)
    {
        return db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, PaperNum, DocDate, Id_Acc, YearsID) "
                           "VALUES (:k, :n, :p, :d, :a, :y)"_s,
                           {{u"k"_s, kind}, {u"n"_s, number}, {u"p"_s, paper}, {u"d"_s, date}, {u"a"_s, acc},
                            {u"y"_s, years}},
                           u"id"_s);
    }

    void open(const QString &kinds)
    {
        pickers->PRO_ShowGrid_4WorkStuff(0, 0, QString(), QString(), QString(), QString(), 0, kinds);
    }

    template <typename T>
    T *on(const char *name)
    {
        // The name and the widget type must both match, otherwise findChild returns null.
        return picker->findChild<T *>(QString::fromLatin1(name));
    }

    // The numbers listed, in the order shown.
    QList<int> listed()
    {
        QList<int> out;
        MemoryTable &rows = picker->rows();
        // The walk ends past the last row, so a test has to Locate a row before it reads values
        // from it.
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"Id_WokInput"_s).toInt();
        return out;
    }

    void choose(int key)
    {
        for (QRadioButton *r : picker->findChildren<QRadioButton *>())
            if (r->property("tag").toInt() == key)
                r->setChecked(true);
    }

    QTemporaryDir options;
    TextRights textRights;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    // Days back from the working date for the from-date and the to-date. A first value of -1
    // leaves the from-date open and 0 means the working date itself, while 0 as the second value
    // leaves the to-date open.
    std::pair<qint16, qint16> days{-1, 0};
    std::function<void()> whileShown;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<HubPickers> pickers;
    std::unique_ptr<TForm_1Grid_4MainWorkStuff> picker;
    qint64 s11 = 0, s12 = 0, s112 = 0;
    int accounts = 0;
};

TEST_P(InvoicePickerTest, ListsTheKindsOfThePeriodNewestFirstWithTheirPayable)
{
    open(u"6"_s);
    EXPECT_EQ(listed(), (QList<int>{12, 11, 112})) << "sales of this period only, by date descending";
    picker->rows().Locate(u"IdMain"_s, s11);
    EXPECT_EQ(picker->rows().value(u"FeePure"_s).toLongLong(), 3000);
    EXPECT_EQ(picker->rows().value(u"NameAcc"_s).toString(), u"O'Neil"_s);
    EXPECT_EQ(picker->rows().value(u"WorkName"_s).toString(), u"فروش"_s);

    // One store-receipt kind lists the whole family.
    for (const QString &kind : {u"601702"_s, u"601720"_s}) {
        open(kind);
        EXPECT_EQ(listed(), (QList<int>{15, 14})) << kind.toStdString();
        EXPECT_EQ(picker->filters().IDInputStr_In, u"601702, 601720, 601721, 601722, 601723"_s);
    }
    open(u"6, 7"_s);
    // The purchase of 05/02 stands between the sales of 05/09 and 05/01, so the kinds are merged
    // by date, not listed one after the other.
    EXPECT_EQ(listed(), (QList<int>{12, 13, 11, 112}));
}

TEST_P(InvoicePickerTest, SearchFiltersTheLoadedRowsByTheChosenKey)
{
    struct Case
    {
        int key;
        QString text;
        QList<int> found;   // in the key's order, descending
    };
    // An id must match whole: 12 does not find 112. Paper, name and date match on a part, so 05/0
    // finds 05/09 and 05/01 but not 04/01, and a-1 finds A-12 in spite of its case. Text the key
    // cannot use, such as abc or 0 for an id, -5 for an amount or blanks for a paper number,
    // filters nothing.
    const QList<Case> cases{
        {S::kId, u"12"_s, {12}},
        {S::kId, u"abc"_s, {112, 12, 11}},
        {S::kId, u"0"_s, {112, 12, 11}},
        {S::kPaper, u"'"_s, {12}},
        {S::kPaper, u"  "_s, {12, 11, 112}},
        {S::kPaper, u"a-1"_s, {11}},
        {S::kName, u"O'"_s, {11}},
        {S::kName, u"رضا"_s, {12, 112}},
        {S::kDate, u"05/0"_s, {12, 11}},
        {S::kAmount, u"500"_s, {12}},
        {S::kAmount, u"-5"_s, {11, 12, 112}},
    };
    open(u"6"_s);
    for (const Case &c : cases) {
        choose(c.key);
        on<QLineEdit>("Ed_Search")->setText(c.text);
        EXPECT_EQ(listed(), c.found) << c.key << " " << c.text.toStdString();
        EXPECT_EQ(picker->searchKey(), c.key);
        on<QLineEdit>("Ed_Search")->clear();
    }
}

TEST_P(InvoicePickerTest, AnOpenFromDateTakesTheDefaultRangeUnlessItIsOff)
{
    days = {-1, 0};
    open(u"6"_s);
    EXPECT_EQ(picker->filters().DocDate01_In, QString()) << "-1 leaves the from-date open";
    EXPECT_EQ(listed().size(), 3);

    days = {30, 0};
    open(u"6"_s);
    // From 1403/05/09, 9 days back is 04/31 and 21 more make 04/10, which drops invoice 112 of
    // 04/01.
    EXPECT_EQ(picker->filters().DocDate01_In, u"1403/04/10"_s) << "the fourth month has 31 days";
    EXPECT_EQ(picker->filters().DocDate02_In, QString());
    EXPECT_EQ(listed(), (QList<int>{12, 11}));

    // The start is 05/09 and the end, 8 days back, is 05/01. Such a reversed range is kept as it
    // is and lists nothing.
    days = {0, 8};
    open(u"6"_s);
    EXPECT_EQ(picker->filters().DocDate01_In, u"1403/05/09"_s);
    EXPECT_EQ(picker->filters().DocDate02_In, u"1403/05/01"_s);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_P(InvoicePickerTest, EscAndAnEmptyGroupHandBackNothingAChoiceHandsBackItsHeaders)
{
    whileShown = [this] { QTest::keyClick(picker.get(), Qt::Key_Escape); };
    open(u"6"_s);
    EXPECT_FALSE(flag);
    EXPECT_EQ(ids[1], 0);

    whileShown = [this] { QTest::keyClick(picker.get(), Qt::Key_F5); };
    open(u"6"_s);
    EXPECT_FALSE(flag);
    EXPECT_EQ(ids[1], 0);

    whileShown = [this] {
        DataGridModel *model = picker->findChild<DBGridEh *>(u"DBGridEh_View"_s)->dataModel();
        // The grid shows 12, 11, 112, so rows 2 and 0 are 112 and 12. Ticking them backwards shows
        // that the buffers fill in grid order, from slot 1, with 0 after the last id.
        model->setTicked(2, true);
        model->setTicked(0, true);
        QTest::keyClick(picker.get(), Qt::Key_F5);
    };
    open(u"6"_s);
    EXPECT_FALSE(flag) << "a group choice leaves the flag down";
    EXPECT_EQ((QList<qint32>{ids[1], ids[2], ids[3]}), (QList<qint32>{qint32(s12), qint32(s112), 0}));
    EXPECT_EQ(names[1], u"رضایی"_s);

    whileShown = [this] {
        picker->rows().Locate(u"IdMain"_s, s11);
        // Return takes the row under the cursor, hence the Locate before it. A single choice
        // raises the flag and fills the document record instead of the buffers.
        QTest::keyClick(on<QLineEdit>("Ed_Search"), Qt::Key_Return);
    };
    open(u"6"_s);
    EXPECT_TRUE(flag);
    EXPECT_EQ(records->documents.Main1WorkStuff.IdMain, s11);
    EXPECT_EQ(ids[1], 0) << "the opener cleared the buffers";
}

TEST_P(InvoicePickerTest, TheKeyChosenLastIsRememberedInTheGridSettingsFile)
{
    env().details().ID4SearchItem_MainWorkStuff = 99;
    open(u"6"_s);
    EXPECT_TRUE(on<QRadioButton>("Radio_IdWokInput")->isChecked()) << "an unknown key falls back to the id";
    EXPECT_EQ(listed(), (QList<int>{112, 12, 11}));

    choose(S::kAmount);
    EXPECT_EQ(listed(), (QList<int>{11, 12, 112})) << "by payable, descending";
    // Closing without a choice still keeps the key, both in the details and in the file read
    // below.
    picker->reject();
    EXPECT_EQ(env().details().ID4SearchItem_MainWorkStuff, S::kAmount);
    PickerSearchSettings kept;
    PickerSearchFile::read(PickerSearchFile::filePath(env().details().AppOptionFolder, u"DBVarda1"_s), kept);
    EXPECT_EQ(kept.ID4SearchItem_MainWorkStuff, S::kAmount);

    open(u"6"_s);
    EXPECT_TRUE(on<QRadioButton>("Radio_FeePure")->isChecked());
    EXPECT_EQ(on<QLineEdit>("Ed_Search")->text(), QString());
}

VARDA_ON_BOTH_ENGINES(InvoicePickerTest);

} // namespace
