#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/TForm_OutChek.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The paid-cheque window over the fixture's company, whose bank holds a
// book of twenty leaves (2000 to 2019), with every setting on and each date
// accepted.
class OutChekFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CheckBookSheets sheets(db(), env().connection(), kUser, [](quint16) { return true; });
        ASSERT_FALSE(sheets.create(bank, {2000, 20}, u"1403/05/01"_s).has_value());
        settings.ShowPaperNum = 11;
        settings.ChangeDate = 11;
        settings.ShowDesc = 11;
        settings.ShowSpecialDoc = 11;
        settings.ShowSpecialDoc4AccType = 11;
        entry = makeEntry();
    }

    void TearDown() override
    {
        entry.reset();
        ChequeFormFixture::TearDown();
    }

    std::unique_ptr<TForm_OutChek> makeEntry()
    {
        auto f = std::make_unique<TForm_OutChek>(*hub, *records);
        f->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->showForm = [this](int code, const QString &, quint32 id) { shown << std::pair{code, id}; };
            return c;
        });
        f->setPrompts(ctx->prompts);
        f->setSettingsReader([this](int, int) { return settings; });
        f->setDateCheck([](const QString &date, bool) { return date.size() == 10 && date != u"0000/00/00"_s; });
        f->setChequePrint([this](qint64 header) { printedCheques << header; });
        f->show();
        return f;
    }

    template <typename T>
    T *on(const QString &name)
    {
        return entry->findChild<T *>(name);
    }

    void write(int recNo, qint64 receiver, qint64 fee)
    {
        MemoryTable &rows = entry->rows();
        rows.setRecNo(recNo);
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/08/01"_s);
        rows.setValue(u"Id_Acc"_s, receiver);
        rows.setValue(u"AccDesc"_s, u"فروشنده"_s);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
    }

    TSettingWorkDoc settings;
    std::unique_ptr<TForm_OutChek> entry;
    QList<qint64> printedCheques;
    QList<std::pair<int, quint32>> shown;
};

// Choosing the bank offers its leaves; two written and saved become the
// document's cheques, the other leaves stay free, and the stored document
// keeps its bank.
TEST_P(OutChekFormTest, TheBankOffersItsLeavesAndASaveKeepsTheWrittenOnes)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(bank));
    ASSERT_EQ(entry->rows().RecordCount(), 20);
    EXPECT_EQ(entry->rows().value(u"ChekNumber"_s).toString(), u"2000"_s);
    write(1, third, 1500);
    write(2, payerA, 2500);
    ASSERT_TRUE(entry->save()) << messages.join(u'\n').toStdString();
    const qint64 header = entry->headerId();
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Main = %1 AND Id_AccLast = %2"_s.arg(header).arg(paidNotes[1])), 2);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1"_s.arg(entry->voucherId())), 4);
    EXPECT_EQ(count(u"CheckBook"_s, u"IdMain4MainCheck = 0"_s), 18);
    EXPECT_EQ(entry->rows().RecordCount(), 2);

    // The stored document keeps its bank: keys in its edits do nothing.
    on<QPushButton>(u"Bit_Edit"_s)->click();
    QTest::keyClick(on<QLineEdit>(u"Ed_Name"_s), Qt::Key_A);
    EXPECT_EQ(on<QLineEdit>(u"Ed_IdAcc"_s)->text(), QString::number(bank));
    EXPECT_EQ(entry->rows().RecordCount(), 2);

    on<QPushButton>(u"Bit_PrintCheckSayd"_s)->click();
    EXPECT_EQ(printedCheques, QList<qint64>{header});
}

// A bank without usable leaves says where to look and offers no row.
TEST_P(OutChekFormTest, ABankWithoutLeavesSaysSo)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(third));
    EXPECT_EQ(entry->rows().RecordCount(), 0);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains(u"برای این بانک دسته چک تعریف نشده است"_s));
    EXPECT_FALSE(entry->save());
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 2"_s), 0);
}

// An unfinished row says what it lacks as Enter leaves the comment; the
// amount's "+" multiplies by a thousand.
TEST_P(OutChekFormTest, GridKeysFinishARowOrSayWhatItLacks)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(bank));
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    grid->setFocus();
    entry->rows().First();
    grid->setCurrentField(u"Fee"_s);
    entry->rows().Edit();
    entry->rows().setValue(u"Fee"_s, 12);
    entry->rows().Post();
    QTest::keyClick(grid, Qt::Key_Plus);
    EXPECT_EQ(MemoryTable::wholeNumberOf(entry->rows().value(u"Fee"_s)), 12000);

    const qsizetype before = messages.size();
    // no cost-centre or project columns shown: the comment ends the row
    QList<GridColumn> columns = grid->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName.contains(u"Central"_s))
            c.Visible = false;
    grid->setGridColumns(columns);
    grid->setCurrentField(u"Explanation"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_TRUE(messages.last().endsWith(u"جزئیات چک را وارد نمایید"_s));
    EXPECT_EQ(grid->currentFieldName(), u"WorkDate"_s);

    write(1, third, 12000);
    grid->setCurrentField(u"Explanation"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(entry->rows().RecNo(), 2);
    EXPECT_EQ(grid->currentFieldName(), u"WorkDate"_s);
}

// The row's receiver has its turnover from the grid's menu and Ctrl+F5; a
// leaf without a receiver has none.
TEST_P(OutChekFormTest, TheRowsReceiverOpensItsTurnover)
{
    on<QPushButton>(u"Bit_New"_s)->click();
    entry->useAccount(quint32(bank));
    write(2, third, 800);
    auto *grid = on<DBGridEh>(u"DBGrid_Work"_s);
    entry->rows().setRecNo(1);
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(shown.isEmpty());
    entry->rows().setRecNo(2);
    QTest::keyClick(grid, Qt::Key_F5, Qt::ControlModifier);
    entry->findChild<QAction *>(u"N_Grid_ReportAcc"_s)->trigger();
    EXPECT_EQ(shown, (QList<std::pair<int, quint32>>{{255, quint32(third)}, {255, quint32(third)}}));
}

VARDA_ON_BOTH_ENGINES(OutChekFormTest);

} // namespace
