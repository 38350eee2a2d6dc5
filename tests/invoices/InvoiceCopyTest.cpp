/*
 * Checks how goods rows get from a stored invoice into another one, and what the print buttons
 * hand to the print services. SetUp stores a purchase and hooks recorders into services: the
 * picker notes the asked kind in picked and answers pickAnswer, and both print callbacks append
 * their arguments to prints as text. The tests then copy rows directly with InvoiceRowCopy,
 * through the menu of an open form, or by opening a form with its copy fields filled. The services
 * must be wired before a form opens, and the forms must go before the objects behind them.
 */
#include "invoices/InvoiceFormFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/records/HubRecords.h"
#include "invoices/copy/InvoiceCopyAndPrint.h"
#include "invoices/copy/InvoiceRowCopy.h"
#include "support/TextRights.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stored purchase with one priced goods row (store key 4, a serial and a
// booth), the hub's copy menus over three kinds whose picker always picks
// that purchase, and the print doors recorded.
class InvoiceCopyTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this test the lines below would go on with a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // KeyNum 4 matches IDStore 4 of the goods row; the name is what the Detail twin shows for
        // it.
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (4, 'انبار مرکزی')"_s);
        purchase = storeInvoice(7, kYears, 31);
        // Every amount differs from 0, so a field the copy drops can be told from one it keeps.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, ValueUnit02, Fee, "
                  "Discount02, Tax02, Toll02, SellerCent, Serial, IDBooth, RowDesc) "
                  "VALUES (:m, 4, 77, 'پیچ', 24, 2, 1200, 5, 9, 1, 2, 'SN1', 3, 'شرح')"_s,
                  {{u"m"_s, purchase}});
        GoodsDocumentCopy::Hooks hooks;
        // The last member decides whether a kind gets a menu item: 73 has false and is missing
        // from the menu, which leaves two items.
        hooks.kindButtons = [] {
            return QList<GoodsDocumentCopy::KindButton>{
                {6, u"فروش"_s, 0, true}, {7, u"خريد"_s, 1, true}, {73, u"سفارش خرید"_s, 2, false}};
        };
        // pickAnswer is read when the menu is used, so a test can change it between two clicks; 0
        // means nothing was chosen.
        hooks.pickDocument = [this](int kind) {
            picked << kind;
            return pickAnswer;
        };
        copies = std::make_unique<GoodsDocumentCopy>(*ctx, hooks);
        // services gets a bare pointer, while copies keeps the ownership.
        services->documentCopy = copies.get();
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names);
        // Needs hub->record(), so the hub has to exist first.
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        services->records = records.get();
        // Recorded in the order of the parameters, so one string comparison checks a whole call.
        services->printWorkStuff = [this](int id, int kind, int remain, int preview, int count, bool design,
                                          bool load, const QString &file) {
            prints << u"%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(id).arg(kind).arg(remain).arg(preview).arg(count).arg(int(design))
                          .arg(int(load)).arg(file);
        };
        services->printVoucher = [this](int decisive, int voucher, qint16 preview, bool answer, qint16 count,
                                        bool design, bool pdf, const QString &folder) {
            prints << u"voucher %1|%2|%3|%4|%5|%6|%7|%8"_s.arg(decisive).arg(voucher).arg(preview).arg(int(answer))
                          .arg(count).arg(int(design)).arg(int(pdf)).arg(folder);
        };
    }

    // Forms go first because they were built on services, then records before the hub whose
    // record() it was given, and the base last.
    void TearDown() override
    {
        second.reset();
        form.reset();
        records.reset();
        hub.reset();
        InvoiceFormFixture::TearDown();
    }

    // The row set of the invoice form for an invoice, 0 for a new one.
    DataSet rowSet(qint64 id)
    {
        return env().connection().call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, id}, {u"@Id_WokInput"_s, 0},
                                                                    {u"@DecisiveNum"_s, 0}, {u"@YearsID_In"_s, kYears}});
    }

    // Finds the item by the kind in its data, not by its text; nullptr when the menu does not
    // offer that kind.
    static QAction *item(const QWidget *f, int kind)
    {
        for (QAction *a : named<QMenu>(f, "PopupMenu_CopyWorkStuff")->actions())
            if (a->data().toInt() == kind)
                return a;
        return nullptr;
    }

    // The copied rows of a form: those of the purchase's goods item.
    static QList<double> copiedFees(InvoiceFormBase &f)
    {
        QList<double> fees;
        MemoryTable &rows = f.rows();
        // Walks with the table's own cursor, so the form's current row is moved to the end
        // afterwards.
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(u"Id_Stuff"_s).toInt() == 77)
                fees << rows.value(u"Fee"_s).toDouble();
        return fees;
    }

    // Declared ahead of hub and records, since members are destroyed in reverse order and these
    // objects were handed to both or one of them.
    TextRights textRights;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<GoodsDocumentCopy> copies;
    // The fixture's form holds a single form; the test with two open forms keeps the other one
    // here.
    std::unique_ptr<InvoiceFormBase> second;
    qint64 purchase = 0;
    qint64 pickAnswer = 0;
    // The kinds the picker was asked for, in order, including those where nothing was chosen.
    QList<int> picked;
    QStringList prints;
};

TEST_P(InvoiceCopyTest, ASaleKeepsThePricesAStoreDocumentTakesNone)
{
    struct Case
    {
        int targetKind;
        InvoiceTwin twin;
        bool priced;
    };
    for (const Case &c : {Case{6, InvoiceTwin::Plain, true}, Case{6, InvoiceTwin::Detail, true},
                          Case{601721, InvoiceTwin::Plain, false}, Case{602701, InvoiceTwin::Detail, false},
                          Case{602729, InvoiceTwin::Plain, false}}) {
        SCOPED_TRACE(c.targetKind);
        MemoryTable rows;
        // The row set of invoice 0 gives the table its columns but no rows, so the count of 2
        // below comes from the two copies alone.
        rows.load(rowSet(0));
        DataSet source = rowSet(purchase);
        EXPECT_EQ(InvoiceRowCopy(c.twin, c.targetKind).append(source, rows), 1);
        // Uses the same source again, so a copy must not depend on where the one before stopped
        // reading.
        EXPECT_EQ(InvoiceRowCopy(c.twin, c.targetKind).append(source, rows), 1) << "a second copy adds again";
        ASSERT_EQ(rows.RecordCount(), 2);
        rows.First();
        // A copied row must not point back to the purchase it came from.
        EXPECT_EQ(rows.value(u"Id_Main"_s).toInt(), 0);
        EXPECT_EQ(rows.value(u"Id_Stuff"_s).toInt(), 77);
        EXPECT_EQ(rows.value(u"StuffDesc"_s).toString(), u"پیچ"_s);
        EXPECT_DOUBLE_EQ(rows.value(u"ValueUnit01"_s).toDouble(), 24);
        EXPECT_DOUBLE_EQ(rows.value(u"ValueUnit02"_s).toDouble(), 0) << "the second unit is worked out again";
        EXPECT_EQ(rows.value(u"RowDesc"_s).toString(), QString()) << "the row description stays behind";
        EXPECT_DOUBLE_EQ(rows.value(u"Fee"_s).toDouble(), c.priced ? 1200 : 0);
        // The percentages go with the price: kind 6 takes 5, 9, 1 and 2 over, the store kinds get
        // 0 for each.
        for (const auto &[percent, stored] : {std::pair{"Discount02", 5.0}, std::pair{"Tax02", 9.0},
                                              std::pair{"Toll02", 1.0}, std::pair{"SellerCent", 2.0}})
            EXPECT_DOUBLE_EQ(rows.value(QLatin1String(percent)).toDouble(), c.priced ? stored : 0) << percent;
        EXPECT_EQ(rows.value(u"Serial"_s).toString(), c.priced ? u"SN1"_s : QString());
        EXPECT_EQ(rows.value(u"IDBooth"_s).toInt(), c.priced ? 3 : 0);
        // The store itself is kept in each case, priced or not.
        EXPECT_EQ(rows.value(u"IDStore"_s).toInt(), 4);
        // The twins show the store in different columns: Plain fills StoreKeyNum with 4 and leaves
        // StoreName empty, Detail does the reverse.
        EXPECT_EQ(rows.value(u"StoreKeyNum"_s).toInt(), c.twin == InvoiceTwin::Plain ? 4 : 0);
        EXPECT_EQ(rows.value(u"StoreName"_s).toString(), c.twin == InvoiceTwin::Detail ? u"انبار مرکزی"_s : QString());
    }
}

TEST_P(InvoiceCopyTest, WithTwoFormsOpenTheRowsLandInTheFormWhoseMenuWasUsed)
{
    InvoiceFormBase &first = openForm(6);
    named<QPushButton>(&first, "Bit_New")->click();
    // Opened after the first form, so a copy that went to the form shown last would end up here.
    second = std::make_unique<TForm_BasicWorkStuff>(*services);
    named<QLineEdit>(second.get(), "Ed_Id_InputDoc")->setText(u"6"_s);
    second->show();
    named<QPushButton>(second.get(), "Bit_New")->click();
    EXPECT_EQ(named<QMenu>(&first, "PopupMenu_CopyWorkStuff")->actions().size(), 2) << "orders are not offered";
    EXPECT_EQ(item(&first, 7)->text(), u"از عملیات  خريد"_s);
    // Counted after Bit_New, so that rows a new invoice starts with are not taken for copied ones.
    const int firstRows = first.rows().RecordCount();
    const int secondRows = second->rows().RecordCount();

    pickAnswer = 0;
    item(&first, 7)->trigger();
    EXPECT_EQ(first.rows().RecordCount(), firstRows) << "no choice copies nothing";

    pickAnswer = purchase;
    item(&first, 7)->trigger();
    // The first 7 is the click without a choice: the picker was asked, and only its answer 0
    // stopped the copy.
    EXPECT_EQ(picked, (QList<int>{7, 7}));
    // Comparing the whole list checks the price and also that exactly one row arrived.
    EXPECT_EQ(copiedFees(first), QList<double>{1200}) << "a purchase copied into a sale keeps its price"
                                                       << errors.join(u" "_s).toStdString();
    EXPECT_EQ(second->rows().RecordCount(), secondRows) << "the form shown last is left alone";
    EXPECT_EQ(first.DetailsThisWorkStuff.IDMain4CopyFromIt, 0u) << "a copy through the menu is no reference";

    // The picker answers the purchase whatever kind is asked, so the item for sales brings the
    // same row.
    item(second.get(), 6)->trigger();
    EXPECT_EQ(copiedFees(*second), QList<double>{1200});
    EXPECT_EQ(copiedFees(first).size(), 1);
}

TEST_P(InvoiceCopyTest, AFormOpenedAsACopyTakesTheSourceRowsAndKeepsItsReference)
{
    auto *f = new TForm_BasicWorkStuff(*services);
    // form must hold the new object before the next lines, as named() without a widget searches
    // the fixture's form.
    form.reset(f);
    named<QLineEdit>("Ed_Id_InputDoc")->setText(u"6"_s);
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(purchase));
    named<QLineEdit>("Ed_TsEdit")->setText(u"0"_s);
    // Has to be set before show(), like the fields above: the rows are expected as soon as the
    // form is open.
    named<QLineEdit>("Ed4_TSCopyWorkStuff")->setText(u"11"_s);
    f->show();
    EXPECT_EQ(copiedFees(*f), QList<double>{1200});
    // Unlike a copy through the menu, this one remembers the id of its source.
    EXPECT_EQ(f->DetailsThisWorkStuff.IDMain4CopyFromIt, quint32(purchase));
}

TEST_P(InvoiceCopyTest, PrintsTakeTheStoredInvoiceAndItsVoucher)
{
    // Returns as the count 2 in the goods print expected below.
    settings.PrintCount = 2;
    InvoiceFormBase &fresh = openForm(6);
    named<QPushButton>(&fresh, "Bit_Print")->click();
    // click() does nothing on a disabled button, so the handlers are also called directly to prove
    // that they refuse by themselves.
    fresh.copyAndPrint().Bit_PrintClick();
    fresh.copyAndPrint().Bit_PrintMultiClick();
    EXPECT_TRUE(prints.isEmpty()) << "nothing stored, nothing printed";

    const qint64 withVoucher = storeInvoice(6, kYears, 5, 900);
    // The voucher has an id of its own, which the second print must carry instead of the
    // invoice's.
    const qint64 voucher = db().scalar(u"SELECT ID_Doc FROM MainWorkOnStuff WHERE id = :id"_s,
                                       {{u"id"_s, withVoucher}}).toLongLong();
    auto *f = new TForm_BasicWorkStuff(*services);
    form.reset(f);
    named<QLineEdit>("Ed_Id_InputDoc")->setText(u"6"_s);
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(withVoucher));
    named<QLineEdit>("Ed_TsEdit")->setText(u"1"_s);
    f->show();
    ASSERT_TRUE(named<QPushButton>("Bit_Save")->isEnabled());
    named<QPushButton>("Bit_Print")->click();
    named<QPushButton>("Bit_PrintMulti")->click();
    // The goods print reads kind 6, remain 0, preview 0, count 2, design 0, load 1 and no file.
    // The voucher print has preview 11 and count 1, so PrintCount does not reach it.
    EXPECT_EQ(prints, (QStringList{u"%1|6|0|0|2|0|1|"_s.arg(withVoucher), u"voucher 0|%1|11|0|1|0|0|"_s.arg(voucher)}));

    // prints keeps growing over the whole test, so it is emptied before the last check.
    prints.clear();
    const qint64 without = storeInvoice(6, kYears, 6);
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(without));
    f->copyAndPrint().Bit_PrintMultiClick();
    EXPECT_TRUE(prints.isEmpty()) << "an invoice without a voucher prints none";
}

VARDA_ON_BOTH_ENGINES(InvoiceCopyTest);

} // namespace
