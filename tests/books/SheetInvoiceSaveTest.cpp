/*
 * Checks that sale invoices built from sheet rows end up in the database as the sale form would
 * have stored them. One shared list of goods, quantities and fees feeds two paths: the first types
 * it into a BooksInvoiceForm and clicks save, the second packs it into a SheetSaleInvoice for
 * SheetInvoiceSave. Each path yields a header id, from which the voucher, goods rows and payable
 * are read back as text and compared. The refusal test instead counts headers and voucher rows
 * around the failed saves. Every test starts from its own scratch database and company, made in
 * SetUp.
 */
#include "BooksCompany.h"
#include "BooksInvoiceForm.h"

#include "invoices/save/SheetInvoiceSave.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"
#include "support/ScratchDatabase.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The same kind opens the form, selects the settings the cases change and is expected back in
// ID_Input.
constexpr int kSale = 6;
const QString kDate = u"1403/02/10"_s;

// One goods line, kept once so that the typed invoice and the sheet invoice cannot differ in their
// input.
struct Figures
{
    qint64 goods;
    double quantity;
    qint64 fee;
};

class SheetInvoiceSaveTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        scratch = std::make_unique<ScratchDatabase>(GetParam());
        company = std::make_unique<BooksCompany>(scratch->db(), BooksCompany::Mode::Plain);
        TSettingWorkStuff &s = company->settingsOf(kSale);
        s.SaveFromGrid = 11;
        s.ShowDefaultStoreKeyNum = 11;
        // The sheet rows built here name no store, while the typed rows are given the first store
        // key. The default has to be that same key, because the comparison includes IDStore.
        s.DefaultStoreKeyNum = company->storeKeys().first();
        // The lines come to 3 x 120000 = 360000 and 1.5 x 47000 = 70500, so a fractional quantity
        // is covered too.
        rows = {{company->goods().at(0), 3, 120000}, {company->goods().at(1), 1.5, 47000}};
    }

    qint64 typedIntoTheForm()
    {
        const BooksCompany::Party &party = company->customers().first();
        BooksInvoiceForm open(*company, kSale, 0);
        open.edit("Ed_IDACC")->setText(QString::number(party.account));
        open.edit("Ed_Shakh")->setText(party.index);
        open.edit("Ed_Name")->setText(party.name);
        open.edit("MaskDate")->setText(kDate);
        MemoryTable &table = open.form().rows();
        // A row is added only when the last one already holds goods; a last row without goods is
        // filled in place, so no blank row is left between the lines.
        for (int i = 0; i < rows.size(); ++i) {
            table.Last();
            if (table.value(u"Id_Stuff"_s).toLongLong() > 0) {
                open.button("Bit_AddNullRow")->click();
                table.Last();
            }
            BooksInvoiceForm::putRow(*company, table,
                                     {rows.at(i).goods, company->storeKeys().first(), rows.at(i).quantity,
                                      rows.at(i).fee});
            open.form().PRO_FeeFinalWork(true);
        }
        open.button("Bit_Save")->click();
        // An EXPECT, since gtest's fatal ASSERT cannot be used in a function that returns a value;
        // the caller stops on the returned id instead.
        EXPECT_TRUE(open.form().lastFinalSaveDone()) << company->takeMessages().join(u" / "_s).toStdString();
        return open.form().DetailsThisWorkStuff.IDMain_4Work_OnIt;
    }

    SheetSaleInvoice sheetInvoice(qint64 number) const
    {
        SheetSaleInvoice invoice;
        invoice.number = number;
        invoice.paperNumber = u"15"_s;
        invoice.date = kDate;
        invoice.account = company->customers().first().account;
        for (int i = 0; i < rows.size(); ++i) {
            SheetSaleInvoice::Row r;
            // Sheet rows count from 2 and invoice rows from 1, so the second line is sheet row 3,
            // invoice row 2. The refusal texts quote the sheet row.
            r.sheetRow = i + 2;
            r.rowNumber = i + 1;
            r.goods = rows.at(i).goods;
            r.quantity = rows.at(i).quantity;
            r.fee = double(rows.at(i).fee);
            invoice.rows << r;
        }
        return invoice;
    }

    // What an invoice posted and stored, with nothing that names it.
    QStringList booksOf(qint64 header)
    {
        QStringList out;
        Database &db = scratch->db();
        // Sorting by account and amounts makes the order in which the rows were posted irrelevant.
        // Voucher rows must both hang on the header's ID_Doc and carry the header's id in
        // Id_InpUnit; a header with none adds no voucher lines, so posting on one path only shows
        // as a difference.
        const DataSet voucher = db.query(
            u"SELECT r.Id_Acc, r.RialBed, r.RialBes FROM RowDoc r JOIN MainWorkOnStuff w ON w.ID_Doc = r.Id_Main "
              "WHERE w.id = :h AND r.Id_InpUnit = :h ORDER BY r.Id_Acc, r.RialBed, r.RialBes"_s,
            {{u"h"_s, header}});
        for (const QVariantList &r : voucher.allRows())
            out << u"voucher %1 %2 %3"_s.arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString());
        const DataSet goods = db.query(u"SELECT Id_Stuff, IDStore, ValueUnit01, Fee, DisCount03, Tax02 FROM RowWorkOnStuff "
                                         "WHERE Id_Main = :h ORDER BY Id_Stuff"_s,
                                       {{u"h"_s, header}});
        for (const QVariantList &r : goods.allRows())
            out << u"row %1 %2 %3 %4 %5 %6"_s.arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(),
                                                    r.at(3).toString(), r.at(4).toString(), r.at(5).toString());
        out << u"payable "_s + db.scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, header}})
                                   .toString();
        return out;
    }

    qint64 headers() { return scratch->db().scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff"_s).toLongLong(); }

    // Declared before company, which is built on its database: members are destroyed in reverse
    // order, so the company goes first.
    std::unique_ptr<ScratchDatabase> scratch;
    std::unique_ptr<BooksCompany> company;
    QList<Figures> rows;
};

} // namespace

// An invoice from a sheet is stored and posts what the same invoice typed
// into the sale form does, under the sheet's number and paper number, with
// the settings that change what a sale posts.
TEST_P(SheetInvoiceSaveTest, PostsAsTheSaleFormDoes)
{
    struct Case
    {
        const char *name;
        std::function<void(TSettingWorkStuff &)> set;
    };
    // The cases run in order on one company and nothing resets the settings between them, so each
    // change adds to the earlier ones: "rounded" still runs with SeparationDoc4Acc at 11.
    const QList<Case> cases{
        {"as set up", [](TSettingWorkStuff &) {}},
        {"separated", [](TSettingWorkStuff &s) { s.SeparationDoc4Acc = 11; }},
        {"rounded", [](TSettingWorkStuff &s) { s.Fee4Round = 4; }},
        {"no voucher", [](TSettingWorkStuff &s) { s.SaveDoc4Work = 10; }},
    };
    qint64 number = 40315;
    for (const Case &c : cases) {
        c.set(company->settingsOf(kSale));
        const qint64 typed = typedIntoTheForm();
        ASSERT_GT(typed, 0) << c.name;
        // The number is raised before use, so the four cases save under 40316 to 40319 and never
        // collide with each other.
        const SheetSaleInvoice::Outcome outcome =
            SheetInvoiceSave(company->invoiceServices()).save(sheetInvoice(++number));
        ASSERT_TRUE(outcome.saved) << c.name
                                   << (outcome.refusal + company->takeMessages().join(u" / "_s)).toStdString();
        const QStringList expected = booksOf(typed);
        EXPECT_EQ(booksOf(outcome.id), expected) << c.name;
        const DataSet header = scratch->db().query(
            u"SELECT Id_WokInput, PaperNum, IdReference, ID_Input FROM MainWorkOnStuff WHERE id = :h"_s,
            {{u"h"_s, outcome.id}});
        EXPECT_EQ(header.value(u"Id_WokInput"_s).toLongLong(), number);
        EXPECT_EQ(header.value(u"PaperNum"_s).toString(), u"15"_s);
        EXPECT_EQ(header.value(u"IdReference"_s).toLongLong(), number);
        EXPECT_EQ(header.value(u"ID_Input"_s).toInt(), kSale);
    }
}

// An unknown goods item, an unknown customer or a number the period holds
// already refuse the invoice, and nothing of it is stored.
TEST_P(SheetInvoiceSaveTest, ARefusedInvoiceLeavesNothing)
{
    SheetInvoiceSave save(company->invoiceServices());
    // This save succeeds and occupies number 7 for the duplicate tried below; the counts are taken
    // after it, so they already include its rows.
    ASSERT_TRUE(save.save(sheetInvoice(7)).saved);
    const qint64 before = headers();
    const qint64 voucherRows = scratch->db().scalar(u"SELECT COUNT(*) FROM RowDoc"_s).toLongLong();
    SheetSaleInvoice unknownGoods = sheetInvoice(8);
    // Index 1 is the second line, hence sheet row 3 in the expected refusal. The unknown account
    // belongs to the whole invoice and is reported at its first sheet row, 2.
    unknownGoods.rows[1].goods = 987654;
    SheetSaleInvoice unknownAccount = sheetInvoice(9);
    unknownAccount.account = 987654;
    const SheetSaleInvoice::Outcome goods = save.save(unknownGoods);
    EXPECT_FALSE(goods.saved);
    EXPECT_EQ(goods.refusal, u"ردیف 3 اکسل: کالای 987654 وجود ندارد"_s);
    const SheetSaleInvoice::Outcome account = save.save(unknownAccount);
    EXPECT_FALSE(account.saved);
    EXPECT_EQ(account.refusal, u"ردیف 2 اکسل: حساب 987654 وجود ندارد"_s);
    EXPECT_FALSE(save.save(sheetInvoice(7)).saved);
    company->takeMessages();
    // Both tables are counted, so a header or voucher rows left behind by any of the three
    // refusals would show.
    EXPECT_EQ(headers(), before);
    EXPECT_EQ(scratch->db().scalar(u"SELECT COUNT(*) FROM RowDoc"_s).toLongLong(), voucherRows);
}

INSTANTIATE_TEST_SUITE_P(Engines, SheetInvoiceSaveTest, ::testing::Values(u"sqlite"_s, u"postgres"_s),
                         [](const auto &info) { return info.param.toStdString(); });
