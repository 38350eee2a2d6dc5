#include "goods/StoreFixture.h"

#include "goods/TFrm_1GridStore.h"
#include "support/QtPrinters.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class StorePickerTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        store(1, u"مرکزی"_s);
        store(2, u"انبار O'Neil"_s);
        store(12, u"ساخته شده"_s, 1, 2);
        picker = std::make_unique<TFrm_1GridStore>(
            env(), [this] { flag = false; }, [this](int key) { chosen << key; });
    }

    QLineEdit *edit(const char *name) { return picker->findChild<QLineEdit *>(QString::fromLatin1(name)); }

    std::unique_ptr<TFrm_1GridStore> picker;
    QList<int> chosen;
};

// Typing a key shows that store alone, a name part the stores holding it (an
// apostrophe is no special character); clearing shows all again. The kind
// filter of the request narrows the list itself.
TEST_P(StorePickerTest, TypingNarrowsTheList)
{
    flag = true;
    picker->prepare();
    EXPECT_FALSE(flag);
    EXPECT_EQ(picker->stores().RecordCount(), 3);
    edit("Ed_KeyNum")->setText(u"12"_s);
    ASSERT_EQ(picker->stores().RecordCount(), 1);
    EXPECT_EQ(picker->stores().value(u"name"_s).toString(), u"ساخته شده"_s);
    edit("Ed_KeyNum")->clear();
    EXPECT_EQ(picker->stores().RecordCount(), 3);
    edit("Ed_Name")->setText(u"o'neil"_s);
    ASSERT_EQ(picker->stores().RecordCount(), 1);
    EXPECT_EQ(picker->stores().value(u"KeyNum"_s).toInt(), 2);
    edit("Ed_Name")->setText(u"انبار"_s);
    EXPECT_EQ(picker->stores().RecordCount(), 1);
    edit("Ed_Name")->setText(u"  "_s);
    EXPECT_EQ(picker->stores().RecordCount(), 3);

    picker->DetailsFormShow.SelWhatShow_Store = 2;
    picker->prepare();
    EXPECT_EQ(picker->stores().RecordCount(), 1);
    EXPECT_TRUE(edit("Ed_Name")->text().isEmpty());
}

// Enter chooses the current store; on a fully filtered list it chooses
// nothing. Down on the last row moves from the name edit to the key edit.
TEST_P(StorePickerTest, EnterChoosesAndArrowsMoveBetweenTheEdits)
{
    picker->prepare();
    picker->show();
    picker->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    QLineEdit *name = edit("Ed_Name");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Down);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(chosen, QList<int>{2});
    QTest::keyClick(name, Qt::Key_Down);
    EXPECT_TRUE(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Down);
    EXPECT_TRUE(edit("Ed_KeyNum")->hasFocus());

    name->setText(u"هیچ"_s);
    EXPECT_EQ(picker->stores().RecordCount(), 0);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_TRUE(picker->isVisible());
}

// The key typed in the calling form starts the search: a digit in the key
// edit, any other character in the name edit.
TEST_P(StorePickerTest, TheKeyTypedInTheCallerStartsTheSearch)
{
    const struct
    {
        QString key;
        QString keyEdit;
        QString nameEdit;
        int listed;
    } cases[] = {
        {u"1"_s, u"1"_s, QString(), 1},
        {u"م"_s, QString(), u"م"_s, 1},
        {u"\r"_s, QString(), QString(), 3},
    };
    for (const auto &c : cases) {
        picker->DetailsFormShow.keyText = c.key;
        picker->prepare();
        EXPECT_EQ(edit("Ed_KeyNum")->text(), c.keyEdit);
        EXPECT_EQ(edit("Ed_Name")->text(), c.nameEdit);
        EXPECT_EQ(picker->stores().RecordCount(), c.listed);
    }
}

VARDA_ON_BOTH_ENGINES(StorePickerTest);

} // namespace
