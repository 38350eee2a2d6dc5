#include "goods/StoreFixture.h"

#include "goods/TForm_LabItemName.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class LabItemNameTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &name : {u"چربی"_s, u"پروتئین"_s})
            db().exec(u"INSERT INTO LabItemName (ItemName) VALUES (:n)"_s, {{u"n"_s, name}});
        form = std::make_unique<TForm_LabItemName>(env(), prompts);
        form->show();
    }

    QStringList stored()
    {
        QStringList names;
        const DataSet rows = db().query(u"SELECT ItemName FROM LabItemName ORDER BY id"_s);
        for (const QVariantList &row : rows.allRows())
            names << row.at(0).toString();
        return names;
    }

    QStringList shown()
    {
        QStringList names;
        MemoryTable &rows = form->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.value(u"ItemName"_s).toString();
        return names;
    }

    void append(const QString &name)
    {
        form->Bit_NewClick();
        form->rows().setValue(u"ItemName"_s, name);
        form->rows().Post();
    }

    std::unique_ptr<TForm_LabItemName> form;
};

// A save asks first, leaves out every blank name (several in a row too),
// writes the new, renamed and removed rows together and reloads.
TEST_P(LabItemNameTest, SaveDropsBlankNamesAndWritesEveryChange)
{
    ASSERT_EQ(shown(), (QStringList{u"چربی"_s, u"پروتئین"_s}));
    form->rows().First();
    form->rows().setValue(u"ItemName"_s, u"چربی شیر"_s);
    form->rows().Post();
    form->rows().Last();
    form->Bit_DelClick();
    append(u"  "_s);
    append(QString());
    append(u"لاکتوز"_s);
    append(u" "_s);
    // A row not saved yet is not removed by F8.
    form->Bit_DelClick();
    EXPECT_EQ(form->rows().RecordCount(), 5);

    prompts.answer = false;
    form->Bit_SaveClick();
    EXPECT_EQ(stored(), (QStringList{u"چربی"_s, u"پروتئین"_s}));

    prompts.answer = true;
    form->Bit_SaveClick();
    EXPECT_EQ(prompts.asked.last(), u"ویرایش های انجام شده ذخیره شود"_s);
    EXPECT_EQ(stored(), (QStringList{u"چربی شیر"_s, u"لاکتوز"_s}));
    EXPECT_EQ(shown(), stored());
    EXPECT_FALSE(form->rows().UpdatesPending());
}

// A refused save reports the failure and keeps every edit on screen, the
// blank rows too, so the user can try again.
TEST_P(LabItemNameTest, ARefusedSaveKeepsTheEditsOnScreen)
{
    append(u"لاکتوز"_s);
    append(u" "_s);
    refuseWritesTo(db(), u"LabItemName"_s);
    const qsizetype reportsBefore = reports.size();
    form->Bit_SaveClick();
    EXPECT_EQ(reports.size(), reportsBefore + 1);
    EXPECT_EQ(shown(), (QStringList{u"چربی"_s, u"پروتئین"_s, u"لاکتوز"_s, u" "_s}));
    EXPECT_TRUE(form->rows().UpdatesPending());
    EXPECT_EQ(stored(), (QStringList{u"چربی"_s, u"پروتئین"_s}));
}

// An empty list asks nothing and writes nothing.
TEST_P(LabItemNameTest, AnEmptyListSavesNothing)
{
    db().exec(u"DELETE FROM LabItemName"_s);
    form->Bit_ConfigClick();
    form->Bit_SaveClick();
    EXPECT_TRUE(prompts.asked.isEmpty());
}

VARDA_ON_BOTH_ENGINES(LabItemNameTest);

} // namespace
