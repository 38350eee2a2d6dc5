#include "goods/GoodsFixture.h"

#include "invoices/pricing/TForm_FeeCentStuff_4Acc.h"
#include "invoices/pricing/TForm_FeeStuff_4Acc.h"
#include "platform/widgets/DBGridEh.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;
using Account = AccountPriceLists::Account;

class AccountPricingTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        head = account(u"بدهکاران"_s);
        mid = child(head, u"مشتریان"_s);
        leaf = child(mid, u"آقای الف"_s);
    }
    qint64 child(qint64 up, const QString &name)
    {
        const qint64 id = account(name);
        db().exec(u"UPDATE MainAcc SET ID_Up = :up WHERE id = :id"_s, {{u"up"_s, up}, {u"id"_s, id}});
        return id;
    }
    template <class Form> void prepare(Form &form)
    {
        form.setPicker([this](const QString &) { return picked; });
        form.setSaveQuestion([this](const QString &) { return saveAnswer; });
        form.show();
    }
    int levelOf(qint64 acc)
    {
        return env().connection().call(u"AV_FeeStuff_4SubAcc"_s, {{u"@IdAcc4_In"_s, acc}}).value(u"LvFee"_s).toInt();
    }
    double centOf(qint64 acc)
    {
        return env()
            .connection()
            .call(u"AV_FeeCentStuff_4SubAcc"_s, {{u"@IdAcc_In"_s, acc}, {u"@IdAccUp_In"_s, 0}, {u"@IdUser_In"_s, 0},
                                                 {u"@IdStuff_In"_s, 0}, {u"@ID4_Help"_s, 558844},
                                                 {u"@VisableRow_In"_s, 0}})
            .value(u"CentFee"_s)
            .toDouble();
    }
    Account accountRow(qint64 id) { return Account{id, id, u"حساب"_s}; }

    qint64 head = 0, mid = 0, leaf = 0;
    Account picked;
    bool saveAnswer = true;
};

// A level-2 list holding a group head prices the accounts two levels below
// it; one account may stand in the lists of levels 1 and 3 and stays in
// both; an empty row at the end is dropped by the save.
TEST_P(AccountPricingTest, LevelListsSaveAndApplyBelowTheListedAccount)
{
    TForm_FeeStuff_4Acc form(*hub);
    prepare(form);
    ASSERT_EQ(form.listCount(), 4);
    picked = accountRow(head);
    form.pickFor(1);
    EXPECT_EQ(form.list(1).RecordCount(), 1);
    form.pickFor(1);   // already listed: nothing changes
    EXPECT_EQ(form.list(1).RecordCount(), 1);
    form.enterOn(1);   // an empty row at the end
    EXPECT_EQ(form.list(1).RecordCount(), 2);
    picked = accountRow(mid);
    form.pickFor(0);
    form.pickFor(2);
    form.save();
    EXPECT_EQ(form.list(1).RecordCount(), 1);
    EXPECT_EQ(form.list(0).RecordCount(), 1);
    EXPECT_EQ(form.list(2).RecordCount(), 1);
    EXPECT_EQ(levelOf(leaf), 1);   // the nearest listed account decides
    EXPECT_EQ(levelOf(head), 2);

    form.list(0).First();
    form.removeCurrentRow(0);
    saveAnswer = false;   // declined: the lists come back as stored
    form.save();
    EXPECT_EQ(form.list(0).RecordCount(), 1);
    saveAnswer = true;
    form.removeCurrentRow(0);
    form.save();
    EXPECT_EQ(levelOf(leaf), 3);
}

// A discount row of 0 % is dropped by the save and gives no discount; a
// picked account the list holds becomes the current row.
// Disabled: the percentage typed into the open cell editor does not reach the row yet.
TEST_P(AccountPricingTest, DiscountListDropsZeroRowsAndAppliesTheNearestPercent)
{
    TForm_FeeCentStuff_4Acc form(*hub);
    prepare(form);
    MemoryTable &list = form.list(0);
    picked = accountRow(head);
    form.pickFor(0);   // the cursor waits in the percentage's editor
    auto *editor = form.gridOf(0)->findChild<QLineEdit *>(u"CellEditor"_s);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"7.5"_s);
    QAbstractItemDelegate *cells = form.gridOf(0)->itemDelegate();
    emit cells->commitData(editor);
    emit cells->closeEditor(editor);
    list.Post();
    form.enterOn(0);
    form.gridOf(0)->setCurrentField(u"Shakhes"_s);
    picked = accountRow(mid);
    form.pickFor(0);   // into the empty last row, with 0 %
    EXPECT_EQ(list.RecordCount(), 2);
    picked = accountRow(head);
    form.gridOf(0)->setCurrentField(u"Shakhes"_s);
    form.pickFor(0);
    EXPECT_EQ(MemoryTable::wholeNumberOf(list.value(u"Id_Acc"_s)), head);
    EXPECT_EQ(list.RecordCount(), 2);
    form.save();
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(centOf(leaf), 7.5);
    EXPECT_DOUBLE_EQ(centOf(mid), 7.5);
}

VARDA_ON_BOTH_ENGINES(AccountPricingTest);

} // namespace
