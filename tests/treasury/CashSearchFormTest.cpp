#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/XlsxReadBack.h"
#include "treasury/cash/TForm_Edit4CashOrBank.h"
#include "treasury/cash/TForm_Edit4CashOrBankNew.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Cash receipts of the period on three days (the 12th a sheet of three
// lines), a cash payment between them and on today's date, a receipt of
// the next period and a receipt line a settlement wrote (its own line code).
class CashSearchFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cashBox = account(1001, u"صندوق"_s);
        sheet(1101, u"1403/05/10"_s, {300});
        firstOf12th = sheet(1101, u"1403/05/12"_s, {1000, 2500, 10000});
        sheet(1102, u"1403/05/15"_s, {50});
        sheet(1101, u"1403/05/20"_s, {4000});
        sheet(1102, u"1403/05/20"_s, {700});
        sheet(1101, u"1403/05/25"_s, {99}, kYears + 1);
        sheet(1101, u"1403/05/20"_s, {800}, kYears, 3051);
    }

    void TearDown() override
    {
        form.reset();
        ChequeFormFixture::TearDown();
    }

    // A sheet of the kind with one line per fee, paid by payer A; answers
    // the first line's id.
    qint64 sheet(int kind, const QString &date, const QList<qint64> &fees, int years = kYears, int lineCode = 0)
    {
        const qint64 header = db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, IDTafsili, DocDate, YearsID) "
                                            "VALUES (:k, :a, :t, :d, :y)"_s,
                                          {{u"k"_s, kind}, {u"a"_s, cashBox}, {u"t"_s, tafsili}, {u"d"_s, date},
                                           {u"y"_s, years}},
                                          u"id"_s);
        qint64 first = 0;
        for (qint64 fee : fees) {
            const qint64 id = db().insert(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, Fee, InpUnit_Code, "
                                            "Explanation, YearsID) VALUES (:m, :d, :p, :f, :c, 'نقد', :y)"_s,
                                          {{u"m"_s, header}, {u"d"_s, date}, {u"p"_s, payerA}, {u"f"_s, fee},
                                           {u"c"_s, lineCode ? lineCode : kind}, {u"y"_s, years}},
                                          u"ID"_s);
            first = first ? first : id;
        }
        return first;
    }

    CashSearchForm *open(bool detail = false)
    {
        CashSearchServices s;
        s.accounts = hub.get();
        s.records = records.get();
        s.rights = &textRights;
        s.context = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->showForm = [this](int code, const QString &, quint32 id) { shown << std::pair{code, id}; };
            return c;
        };
        s.editLine = [this](int kind, quint32 line) { edited << std::pair{kind, qint64(line)}; };
        s.deleteLine = [this](int kind, int line) {
            deleted << std::pair{kind, qint64(line)};
            if (deleteAnswer == 1)
                db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, line}});
            return deleteAnswer;
        };
        s.printSheet = [this](quint32 id) { printed << id; };
        s.averageSelected = [this](int side, DBGridEh *) { averaged << side; };
        if (detail)
            form = std::make_unique<TForm_Edit4CashOrBankNew>(std::move(s));
        else
            form = std::make_unique<TForm_Edit4CashOrBank>(std::move(s));
        form->show();
        return form.get();
    }

    template <typename T>
    T *on(const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    DBGridEh *grid() { return on<DBGridEh>("DBGrid_View"); }
    QLineEdit *date() { return on<QLineEdit>("MaskDate"); }

    void showDay(const QString &day)
    {
        date()->setText(day);
        form->Bit_ViewClick();
    }

    QList<qint64> fees()
    {
        QList<qint64> out;
        MemoryTable &rows = form->rows();
        if (!rows.Active())
            return out;
        for (int recNo = 1; recNo <= rows.RecordCount(); ++recNo) {
            rows.setRecNo(recNo);
            out << MemoryTable::wholeNumberOf(rows.value(u"Fee"_s));
        }
        rows.First();
        return out;
    }

    QString title(int column) { return grid()->dataModel()->column(column).Title; }

    qint64 cashBox = 0;
    qint64 tafsili = 0;
    qint64 firstOf12th = 0;
    int deleteAnswer = 0;
    QList<std::pair<int, qint64>> edited;
    QList<std::pair<int, qint64>> deleted;
    QList<quint32> printed;
    QList<int> averaged;
    QList<std::pair<int, quint32>> shown;
    std::unique_ptr<CashSearchForm> form;
};

// On opening, today's cash receipts of the sheets themselves, with the
// receipt's group titles.
TEST_P(CashSearchFormTest, OpensOnTodaysCashReceipts)
{
    open();
    EXPECT_EQ(form->currentKind(), 1101);
    EXPECT_TRUE(on<QRadioButton>("Radio_TCashInp")->isChecked());
    EXPECT_EQ(date()->text(), u"1403/05/20"_s);
    EXPECT_EQ(fees(), QList<qint64>{4000});
    EXPECT_EQ(title(4), u"دریافت نقدی توسط|شاخص"_s);
    EXPECT_EQ(title(8), u"پرداخت نقدی توسط|نام"_s);

    on<QRadioButton>("Radio_TBankOut")->click();
    EXPECT_EQ(form->currentKind(), 1152);
    EXPECT_TRUE(fees().isEmpty());
    EXPECT_EQ(title(4), u"پرداخت از بانک|شاخص"_s);
    EXPECT_EQ(title(8), u"واریزی به حساب|نام"_s);
}

// The detail-account form lists every receipt line of the day, the
// settlement's too, and shows the ledger and detail account.
TEST_P(CashSearchFormTest, DetailFormListsEveryLineOfTheKind)
{
    tafsili = db().insert(u"INSERT INTO MainTafsili (CodeAcc, nameacc) VALUES (5, 'صندوق شعبه')"_s, {}, u"ID"_s);
    sheet(1101, u"1403/05/21"_s, {60});
    open(true);
    EXPECT_EQ(fees(), (QList<qint64>{4000, 800}));
    EXPECT_EQ(title(4), u"دریافت نقدی توسط|حساب"_s);
    EXPECT_EQ(title(5), u"دریافت نقدی توسط|تفصیل"_s);
    EXPECT_EQ(grid()->dataModel()->column(5).FieldName, u"Mn_NameTafsili"_s);
    showDay(u"1403/05/21"_s);
    EXPECT_EQ(form->rows().value(u"Mn_NameTafsili"_s).toString(), u"صندوق شعبه"_s);
}

// PgUp and PgDn in the date box: the next day of the kind in the period,
// or the date kept at either end; an empty box first takes the latest day
// (PgUp shows it without loading). Other kinds and periods are skipped.
TEST_P(CashSearchFormTest, StepsFromDayToDay)
{
    struct Case
    {
        QString from;
        int key;
        QString day;
        QList<qint64> fees;
    };
    const QList<qint64> twelfth{1000, 2500, 10000};
    const Case cases[] = {
        {u"1403/05/20"_s, Qt::Key_PageUp, u"1403/05/20"_s, {4000}},
        {u"1403/05/10"_s, Qt::Key_PageDown, u"1403/05/10"_s, {300}},
        {u"1403/05/20"_s, Qt::Key_PageDown, u"1403/05/12"_s, twelfth},
        {u"1403/05/10"_s, Qt::Key_PageUp, u"1403/05/12"_s, twelfth},
        {QString(), Qt::Key_PageDown, u"1403/05/12"_s, twelfth},
        {QString(), Qt::Key_PageUp, u"1403/05/20"_s, {300}},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString() + (c.key == Qt::Key_PageUp ? " up" : " down"));
        showDay(c.from.isEmpty() ? u"1403/05/10"_s : c.from);
        if (c.from.isEmpty())
            date()->clear();
        QTest::keyClick(date(), Qt::Key(c.key));
        EXPECT_EQ(date()->text(), c.day);
        EXPECT_EQ(fees(), c.fees);
    }
}

// A kind without receipts in the period: the empty box stays empty and
// nothing is loaded.
TEST_P(CashSearchFormTest, EmptyKindKeepsAnEmptyBox)
{
    open();
    on<QRadioButton>("Radio_TBankInp")->click();
    date()->clear();
    for (int key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(date(), Qt::Key(key));
        EXPECT_EQ(date()->text().remove(u'/').trimmed(), QString());
    }
}

// Without the cash-receipt report right the kind stays 0 and the load
// passes kind 0: the day's lines of the kinds the user may list show,
// never the receipts. A kind granted later lists itself; choosing the
// receipt button again keeps the rows shown.
TEST_P(CashSearchFormTest, KindWithoutReportRightStaysZero)
{
    textRights.onlyColumn = u"StrCashOut"_s;
    open();
    EXPECT_EQ(form->currentKind(), 0);
    EXPECT_EQ(fees(), QList<qint64>{700});
    showDay(u"1403/05/12"_s);
    EXPECT_TRUE(fees().isEmpty());

    showDay(u"1403/05/15"_s);
    on<QRadioButton>("Radio_TCashOut")->click();
    EXPECT_EQ(form->currentKind(), 1102);
    EXPECT_EQ(fees(), QList<qint64>{50});
    on<QRadioButton>("Radio_TCashInp")->click();
    EXPECT_EQ(form->currentKind(), 0);
    EXPECT_TRUE(on<QRadioButton>("Radio_TCashInp")->isChecked());
    EXPECT_EQ(fees(), QList<qint64>{50});
}

// Three ticked lines of 1,000, 2,500 and 10,000 sum to 13,500 in the second
// footer row; unticking them empties it.
TEST_P(CashSearchFormTest, SumsTheTickedLines)
{
    open();
    showDay(u"1403/05/12"_s);
    DataGridModel *model = grid()->dataModel();
    const int fee = model->columnOf(u"Fee"_s);
    for (int row = 0; row < 3; ++row)
        model->setTicked(row, true);
    EXPECT_EQ(model->tickedFooterText(fee), u"13,500"_s);
    model->clearTicks();
    EXPECT_EQ(model->tickedFooterText(fee), QString());
}

// Edit, delete and print act on the current line; a refused delete keeps
// the list, a done one reloads the day. The account items act on the cash
// account left of the amount, on the payer from the amount on, on nothing
// past the counter account.
TEST_P(CashSearchFormTest, CommandsActOnTheCurrentLine)
{
    open();
    showDay(u"1403/05/12"_s);
    const qint64 header = MemoryTable::wholeNumberOf(form->rows().value(u"IdMain"_s));
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(edited, (QList<std::pair<int, qint64>>{{1101, firstOf12th}}));
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(printed, QList<quint32>{quint32(header)});

    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(fees().size(), 3);
    deleteAnswer = 1;
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_EQ(fees(), (QList<qint64>{2500, 10000}));
    EXPECT_EQ(deleted.size(), 2);

    const std::pair<const char *, qint64> cells[] = {
        {"DocDate", cashBox}, {"Mn_Name", cashBox}, {"Fee", payerA}, {"Lv01_Name", payerA}, {"Lv01_Explanation", 0},
        {"NameCostCentral", 0}};
    for (const auto &[field, account] : cells) {
        grid()->setCurrentField(QString::fromLatin1(field));
        EXPECT_EQ(form->currentCellAccount(), quint32(account)) << field;
    }
    grid()->setCurrentField(u"Fee"_s);
    form->findChild<QAction *>(u"N_Grid_ReportAcc"_s)->trigger();
    EXPECT_EQ(shown, (QList<std::pair<int, quint32>>{{255, quint32(payerA)}}));
    form->findChild<QAction *>(u"N_RaisSelected"_s)->trigger();
    EXPECT_EQ(averaged, QList<int>{3});
}

// The export names its sheet by the kind and describes the kind and the
// day; read back with openpyxl.
TEST_P(CashSearchFormTest, ExportReadsBack)
{
    open();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cash.xlsx"_s);
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->N_ExportEhGrid2ExcelClick(), path);
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_FALSE(book.sheets.isEmpty());
    EXPECT_EQ(book.sheets.first(), u"CashOrBank_CashInp"_s);
    const QStringList &texts = book.texts;
    const QString all = texts.join(u"|"_s);
    for (const QString &part : {u"تراکنش: دریافت نقدی"_s, u"برای تاريخ 1403/05/20"_s, u"دریافت نقدی توسط"_s})
        EXPECT_TRUE(all.contains(part)) << part.toStdString() << " in " << all.toStdString();
    EXPECT_TRUE(book.numbers.contains(4000.0) || texts.contains(u"4,000"_s)) << all.toStdString();
}

VARDA_ON_BOTH_ENGINES(CashSearchFormTest);

} // namespace
