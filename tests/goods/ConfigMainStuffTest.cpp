#include "goods/GoodsFixture.h"

#include "goods/GoodsBulkEdit.h"
#include "goods/TForm_ConfigMainStuff.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"

#include <QLineEdit>

namespace {

using namespace Qt::Literals::StringLiterals;

class ConfigMainStuffTest : public GoodsFixture
{
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(1, u"مرکزی"_s);
        group = node(u"نوشیدنی"_s, 101, 2000000001, 1);
        tea = node(u"چای"_s, 101001, group, 2);
        coffee = node(u"قهوه"_s, 101002, group, 2);
        form = std::make_unique<TForm_ConfigMainStuff>(*hub, *records, rights, nullptr, nullptr);
        form->setQuestion([](const QString &, const QString &) { return true; });
        form->show();
        form->useGroup(quint32(group));
    }

    qint64 node(const QString &name, qint64 code, qint64 up, int level)
    {
        return db().insert(u"INSERT INTO MainStuff (code, shakhes, name, ID_Up, CodeAnbar4Stuff01, Lv_Stuff) "
                            "VALUES (:c, :c, :n, :u, 1, :l)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}, {u"u"_s, up}, {u"l"_s, level}}, u"id"_s);
    }

    // Renames tea, gives it coffee's code when asked, and makes it inactive.
    void editTea(qint64 code)
    {
        MemoryTable &rows = form->rows();
        ASSERT_TRUE(rows.Locate(u"id"_s, tea));
        rows.Edit();
        rows.setValue(u"name"_s, u"چای سبز"_s);
        rows.setValue(u"code"_s, code);
        rows.Post();
        GoodsBulkEdit::setVisableRow(rows, 2);
    }

    QString teaRow()
    {
        const QVariantList r =
            db().query(u"SELECT name, code, VisableRow FROM MainStuff WHERE id = :id"_s, {{u"id"_s, tea}}).allRows().first();
        return r.at(0).toString() + u"|"_s + r.at(1).toString() + u"|"_s + r.at(2).toString();
    }

    qint64 group = 0, tea = 0, coffee = 0;
    std::unique_ptr<TForm_ConfigMainStuff> form;
};

// The group's branch is listed; the save writes names, codes and states
// only with the edit right of StrWorkStuff.
TEST_P(ConfigMainStuffTest, SavingNeedsTheEditRight)
{
    ASSERT_EQ(form->rows().RecordCount(), 2);
    editTea(101009);
    EXPECT_EQ(form->rows().value(u"StrVisableRow"_s).toString(), u"غیرفعال"_s);

    rights.text = u"11101"_s;
    form->Bit_SaveClick();
    EXPECT_EQ(teaRow(), u"چای|101001|1"_s);
    EXPECT_TRUE(form->rows().UpdatesPending());

    rights.text = u"11111"_s;
    form->Bit_SaveClick();
    EXPECT_EQ(teaRow(), u"چای سبز|101009|2"_s);
    // The state filter shows active rows only.
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// The store and group names show in the form's own edits; choosing one
// clears the other and lists its rows.
TEST_P(ConfigMainStuffTest, AStoreOrAGroupIsChosenInItsOwnEdit)
{
    auto *storeEdit = form->findChild<QLineEdit *>(u"Ed_Store1"_s);
    auto *groupEdit = form->findChild<QLineEdit *>(u"Ed_UpStuff1"_s);
    ASSERT_NE(storeEdit, nullptr);
    ASSERT_NE(groupEdit, nullptr);
    EXPECT_TRUE(storeEdit->isReadOnly() && groupEdit->isReadOnly());
    EXPECT_EQ(storeEdit->text() + u"|"_s + groupEdit->text(), u"|نوشیدنی"_s);

    form->useStore(1);
    EXPECT_EQ(storeEdit->text() + u"|"_s + groupEdit->text(), u"مرکزی|"_s);
    EXPECT_EQ(form->rows().RecordCount(), 3);
}

// A code another item holds refuses the whole save and keeps the edits.
TEST_P(ConfigMainStuffTest, ARefusedRowKeepsEveryEdit)
{
    editTea(101002);
    const qsizetype before = reports.size();
    form->Bit_SaveClick();
    EXPECT_EQ(reports.size(), before + 1);
    EXPECT_EQ(teaRow(), u"چای|101001|1"_s);
    EXPECT_TRUE(form->rows().UpdatesPending());
    ASSERT_TRUE(form->rows().Locate(u"id"_s, tea));
    EXPECT_EQ(form->rows().value(u"name"_s).toString(), u"چای سبز"_s);
}

// A changed code must lie where the goods editor would take it: a group
// head in its store's range, an item in its parent's; a code kept as it was
// stored stays. A code out of range refuses the save and keeps the edits.
TEST_P(ConfigMainStuffTest, ChangedCodesKeepToTheirRange)
{
    const qint64 stray = node(u"نبات"_s, 555, group, 2);
    form->useStore(1);
    const struct
    {
        const char *what;
        const qint64 *node;
        qint64 code;
        bool saved;
    } cases[] = {
        {"an item inside its group", &tea, 101009, true},
        {"an item under another group", &tea, 102001, false},
        {"an item at its group's own level", &coffee, 199, false},
        {"a group inside its store", &group, 150, true},
        {"a group in another store's range", &group, 201, false},
        {"a stored code out of range, kept", &stray, 555, true},
    };
    for (const auto &c : cases) {
        MemoryTable &rows = form->rows();
        ASSERT_TRUE(rows.Locate(u"id"_s, *c.node)) << c.what;
        rows.Edit();
        rows.setValue(u"code"_s, c.code);
        rows.setValue(u"Desc01"_s, QString::fromLatin1(c.what));
        rows.Post();
        const qsizetype before = reports.size();
        form->Bit_SaveClick();
        const qint64 stored = scalar(u"SELECT code FROM MainStuff WHERE id = :id"_s, {{u"id"_s, *c.node}});
        EXPECT_EQ(stored == c.code, c.saved) << c.what;
        EXPECT_EQ(reports.size(), before + (c.saved ? 0 : 1)) << c.what;
        EXPECT_EQ(form->rows().UpdatesPending(), !c.saved) << c.what;
        if (!c.saved)
            form->loadRows();   // the refused edit is dropped for the next case
    }
}

VARDA_ON_BOTH_ENGINES(ConfigMainStuffTest);

} // namespace
