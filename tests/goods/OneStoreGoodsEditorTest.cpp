#include "goods/StoreFixture.h"

#include "goods/GoodsEditorWork.h"
#include "goods/TForm_CreateEdit_Stuff.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentTraceRelay.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr quint32 kStoreRoot = GoodsEditorWork::kTreeTop;

class OneStoreGoodsEditorTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(7, u"مرکزی"_s);
        store(9, u"شعبه"_s);
        m_work = std::make_unique<GoodsEditorWork>(env(), GoodsEditorWork::Layout::OneStore);
    }

    GoodsNodeEntry group(const QString &code, const QString &name, quint16 storeKey)
    {
        GoodsNodeEntry e;
        e.code = code;
        e.name = name;
        e.storeKey = storeKey;
        return e;
    }

    GoodsNodeEntry item(const QString &code, const QString &name, quint32 parent)
    {
        GoodsNodeEntry e;
        e.code = code;
        e.shakhes = code;
        e.name = name;
        e.parentId = parent;
        e.respectUnit = u"12"_s;
        e.openingStock01 = u"24"_s;
        e.openingStock02 = u"2"_s;
        e.openingPrice = u"1,500,000"_s;
        e.prices = {u"2,000,000"_s, QString(), QString(), QString()};
        return e;
    }

    quint32 saved(const GoodsEditorWork::Outcome &o)
    {
        EXPECT_EQ(o.failure, GoodsEditorWork::Failure::None);
        return o.id;
    }

    qint64 column(const QString &column, qint64 id)
    {
        return scalar(u"SELECT %1 FROM MainStuff WHERE id = :id"_s.arg(column), {{u"id"_s, id}});
    }

    qint64 rows() { return scalar(u"SELECT COUNT(*) FROM MainStuff"_s); }

    AccountHub &hub()
    {
        if (!m_hub)
            m_hub = std::make_unique<AccountHub>(env(), rights, flag, m_ids, m_names, &prompts);
        return *m_hub;
    }

    std::unique_ptr<TForm_CreateEdit_Stuff> editor(bool newStuff, quint32 id, qint16 kind = 1)
    {
        auto form = std::make_unique<TForm_CreateEdit_Stuff>(hub(), *goods, *stores, *stock);
        form->DetailsWork = TInsEditStuff{newStuff, id, 0, kind};
        form->prepare();
        return form;
    }

    GoodsEditorWork &work() { return *m_work; }

private:
    std::unique_ptr<GoodsEditorWork> m_work;
    AccountHub::IdBuffer m_ids{};
    AccountHub::NameBuffer m_names;
    std::unique_ptr<AccountHub> m_hub;
};

// Group heads are numbered inside their store's range and carry the store;
// the database gives a new group an index code; a code past the range or
// another node's code is refused with nothing written.
TEST_P(OneStoreGoodsEditorTest, GroupCodesStayInsideTheStoreAndAreUnique)
{
    EXPECT_EQ(work().proposeGroupCode(7), 701u);
    const quint32 head = saved(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(u"701"_s, u"نوشیدنی"_s, 7),
                                         QString()));
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, head), 7);
    EXPECT_EQ(column(u"Lv_Stuff"_s, head), 1);
    EXPECT_GT(column(u"shakhes"_s, head), 0);
    EXPECT_EQ(work().proposeGroupCode(7), 702u);
    EXPECT_EQ(work().proposeGroupCode(9), 901u);

    const struct
    {
        const char *what;
        QString code;
        quint16 store;
        GoodsEditorWork::Failure failure;
    } refused[] = {
        {"800 would read as store 8", u"800"_s, 7, GoodsEditorWork::Failure::CodeOutOfRange},
        {"another store's range", u"901"_s, 7, GoodsEditorWork::Failure::CodeOutOfRange},
        {"no store chosen", u"702"_s, 0, GoodsEditorWork::Failure::CodeOutOfRange},
        {"the code is taken", u"701"_s, 7, GoodsEditorWork::Failure::CodeTaken},
    };
    for (const auto &r : refused) {
        EXPECT_EQ(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(r.code, u"لبنیات"_s, r.store), QString())
                      .failure,
                  r.failure)
            << r.what;
    }
    EXPECT_EQ(rows(), 1);

    // Store 7's range used up: nothing more is proposed.
    db().exec(u"UPDATE MainStuff SET code = 799 WHERE id = :id"_s, {{u"id"_s, head}});
    EXPECT_EQ(work().proposeGroupCode(7), 0u);
}

// An item under a group takes the group's store and keeps its opening stock
// and price for the period; children's codes stay inside the parent's
// range; moving the group to another store takes its goods along.
TEST_P(OneStoreGoodsEditorTest, ItemsKeepOpeningFiguresAndFollowTheirGroup)
{
    const quint32 head =
        saved(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(u"701"_s, u"نوشیدنی"_s, 7), QString()));
    EXPECT_EQ(work().proposeCode(2, head), 701001u);
    const quint32 tea =
        saved(work().save(TInsEditStuff{true, head, 0, 1}, 2, item(u"701001"_s, u"چای"_s, head), u"1403/01/01"_s));
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, tea), 7);
    EXPECT_EQ(column(u"ID4FinalWorkedFee"_s, tea), GoodsEditorWork::kOneStoreCostMethod);
    const QVariantMap id{{u"id"_s, tea}, {u"years"_s, env().details().YearsID}};
    EXPECT_EQ(scalar(u"SELECT FirstFeeUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :id AND YearsID = :years"_s, id),
              1500000);
    EXPECT_DOUBLE_EQ(
        db().scalar(u"SELECT FirstStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :id AND YearsID = :years"_s, id)
            .toDouble(),
        24.0);
    EXPECT_EQ(scalar(u"SELECT Fee FROM Fee4Stuff WHERE Id_Stuff = :id AND LvFee = 1"_s, id), 2000000);
    EXPECT_EQ(work().proposeCode(2, head), 701002u);

    EXPECT_EQ(work().save(TInsEditStuff{true, head, 0, 1}, 2, item(u"702001"_s, u"قهوه"_s, head), QString()).failure,
              GoodsEditorWork::Failure::CodeOutOfRange);

    // The group moves to store 9 with a code of that store.
    GoodsNodeEntry moved = group(u"901"_s, u"نوشیدنی"_s, 9);
    moved.storedCode = 701;
    moved.shakhes = QString::number(column(u"shakhes"_s, head));
    saved(work().save(TInsEditStuff{false, head, 0, 1}, 1, moved, QString()));
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, head), 9);
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, tea), 9);

    // An item's edit keeps the code it was made with, whatever range it is
    // in now.
    GoodsNodeEntry kept = item(u"701001"_s, u"چای"_s, head);
    kept.storedCode = 701001;
    EXPECT_EQ(work().save(TInsEditStuff{false, tea, 0, 1}, 2, kept, QString()).failure, GoodsEditorWork::Failure::None);
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, tea), 9);
}

// The thirteen roles are saved with the item; with "apply to all sub-items"
// the set also goes to every node below it, without it only to the item.
TEST_P(OneStoreGoodsEditorTest, PostingAccountsReachTheSubtreeOnlyWhenAsked)
{
    const quint32 head =
        saved(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(u"701"_s, u"نوشیدنی"_s, 7), QString()));
    const quint32 tea = saved(work().save(TInsEditStuff{true, head, 0, 1}, 2, item(u"701001"_s, u"چای"_s, head), QString()));
    const quint32 black =
        saved(work().save(TInsEditStuff{true, tea, 0, 1}, 3, item(u"7010011"_s, u"چای سیاه"_s, tea), QString()));

    GoodsNodeEntry edit = item(u"701001"_s, u"چای"_s, head);
    edit.storedCode = 701001;
    edit.accounts.at(0) = qint32(account(u"موجودی کالا"_s));
    edit.accounts.at(6) = qint32(account(u"مالیات فروش"_s));
    edit.accountsForAllSubRows = false;
    saved(work().save(TInsEditStuff{false, tea, 0, 1}, 2, edit, QString()));
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, tea), edit.accounts.at(0));
    EXPECT_EQ(column(u"IDAcc4TaxSale"_s, tea), edit.accounts.at(6));
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, black), 0);

    edit.accountsForAllSubRows = true;
    saved(work().save(TInsEditStuff{false, tea, 0, 1}, 2, edit, QString()));
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, black), edit.accounts.at(0));
    EXPECT_EQ(column(u"IDAcc4TaxSale"_s, black), edit.accounts.at(6));
    EXPECT_EQ(column(u"IDAcc4ReSale"_s, black), 0);
}

// A new item shows its parent's accounts without their codes; unticking a
// role empties it, and an account chosen for an unticked role brings its
// code, leaves the box as it was and is saved all the same.
TEST_P(OneStoreGoodsEditorTest, ChosenRoleAccountsShowTheirCodeAndKeepTheTick)
{
    const quint32 head =
        saved(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(u"701"_s, u"نوشیدنی"_s, 7), QString()));
    GoodsNodeEntry parent = item(u"701001"_s, u"چای"_s, head);
    parent.accounts.at(0) = qint32(account(u"موجودی کالا"_s));
    parent.accounts.at(6) = qint32(account(u"مالیات فروش"_s));
    const quint32 tea = saved(work().save(TInsEditStuff{true, head, 0, 1}, 2, parent, QString()));
    const qint64 returns = account(u"برگشت فروش"_s);
    hub().setPickers([&](const AccountHub::PickRequest &) { hub().PRO_MainAcc_2_Variant(int(returns)); },
                     [](const AccountHub::PickRequest &) {}, [] {});

    const auto form = editor(true, tea);
    const auto edit = [&](const char *name, int role) {
        return form->findChild<QLineEdit *>(QString::fromLatin1(name) + u"%1"_s.arg(role, 2, 10, QLatin1Char('0')));
    };
    const auto box = [&](int role) {
        return form->findChild<QCheckBox *>(u"RzCheck_Role%1"_s.arg(role, 2, 10, QLatin1Char('0')));
    };
    EXPECT_TRUE(box(1)->isChecked());
    EXPECT_EQ(edit("Ed_Name_Role", 1)->text(), u"موجودی کالا"_s);
    EXPECT_EQ(edit("Ed_Code_Role", 1)->text(), QString());

    box(7)->setChecked(false);
    EXPECT_EQ(edit("Ed_Name_Role", 7)->text(), QString());
    QTest::keyClick(edit("Ed_Shakhes_Role", 8), Qt::Key_F3);
    EXPECT_FALSE(box(8)->isChecked());
    EXPECT_EQ(edit("Ed_Name_Role", 8)->text(), u"برگشت فروش"_s);
    EXPECT_EQ(edit("Ed_Code_Role", 8)->text(),
              QString::number(scalar(u"SELECT CodeAcc FROM MainAcc WHERE id = :id"_s, {{u"id"_s, returns}})));

    form->findChild<QLineEdit *>(u"Ed_Name"_s)->setText(u"چای سیاه"_s);
    form->save();
    const quint32 black = form->DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(black, 0u);
    EXPECT_EQ(column(u"IdAcc4InpLv01_Buy"_s, black), parent.accounts.at(0));
    EXPECT_EQ(column(u"IDAcc4TaxSale"_s, black), 0);
    EXPECT_EQ(column(u"IDAcc4ReSale"_s, black), returns);
}

// A failure after the node row was written leaves nothing stored, and an
// opening price with a fraction is refused before anything is written.
TEST_P(OneStoreGoodsEditorTest, AFailedSaveLeavesNothingAndAFractionalPriceIsRefusedFirst)
{
    const quint32 head =
        saved(work().save(TInsEditStuff{true, kStoreRoot + 7, 0, 1}, 1, group(u"701"_s, u"نوشیدنی"_s, 7), QString()));

    GoodsNodeEntry tea = item(u"701001"_s, u"چای"_s, head);
    tea.openingPrice = u"1500.5"_s;
    EXPECT_EQ(work().save(TInsEditStuff{true, head, 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::FractionalPrice);
    tea.openingPrice = u"1500/00"_s;
    EXPECT_EQ(GoodsEditorWork::openingPriceOf(tea.openingPrice), std::optional<qint64>(1500));

    // The price writer fails after the node and its particulars are in.
    db().execDdl(u"DROP TABLE Fee4Stuff"_s);
    EXPECT_EQ(work().save(TInsEditStuff{true, head, 0, 1}, 2, tea, QString()).failure,
              GoodsEditorWork::Failure::CallFailed);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetailStuff"_s), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetailStuff4Variable"_s), 0);
    EXPECT_EQ(column(u"SubStuff"_s, head), 1);
}

// The form picks the store from the root id it was opened with and
// proposes that store's next code; editing a group and switching stores
// proposes the other store's code, and switching back shows its own.
TEST_P(OneStoreGoodsEditorTest, TheFormProposesCodesByTheChosenStore)
{
    {
        const auto form = editor(true, kStoreRoot + 7);
        auto *stores = form->findChild<QComboBox *>(u"RzCombo_Store"_s);
        ASSERT_NE(stores, nullptr);
        EXPECT_EQ(stores->currentText(), u"مرکزی"_s);
        EXPECT_EQ(form->findChild<QLineEdit *>(u"Ed_Code_Lv01"_s)->text(), u"701"_s);
        form->findChild<QLineEdit *>(u"Ed_Name_Lv01"_s)->setText(u"نوشیدنی"_s);
        form->save();
        ASSERT_GT(form->DetailsWork.Exp_ID_4NewOrEdit, 0u);
    }
    {
        // No store has the root id: nothing is chosen and the code is 0.
        const auto form = editor(true, kStoreRoot + 5);
        EXPECT_EQ(form->findChild<QComboBox *>(u"RzCombo_Store"_s)->currentIndex(), -1);
        EXPECT_EQ(form->findChild<QLineEdit *>(u"Ed_Code_Lv01"_s)->text(), u"0"_s);
    }
    const quint32 head = quint32(scalar(u"SELECT id FROM MainStuff WHERE code = 701"_s));
    const auto form = editor(false, head);
    auto *stores = form->findChild<QComboBox *>(u"RzCombo_Store"_s);
    auto *code = form->findChild<QLineEdit *>(u"Ed_Code_Lv01"_s);
    EXPECT_EQ(code->text(), u"701"_s);
    stores->setCurrentIndex(stores->findText(u"شعبه"_s));
    EXPECT_EQ(code->text(), u"901"_s);
    stores->setCurrentIndex(stores->findText(u"مرکزی"_s));
    EXPECT_EQ(code->text(), u"701"_s);

    // A new item under the group: the next child code, and the save asks
    // nothing beyond the same-name test.
    const auto itemForm = editor(true, head);
    EXPECT_EQ(itemForm->level(), 2);
    EXPECT_EQ(itemForm->findChild<QLineEdit *>(u"Ed_Code"_s)->text(), u"701001"_s);
    itemForm->findChild<QLineEdit *>(u"Ed_Name"_s)->setText(u"چای"_s);
    itemForm->findChild<QLineEdit *>(u"Ed_FrFeeUn01"_s)->setText(u"12.5"_s);
    itemForm->save();
    EXPECT_EQ(itemForm->DetailsWork.Exp_ID_4NewOrEdit, 0u);
    EXPECT_EQ(prompts.told.last(), u"بهای واحد اول دوره باید عدد صحیح (ریال) باشد"_s);
    itemForm->findChild<QLineEdit *>(u"Ed_FrFeeUn01"_s)->setText(u"12"_s);
    itemForm->save();
    const quint32 tea = itemForm->DetailsWork.Exp_ID_4NewOrEdit;
    ASSERT_GT(tea, 0u);
    EXPECT_EQ(column(u"CodeAnbar4Stuff01"_s, tea), 7);
}

// A repeated group name is asked about as a goods name; the showing marks
// its steps in the trace; a service keeps its scale number on the page but
// cannot fill it.
TEST_P(OneStoreGoodsEditorTest, ServicesKeepTheScaleNumberDisabledAndGroupNamesAskAsGoods)
{
    quint32 head = 0;
    for (const quint32 root : {kStoreRoot + 7, kStoreRoot + 9}) {
        const auto form = editor(true, root);
        form->findChild<QLineEdit *>(u"Ed_Name_Lv01"_s)->setText(u"نوشیدنی"_s);
        form->save();
        head = head ? head : form->DetailsWork.Exp_ID_4NewOrEdit;
        ASSERT_GT(form->DetailsWork.Exp_ID_4NewOrEdit, 0u);
    }
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_TRUE(prompts.asked.first().startsWith(u"نام کالا  تکراری است"_s)) << prompts.asked.first().toStdString();

    const struct
    {
        qint16 kind;
        QString title;
        bool scaleEnabled;
    } cases[] = {{1, u"ساخت کالا"_s, true}, {2, u"ساخت خدمات"_s, false}};
    QStringList traced;
    QObject::connect(&env().documentTrace(), &DocumentTraceRelay::lineTraced,
                     [&traced](const QString &line) { traced << line; });
    for (const auto &c : cases) {
        traced.clear();
        const auto form = editor(true, head, c.kind);
        EXPECT_EQ(traced, (QStringList{u"Sh_01"_s, u"Sh_02"_s, u"Sh_03"_s, u"Sh_04"_s, u"Sh_05"_s, u"Sh_06"_s,
                                       u"Sh_07"_s, u"Sh_08"_s}));
        auto *scale = form->findChild<QLineEdit *>(u"Ed_Num4Tozin"_s);
        EXPECT_EQ(form->windowTitle(), c.title);
        EXPECT_TRUE(scale->isVisibleTo(form.get())) << c.kind;
        EXPECT_EQ(scale->isEnabled(), c.scaleEnabled) << c.kind;
    }
}

VARDA_ON_BOTH_ENGINES(OneStoreGoodsEditorTest);

} // namespace
