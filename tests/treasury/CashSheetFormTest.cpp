#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "treasury/cash/CashSheetSave.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBank.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBankNew.h"
#include "hub/pickers/HubPickers.h"
#include "hub/pickers/PickerShowRecords.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sheet windows over the fixture's company, opened as the hub's opener
// opens them: the named values written into their edits, then shown.
class CashSheetFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cashBox = account(1001, u"صندوق"_s);
        bindAccount(1, cashBox);
        settings[1101].AutoNewDoc = 11;
        settings[1101].ShowPaperNum = 11;
        settings[1101].ShowDesc = 11;
    }

    void TearDown() override
    {
        forms.clear();
        ChequeFormFixture::TearDown();
    }

    CashSheetForm *open(int kind, qint64 id = 0, int edit = 2, bool detail = false)
    {
        std::unique_ptr<CashSheetForm> f;
        if (detail)
            f = std::make_unique<TForm_BasicInpOut4CashorBankNew>(*hub, *records);
        else
            f = std::make_unique<TForm_BasicInpOut4CashorBank>(*hub, *records);
        f->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = ctx->rights;
            c->showForm = [this](int code, const QString &, quint32 id) { shown << std::pair{code, id}; };
            c->paperNumCheck = [this](QWidget *, QWidget *, QWidget *paper, const QString &, int kind, bool,
                                      const QString &) {
                paperChecks << u"%1|%2"_s.arg(kind).arg(static_cast<QLineEdit *>(paper)->text());
            };
            return c;
        });
        f->setPrompts(ctx->prompts);
        f->setSettingsReader([this](int kind, int) { return settings.value(kind); });
        f->setSheetPrint([this](qint64 sheet, const TSettingWorkDoc &) { printedSheets << sheet; });
        f->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(id));
        f->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(QString::number(edit));
        f->findChild<QLineEdit *>(u"Ed_Id_InputDoc"_s)->setText(QString::number(kind));
        f->show();
        forms.push_back(std::move(f));
        return forms.back().get();
    }

    template <typename T>
    T *on(CashSheetForm *f, const char *name)
    {
        return f->findChild<T *>(QString::fromLatin1(name));
    }

    DBGridEh *grid(CashSheetForm *f) { return on<DBGridEh>(f, "DBGrid_CashBank"); }

    void key(CashSheetForm *f, int k, const QString &text = QString())
    {
        QTest::sendKeyEvent(QTest::Press, grid(f), Qt::Key(k), text, Qt::NoModifier);
    }

    void setFee(CashSheetForm *f, qint64 fee)
    {
        f->lines().Edit();
        f->lines().setValue(u"Fee"_s, fee);
        f->lines().Post();
    }

    qint64 fee(CashSheetForm *f) { return MemoryTable::wholeNumberOf(f->lines().value(u"Fee"_s)); }

    // A stored cash receipt of one line of payer A, renumbered to the id asked.
    qint64 storedSheet(qint64 id, qint64 madeBy = 0)
    {
        MemoryTable rows;
        rows.load(env().connection().call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, 0},
                                                                   {u"@InpUnitCode"_s, 0},
                                                                   {u"@IdInpUnit"_s, 0},
                                                                   {u"@IDRow_4Sel"_s, QString()},
                                                                   {u"@YearsID_In"_s, kYears}}));
        rows.Append();
        rows.setValue(u"Id_Acc"_s, payerA);
        rows.setValue(u"AccDesc"_s, u"علی"_s);
        rows.setValue(u"Fee"_s, 4000);
        rows.setValue(u"InpUnit_Code"_s, 1101);
        rows.setValue(u"Id_InpUnit"_s, madeBy);
        rows.Post();
        CashSheetHeader h;
        h.kind = 1101;
        h.date = u"1403/05/10"_s;
        h.account = cashBox;
        h.accountIndex = u"1001"_s;
        h.accountName = u"صندوق"_s;
        EXPECT_EQ(CashSheetSave(*ctx).save(h, rows), CashSheetSave::Outcome::Saved);
        db().exec(u"UPDATE RowChekLv01 SET Id_Main = :n WHERE Id_Main = :o"_s, {{u"n"_s, id}, {u"o"_s, h.headerId}});
        db().exec(u"UPDATE MainChek SET id = :n WHERE id = :o"_s, {{u"n"_s, id}, {u"o"_s, h.headerId}});
        return h.voucherId;
    }

    qint64 cashBox = 0;
    QHash<int, TSettingWorkDoc> settings;
    QStringList paperChecks;
    QList<qint64> printedSheets;
    QList<std::pair<int, quint32>> shown;
    std::vector<std::unique_ptr<CashSheetForm>> forms;
};

// Sheet 57 opens for editing with Ed_TsEdit 1 and prints its voucher; with
// 2 the same id opens an empty form to browse.
TEST_P(CashSheetFormTest, OpensAStoredSheetForEditingOnlyWithTsEdit1)
{
    const qint64 voucher = storedSheet(57);
    CashSheetForm *editing = open(1101, 57, 1);
    EXPECT_TRUE(on<QPushButton>(editing, "Bit_Save")->isEnabled());
    EXPECT_TRUE(on<QPushButton>(editing, "Bit_Cancel")->isEnabled());
    EXPECT_EQ(editing->lines().RecordCount(), 1);
    EXPECT_EQ(on<QLabel>(editing, "Label_IDMain")->text(), u"57"_s);
    EXPECT_EQ(on<QLabel>(editing, "Label_DocID")->text(), QString::number(voucher));
    EXPECT_EQ(on<QLineEdit>(editing, "Ed_Name")->text(), u"صندوق"_s);
    // the voucher print prints the sheet's own voucher
    QList<qint64> printedVouchers;
    editing->setVoucherPrint([&printedVouchers](qint64 id) { printedVouchers << id; });
    on<QPushButton>(editing, "Bit_PrintMulti")->click();
    EXPECT_EQ(printedVouchers, QList<qint64>{voucher});

    settings[1101].AutoNewDoc = 12;
    CashSheetForm *browsing = open(1101, 57, 2);
    EXPECT_FALSE(on<QPushButton>(browsing, "Bit_Save")->isEnabled());
    EXPECT_TRUE(on<QPushButton>(browsing, "Bit_New")->isEnabled());
    EXPECT_TRUE(browsing->isNew());
}

// A new cash receipt starts with one empty line and the user's cash box; a
// bank receipt of the plain form starts without a header account.
TEST_P(CashSheetFormTest, ANewSheetStartsFromTheAutomaticAccount)
{
    CashSheetForm *cash = open(1101);
    EXPECT_EQ(cash->lines().RecordCount(), 1);
    EXPECT_EQ(on<QLineEdit>(cash, "Ed_IdAcc")->text(), QString::number(cashBox));
    EXPECT_EQ(on<QLabel>(cash, "Label_CaptWorkerAcc")->text(), u"واریز به"_s);
    settings[1151].AutoNewDoc = 11;
    CashSheetForm *bank = open(1151);
    EXPECT_TRUE(on<QLineEdit>(bank, "Ed_IdAcc")->text().isEmpty());
    EXPECT_EQ(on<QLabel>(bank, "Label_CaptWorkerAcc")->text(), u"واریز به"_s);
    // the detail form gives Space nothing to do and hides its hint
    EXPECT_FALSE(on<QLabel>(open(1102, 0, 2, true), "Label_SpaceHint")->isVisibleTo(forms.back().get()));
}

// The amount keys of the grid.
TEST_P(CashSheetFormTest, TheAmountKeys)
{
    db().exec(u"INSERT INTO MainDoc (id, DocDate, YearsID, Ts4StatusDoc) VALUES (900, '1403/02/01', :y, 11)"_s,
              {{u"y"_s, kYears}});
    db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBes) VALUES (900, :a, 750000)"_s, {{u"a"_s, payerA}});
    CashSheetForm *f = open(1101);
    f->chooseLineAccount(quint32(payerA));
    EXPECT_EQ(grid(f)->currentFieldName(), u"Fee"_s);
    EXPECT_EQ(f->lines().value(u"RemainStr"_s).toString(), u"بس"_s);
    key(f, Qt::Key_Space, u" "_s);
    EXPECT_EQ(fee(f), 750000);

    struct Case
    {
        qint64 before;
        qint64 after;
    };
    for (const Case &c : {Case{2500, 2500000}, Case{999999999, 999999999000}, Case{1000000000, 1000000000}}) {
        setFee(f, c.before);
        key(f, Qt::Key_Plus, u"+"_s);
        EXPECT_EQ(fee(f), c.after) << c.before;
    }
    // Enter and Left on a zero amount stay; Enter on an amount moves on.
    setFee(f, 0);
    key(f, Qt::Key_Return);
    key(f, Qt::Key_Left);
    EXPECT_EQ(grid(f)->currentFieldName(), u"Fee"_s);
    setFee(f, 500);
    key(f, Qt::Key_Return);
    EXPECT_EQ(grid(f)->currentFieldName(), u"Explanation"_s);
}

// Enter on the explanation with the cost-centre and project columns hidden
// finishes the line and starts the next; F8 on the only line leaves a fresh
// empty one.
TEST_P(CashSheetFormTest, EnterThroughHiddenColumnsAndF8OnTheOnlyLine)
{
    CashSheetForm *f = open(1101);
    QList<GridColumn> columns = grid(f)->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName.contains(u"Central"_s))
            c.Visible = false;
    grid(f)->setGridColumns(columns);
    f->chooseLineAccount(quint32(payerA));
    setFee(f, 800);
    grid(f)->setCurrentField(u"Explanation"_s);
    key(f, Qt::Key_Return);
    EXPECT_EQ(f->lines().RecordCount(), 2);
    EXPECT_EQ(f->lines().RecNo(), 2);
    EXPECT_EQ(grid(f)->currentFieldName(), u"Shakhes"_s);

    key(f, Qt::Key_F8);
    key(f, Qt::Key_F8);
    EXPECT_EQ(f->lines().RecordCount(), 1);
    EXPECT_EQ(MemoryTable::wholeNumberOf(f->lines().value(u"Id_Acc"_s)), 0);
}

// Saving: a forced cost centre stops the save; the repeated-number check
// runs and the sheet is saved with its voucher; a sheet with a line another
// document wrote takes no new line.
TEST_P(CashSheetFormTest, SaveChecksAndForeignLines)
{
    db().exec(u"UPDATE MainAcc SET CostCentral = 11 WHERE id = :id"_s, {{u"id"_s, payerB}});
    CashSheetForm *f = open(1101);
    f->chooseLineAccount(quint32(payerB));
    setFee(f, 300);
    EXPECT_FALSE(f->save());
    EXPECT_TRUE(messages.join(u'\n').contains(u"مرکز هزینه را مشخص نمایید"_s));
    EXPECT_EQ(count(u"MainChek"_s), 0);

    f->chooseLineAccount(quint32(payerA));
    on<QLineEdit>(f, "Ed_PaperNum")->setText(u"125"_s);
    ASSERT_TRUE(f->save()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(paperChecks, QStringList{u"1101|125"_s});
    EXPECT_EQ(count(u"RowDoc"_s, u"InpUnit_Code = 1101"_s), 2);

    storedSheet(58, 777);
    CashSheetForm *foreign = open(1101, 58, 1);
    ASSERT_TRUE(foreign->foreignLines());
    on<QPushButton>(foreign, "Bit_AddNullRow")->click();
    EXPECT_EQ(foreign->lines().RecordCount(), 1);
}

// Two open sheets of different kinds keep the settings of their own kind:
// only the one whose kind prints after a save prints.
TEST_P(CashSheetFormTest, OpenSheetsKeepTheirOwnSettings)
{
    settings[1101].PrintAfterSave = 11;
    settings[1102].PrintAfterSave = 12;
    settings[1102].AutoNewDoc = 11;
    CashSheetForm *receipt = open(1101);
    CashSheetForm *payment = open(1102);
    EXPECT_EQ(receipt->settings().PrintAfterSave, 11);
    EXPECT_EQ(payment->settings().PrintAfterSave, 12);
    for (CashSheetForm *f : {payment, receipt}) {
        f->useHeaderAccount(quint32(cashBox));
        f->chooseLineAccount(quint32(payerA));
        setFee(f, 100);
        ASSERT_TRUE(f->save()) << messages.join(u'\n').toStdString();
    }
    ASSERT_EQ(printedSheets.size(), 1);
    EXPECT_EQ(count(u"MainChek"_s, u"id = %1 AND ID_Input = 1101"_s.arg(printedSheets.first())), 1);
}

// PgDn from an empty form shows the last sheet of the kind, PgDn again the
// one before it and PgUp the next; a sheet of another kind is passed over.
TEST_P(CashSheetFormTest, PageKeysStepThroughTheSheetsOfTheKind)
{
    storedSheet(61);
    storedSheet(62);
    storedSheet(63);
    db().exec(u"UPDATE MainChek SET ID_Input = 1102 WHERE id = 62"_s);
    settings[1101].AutoNewDoc = 12;
    CashSheetForm *f = open(1101);
    QLineEdit *id = on<QLineEdit>(f, "Ed_IdMain");
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(id->text(), u"63"_s);
    QTest::keyClick(f, Qt::Key_PageDown);
    EXPECT_EQ(id->text(), u"61"_s);
    EXPECT_EQ(f->lines().RecordCount(), 1);
    QTest::keyClick(f, Qt::Key_PageUp);
    EXPECT_EQ(id->text(), u"63"_s);
}

// The account tools: the grid's menu and Ctrl keys act on the current
// line's account in both forms; the header's on the cash box (plain form)
// or on the header's detail account (detail form), whose edit shows the
// new name.
TEST_P(CashSheetFormTest, AccountToolsActOnTheLineOrTheHeaderAccount)
{
    QList<std::pair<bool, quint32>> edited;
    hub->services().setEditorOpener([&edited](bool create, quint32 id) {
        edited << std::pair{create, id};
        return 0u;
    });
    CashSheetForm *cash = open(1101);
    QTest::keyClick(on<QLineEdit>(cash, "Ed_Shakh"), Qt::Key_F5, Qt::ControlModifier);
    QTest::keyClick(grid(cash), Qt::Key_F5, Qt::ControlModifier);  // the empty line has no account
    cash->chooseLineAccount(quint32(payerA));
    QTest::keyClick(grid(cash), Qt::Key_F2, Qt::ControlModifier);
    cash->findChild<QAction *>(u"N_Grid_ReportAcc"_s)->trigger();
    EXPECT_EQ(shown, (QList<std::pair<int, quint32>>{{255, quint32(cashBox)}, {255, quint32(payerA)}}));
    EXPECT_EQ(edited, (QList<std::pair<bool, quint32>>{{false, quint32(payerA)}}));

    const qint64 tafsili = db().insert(u"INSERT INTO MainTafsili (Id_Up, IdGroup, shakhes, CodeAcc, nameacc) "
                                       u"VALUES (0, ',5,', 41, 1041, 'بانک ملی')"_s,
                                       {}, u"ID"_s);
    QList<std::tuple<bool, quint32, QString>> detailEdits;
    hub->analysisTrees().setDetailEditorOpener([&](bool create, quint32 id, const QString &group) {
        detailEdits << std::tuple{create, id, group};
        db().exec(u"UPDATE MainTafsili SET nameacc = 'بانک تجارت' WHERE ID = :id"_s, {{u"id"_s, tafsili}});
        return 1u;
    });
    shown.clear();
    CashSheetForm *bank = open(1152, 0, 2, true);
    bank->useHeaderAccount(quint32(cashBox));
    bank->useHeaderTafsili(quint32(tafsili));
    bank->findChild<QAction *>(u"N_ReportAcc"_s)->trigger();
    bank->findChild<QAction *>(u"N_EditAcc"_s)->trigger();
    QTest::keyClick(on<QLineEdit>(bank, "Ed_NameAcc4_Tafsili"), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(shown, (QList<std::pair<int, quint32>>{{4021100, quint32(tafsili)}}));
    EXPECT_EQ(detailEdits, (QList<std::tuple<bool, quint32, QString>>{
                               {false, quint32(tafsili), QString::number(cashBox)}, {true, 0u, QString::number(cashBox)}}));
    EXPECT_TRUE(on<QLineEdit>(bank, "Ed_NameAcc4_Tafsili")->text().contains(u"بانک تجارت"_s));
}

// A double click in the grid opens its column's picker and a click in the
// header's index edit opens the account picker; the plain form asks before
// closing while a sheet is being entered, and a "no" keeps it open.
TEST_P(CashSheetFormTest, ClicksOpenPickersAndClosingAsks)
{
    QStringList opened;
    hub->setPickers([&opened](const AccountHub::PickRequest &r) { opened << u"account:"_s + r.keyText; },
                    [&opened](const AccountHub::PickRequest &) { opened << u"custom"_s; }, [] {});
    CashSheetForm *cash = open(1101);
    cash->findChild<QPushButton *>(u"Bit_New"_s)->click();
    grid(cash)->setCurrentField(u"Shakhes"_s);
    emit grid(cash)->doubleClicked(grid(cash)->currentIndex());
    QTest::mouseClick(on<QLineEdit>(cash, "Ed_Shakh"), Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{u"account:"_s, u"account:"_s}));

    questions.clear();
    answers.enqueue(mrCancel);
    EXPECT_FALSE(cash->close());
    EXPECT_EQ(questions, QStringList{u"انصراف از ذخیره"_s});
    EXPECT_TRUE(cash->isVisible());
    answers.enqueue(mrOk);
    EXPECT_TRUE(cash->close());
}

VARDA_ON_BOTH_ENGINES(CashSheetFormTest);

} // namespace

// A project or cost centre typed into its column: under forcing the picker
// opens only on a line whose account takes the dimension, without forcing
// on any line with an account. A project pick finishes the line.
TEST_P(CashSheetFormTest, ForcedCentresOpenTheirPickersOnlyWhereTheAccountTakesThem)
{
    HubPickers pickers(env(), textRights, *hub, *records);
    const qint64 project = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc) "
                                       "VALUES (6, 41, 41, 'ساختمان')"_s, {}, u"ID"_s);
    QList<int> groups;
    pickers.TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &show) {
        groups << show.IdGroup4_View;
        records->detailAccounts.PRO_Get_1MainWorkCentral(int(project));
        flag = true;
    };
    db().exec(u"UPDATE MainAcc SET ProjectCentral = 11, CostCentral = 11 WHERE id = :id"_s, {{u"id"_s, payerB}});
    struct Case
    {
        int forced;
        qint64 account;
        bool opens;
    };
    for (const Case &c : {Case{11, payerA, false}, Case{11, payerB, true}, Case{12, payerA, true}}) {
        hub->Setting4_Acc.IdGroup6_Ts4ForceUseInAccDoc = c.forced;
        hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc = c.forced;
        groups.clear();
        CashSheetForm *f = open(1101);
        f->setPickers(&pickers);
        f->chooseLineAccount(quint32(c.account));
        setFee(f, 100);
        for (const char *column : {"CodeCostCentral", "CodeProjectCentral"}) {
            grid(f)->setCurrentField(QString::fromLatin1(column));
            key(f, Qt::Key_A, u"a"_s);
        }
        EXPECT_EQ(groups, (c.opens ? QList<int>{7, 6} : QList<int>{})) << c.forced << ' ' << c.account;
        if (c.opens) {
            EXPECT_EQ(f->lines().RecordCount(), 2);
            f->lines().First();
            EXPECT_EQ(MemoryTable::wholeNumberOf(f->lines().value(u"IdProjectCentral"_s)), project);
            EXPECT_EQ(f->lines().value(u"NameProjectCentral"_s).toString(), u"ساختمان"_s);
        }
    }
}

// The form's keys come before the grid's: F5 in the account column with
// saving from the grid off goes to the explanation first and a second F5
// saves; with it on the first F5 saves.
TEST_P(CashSheetFormTest, F5InTheGridGoesToTheExplanationUnlessTheGridMaySave)
{
    for (int fromGrid : {12, 11}) {
        settings[1101].SaveFromGrid = fromGrid;
        const int before = count(u"MainChek"_s);
        CashSheetForm *f = open(1101);
        QApplication::setActiveWindow(f);
        f->chooseLineAccount(quint32(payerA));
        setFee(f, 900);
        grid(f)->setCurrentField(u"Shakhes"_s);
        grid(f)->setFocus();
        QTest::keyClick(grid(f), Qt::Key_F5);
        if (fromGrid == 12) {
            EXPECT_TRUE(on<QLineEdit>(f, "Ed_Explan")->hasFocus());
            EXPECT_EQ(count(u"MainChek"_s), before);
            QTest::keyClick(on<QLineEdit>(f, "Ed_Explan"), Qt::Key_F5);
        }
        EXPECT_EQ(count(u"MainChek"_s), before + 1) << fromGrid;
    }
}

// Right arrow steps one column back toward the account in every column,
// hidden columns skipped; in the account column it stays.
TEST_P(CashSheetFormTest, RightArrowStepsOneColumnBack)
{
    CashSheetForm *f = open(1101);
    f->chooseLineAccount(quint32(payerA));
    setFee(f, 100);
    const QStringList order{u"Shakhes"_s,         u"AccDesc"_s,         u"Fee"_s,
                            u"Explanation"_s,     u"CodeCostCentral"_s, u"NameCostCentral"_s,
                            u"CodeProjectCentral"_s, u"NameProjectCentral"_s};
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        grid(f)->setCurrentField(order.at(i));
        key(f, Qt::Key_Right);
        EXPECT_EQ(grid(f)->currentFieldName(), order.at(qMax<qsizetype>(0, i - 1))) << order.at(i).toStdString();
    }
    QList<GridColumn> columns = grid(f)->gridColumns();
    for (GridColumn &c : columns)
        if (c.FieldName == u"Explanation"_s)
            c.Visible = false;
    grid(f)->setGridColumns(columns);
    grid(f)->setCurrentField(u"CodeCostCentral"_s);
    key(f, Qt::Key_Right);
    EXPECT_EQ(grid(f)->currentFieldName(), u"Fee"_s);
}

// New and Edit put the focus in the paper number when it is shown, else in
// the date.
TEST_P(CashSheetFormTest, NewAndEditFocusThePaperNumberOrTheDate)
{
    storedSheet(71);
    for (int shown : {11, 12}) {
        settings[1101].ShowPaperNum = shown;
        settings[1101].AutoNewDoc = 12;
        const char *target = shown == 11 ? "Ed_PaperNum" : "MaskDate";
        CashSheetForm *f = open(1101);
        QApplication::setActiveWindow(f);
        on<QPushButton>(f, "Bit_New")->click();
        EXPECT_TRUE(on<QLineEdit>(f, target)->hasFocus()) << target;
        on<QPushButton>(f, "Bit_Cancel")->click();
        QTest::keyClick(f, Qt::Key_PageDown);
        ASSERT_EQ(on<QLineEdit>(f, "Ed_IdMain")->text(), u"71"_s);

        grid(f)->setFocus();
        on<QPushButton>(f, "Bit_Edit")->click();
        EXPECT_TRUE(on<QLineEdit>(f, target)->hasFocus()) << target;
    }
}
