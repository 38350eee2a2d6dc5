/*
 * Fills a stub entry form from rows stored by the test and checks which controls the filler wrote.
 * Each header edit starts with a mark, so a control left alone can be told from one set to zero or
 * to empty text. SetUp builds the account side, three accounts and a posted voucher; a test then
 * inserts a goods or cheque header, calls fill() with its id and kind, and compares the controls.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/EntryFormFiller.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Must differ from what the filler can write: 0 and empty text are both real results below, so
// neither could serve as the mark.
const QString kUntouched = QStringLiteral("-");

// Agrees to each question and drops each notice, so no dialog can stop a test.
struct SilentAccountPrompts : AccountPrompts
{
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &, const QString &, const QString &, int) override {}
};

struct AllRights : RightsSource
{
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &, quint16) override { return 1; }
};

// A goods or cheque entry form's header controls, each holding a mark that
// shows whether the filler wrote it.
struct HeaderForm
{
    HeaderForm()
    {
        for (QLineEdit *e : {&idAcc, &shakhes, &name, &desc, &saller, &sallerName, &driverId, &driverName, &distId,
                             &distName, &costId, &costName, &projectId, &projectName, &discount01, &discount02, &tax02,
                             &tafsiliId, &tafsiliShakhes, &tafsiliName, &commercial})
            e->setText(kUntouched);
        // The centre edits start disabled, which makes enabling them a visible effect of the
        // filler.
        for (QLineEdit *e : {&costId, &costName, &projectId, &projectName})
            e->setEnabled(false);
        fee.setText(kUntouched);
    }

    // The pointers lead into this object, so the form must live at least as long as the filler
    // uses them.
    EntryFormFiller::Controls controls()
    {
        EntryFormFiller::Controls c;
        c.Edt_IDAcc = &idAcc;
        c.Edt_Shakhes = &shakhes;
        c.Edt_NameAcc = &name;
        c.Edt_DescAcc = &desc;
        c.Lab_ViewAccFee = &fee;
        c.Edt_IDSallerOrCostTieCreate = &saller;
        c.Edt_SallerName = &sallerName;
        c.RzCheckBox_Saller = &sallerBox;
        c.Edt_DriverCarID = &driverId;
        c.Edt_DriverCarName = &driverName;
        c.RzCheckBox_DriverCar = &driverBox;
        c.Edt_DistributionID = &distId;
        c.Edt_DistributionName = &distName;
        c.RzCheckBox_Distribution = &distBox;
        c.Edt_IdCostCentral = &costId;
        c.Edt_NameCostCentral = &costName;
        c.Edt_IdProjectCentral = &projectId;
        c.Edt_NameProjectCentral = &projectName;
        c.Edt_DisCount01 = &discount01;
        c.Edt_DisCount02 = &discount02;
        c.Edt_Tax02 = &tax02;
        c.Edt_IDTafsili = &tafsiliId;
        c.Edt_ShakhesTafsili = &tafsiliShakhes;
        c.Edt_NameTafsili = &tafsiliName;
        c.Edt_CommericalType4Work = &commercial;
        return c;
    }

    QLineEdit idAcc, shakhes, name, desc, saller, sallerName, driverId, driverName, distId, distName, costId, costName,
        projectId, projectName, discount01, discount02, tax02, tafsiliId, tafsiliShakhes, tafsiliName, commercial;
    QLabel fee;
    QCheckBox sallerBox, driverBox, distBox;
};

class EntryFormFillerStepsTest : public DocumentEngineTest
{
protected:
    // A skip or fatal failure in the base SetUp ends only that function, so it is tested again
    // here before the database is touched.
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        hub = std::make_unique<AccountHub>(env(), allRights, selectFlag, ids, names, &accountPrompts);
        ctx->accounts = hub.get();
        customer = addAccount(103001, s("شرکت البرز"));
        seller = addAccount(601001, s("رضا فروشنده"));
        driver = addAccount(602001, s("علی راننده"));
        // Debit 1,750,000 less credit 500,000 leaves 1,250,000 on the debit side, the figure the
        // balance label shows in the tests.
        post(customer, 1750000, 500000);
    }

    // The hub was built on env(), so it goes before the base class tears down. After a skipped
    // SetUp it is null and reset() does nothing.
    void TearDown() override
    {
        hub.reset();
        DocumentEngineTest::TearDown();
    }

    // Uses the number as both shakhes and CodeAcc but returns the generated row id, which is what
    // the documents here store in Id_Acc.
    qint64 addAccount(int shakhes, const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (:s, :c, :n)"),
                           {{s("s"), shakhes}, {s("c"), shakhes}, {s("n"), name}}, s("id"));
    }

    // A final voucher line so the account has a balance to show.
    void post(qint64 account, qint64 debit, qint64 credit)
    {
        // The header goes in first because the line below needs its id as Id_Main.
        const qint64 voucher = db().insert(
            QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/01', :y)"), {{s("y"), kYears}},
            s("id"));
        db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes) VALUES (:m, :a, :d, :c)"),
                  {{s("m"), voucher}, {s("a"), account}, {s("d"), debit}, {s("c"), credit}});
    }

    // Only the detail account and the distribution vary; the seller, the driver and cost centre 12
    // are set in each sale and the project is 0. Discount01 equals the customer's balance, so the
    // balance label is told apart by the word after the number.
    qint64 addSale(qint64 tafsili, qint64 distribution)
    {
        return db().insert(
            QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, PaperNum, Id_Acc, IDTafsili, "
                           "AccDesc, WorkDate, Discount01, Discount02, Tax02, Explanation, IDSaller, ID4DriverCar, "
                           "ID4Distribution, IdCostCentral, IdProjectCentral, YearsID) VALUES (6, 4, '1403/05/10', "
                           "'77', :acc, :taf, :desc, '1300/01/01', 1250000, 2.5, 9, :ex, :seller, :driver, :dist, "
                           "12, 0, :y)"),
            {{s("acc"), customer}, {s("taf"), tafsili}, {s("desc"), s("فروش نقدی")}, {s("ex"), s("ارسال فوری")},
             {s("seller"), seller}, {s("driver"), driver}, {s("dist"), distribution}, {s("y"), kYears}},
            s("id"));
    }

    // Carries detail account 33 and commercial type 2 whatever the kind, so a difference between
    // kinds comes from the filler and not from the row.
    qint64 addChequeHeader(int kind)
    {
        return db().insert(
            QStringLiteral("INSERT INTO MainChek (ID_Input, DocDate, PaperNum, Id_Acc, IDTafsili, AccDesc, "
                           "CommericalType, YearsID) VALUES (:k, '1403/05/10', '12', :acc, 33, :desc, 2, :y)"),
            {{s("k"), kind}, {s("acc"), customer}, {s("desc"), s("چک مشتری")}, {s("y"), kYears}}, s("id"));
    }

    // Makes a fresh filler from *ctx each time, so a test can change ctx->accounts just before
    // calling it.
    void fill(HeaderForm &form, qint64 id, int kind)
    {
        EntryFormFiller(*ctx).PRO_FillForm_FromEditMain(form.controls(), id, kind, {}, true);
    }

    SilentAccountPrompts accountPrompts;
    AllRights allRights;
    bool selectFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    // Declared after the prompts, rights and buffers given to its constructor, so it is destroyed
    // before them.
    std::unique_ptr<AccountHub> hub;
    qint64 customer = 0;
    qint64 seller = 0;
    qint64 driver = 0;
};

TEST_P(EntryFormFillerStepsTest, GoodsDocumentFillsCounterpartyPeopleCentresAndDiscounts)
{
    HeaderForm form;
    fill(form, addSale(0, 0), 6);

    EXPECT_EQ(form.idAcc.text(), QString::number(customer));
    EXPECT_EQ(form.shakhes.text(), QStringLiteral("103001"));
    EXPECT_EQ(form.name.text(), s("شرکت البرز"));
    EXPECT_EQ(form.desc.text(), s("فروش نقدی"));
    EXPECT_EQ(form.fee.text(), s("1,250,000  بد"));

    EXPECT_EQ(form.saller.text(), QString::number(seller));
    EXPECT_EQ(form.sallerName.text(), s("رضا فروشنده"));
    EXPECT_TRUE(form.sallerBox.isChecked());
    EXPECT_EQ(form.driverId.text(), QString::number(driver));
    EXPECT_EQ(form.driverName.text(), s("علی راننده"));
    EXPECT_TRUE(form.driverBox.isChecked());
    // An id of 0 is still written here: the edit shows 0 and the name is cleared, so the mark is
    // gone from both.
    EXPECT_EQ(form.distId.text(), QStringLiteral("0"));
    EXPECT_TRUE(form.distName.text().isEmpty());

    // The cost centre has an id (its names have no table yet); the project has none.
    EXPECT_TRUE(form.costId.isEnabled());
    EXPECT_EQ(form.costId.text(), QStringLiteral("12"));
    EXPECT_TRUE(form.costName.isEnabled());
    EXPECT_TRUE(form.costName.text().isEmpty());
    // A centre without an id is skipped instead: its edit keeps the mark and stays disabled.
    EXPECT_FALSE(form.projectId.isEnabled());
    EXPECT_EQ(form.projectId.text(), kUntouched);

    // The first discount gets thousands separators, while the second and the tax show their stored
    // digits.
    EXPECT_EQ(form.discount01.text(), QStringLiteral("1,250,000"));
    EXPECT_EQ(form.discount02.text(), QStringLiteral("2.5"));
    EXPECT_EQ(form.tax02.text(), QStringLiteral("9"));
    // Goods documents have no detail-account or commercial-type edits to fill.
    EXPECT_EQ(form.tafsiliId.text(), kUntouched);
    EXPECT_EQ(form.commercial.text(), kUntouched);
}

// Both starting states are needed, since a filler that cleared the box would pass with the
// unticked one alone. The seller's box starts unticked in both rounds and must end ticked, because
// its id is not zero.
TEST_P(EntryFormFillerStepsTest, ABoxWhoseIdIsZeroKeepsItsState)
{
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked before" : "unticked before");
        HeaderForm form;
        form.distBox.setChecked(ticked);
        form.sallerBox.setChecked(false);
        fill(form, addSale(0, 0), 6);
        EXPECT_EQ(form.distBox.isChecked(), ticked);
        EXPECT_TRUE(form.sallerBox.isChecked());
    }
}

// With IDTafsili 55 the main id edit shows 55 in place of the customer's id, and the account name
// and balance are not filled. The description still comes from the document.
TEST_P(EntryFormFillerStepsTest, FloatingDetailAccountShowsItsIdAndLeavesTheBalance)
{
    HeaderForm form;
    fill(form, addSale(55, 0), 6);
    EXPECT_EQ(form.idAcc.text(), QStringLiteral("55"));
    EXPECT_EQ(form.tafsiliId.text(), QStringLiteral("55")) << "a form that keeps the detail account apart gets it";
    EXPECT_EQ(form.desc.text(), s("فروش نقدی"));
    EXPECT_EQ(form.fee.text(), kUntouched);
    EXPECT_EQ(form.name.text(), kUntouched);
}

TEST_P(EntryFormFillerStepsTest, ChequeHeaderFillsDetailAccountCommercialTypeAndBalance)
{
    struct Case
    {
        int kind;
        bool detailEdits;
    };
    // Kinds 1101 and 2 fill the detail and commercial edits, and 200201 leaves the mark in them.
    // The counterparty and its balance are filled for all three.
    for (const Case &k : {Case{1101, true}, Case{2, true}, Case{200201, false}}) {
        SCOPED_TRACE(k.kind);
        HeaderForm form;
        fill(form, addChequeHeader(k.kind), k.kind);
        EXPECT_EQ(form.shakhes.text(), QStringLiteral("103001"));
        EXPECT_EQ(form.name.text(), s("شرکت البرز"));
        EXPECT_EQ(form.fee.text(), s("1,250,000  بد"));
        EXPECT_EQ(form.tafsiliId.text(), k.detailEdits ? QStringLiteral("33") : kUntouched);
        // Detail accounts have no table of names yet.
        EXPECT_EQ(form.tafsiliShakhes.text(), k.detailEdits ? QStringLiteral("0") : kUntouched);
        EXPECT_EQ(form.tafsiliName.text(), k.detailEdits ? QString() : kUntouched);
        EXPECT_EQ(form.commercial.text(), k.detailEdits ? QStringLiteral("2") : kUntouched);
    }
}

TEST_P(EntryFormFillerStepsTest, WithoutTheAccountSideTheBalanceLabelStays)
{
    // The two kinds part here: a cheque still finds the customer's name without the account side,
    // while a goods document shows the id but leaves the name edit alone. The balance needs the
    // account side in both.
    ctx->accounts = nullptr;
    HeaderForm cheque;
    fill(cheque, addChequeHeader(1101), 1101);
    EXPECT_EQ(cheque.fee.text(), kUntouched);
    EXPECT_EQ(cheque.name.text(), s("شرکت البرز"));

    HeaderForm sale;
    fill(sale, addSale(0, 0), 6);
    EXPECT_EQ(sale.fee.text(), kUntouched);
    EXPECT_EQ(sale.idAcc.text(), QString::number(customer));
    EXPECT_EQ(sale.name.text(), kUntouched);
}

VARDA_ON_BOTH_ENGINES(EntryFormFillerStepsTest);

} // namespace
