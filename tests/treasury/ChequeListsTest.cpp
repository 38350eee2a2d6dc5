#include "treasury/ChequeFormFixture.h"

#include "database/procedures/cheques/ChequeMovements.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/XlsxReadBack.h"
#include "treasury/cheques/lists/ChequeListOperationPanel.h"
#include "treasury/cheques/lists/TForm_ReportInpChek.h"
#include "treasury/cheques/lists/TForm_ReportInpChekTafsili.h"
#include "treasury/cheques/lists/TForm_ReportOutChek.h"
#include "treasury/cheques/lists/TForm_ReportOutChekTafsili.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// An operation panel that only records what the list handed it.
class RecordingPanel : public ChequeListOperationPanel
{
public:
    using ChequeListOperationPanel::ChequeListOperationPanel;
    bool openFor(const DataSet &selected) override
    {
        ++opened;
        columns = selected.fieldNames();
        ids.clear();
        const int id = selected.fieldIndex(u"id"_s);
        for (const QVariantList &row : selected.allRows())
            ids << row.at(id).toLongLong();
        return accept;
    }
    int opened = 0;
    bool accept = true;
    QStringList columns;
    QList<qint64> ids;
};

enum class Variant { Received, ReceivedDetail, Paid, PaidDetail };

// The four cheque lists over the fixture's company: received cheques of
// Ali and Reza, paid cheques from the bank to Reza and the third party.
class ChequeListsTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Date4_EndThisYears = u"1403/12/30"_s;
        env().details().NameComany = u"شرکت آزمون"_s;
        env().details().YearsID_LastActive = kYears;
        // The banks' ledger account of unit 1150.
        bindAccount(1150, bank, 12);
    }

    void TearDown() override
    {
        list.reset();
        ChequeFormFixture::TearDown();
    }

    // Dates of a cheque line and its document.
    void dated(qint64 id, const QString &docDate, const QString &due, int status = 1)
    {
        db().exec(u"UPDATE RowChekLv01 SET WorkDate = :w, Id_Status = :s WHERE ID = :id"_s,
                  {{u"w"_s, due}, {u"s"_s, status}, {u"id"_s, id}});
        db().exec(u"UPDATE MainChek SET DocDate = :d WHERE id = (SELECT Id_Main FROM RowChekLv01 WHERE ID = :id)"_s,
                  {{u"d"_s, docDate}, {u"id"_s, id}});
    }

    ChequeListServices services()
    {
        ChequeListServices s;
        s.accounts = hub.get();
        s.records = records.get();
        s.context = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            return c;
        };
        s.reportDays = [this] { return days; };
        s.editDocument = [this](int kind, quint32 id) { calls << u"edit %1 %2"_s.arg(kind).arg(id); };
        s.deleteDocument = [this](int kind, quint32 id) {
            calls << u"delete %1 %2"_s.arg(kind).arg(id);
            return deleteAnswer;
        };
        s.printList = [this](int side, const MemoryTable &rows, const QString &title, const QString &range, bool design) {
            calls << u"list %1 %2|%3|%4%5"_s.arg(side).arg(rows.RecordCount()).arg(title, range,
                                                                                   design ? u"|design"_s : QString());
        };
        s.printOperation = [this](qint64 id) { calls << u"operation %1"_s.arg(id); };
        s.printChequeDocument = [this](qint64 id) { calls << u"document %1"_s.arg(id); };
        s.printLeaf = [this](qint64 id) { calls << u"leaf %1"_s.arg(id); };
        s.averageSelected = [this](int side, DBGridEh *grid) {
            calls << u"average %1 %2"_s.arg(side).arg(grid->selectedRowCount());
        };
        s.operationPanel = [this](bool detail, QWidget *parent) {
            calls << u"panel %1"_s.arg(detail);
            panel = new RecordingPanel(parent);
            return panel;
        };
        return s;
    }

    ChequeListForm *make(Variant v)
    {
        switch (v) {
        case Variant::Received: list = std::make_unique<TForm_ReportInpChek>(services()); break;
        case Variant::ReceivedDetail: list = std::make_unique<TForm_ReportInpChekTafsili>(services()); break;
        case Variant::Paid: list = std::make_unique<TForm_ReportOutChek>(services()); break;
        case Variant::PaidDetail: list = std::make_unique<TForm_ReportOutChekTafsili>(services()); break;
        }
        list->setPrompts(ctx->prompts);
        return list.get();
    }

    // Shown with both ranges over the whole period.
    ChequeListForm *open(Variant v)
    {
        make(v)->show();
        for (const char *name : {"MaskDate_Inp01", "MaskDate_Out01", "MaskDate_Work01"})
            if (auto *e = control<QLineEdit>(name))
                e->setText(u"1403/01/01"_s);
        for (const char *name : {"MaskDate_Inp02", "MaskDate_Out02", "MaskDate_Work02"})
            if (auto *e = control<QLineEdit>(name))
                e->setText(u"1403/12/30"_s);
        return list.get();
    }

    template <typename T>
    T *control(const char *name)
    {
        return list->findChild<T *>(QString::fromLatin1(name));
    }

    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(list.get(), Qt::Key(key), mods);
    }

    QVariant parameter(const char *name) const
    {
        return list->listDataSet()->Parameters().value(QString::fromLatin1(name));
    }

    // "number|fee" per listed cheque; the current row stays.
    QStringList shown()
    {
        MemoryTable &rows = list->rows();
        QStringList out;
        if (!rows.Active())
            return out;
        const int current = rows.RecNo();
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"ChekNumber"_s).toString() + u'|' + rows.value(u"Fee"_s).toString();
        rows.setRecNo(current);
        return out;
    }

    DBGridEh *grid() { return control<DBGridEh>("DBGrid_View"); }

    void moveTo(const QString &number)
    {
        list->rows().Locate(u"ChekNumber"_s, number);
    }

    std::unique_ptr<ChequeListForm> list;
    std::pair<qint16, qint16> days{0, 0};
    int deleteAnswer = 1;
    QStringList calls;
    RecordingPanel *panel = nullptr;
    qint64 chosen = 0;
};

// Each filter of each list and the parameters it gives the procedure.
TEST_P(ChequeListsTest, EachFilterFillsItsParameter)
{
    struct Case
    {
        const char *name;
        Variant variant;
        std::function<void()> choose;
        QList<std::pair<const char *, QVariant>> expected;
    };
    const auto click = [this](const char *radio) {
        return [this, radio] {
            control<QRadioButton>(radio)->click();
            press(Qt::Key_F5);
        };
    };
    const auto choose = [this](const char *idEdit, qint64 account) {
        return [this, idEdit, account] {
            chosen = account;
            list->useFilter(QString::fromLatin1(idEdit), chosen, u"x"_s);
            press(Qt::Key_F5);
        };
    };
    const auto load = [this] { press(Qt::Key_F5); };
    const Case cases[] = {
        {"received defaults", Variant::Received, load,
         {{"@IDInput", 3}, {"@IdStatus", 10}, {"@Mn_IdAcc", 0}, {"@Row_IdAcc", 0}, {"@Mn_IdTafsili", 0},
          {"@DocDate01", u"1403/01/01"_s}, {"@DocDate02", u"1403/12/30"_s}, {"@WorkDate01", QString()},
          {"@YearsID_In", 0}, {"@CommericalType_In", 0}}},
        {"received status", Variant::Received, click("Radio_ViewReturnAcc"), {{"@IdStatus", 6}}},
        {"received due dates", Variant::Received, click("Radio_DateWork"),
         {{"@DocDate01", QString()}, {"@WorkDate01", u"1403/01/01"_s}, {"@WorkDate02", u"1403/12/30"_s}}},
        {"received type", Variant::Received, click("RzRadio_Guarantee"), {{"@CommericalType_In", 3}}},
        {"received payer", Variant::Received, choose("Ed_IdAcc", payerA),
         {{"@Mn_IdAcc", QVariant()}}},
        {"received detail ledger", Variant::ReceivedDetail, choose("Ed_IDAcc4_GroupTafsili01", payerB),
         {{"@Mn_IdAcc", QVariant()}, {"@Mn_IdTafsili", 0}}},
        {"received detail account", Variant::ReceivedDetail, choose("Ed_IdAcc4_Tafsili01", third),
         {{"@Mn_IdTafsili", QVariant()}, {"@Mn_IdAcc", 0}}},
        {"paid defaults", Variant::Paid, load,
         {{"@IDInput", 2}, {"@IdStatus", 10}, {"@Mn_IdAcc", 0}, {"@Row_IdAcc", 0}, {"@Mn_IdTafsili", 0},
          {"@Row_IdTafsili", 0}}},
        {"paid status waits for F5", Variant::Paid, click("Radio_ViewAvailable"), {{"@IdStatus", 1}}},
        {"paid bank", Variant::Paid, choose("Ed_IdBank", bank), {{"@Mn_IdAcc", QVariant()}}},
        {"paid receiver", Variant::Paid, choose("Ed_IdAccRecive", third),
         {{"@Row_IdAcc", QVariant()}, {"@Mn_IdAcc", 0}}},
        {"paid detail keeps the banks' ledger", Variant::PaidDetail, load,
         {{"@Mn_IdAcc", QVariant()}, {"@Mn_IdTafsili", 0}}},
        {"paid detail bank", Variant::PaidDetail, choose("Ed_IdBank", third),
         {{"@Mn_IdTafsili", QVariant()}}},
        {"paid detail receiver", Variant::PaidDetail, choose("Ed_IdTafsiliRecive", payerA),
         {{"@Row_IdTafsili", QVariant()}, {"@Row_IdAcc", 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chosen = bank;
        open(c.variant);
        c.choose();
        ASSERT_NE(list->listDataSet(), nullptr);
        for (const auto &[name, value] : c.expected) {
            SCOPED_TRACE(name);
            // No value: the account the case chose (the banks' ledger when
            // it chose none).
            const QVariant want = value.isValid() ? value : QVariant(chosen);
            EXPECT_EQ(parameter(name).toString(), want.toString());
        }
        list->close();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

// A chosen but empty account filter: the plain lists name it and list
// nothing; the detail-account lists take it as every account.
TEST_P(ChequeListsTest, ChosenFilterWithoutAnAccount)
{
    pay(bank, third, u"P1"_s, 500);
    open(Variant::Paid);
    control<QRadioButton>("Radio_BankSel")->click();
    control<QRadioButton>("Radio_AccSel")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(messages, (QStringList{u"خطا|بانک را مشخص نمایید"_s, u"خطا|حساب را مشخص نمایید"_s}));
    EXPECT_TRUE(shown().isEmpty());
    list->close();

    messages.clear();
    open(Variant::Received);
    control<QRadioButton>("Radio_SelAcc")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(messages, QStringList{u"خطا|حساب را مشخص نمایید"_s});
    list->close();

    messages.clear();
    open(Variant::PaidDetail);
    control<QRadioButton>("Radio_AccSel")->click();
    press(Qt::Key_F5);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(shown(), QStringList{u"P1|500"_s});
}

// Both ranges run from the period's start (start days 0) or from n days
// before the latest date, to the latest date (end days 0) or n days before
// it; with no voucher yet the latest date is today.
TEST_P(ChequeListsTest, DefaultRangesFollowTheReportDays)
{
    struct Case
    {
        Variant variant;
        std::pair<qint16, qint16> days;
        const char *from;
        const char *to;
        QString start;
        QString end;
    };
    const Case cases[] = {
        {Variant::Received, {0, 0}, "MaskDate_Inp01", "MaskDate_Inp02", u"1403/01/01"_s, u"1403/05/20"_s},
        {Variant::Received, {10, 2}, "MaskDate_Work01", "MaskDate_Work02", u"1403/05/10"_s, u"1403/05/18"_s},
        {Variant::Paid, {0, 0}, "MaskDate_Out01", "MaskDate_Work02", u"1403/01/01"_s, u"1403/05/20"_s},
        {Variant::PaidDetail, {30, 0}, "MaskDate_Work01", "MaskDate_Out02", u"1403/04/21"_s, u"1403/05/20"_s},
    };
    for (const Case &c : cases) {
        days = c.days;
        make(c.variant)->show();
        EXPECT_EQ(control<QLineEdit>(c.from)->text(), c.start);
        EXPECT_EQ(control<QLineEdit>(c.to)->text(), c.end);
        // Nothing is listed until the user asks.
        EXPECT_FALSE(list->rows().Active());
        list->close();
    }
}

// In the last active period the period box and its column are hidden and
// no period is asked for; in an earlier period both show and the box is
// ticked.
TEST_P(ChequeListsTest, PeriodBoxAndItsColumn)
{
    for (Variant v : {Variant::Received, Variant::Paid}) {
        env().details().YearsID_LastActive = kYears;
        open(v);
        const int column = grid()->columnOf(u"StrStatus4YearsID_In"_s);
        EXPECT_TRUE(control<QCheckBox>("RzCheck_StatusInDateReport")->isHidden());
        EXPECT_TRUE(grid()->isColumnHidden(column));
        press(Qt::Key_F5);
        EXPECT_EQ(parameter("@YearsID_In").toInt(), 0);
        list->close();

        env().details().YearsID_LastActive = kYears + 1;
        open(v);
        EXPECT_FALSE(control<QCheckBox>("RzCheck_StatusInDateReport")->isHidden());
        EXPECT_TRUE(control<QCheckBox>("RzCheck_StatusInDateReport")->isChecked());
        EXPECT_FALSE(grid()->isColumnHidden(grid()->columnOf(u"StrStatus4YearsID_In"_s)));
        press(Qt::Key_F5);
        EXPECT_EQ(parameter("@YearsID_In").toInt(), kYears);
        list->close();
    }
}

// Cheques due over five months; a three-month due range lists exactly the
// cheques inside it, by status and type, with the right total.
TEST_P(ChequeListsTest, AThreeMonthListOverAFixture)
{
    const struct
    {
        qint64 payer;
        const char *number;
        qint64 fee;
        int type;
        const char *due;
        int status;
    } cheques[] = {{1, "C1", 100, 1, "1403/01/31", 1}, {1, "C2", 200, 1, "1403/02/01", 1},
                   {2, "C3", 300, 2, "1403/03/15", 4}, {2, "C4", 400, 1, "1403/04/31", 1},
                   {1, "C5", 500, 1, "1403/05/01", 2}, {2, "C6", 600, 1, "1403/06/10", 1}};
    for (const auto &c : cheques)
        dated(receive(c.payer == 1 ? payerA : payerB, QString::fromLatin1(c.number), c.fee, c.type), u"1403/01/10"_s,
              QString::fromLatin1(c.due), c.status);
    open(Variant::Received);
    control<QLineEdit>("MaskDate_Work01")->setText(u"1403/02/01"_s);
    control<QLineEdit>("MaskDate_Work02")->setText(u"1403/04/31"_s);
    control<QRadioButton>("Radio_DateWork")->click();
    EXPECT_EQ(shown(), (QStringList{u"C2|200"_s, u"C3|300"_s, u"C4|400"_s}));
    EXPECT_EQ(grid()->footerText(u"Fee"_s), u"900"_s);
    control<QRadioButton>("Radio_ViewAvailable")->click();
    EXPECT_EQ(shown(), (QStringList{u"C2|200"_s, u"C4|400"_s}));
    control<QRadioButton>("RzRadio_NonCommerical")->click();
    control<QRadioButton>("Radio_ViewAll")->click();
    EXPECT_EQ(shown(), QStringList{u"C3|300"_s});
    list->useFilter(u"Ed_IdAcc"_s, payerA, u"علی"_s);
    control<QRadioButton>("RzRadio_AllCommerical")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList{u"C2|200"_s});
    list->rows().First();
    EXPECT_EQ(list->rows().value(u"Str_Status"_s).toString(), u"نزد صندوق"_s);
    EXPECT_EQ(list->rows().value(u"Mn_Name"_s).toString(), u"علی"_s);
    EXPECT_EQ(control<QLabel>("DBText_AccNumber")->text(), u"C2"_s);
}

// Ticked cheques are added in 64 bits into the second footer of the amount
// column; a reload clears it.
TEST_P(ChequeListsTest, TickedChequesAreSummedIn64Bits)
{
    pay(bank, third, u"B1"_s, 6'000'000'000);
    pay(bank, payerB, u"B2"_s, 7'000'000'000);
    pay(bank, payerB, u"B3"_s, 5);
    open(Variant::Paid);
    press(Qt::Key_F5);
    DataGridModel *model = grid()->dataModel();
    const int amount = grid()->columnOf(u"Fee"_s);
    EXPECT_EQ(grid()->footerText(u"Fee"_s), u"13,000,000,005"_s);
    EXPECT_EQ(model->tickedFooterText(grid()->columnOf(u"ChekNumber"_s)), u"جمع انتخاب ها"_s);
    model->setTicked(0, true);
    model->setTicked(1, true);
    EXPECT_EQ(model->tickedFooterText(amount), u"13,000,000,000"_s);
    press(Qt::Key_F5);
    EXPECT_TRUE(model->tickedFooterText(amount).isEmpty());
}

// The export names its sheet after the side and the status and writes the
// status and the range as its title lines.
TEST_P(ChequeListsTest, ExportsReadBack)
{
    const qint64 r = receive(payerA, u"R1"_s, 800);
    dated(r, u"1403/02/02"_s, u"1403/03/03"_s, 5);
    pay(bank, third, u"P1"_s, 1234);
    struct Case
    {
        Variant variant;
        const char *status;
        QString sheet;
        QString first;
        QString range;
        QString value;
    };
    const Case cases[] = {
        {Variant::Received, "Radio_ViewReturn", u"ReportCheck_Inp_ViewReturn"_s, u"برگشت شده"_s,
         u"تاریخ دریافت: 1403/01/01 تا 1403/12/30"_s, u"علی"_s},
        {Variant::Paid, "Radio_ViewAvailable", u"ReportCheck_Out_ViewAvailable"_s, u"پاس نشده"_s,
         u"تاریخ پرداخت: 1403/01/01 تا 1403/12/30"_s, u"فروشنده"_s},
    };
    for (const Case &c : cases) {
        open(c.variant);
        control<QRadioButton>(c.status)->click();
        press(Qt::Key_F5);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"cheques.xlsx"_s);
        list->setExportChooser([&target](const QString &, const QString &, const QString &) { return target; });
        list->setExportNotice([](const QString &) {});
        ASSERT_EQ(list->N_ExportEhGrid2ExcelClick(), target);
        const XlsxReadBack read = XlsxReadBack::of(target);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.sheets.value(0), c.sheet.left(31));
        EXPECT_TRUE(read.values.contains(QJsonValue(c.first)));
        EXPECT_TRUE(read.values.contains(QJsonValue(c.range)));
        EXPECT_TRUE(read.values.contains(QJsonValue(c.value)));
        list->close();
    }
}

// F2 and F8 go to the hub's edit and delete by the row's kind and line; a
// deleted cheque reloads the list. The paid list deletes nothing.
TEST_P(ChequeListsTest, EditAndDeleteThroughTheHub)
{
    const qint64 r = receive(payerA, u"R1"_s, 800);
    const qint64 p = pay(bank, third, u"P1"_s, 500);
    open(Variant::Received);
    press(Qt::Key_F2);
    press(Qt::Key_F8);
    EXPECT_TRUE(calls.isEmpty());   // nothing listed yet
    press(Qt::Key_F5);
    press(Qt::Key_F2);
    deleteAnswer = 0;
    press(Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{u"R1|800"_s});
    db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, r}});
    deleteAnswer = 1;
    press(Qt::Key_F8);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(calls, (QStringList{u"edit 3 %1"_s.arg(r), u"delete 3 %1"_s.arg(r), u"delete 3 %1"_s.arg(r)}));
    list->close();

    calls.clear();
    open(Variant::Paid);
    press(Qt::Key_F5);
    press(Qt::Key_F2);
    press(Qt::Key_F8);
    EXPECT_EQ(calls, QStringList{u"edit 2 %1"_s.arg(p)});
}

// The list print takes the status's title and the range; the last-operation
// print takes the cheque's own document until it was operated on; the leaf
// print is the paid list's.
TEST_P(ChequeListsTest, Prints)
{
    const qint64 r1 = receive(payerA, u"R1"_s, 800);
    const qint64 r2 = receive(payerB, u"R2"_s, 900);
    const qint64 op = operate(32, {r2}, bank, u"بانک ملت"_s);
    ASSERT_GT(op, 0) << lastFailure.toStdString();
    open(Variant::Received);
    press(Qt::Key_F11);
    EXPECT_TRUE(calls.isEmpty());
    press(Qt::Key_F5);
    press(Qt::Key_F11);
    moveTo(u"R1"_s);
    list->Bit_PrintLastWorkCheckClick();
    moveTo(u"R2"_s);
    emit grid()->doubleClicked(grid()->currentIndex());
    const qint64 receipt = db().query(u"SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, r1}})
                               .value(u"Id_Main"_s)
                               .toLongLong();
    EXPECT_EQ(calls, (QStringList{u"list 3 2|گزارش همه چک های دریافتی|تاریخ دریافت از  :  1403/01/01  تا  1403/12/30"_s,
                                  u"document %1"_s.arg(receipt), u"operation %1"_s.arg(op)}));
    EXPECT_EQ(list->rows().value(u"Str_Status"_s).toString(), u"در جريان وصول"_s);
    EXPECT_GT(list->rows().value(u"ID4DocLast"_s).toLongLong(), 0);
    list->close();

    calls.clear();
    const qint64 p = pay(bank, third, u"P1"_s, 500);
    open(Variant::Paid);
    control<QRadioButton>("Radio_ViewAvailable")->click();
    control<QRadioButton>("Radio_WorkDate")->click();
    press(Qt::Key_F5);
    control<QPushButton>("Bit_DesignPrint")->click();
    control<QPushButton>("Bit_PrintCheckSayd")->click();
    EXPECT_EQ(calls, (QStringList{u"list 2 1|گزارش چک های پرداختی پاس نشده|تاریخ سر رسید از  :  1403/01/01  تا  1403/12/30|design"_s,
                                  u"leaf %1"_s.arg(p)}));
}

// In an earlier period the period's status column shows the status the
// cheque's last operation of the period gave it.
TEST_P(ChequeListsTest, ThePeriodStatusFollowsThePeriodsLastOperation)
{
    const qint64 r1 = receive(payerA, u"R1"_s, 800);
    const qint64 r2 = receive(payerB, u"R2"_s, 900);
    ASSERT_GT(operate(32, {r2}, bank, u"بانک ملت"_s), 0) << lastFailure.toStdString();
    ASSERT_GT(operate(234, {r2}, bank, u"بانک ملت"_s), 0) << lastFailure.toStdString();
    // The collection happened in the next period.
    db().exec(u"UPDATE RowChekLv02 SET YearsID = :y WHERE Id_Main = (SELECT MAX(Id_Main) FROM RowChekLv02)"_s,
              {{u"y"_s, kYears + 1}});
    // The cheque keeps its latest movement as an operation of that period
    // would have left it.
    ChequeMovements::recountAll(db());
    env().details().YearsID_LastActive = kYears + 1;
    open(Variant::Received);
    press(Qt::Key_F5);
    moveTo(u"R2"_s);
    EXPECT_EQ(list->rows().value(u"Str_Status"_s).toString(), u"وصول"_s);
    EXPECT_EQ(list->rows().value(u"StrStatus4YearsID_In"_s).toString(), u"در جريان وصول"_s);
    moveTo(u"R1"_s);
    EXPECT_EQ(list->rows().value(u"StrStatus4YearsID_In"_s).toString(), u"نزد صندوق"_s);
    Q_UNUSED(r1)
}

// The account items act on the payer anywhere in the received list; in
// the paid list on the bank at its column, the receiver at its own, and on
// nothing elsewhere.
TEST_P(ChequeListsTest, AccountItemsByColumn)
{
    receive(payerA, u"R1"_s, 800);
    pay(bank, third, u"P1"_s, 500);
    open(Variant::Received);
    press(Qt::Key_F5);
    grid()->setCurrentField(u"Fee"_s);
    EXPECT_EQ(list->currentCellAccount(), quint32(payerA));
    list->close();
    open(Variant::Paid);
    press(Qt::Key_F5);
    grid()->setCurrentField(u"Mn_Name"_s);
    EXPECT_EQ(list->currentCellAccount(), quint32(bank));
    grid()->setCurrentField(u"Lv01_Name"_s);
    EXPECT_EQ(list->currentCellAccount(), quint32(third));
    grid()->setCurrentField(u"Fee"_s);
    EXPECT_EQ(list->currentCellAccount(), 0u);
}

// F6 hands the ticked rows, in their order, to the side's panel and freezes
// the list; the list's keys wait while the panel shows; a save reloads the
// list on the saved row; leaving releases the list.
TEST_P(ChequeListsTest, F6HandsTheTickedRowsToThePanel)
{
    const qint64 a = receive(payerA, u"R1"_s, 100);
    receive(payerA, u"R2"_s, 200);
    const qint64 c = receive(payerB, u"R3"_s, 300);
    open(Variant::ReceivedDetail);
    press(Qt::Key_F5);
    press(Qt::Key_F6);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->opened, 0);   // nothing ticked: the panel does not open
    EXPECT_TRUE(grid()->isEnabled());

    grid()->dataModel()->setTicked(2, true);
    grid()->dataModel()->setTicked(0, true);
    press(Qt::Key_F6);
    EXPECT_EQ(calls, QStringList{u"panel 1"_s});
    EXPECT_EQ(panel->ids, (QList<qint64>{a, c}));
    EXPECT_TRUE(panel->columns.contains(u"IDPluss_4WorkCheck"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(list->panelShown());
    EXPECT_FALSE(grid()->isEnabled());

    const qint64 added = receive(payerB, u"R4"_s, 400);
    press(Qt::Key_F5);
    EXPECT_EQ(shown().size(), 3);   // F5 is the panel's now
    emit panel->saved(added);
    EXPECT_EQ(shown().size(), 4);
    EXPECT_EQ(list->rows().value(u"ChekNumber"_s).toString(), u"R4"_s);
    emit panel->left();
    EXPECT_FALSE(list->panelShown());
    EXPECT_TRUE(grid()->isEnabled());

    // A panel that does not open leaves the list free.
    panel->accept = false;
    grid()->dataModel()->setTicked(1, true);
    press(Qt::Key_F6);
    EXPECT_EQ(panel->opened, 2);
    EXPECT_FALSE(list->panelShown());
    EXPECT_TRUE(grid()->isEnabled());
}

// A key in a filter's name edit opens its picker with the key typed (the
// paid list's bank among the banks' automatic accounts, its receiver in the
// plain picker); the choice shows its name and, in the paid list, loads the
// list at once.
TEST_P(ChequeListsTest, PickersFillTheFiltersAndLoadThePaidList)
{
    const qint64 otherBank = account(1202, u"بانک صادرات"_s);
    pay(bank, third, u"P1"_s, 500);
    pay(otherBank, third, u"P2"_s, 600);
    pay(bank, payerB, u"P3"_s, 700);
    QStringList requests;
    qint64 next = 0;
    const auto opener = [this, &requests, &next](const char *which) {
        return [this, &requests, &next, which](const AccountHub::PickRequest &r) {
            requests << u"%1 %2 %3 %4 %5"_s.arg(QString::fromLatin1(which)).arg(r.source).arg(r.role).arg(r.documentKind).arg(r.keyText);
            hub->record().Main1Acc.IdAcc = quint32(next);
            hub->SelectNewRow_From_ViewForms = true;
        };
    };
    hub->setPickers(opener("plain"), opener("custom"), [] {});
    open(Variant::Paid);
    next = bank;
    QTest::keyClick(control<QLineEdit>("Ed_Bank"), Qt::Key_B, Qt::NoModifier);
    EXPECT_TRUE(control<QRadioButton>("Radio_BankSel")->isChecked());
    EXPECT_EQ(control<QLineEdit>("Ed_Bank")->text(), u"بانک ملت"_s);
    EXPECT_EQ(shown(), (QStringList{u"P1|500"_s, u"P3|700"_s}));
    next = third;
    QTest::mouseClick(control<QLineEdit>("Ed_Acc"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("Ed_Acc")->text(), u"فروشنده"_s);
    EXPECT_EQ(shown(), QStringList{u"P1|500"_s});
    EXPECT_EQ(requests, (QStringList{u"custom 12 1150 2 b"_s, u"plain 11 0 2 "_s}));
    control<QRadioButton>("Radio_BankAll")->click();
    EXPECT_TRUE(control<QLineEdit>("Ed_Bank")->text().isEmpty());
    EXPECT_EQ(shown(), (QStringList{u"P1|500"_s, u"P2|600"_s}));
}

VARDA_ON_BOTH_ENGINES(ChequeListsTest);

} // namespace
