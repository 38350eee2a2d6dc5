#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "treasury/cheques/TForm_FirstOutCheck.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet of paid opening cheques over the fixture's company: the user's
// settings of kind 2 on, every date accepted, an account picker handing
// over the account the test names.
class FirstOutCheckFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.ShowDesc = 11;
        settings.SaveFromGrid = 11;
        hub->setPickers(
            [this](const AccountHub::PickRequest &) {
                if (nextPick > 0 && hub->record().loadAccount(quint32(nextPick)))
                    hub->SelectNewRow_From_ViewForms = true;
            },
            {}, {});
        sheet = std::make_unique<TForm_FirstOutCheck>(*hub, *records);
        sheet->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            return c;
        });
        sheet->setPrompts(ctx->prompts);
        sheet->setSettingsReader([this](int kind, int) {
            settingsKinds << kind;
            return settings;
        });
        sheet->setDateCheck([](const QString &date, bool) { return date.size() == 10 && !date.startsWith(u"1300"_s); });
        sheet->show();
    }

    void TearDown() override
    {
        sheet.reset();
        ChequeFormFixture::TearDown();
    }

    DBGridEh *grid() { return sheet->findChild<DBGridEh *>(u"DBGrid_Work"_s); }

    void pick(const QString &field, qint64 account)
    {
        grid()->setCurrentField(field);
        nextPick = account;
        QTest::keyClick(grid(), Qt::Key_Backspace);
    }

    // Picks the bank and the payee (none for 0) on the last row, fills the
    // cheque's cells and leaves a blank row after it.
    void type(qint64 payee, const QString &number, qint64 fee)
    {
        MemoryTable &rows = sheet->rows();
        rows.Last();
        pick(u"ShakhesAcc_Main"_s, bank);
        if (payee > 0)
            pick(u"NameAcc_Row"_s, payee);
        rows.Edit();
        rows.setValue(u"WorkDate"_s, u"1403/04/01"_s);
        rows.setValue(u"ChekNumber"_s, number);
        rows.setValue(u"Fee"_s, fee);
        rows.Post();
        sheet->findChild<QPushButton *>(u"Bit_AddNullRow"_s)->click();
    }

    QStringList voucherRows()
    {
        const DataSet r = db().query(u"SELECT Id_Acc, RialBed, RialBes, RowDesc FROM RowDoc WHERE InpUnit_Code = 200201 "
                                      "ORDER BY id"_s);
        QStringList out;
        for (const QVariantList &row : r.allRows())
            out << u"%1|%2|%3|%4"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                        row.at(3).toString());
        return out;
    }

    TSettingWorkDoc settings;
    std::unique_ptr<TForm_FirstOutCheck> sheet;
    qint64 nextPick = 0;
    QList<int> settingsKinds;
};

// The bank and the payee come from their own columns; the payee's name is
// the row's bank text and ends up in the credit row; a row with a bank but
// no payee cannot be left with Down and is dropped at save.
TEST_P(FirstOutCheckFormTest, BankAndPayeePerRowAndThePaidPair)
{
    EXPECT_EQ(settingsKinds, QList<int>{2});
    EXPECT_EQ(sheet->notesAccount(), paidNotes[1]);
    type(third, u"31"_s, 900);
    MemoryTable &rows = sheet->rows();
    rows.First();
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"IDAcc_Main"_s)), bank);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Id_Acc"_s)), third);
    EXPECT_EQ(rows.value(u"AccDesc"_s).toString(), u"فروشنده"_s);
    EXPECT_EQ(rows.value(u"NameAcc_Row"_s).toString(), u"فروشنده"_s);

    type(0, u"32"_s, 500);
    rows.Last();
    const int last = rows.RecNo();
    rows.setRecNo(last - 1);
    grid()->setCurrentField(u"ChekNumber"_s);
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(rows.RecNo(), last - 1);

    ASSERT_TRUE(sheet->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 2 AND Id_Acc = %1"_s.arg(bank)), 1);
    EXPECT_EQ(count(u"RowChekLv01"_s, u"Id_Status = 1 AND Id_AccLast = %1"_s.arg(paidNotes[1])), 1);
    const QString no = u"چک ش: 31- ت: 1403/04/01"_s;
    EXPECT_EQ(voucherRows(), (QStringList{u"%1|900|0|%2- بانک ملت- ابتدای دوره"_s.arg(third).arg(no),
                                          u"%1|0|900|%2-بانک ملت-فروشنده- ابتدای دوره"_s.arg(paidNotes[1]).arg(no)}));
}

// The two option boxes neither exclude each other nor warn; the notes side
// only writes the credit to the paid-notes account.
TEST_P(FirstOutCheckFormTest, TheOptionBoxesAsThePaidSheetHasThem)
{
    type(third, u"31"_s, 900);
    sheet->findChild<QGroupBox *>(u"RzGroup_CustomDoc"_s)->setChecked(true);
    auto *notesOnly = sheet->findChild<QCheckBox *>(u"RzCheck_1RowDoc"_s);
    auto *noVoucher = sheet->findChild<QCheckBox *>(u"RzCheck_NoAccDoc"_s);
    EXPECT_EQ(notesOnly->text(), u"فقط طرف اسناد پرداختنی در سند حسابداری ذخیره شود"_s);
    notesOnly->click();
    noVoucher->click();
    EXPECT_TRUE(notesOnly->isChecked());
    EXPECT_TRUE(messages.isEmpty());
    noVoucher->click();
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(voucherRows(), QStringList{u"%1|0|900|چک ش: 31- ت: 1403/04/01-بانک ملت-فروشنده- ابتدای دوره"_s
                                             .arg(paidNotes[1])});
}

VARDA_ON_BOTH_ENGINES(FirstOutCheckFormTest);

} // namespace
