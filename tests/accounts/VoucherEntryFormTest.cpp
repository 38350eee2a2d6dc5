#include "VoucherFormFixture.h"

#include "accounts/VoucherForms.h"
#include "accounts/VoucherSave.h"
#include "hub/documents/DocumentVersions.h"
#include "platform/data/DataSet.h"
#include "support/RefusedWrites.h"
#include "treasury/Workstation.h"

using VoucherEntryFormTest = VoucherFormFixture;

namespace {

const QString kUnbalanced = QStringLiteral("خطا|سند اختلاف تراز دارد");

} // namespace

// A voucher typed with the keyboard scheme: a digit in the account column
// opens the picker with it, the description is typed in its cell, "5", "0",
// "+" make 50,000, Enter walks past the cost centre and project to the next
// row; the save writes a live voucher of source kind 0 whose sides match.
TEST_P(VoucherEntryFormTest, TypedVoucherSavesBalancedInOneGo)
{
    TForm_CreateDoc &f = openForm();
    click("Bit_New");
    ASSERT_TRUE(named<QWidget>("Panel_Work")->isEnabled());
    typeRow(cash, QStringLiteral("دریافت نقد"), QStringLiteral("50+"), true);
    EXPECT_EQ(pickerKeys.value(0), QStringLiteral("1")) << "the key starts the picker's search";
    EXPECT_EQ(f.rows().RecordCount(), 2) << "Enter on the project appended the next row";
    EXPECT_EQ(f.currentColumn(), 1);
    typeRow(land, QStringLiteral("فروش زمین"), QStringLiteral("50+"), false);
    EXPECT_EQ(text("Ed_SumBed"), QStringLiteral("50,000"));
    EXPECT_EQ(text("Ed_SumBes"), QStringLiteral("50,000"));
    EXPECT_EQ(text("Ed_Taraz"), QStringLiteral("0"));

    click("Bit_Save");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(storedVoucherCount(), 1);
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("Ts4StatusDoc = 11 AND InpUnit_Code = 0 AND DayNum = 134")), 1);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("InpUnit_Code = 0 AND Id_CreateUser = 7")), 2)
        << "the empty last row is dropped, the typed ones are the user's";
    EXPECT_EQ(storedSum("RialBed"), 50000);
    EXPECT_EQ(storedSum("RialBes"), 50000);
    EXPECT_EQ(text("Ed_IDDoc").toLongLong(), f.DetailsThisDoc.IDDoc_4Work_OnIt);
    EXPECT_FALSE(named<QWidget>("Panel_Work")->isEnabled()) << "the form browses after a save";
}

// The balance rule on a stored voucher: unequal sides and 0/0 refuse the
// save with its message and write nothing; the unbalanced switch lets an
// unequal voucher through, never a 0/0 one.
TEST_P(VoucherEntryFormTest, BalanceRuleRefusesUnequalAndEmptyVouchers)
{
    TForm_CreateDoc &f = openForm();
    click("Bit_New");
    typeRow(cash, QStringLiteral("پیش پرداخت"), QStringLiteral("1000"), true);
    click("Bit_Save");
    EXPECT_EQ(messages.value(0), kUnbalanced);
    EXPECT_EQ(storedVoucherCount(), 0);

    named<QCheckBox>("RzCheck_ContraryYes")->click();
    EXPECT_TRUE(messages.last().contains(QStringLiteral("ثبت سند بدون تراز بودن")));
    messages.clear();
    click("Bit_Save");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(storedVoucherCount(), 1);
    EXPECT_EQ(storedSum("RialBed"), 1000);
    Q_UNUSED(f)
}

TEST_P(VoucherEntryFormTest, ZeroTotalsNeverSaveEvenTicked)
{
    openForm();
    click("Bit_New");
    named<QCheckBox>("RzCheck_ContraryYes")->setChecked(true);
    click("Bit_Save");
    EXPECT_EQ(storedVoucherCount(), 0);
    EXPECT_FALSE(messages.isEmpty());
}

// Browse, edit and save again: the same voucher, its final number kept,
// the changed amount stored; PageDown browses to the next voucher.
TEST_P(VoucherEntryFormTest, EditKeepsTheVoucherAndItsFinalNumber)
{
    const qint64 id = storeVoucher({{cash, 2000, 0, QStringLiteral("الف")}, {land, 0, 2000, QStringLiteral("ب")}});
    db().exec(QStringLiteral("UPDATE MainDoc SET DecisiveNum = 0 WHERE id = :id"), {{QStringLiteral("id"), id}});
    TForm_CreateDoc &f = openForm(id);
    EXPECT_EQ(f.rows().RecordCount(), 2);
    EXPECT_EQ(text("Ed_SumBed"), QStringLiteral("2,000"));
    EXPECT_EQ(text("Ed_Explan"), QStringLiteral("سند نمونه"));
    click("Bit_Edit");
    ASSERT_TRUE(named<QWidget>("Panel_Work")->isEnabled());
    f.rows().First();
    f.goToColumn(4);
    type(QStringLiteral("3+"));
    f.rows().Next();
    f.goToColumn(5);
    type(QStringLiteral("3+"));
    click("Bit_Save");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(storedVoucherCount(), 1);
    EXPECT_EQ(f.DetailsThisDoc.IDDoc_4Work_OnIt, id);
    EXPECT_EQ(storedSum("RialBed"), 3000);
    EXPECT_EQ(storedSum("RialBes"), 3000);
}

// A voucher edited here keeps what the form does not decide: the opening
// voucher stays the opening one, a pre-invoice's waiting voucher stays
// waiting, an invoice's keeps its source kind, whichever form opens it. A
// new voucher of the opening-voucher form is the opening voucher.
TEST_P(VoucherEntryFormTest, SavingKeepsTheVouchersTypeStatusAndSourceKind)
{
    struct Case
    {
        const char *what;
        int docType;
        int status;
        int sourceKind;
        QString formType;
    };
    const Case cases[] = {
        {"opening voucher in the opening-voucher form", 11, 11, 0, QStringLiteral("11")},
        {"opening voucher in the voucher form", 11, 11, 0, QString()},
        {"pre-invoice's waiting voucher", 0, 21, 62, QString()},
        {"sale invoice's voucher", 0, 11, 6, QString()},
    };
    for (const Case &c : cases) {
        const qint64 id = storeVoucher({{cash, 2000, 0, QStringLiteral("الف")}, {land, 0, 2000, QStringLiteral("ب")}});
        db().exec(QStringLiteral("UPDATE MainDoc SET DocType = :t, Ts4StatusDoc = :s, InpUnit_Code = :k WHERE id = :id"),
                  {{QStringLiteral("t"), c.docType}, {QStringLiteral("s"), c.status},
                   {QStringLiteral("k"), c.sourceKind}, {QStringLiteral("id"), id}});
        openForm(id, c.formType);
        click("Bit_Edit");
        click("Bit_Save");
        EXPECT_TRUE(messages.isEmpty()) << c.what << messages.join(QLatin1Char('\n')).toStdString();
        const DataSet stored = db().query(QStringLiteral("SELECT DocType, Ts4StatusDoc, InpUnit_Code FROM MainDoc WHERE id = :id"),
                                          {{QStringLiteral("id"), id}});
        EXPECT_EQ(stored.value(QStringLiteral("DocType")).toInt(), c.docType) << c.what;
        EXPECT_EQ(stored.value(QStringLiteral("Ts4StatusDoc")).toInt(), c.status) << c.what;
        EXPECT_EQ(stored.value(QStringLiteral("InpUnit_Code")).toInt(), c.sourceKind) << c.what;
    }
    db().exec(QStringLiteral("DELETE FROM RowDoc"));
    db().exec(QStringLiteral("DELETE FROM MainDoc"));
    openForm(0, QStringLiteral("11"));
    click("Bit_New");
    typeRow(cash, QStringLiteral("موجودی اول دوره"), QStringLiteral("50+"), true);
    typeRow(land, QStringLiteral("سرمایه"), QStringLiteral("50+"), false);
    click("Bit_Save");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("DocType = 11 AND Ts4StatusDoc = 11 AND InpUnit_Code = 0")), 1);
}

// A database that refuses the rows: the new voucher leaves nothing, the
// edited one stays exactly as stored, and the rows stay in the form.
TEST_P(VoucherEntryFormTest, RefusedRowsLeaveTheDatabaseAndTheFormAsTheyWere)
{
    const qint64 id = storeVoucher({{cash, 2000, 0, QStringLiteral("الف")}, {land, 0, 2000, QStringLiteral("ب")}});
    const QStringList before = snapshot();
    refuseWritesTo(db(), QStringLiteral("RowDoc"));

    TForm_CreateDoc &f = openForm();
    click("Bit_New");
    typeRow(cash, QStringLiteral("دریافت"), QStringLiteral("7+"), true);
    typeRow(land, QStringLiteral("پرداخت"), QStringLiteral("7+"), false);
    click("Bit_Save");
    EXPECT_EQ(snapshot(), before) << "a new voucher leaves nothing";
    EXPECT_EQ(f.DetailsThisDoc.IDDoc_4Work_OnIt, 0u);
    EXPECT_TRUE(named<QWidget>("Panel_Work")->isEnabled()) << "the form stays in entry";
    EXPECT_FALSE(errors.isEmpty()) << "the database error is reported";
    f.rows().First();
    EXPECT_EQ(f.rows().value(QStringLiteral("RialBed")).toLongLong(), 7000);
    EXPECT_EQ(f.rows().value(QStringLiteral("Id_Main")).toLongLong(), 0) << "stamping was undone with the rest";

    form.reset();
    TForm_CreateDoc &g = openForm(id);
    click("Bit_Edit");
    g.rows().First();
    g.goToColumn(4);
    type(QStringLiteral("9"));
    g.rows().Next();
    g.goToColumn(5);
    type(QStringLiteral("9"));
    click("Bit_Save");
    EXPECT_EQ(snapshot(), before) << "an edited voucher stays as stored";
    g.rows().First();
    EXPECT_EQ(g.rows().value(QStringLiteral("RialBed")).toLongLong(), 9);
    EXPECT_EQ(g.DetailsThisDoc.IDDoc_4Work_OnIt, id);
}

// Every row of an edited voucher removed: the save removes the header too
// and answers no voucher.
TEST_P(VoucherEntryFormTest, VoucherLeftWithoutRowsIsRemoved)
{
    const qint64 id = storeVoucher({{cash, 2000, 0, QStringLiteral("الف")}, {land, 0, 2000, QStringLiteral("ب")}});
    MemoryTable rows;
    rows.load(env().connection().call(QStringLiteral("AC_ConfigRowDoc"),
                                      {{QStringLiteral("@IdMain_Doc"), id}, {QStringLiteral("@YearsID_In"), kYears}}));
    while (!rows.IsEmpty())
        rows.Delete();
    VoucherSave::Request request;
    request.id = id;
    request.isNew = false;
    request.date = QStringLiteral("1403/05/02");
    request.rows = &rows;
    qint64 saved = -1;
    EXPECT_EQ(VoucherSave(*ctx).save(request, saved), VoucherSave::Outcome::NoRows);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(storedVoucherCount(), 0);
    EXPECT_EQ(count(QStringLiteral("RowDoc")), 0);
}

// Two workstations edit one voucher from the voucher as it was: the first
// saves; the second's save writes nothing and says why.
TEST_P(VoucherEntryFormTest, AnEditSavedFirstOnAnotherWorkstationRefusesThisOne)
{
    const qint64 id = storeVoucher({{cash, 2000, 0, QStringLiteral("الف")}, {land, 0, 2000, QStringLiteral("ب")}});
    DocumentVersions versionsA;
    ctx->versions = &versionsA;
    Workstation b(db().settings(), app);
    DocumentVersions versionsB;
    b.ctx->versions = &versionsB;
    QStringList messagesB;
    b.ctx->prompts.message = [&messagesB](const QString &text, const QString &, const QString &, int) {
        messagesB << text;
        return int(mrOk);
    };
    versionsA.noteEditing(*ctx, QStringLiteral("MainDoc"), id, {});
    versionsB.noteEditing(*b.ctx, QStringLiteral("MainDoc"), id, {});
    const auto edit = [id](DocumentEngineContext &on, qint64 amount) {
        MemoryTable rows;
        rows.load(on.caller.call(QStringLiteral("AC_ConfigRowDoc"),
                                 {{QStringLiteral("@IdMain_Doc"), id}, {QStringLiteral("@YearsID_In"), kYears}}));
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const QString side = rows.value(QStringLiteral("RialBed")).toLongLong() > 0 ? QStringLiteral("RialBed")
                                                                                      : QStringLiteral("RialBes");
            rows.Edit();
            rows.setValue(side, amount);
            rows.Post();
        }
        VoucherSave::Request request;
        request.id = id;
        request.isNew = false;
        request.date = QStringLiteral("1403/05/01");
        request.rows = &rows;
        qint64 saved = 0;
        return VoucherSave(on).save(request, saved);
    };
    EXPECT_EQ(edit(*ctx, 3000), VoucherSave::Outcome::Saved);
    EXPECT_EQ(edit(*b.ctx, 5000), VoucherSave::Outcome::Failed);
    EXPECT_EQ(messagesB, QStringList{DocumentVersions::changedText()});
    EXPECT_EQ(storedSum("RialBed"), 3000);
    EXPECT_EQ(storedSum("RialBes"), 3000);
}

// Copy from another voucher: rows with an account are appended after the
// rows already there, as rows made here, with no cost centre or project.
TEST_P(VoucherEntryFormTest, CopyAppendsTheSourceRowsWithAnAccount)
{
    const qint64 source = storeVoucher({{cash, 400, 0, QStringLiteral("الف")},
                                        {0, 0, 0, QStringLiteral("بی حساب")},
                                        {land, 0, 400, QStringLiteral("ب")}});
    db().exec(QStringLiteral("UPDATE RowDoc SET InpUnit_Code = 1101, IdCostCentral = 4"));
    TForm_CreateDoc &f = openForm();
    click("Bit_New");
    typeRow(cash, QStringLiteral("خودم"), QStringLiteral("100"), true);
    const QString date = text("MaskDate");
    pick = source;
    click("Bit_DocCopy");
    EXPECT_EQ(f.rows().RecordCount(), 4) << "one typed, one empty, two copied";
    f.rows().Last();
    EXPECT_EQ(f.rows().value(QStringLiteral("Id_Acc")).toLongLong(), land);
    EXPECT_EQ(f.rows().value(QStringLiteral("InpUnit_Code")).toInt(), 0);
    EXPECT_EQ(f.rows().value(QStringLiteral("IdCostCentral")).toLongLong(), 0);
    EXPECT_EQ(f.rows().value(QStringLiteral("Id_CreateUser")).toInt(), kUser);
    EXPECT_EQ(text("MaskDate"), date);
    EXPECT_EQ(text("Ed_SumBed"), QStringLiteral("500"));
}

// F6 inserts before the current row from three rows on; F8 refuses an
// automatic row; F4 balances the voucher in the current row.
TEST_P(VoucherEntryFormTest, RowCommandsInsertDeleteAndBalance)
{
    const qint64 id = storeVoucher({{cash, 1500, 0, QStringLiteral("الف")}, {land, 0, 1000, QStringLiteral("ب")}});
    db().exec(QStringLiteral("UPDATE RowDoc SET InpUnit_Code = 1 WHERE RialBed > 0"));
    TForm_CreateDoc &f = openForm(id);
    click("Bit_Edit");
    f.rows().Last();
    key(Qt::Key_F6);
    EXPECT_EQ(f.rows().RecordCount(), 2) << "F6 with 2 rows does nothing";
    f.rows().First();
    key(Qt::Key_F8);
    EXPECT_EQ(messages.value(0), QStringLiteral("خطا در پاک|نمیتوانید این ردیف سند را پاک یا ویرایش نمایید"));
    EXPECT_EQ(f.rows().RecordCount(), 2);
    f.rows().Last();
    key(Qt::Key_F4);
    EXPECT_EQ(f.rows().value(QStringLiteral("RialBes")).toLongLong(), 1500);
    EXPECT_EQ(text("Ed_Taraz"), QStringLiteral("0"));
    click("Bit_AddNullRow");
    f.rows().setRecNo(2);
    key(Qt::Key_F6);
    EXPECT_EQ(f.rows().RecordCount(), 4);
    EXPECT_EQ(f.rows().RecNo(), 2) << "the new row stands before the one that was current";
    EXPECT_EQ(f.rows().value(QStringLiteral("Id_Acc")).toLongLong(), 0);
}

// The typed "+" is refused past 999,999,999, letters never reach an amount,
// and the other side refuses keys once one side holds an amount.
TEST_P(VoucherEntryFormTest, AmountKeysFollowTheirRules)
{
    TForm_CreateDoc &f = openForm();
    click("Bit_New");
    pick = cash;
    f.goToColumn(1);
    type(QStringLiteral("1"));
    f.goToColumn(4);
    type(QStringLiteral("1000000000+a"));
    EXPECT_EQ(f.rows().value(QStringLiteral("RialBed")).toLongLong(), 1'000'000'000);
    f.goToColumn(5);
    type(QStringLiteral("5"));
    EXPECT_EQ(f.rows().value(QStringLiteral("RialBes")).toLongLong(), 0);
}

// Print: with an id the hub's voucher print gets the id and final number;
// without one the form asks for a voucher.
TEST_P(VoucherEntryFormTest, PrintNeedsAVoucher)
{
    openForm();
    click("Bit_Print");
    EXPECT_EQ(messages.value(0), QStringLiteral("خطا|سند را مشخص نمایید"));
    const qint64 id = storeVoucher({{cash, 10, 0, QStringLiteral("الف")}, {land, 0, 10, QStringLiteral("ب")}});
    form.reset();
    openForm(id);
    click("Bit_Print");
    EXPECT_EQ(prints, QStringList{QString::number(id) + QStringLiteral("|0")});
}

// Detail-account mode: a row copied from a voucher whose row on a heading
// that needs a detail account names none stops the save until one is
// picked in the second column.
TEST_P(VoucherEntryFormTest, CopiedRowNeedingADetailAccountStopsTheSave)
{
    app.Employer2_Ts4UseTafsili = 11;
    const qint64 source = storeVoucher({{customers, 800, 0, QStringLiteral("بدهی علی")}, {land, 0, 800, QStringLiteral("ب")}});
    TForm_CreateDocNew &f = openForm<TForm_CreateDocNew>();
    click("Bit_New");
    pick = source;
    click("Bit_DocCopy");
    click("Bit_Save");
    EXPECT_TRUE(messages.contains(QStringLiteral("خطا|تفصیل را مشخص نمایید")))
        << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(storedVoucherCount(), 1) << "only the source";

    messages.clear();
    f.rows().First();
    while (f.rows().value(QStringLiteral("Id_Acc")).toLongLong() != customers)
        f.rows().Next();
    f.goToColumn(2);
    pick = customerAli;
    type(QStringLiteral("ع"));
    EXPECT_EQ(tafsiliGroups.value(0), QStringLiteral(",%1,").arg(customers));
    EXPECT_EQ(f.rows().value(QStringLiteral("NameTafsili")).toString(), QStringLiteral("علی"));
    click("Bit_Save");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(storedVoucherCount(), 2);
    EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("IDTafsili = %1").arg(customerAli)), 1);
}

// What the openers of the hub rely on (the edits they write by name, the
// record the router sets on the shared instance, the controls they drive),
// for both voucher forms.
TEST_P(VoucherEntryFormTest, BothFormsCarryWhatTheOpenersWrite)
{
    const QStringList edits{QStringLiteral("Ed_Id_InputDoc"), QStringLiteral("Ed_IdMain"), QStringLiteral("Ed_TsEdit"),
                            QStringLiteral("Ed_IDRow_4EditDoc"), QStringLiteral("Ed_DocType"), QStringLiteral("MaskDate"),
                            QStringLiteral("Ed_IDDoc")};
    const QStringList buttons{QStringLiteral("Bit_New"), QStringLiteral("Bit_Save"), QStringLiteral("Bit_Exit")};
    for (int mode = 0; mode < 2; ++mode) {
        std::unique_ptr<TForm_CreateDocBase> f;
        if (mode == 0)
            f = std::make_unique<TForm_CreateDoc>(*services);
        else
            f = std::make_unique<TForm_CreateDocNew>(*services);
        for (const QString &name : edits)
            EXPECT_NE(f->findChild<QLineEdit *>(name), nullptr) << name.toStdString() << " mode " << mode;
        for (const QString &name : buttons)
            EXPECT_NE(f->findChild<QPushButton *>(name), nullptr) << name.toStdString() << " mode " << mode;
        EXPECT_TRUE(f->setProperty("Ts_NewDoc", false));
        EXPECT_TRUE(f->setProperty("IDDoc_4Work_OnIt", 42));
        EXPECT_TRUE(f->setProperty("ID_InputDoc", 0));
        EXPECT_FALSE(f->DetailsThisDoc.Ts_NewDoc);
        EXPECT_EQ(f->DetailsThisDoc.IDDoc_4Work_OnIt, 42u);
    }
    EXPECT_EQ(VoucherForms::formClasses(), (QStringList{QStringLiteral("TForm_CreateDoc"), QStringLiteral("TForm_CreateDocNew")}));
}

VARDA_ON_BOTH_ENGINES(VoucherEntryFormTest);
