#include "invoices/list/GoodsListFixture.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentDispatchOpeners.h"
#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/GoodsDocumentCopy.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/users/RightsSource.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "invoices/list/TForm_Ed_WorkStuff.h"
#include "invoices/list/WorkStuffListRules.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "support/XlsxReadBack.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sale invoices 10 and 11 of the period, each on its voucher (10 with two
// rows and paper 55), sale invoice 14 of the period before, a sale pre-invoice
// and the purchase that brought the tea in.
class InvoiceListTest : public GoodsListFixture
{
protected:
    void SetUp() override
    {
        GoodsListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 buy = document(7, 3, u"1403/01/15"_s, 0, QString(), kYears);
        row(buy, kTea, 10, 500, u"چای سبز"_s);
        v10 = voucher();
        v11 = voucher();
        inv10 = document(6, 10, u"1403/02/01"_s, v10, u"55"_s, kYears);
        row(inv10, kTea, 2, 1000, u"چای سبز"_s);
        row(inv10, kSugar, 1, 2500, u"قند 100%"_s);
        inv11 = document(6, 11, u"1403/02/05"_s, v11, u"56"_s, kYears);
        row(inv11, kTea, 1, 1200, u"چای سبز"_s);
        row(document(6, 14, u"1402/12/20"_s, 0, QString(), kYears - 1), kTea, 1, 900, u"چای سبز"_s);
        row(document(62, 3, u"1403/02/02"_s, 0, QString(), kYears), kTea, 1, 1100, u"چای سبز"_s);
        recompute();
    }

    qint64 voucher()
    {
        return db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/02/01', :y)"_s, {{u"y"_s, kYears}},
                           u"id"_s);
    }

    std::unique_ptr<TForm_Ed_WorkStuff> open()
    {
        WorkStuffListServices s = services();
        s.fillCopyMenu = [](QMenu *menu, DataSet *) { menu->addAction(u"به عملیات  خريد"_s); };
        return showList<TForm_Ed_WorkStuff>(std::move(s));
    }

    qint64 inv10 = 0;
    qint64 inv11 = 0;
    qint64 v10 = 0;
    qint64 v11 = 0;
};

// The form opens on the sale kind with the newest number of any period
// (14, of the period before, so nothing shows) and the period's latest date;
// each key finds its rows, an empty key says which number is missing, "0"
// finds nothing and says nothing, and wildcards in a description are text.
TEST_P(InvoiceListTest, SearchKeysAndTheirMessages)
{
    auto form = open();
    EXPECT_EQ(form->factorType(), 6);
    EXPECT_EQ(edit(form.get(), u"Ed_FactorID"_s)->text(), u"14"_s);
    EXPECT_EQ(edit(form.get(), u"MaskDate"_s)->text(), u"1403/02/05"_s);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    struct Case
    {
        QString edit;
        QString text;
        QString message;
        QList<qint64> shown;
    };
    const Case cases[] = {
        {u"Ed_FactorID"_s, u""_s, u"شماره فاکتور را وارد نمایید"_s, {}},
        {u"Ed_FactorID"_s, u"0"_s, QString(), {}},
        {u"Ed_FactorID"_s, u"10"_s, QString(), {10, 10}},
        {u"Ed_DocNum"_s, u""_s, u"شماره سند را وارد نمایید"_s, {}},
        {u"Ed_DocNum"_s, u"0"_s, QString(), {}},
        {u"Ed_DocNum"_s, QString::number(v11), QString(), {11}},
        {u"Ed_PaperNum"_s, u""_s, u"شماره حواله را وارد نمایید"_s, {}},
        {u"Ed_PaperNum"_s, u"55"_s, QString(), {10, 10}},
        {u"MaskDate"_s, u"1403/02/05"_s, QString(), {11}},
        {u"Ed_RowDesc"_s, u" چای "_s, u"شرح باید بیشتر از 3 حرف باشد"_s, {}},
        {u"Ed_RowDesc"_s, u"چای سبز"_s, QString(), {10, 11}},
        {u"Ed_RowDesc"_s, u"00%'"_s, QString(), {}},
        {u"Ed_RowDesc"_s, u"100%"_s, QString(), {10}},
        {u"Ed_RowFee"_s, u""_s, u"مبلغ ردیف فاکتور را وارد نمایید"_s, {}},
        {u"Ed_RowFee"_s, u"2500"_s, QString(), {10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.edit + u" "_s + c.text).toStdString());
        prompts.told.clear();
        search(form.get(), c.edit, c.text);
        EXPECT_EQ(prompts.told, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(numbersShown(*form), c.shown);
    }
    // The row total comes from the invoice arithmetic: 2 x 1,000.
    search(form.get(), u"Ed_FactorID"_s, u"10"_s);
    EXPECT_EQ(MemoryTable::wholeNumberOf(form->rows().valueAt(0, form->rows().fieldIndex(u"FinalFeeRow"_s))), 2000);
    EXPECT_TRUE(reports.isEmpty());
}

// Without the report right of the sale kind the list stays empty whatever
// is typed, and nothing is said; the purchase kind still lists.
TEST_P(InvoiceListTest, NoReportRightShowsAnEmptyList)
{
    rights.denied << u"StrSaleStuff:4"_s;
    auto form = open();
    EXPECT_EQ(form->factorType(), 0);
    search(form.get(), u"Ed_FactorID"_s, u"10"_s);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    EXPECT_TRUE(prompts.told.isEmpty());
    form->chooseKind(7);
    search(form.get(), u"Ed_FactorID"_s, u"3"_s);
    EXPECT_EQ(numbersShown(*form), QList<qint64>{3});
}

// PgUp in an empty number edit fills the newest number (of any period)
// without a search; PgDn from there steps inside the period and searches;
// the voucher and date edits step likewise; at the end the edit stays.
TEST_P(InvoiceListTest, PageKeysStepThroughTheInvoices)
{
    auto form = open();
    QLineEdit *number = edit(form.get(), u"Ed_FactorID"_s);
    number->clear();
    form->rows().Close();
    QTest::keyClick(number, Qt::Key_PageUp);
    EXPECT_EQ(number->text(), u"14"_s);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"11"_s);
    EXPECT_EQ(numbersShown(*form), QList<qint64>{11});
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(numbersShown(*form), (QList<qint64>{10, 10}));
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"10"_s);
    number->setText(u"0"_s);
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->text(), u"11"_s);

    QLineEdit *voucher = edit(form.get(), u"Ed_DocNum"_s);
    QTest::keyClick(voucher, Qt::Key_PageDown);
    EXPECT_EQ(voucher->text(), QString::number(v10));
    EXPECT_EQ(form->searchType(), WorkStuffListRules::SearchType::DocNum);
    EXPECT_EQ(numbersShown(*form), (QList<qint64>{10, 10}));
    QTest::keyClick(voucher, Qt::Key_PageUp);
    EXPECT_EQ(voucher->text(), QString::number(v11));

    QLineEdit *date = edit(form.get(), u"MaskDate"_s);
    QTest::keyClick(date, Qt::Key_PageDown);
    EXPECT_EQ(date->text(), u"1403/02/01"_s);
    EXPECT_EQ(numbersShown(*form), (QList<qint64>{10, 10}));
    // The description and amount keys do not step.
    QLineEdit *fee = edit(form.get(), u"Ed_RowFee"_s);
    fee->setText(u"1000"_s);
    QTest::keyClick(fee, Qt::Key_PageUp);
    EXPECT_EQ(fee->text(), u"1000"_s);
    EXPECT_TRUE(reports.isEmpty());
}

// The delete hands the goods of every row of the invoice to the hub, which
// deletes it and recomputes their stock; the list searches again and the
// invoice is gone.
TEST_P(InvoiceListTest, DeleteSearchesAgainAndTheStockFollows)
{
    EXPECT_EQ(stockOf(kTea), 7);
    auto form = open();
    search(form.get(), u"Ed_FactorID"_s, u"10"_s);
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(deleted, QStringList{u"6|%1|%2, %3, "_s.arg(inv10).arg(kTea).arg(kSugar)});
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :i"_s, {{u"i"_s, inv10}}).toInt(), 0);
    EXPECT_EQ(edit(form.get(), u"Ed_FactorID"_s)->text(), u"10"_s);
    EXPECT_TRUE(numbersShown(*form).isEmpty());
    EXPECT_EQ(stockOf(kTea), 9);
    EXPECT_TRUE(reports.isEmpty());
}

// The profit columns show for a sale to a user with every user-manager
// right, for a sale pre-invoice to everyone, and for no other kind.
TEST_P(InvoiceListTest, ProfitColumnsFollowKindAndRights)
{
    const auto profitShown = [](TForm_Ed_WorkStuff &form) {
        for (const GridColumn &c : form.findChild<DBGridEh *>(u"DBGrid_WorkStuff"_s)->gridColumns())
            if (c.FieldName == u"ProfitLosses_AVG_Fee"_s)
                return c.Visible;
        return false;
    };
    {
        auto form = open();
        EXPECT_TRUE(profitShown(*form));
        form->chooseKind(7);
        EXPECT_FALSE(profitShown(*form));
    }
    rights.denied << u"StrUserManeger:6"_s;
    auto form = open();
    EXPECT_FALSE(profitShown(*form));
    form->chooseKind(62);
    EXPECT_TRUE(profitShown(*form));
    form->chooseKind(15);
    EXPECT_FALSE(profitShown(*form));
}

// Ticked rows are summed in the second footer line; the export names its
// sheet after the kind and writes the rows, read back with openpyxl.
TEST_P(InvoiceListTest, SelectionSumsAndExport)
{
    auto form = open();
    search(form.get(), u"MaskDate"_s, u"1403/02/01"_s);
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_WorkStuff"_s);
    grid->dataModel()->setTicked(0, true);
    grid->dataModel()->setTicked(1, true);
    EXPECT_EQ(grid->dataModel()->tickedFooterText(grid->columnOf(u"FinalFeeRow"_s)), u"4,500"_s);
    EXPECT_EQ(grid->dataModel()->tickedFooterText(grid->columnOf(u"ValueUnit01"_s)), u"3"_s);

    QTemporaryDir folder;
    const QString target = folder.filePath(u"list.xlsx"_s);
    form->setExportChooser([&target](const QString &, const QString &, const QString &) { return target; });
    form->setExportNotice([](const QString &) {});
    ASSERT_EQ(form->N_ExportEhGrid2ExcelClick(), target);
    const XlsxReadBack read = XlsxReadBack::of(target);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.sheets.value(0), u"WorkStuff_Sale"_s);
    const QJsonArray &values = read.values;
    EXPECT_TRUE(values.contains(QJsonValue(u"قند 100%"_s)));
    // Amounts are numbers under their own titles.
    EXPECT_TRUE(values.contains(QJsonValue(2500))) << QJsonDocument(values).toJson().toStdString();
    EXPECT_TRUE(values.contains(QJsonValue(2000)));
}

// The copy menu copies the current row's invoice; once the invoice has been
// copied as often as the kind's settings allow, the copy is refused.
TEST_P(InvoiceListTest, CopyStopsAtTheCopyCount)
{
    auto ctx = HubDocumentContext::make(env());
    ctx->rights = &rights;
    QStringList messages;
    ctx->prompts.message = [&messages](const QString &text, const QString &, const QString &, int) {
        messages << text;
        return int(mrOk);
    };
    QStringList copies;
    GoodsDocumentCopy::Hooks hooks;
    hooks.kindButtons = [] {
        return QList<GoodsDocumentCopy::KindButton>{{6, u"فروش"_s}, {7, u"خرید"_s}};
    };
    hooks.copyLimit = [](int) { return 1; };
    hooks.editCopyWorkStuff = [&copies](int id, int kind, quint32, quint16, quint16) {
        copies << u"%1|%2"_s.arg(id).arg(kind);
    };
    GoodsDocumentCopy copy(*ctx, hooks);
    WorkStuffListServices s;
    s.env = &env();
    s.prompts = &prompts;
    s.rights = &rights;
    s.fillCopyMenu = [&copy](QMenu *menu, DataSet *source) {
        copy.PRO_Itme4PopupMenuCopy2WorkStuff(u"به عملیات  "_s, source, menu);
    };
    TForm_Ed_WorkStuff form(s);
    form.show();
    search(&form, u"Ed_FactorID"_s, u"11"_s);
    ASSERT_EQ(form.copyMenu()->actions().size(), 2);
    QAction *toPurchase = form.copyMenu()->actions().at(1);
    EXPECT_EQ(toPurchase->text(), u"به عملیات  خرید"_s);
    toPurchase->trigger();
    EXPECT_EQ(copies, QStringList{u"%1|7"_s.arg(inv11)});
    EXPECT_TRUE(messages.isEmpty());
    db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, IdReference, YearsID) VALUES (7, :r, :y)"_s,
              {{u"r"_s, inv11}, {u"y"_s, kYears}});
    toPurchase->trigger();
    EXPECT_EQ(copies.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"نمیتوانید این انتقال را انجام دهید"_s));
}

// The list's figures, written in place over all its rows, hold what the
// invoice form's write of one row at a time holds: every value with its
// type and every row's state, with the plain form's store key or without.
TEST_P(InvoiceListTest, FiguresWrittenAtOnceMatchThoseWrittenRowByRow)
{
    db().exec(u"UPDATE RowWorkOnStuff SET Discount02 = 10, Tax02 = 9, DisCount03 = 150, SellerCent = 2 "
              "WHERE Id_Main = :m"_s,
              {{u"m"_s, inv10}});
    WorkStuffPriceList::Filter sales;
    sales.kind = 6;
    sales.yearsId = kYears;
    const DataSet read = WorkStuffPriceList::read(env().connection(), sales);
    ASSERT_EQ(read.allRows().size(), 3);
    const InvoiceArithmetic arithmetic(InvoiceTwin::Plain);
    for (const std::optional<int> store : {std::optional<int>(), std::optional<int>(3)}) {
        SCOPED_TRACE(store ? "with a store key" : "without a store key");
        MemoryTable atOnce;
        MemoryTable rowByRow;
        atOnce.load(read);
        rowByRow.load(read);
        QVector<InvoiceRow> values = InvoiceTables::readRows(atOnce);
        for (InvoiceRow &row : values)
            arithmetic.calculateRow(row);
        InvoiceTables::writeRows(atOnce, values, store);
        for (int p = 0; p < values.size(); ++p)
            InvoiceTables::writeRow(rowByRow, p, values.at(p), store);
        EXPECT_EQ(atOnce.RecNo(), rowByRow.RecNo());
        EXPECT_EQ(MemoryTable::wholeNumberOf(atOnce.valueAt(0, atOnce.fieldIndex(u"FinalFeeRow"_s))), 1798);
        for (int p = 0; p < rowByRow.RecordCount(); ++p) {
            EXPECT_EQ(atOnce.rowStateAt(p), MemoryTable::RowState::Modified) << p;
            EXPECT_EQ(atOnce.rowStateAt(p), rowByRow.rowStateAt(p)) << p;
            const QVariantList want = rowByRow.rowAt(p);
            const QVariantList got = atOnce.rowAt(p);
            ASSERT_EQ(got.size(), want.size());
            for (int f = 0; f < want.size(); ++f) {
                EXPECT_EQ(got.at(f), want.at(f)) << p << " " << atOnce.fieldNames().at(f).toStdString();
                EXPECT_EQ(got.at(f).metaType(), want.at(f).metaType()) << p << " " << f;
            }
        }
    }
}

// Export names and the price format by the kind's settings.
TEST(InvoiceListRules, ExportNamesAndPriceFormat)
{
    const std::pair<int, QString> sheets[] = {{6, u"WorkStuff_Sale"_s},    {7, u"WorkStuff_Buy"_s},
                                              {15, u"WorkStuff_ReSale"_s}, {16, u"WorkStuff_ReBuy"_s},
                                              {62, u"WorkStuff_PreSale"_s}, {72, u"WorkStuff_PreBuy"_s},
                                              {63, u"WorkStuff_OrderSale"_s}, {73, u"WorkStuff_OrderBuy"_s}};
    for (const auto &[kind, sheet] : sheets)
        EXPECT_EQ(WorkStuffListRules::exportNames(kind).sheet, sheet) << kind;
    EXPECT_EQ(WorkStuffListRules::exportNames(62).detail, u"پیش فاکتور فروش"_s);
    EXPECT_EQ(WorkStuffListRules::feeFormat(0, u"x"_s), u"###,"_s);
    EXPECT_EQ(WorkStuffListRules::feeFormat(1, u"x"_s), u"#,#0.0"_s);
    EXPECT_EQ(WorkStuffListRules::feeFormat(2, u"x"_s), u"#,##0.00"_s);
    EXPECT_EQ(WorkStuffListRules::feeFormat(7, u"x"_s), u"x"_s);
}

VARDA_ON_BOTH_ENGINES(InvoiceListTest);

} // namespace
