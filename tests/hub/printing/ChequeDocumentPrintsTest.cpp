/*
 * Prints cheque leaves, receipt sheets, cash and bank slips and cheque operation sheets from a
 * small test database and compares the texts that reach the page. The fixture fills the document
 * tables, a Print folder and the print settings and opens the hub over them; the tests then call
 * its two cheque printers. Output goes to a recorder that prepares each report and keeps its texts
 * by object name, while questions, messages and reports are collected in lists. Those lists and
 * counters accumulate over calls until a test resets them.
 */
#include "hub/printing/PrintHubTest.h"

#include "hub/printing/ChequeDocumentPrints.h"
#include "hub/printing/ChequeOperationPrints.h"
#include "platform/data/Database.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplateReader.h"
#include "shared/TextNumberProcedures.h"

#include <QDir>
#include <QFile>

namespace {

using namespace Qt::Literals::StringLiterals;

using Texts = QHash<QString, QString>;

// The named texts of every page a preview or a printed copy showed, in
// order; the preview of the round named in failOn throws instead.
struct MemoOutput : RecordingOutput
{
    QList<Texts> shown;
    // Counts from 1; the default 0 never matches, because previews is raised before the
    // comparison.
    int failOn = 0;
    void preview(const Report &report, QWidget *) override
    {
        // A failed round is counted in previews but adds nothing to shown: with failOn 2 and three
        // leaves, previews is 3 and shown holds 2.
        if (++previews == failOn)
            throw ReportError(u"the preview window could not open"_s);
        shown << texts(report);
    }
    void print(const Report &report, const QString &printer, bool, QWidget *) override
    {
        // One call is one copy, so the copies of a print are checked by the length of printed.
        shown << texts(report);
        printed << printer;
    }
    static Texts texts(const Report &report)
    {
        Texts named;   // unnamed texts under "#" and their position
        // All pages go into one map, so a later text of the same name replaces an earlier one. An
        // unnamed text takes the current map size as its key, #2 when two texts are already there;
        // each such entry enlarges the map, so these keys do not collide.
        for (const PreparedReport::Page &page : report.prepare().pages)
            for (const PreparedReport::Item &item : page)
                named.insert(item.object.name.isEmpty() ? u"#%1"_s.arg(named.size()) : item.object.name,
                             item.object.text);
        return named;
    }
};

// Uses the program's own converter, so the tests check which amount was put into words and not the
// wording itself.
QString words(qint64 amount)
{
    return TextNumberProcedures::Pro_ConvertToAlpha(amount);
}

// A company with a paid-cheque document of three cheques (header 10), a
// received-cheque document of two (11), cash and bank slips of several
// kinds, the shipped templates in the Print folder and user 3's settings
// naming them.
class ChequeDocumentPrintsTest : public PrintHubTest<MemoOutput>
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QStringList templates;
        for (const char *name : kTemplates)
            templates << QLatin1String(name);
        ASSERT_TRUE(openPrintFolder(templates));
        db().exec(u"INSERT INTO Employer (Name) VALUES (:n)"_s, {{u"n"_s, u"شرکت نمونه آزما"_s}});
        addAccount(1, u"بانک ملت"_s);
        addAccount(2, u"شرکت پخش البرز"_s);
        addAccount(3, u"صندوق مرکزی"_s);
        // Document 10 adds up to 4,250,000 over three cheques and document 11 to 1,000,000 over
        // two; the count lines below depend on these figures.
        addHeader(10, 2, 2);
        addLine(10, 1, u"1403/06/01"_s, 1000000);
        addLine(10, 1, u"1403/07/15"_s, 2500000);
        addLine(10, 1, u"1403/08/30"_s, 750000);
        addHeader(11, 3, 2);
        addLine(11, 2, u"1403/09/10"_s, 400000);
        addLine(11, 2, u"1403/10/10"_s, 600000);
        // The one-digit kinds are cheque documents and the four-digit ones slips, which is how the
        // length test picks the A4 template. The other two sizes name the leaf and the operation
        // sheet for each of them. Kind 3031 of the operation documents has no row here; their
        // chosen sheet reads the settings by the side of the cheques.
        for (const char *kind : {"2", "3", "1101", "1102", "1151", "1152", "1153"})
            db().exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input, PrintFileNameA4, PrintFileNameA5, "
                      "PrintFileNameA6) VALUES (3, :k, :a4, 'PaperChekSayad.fr3', 'PaperChekLv02.fr3')"_s,
                      {{u"k"_s, QString::fromLatin1(kind)},
                       {u"a4"_s, QString::fromLatin1(kind).size() > 1 ? u"CashBankInpOut.fr3"_s
                                                                       : u"PaperInpOutChek.fr3"_s}});
        openHub();
    }

    void addAccount(int id, const QString &name)
    {
        db().exec(u"INSERT INTO MainAcc (id, ID_Up, CodeAcc, nameacc) VALUES (:i, 0, :c, :n)"_s,
                  {{u"i"_s, id}, {u"c"_s, 1000 + id}, {u"n"_s, name}});
    }
    void addHeader(int id, int kind, int account)
    {
        db().exec(u"INSERT INTO MainChek (id, ID_Input, DocDate, Id_Acc, ID4_UnYr) "
                  "VALUES (:i, :k, '1403/05/18', :a, :i)"_s,
                  {{u"i"_s, id}, {u"k"_s, kind}, {u"a"_s, account}});
    }
    qint64 addLine(int header, int account, const QString &date, qint64 fee, int status = 1)
    {
        return db().insert(u"INSERT INTO RowChekLv01 (Id_Main, Id_Acc, WorkDate, Fee, Id_Status) "
                           "VALUES (:m, :a, :d, :f, :s)"_s,
                           {{u"m"_s, header}, {u"a"_s, account}, {u"d"_s, date}, {u"f"_s, fee}, {u"s"_s, status}},
                           u"ID"_s);
    }
    // A slip of that kind with the given line amounts.
    int addSlip(int id, int kind, const QList<qint64> &fees)
    {
        // Slips live in the same two tables as cheque documents, so only the kind tells them
        // apart. With no amounts the slip is a header alone.
        addHeader(id, kind, 3);
        for (qint64 fee : fees)
            addLine(id, 2, u"1403/05/18"_s, fee);
        return id;
    }
    ChequeDocumentPrints &documents() { return hub->chequeDocuments(); }
    ChequeOperationPrints &operations() { return hub->chequeOperations(); }
    QStringList told() const { return prompts.told; }

    static constexpr const char *kTemplates[] = {"PaperInpOutChek.fr3", "CashBankInpOut.fr3", "PaperChekSayad.fr3",
                                                 "PaperWorkOutChek.fr3", "PaperWorkInpChek.fr3", "PaperChekLv02.fr3"};
};

TEST_P(ChequeDocumentPrintsTest, EveryChequeOfAPaidDocumentGetsItsOwnLeaf)
{
    // Document id 10 with row id 0 prints the whole document, one leaf for each cheque in the
    // order they were added.
    documents().PRO_PrintChekSayadLv01(10, 0, false);
    const struct
    {
        const char *date;
        qint64 fee;
        const char *figures;
    } leaves[] = {{"1403/06/01", 1000000, "1,000,000"}, {"1403/07/15", 2500000, "2,500,000"},
                  {"1403/08/30", 750000, "750,000"}};
    ASSERT_EQ(output.shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Texts &leaf = output.shown.at(i);
        const QString date = QString::fromLatin1(leaves[i].date);
        EXPECT_EQ(leaf.value(u"Memo_DateAlpha"_s), u"   "_s + pro().PRO_Data4Alpha(date)) << i;
        EXPECT_EQ(leaf.value(u"Memo_AlphaNum"_s), u"   "_s + words(leaves[i].fee)) << i;
        // The leaf's own fields read the same cheque.
        bool figuresShown = false;
        // The figures are looked for in any text of the leaf because they come from the template's
        // own field, not from a memo that is checked by name.
        for (const QString &text : leaf)
            figuresShown = figuresShown || text.contains(QLatin1String(leaves[i].figures));
        EXPECT_TRUE(figuresShown) << i;
    }
    EXPECT_FALSE(output.shown.at(0).value(u"Memo_DateAlpha"_s).trimmed().isEmpty());
    EXPECT_EQ(docSettings.ID_Input, 2);   // the paid-cheque settings, whatever the document
    EXPECT_EQ(hub->bindings().rows(u"frxDB_PaperInpOutChek"_s).rowCount(), 3);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(told().isEmpty());
}

TEST_P(ChequeDocumentPrintsTest, OneLeafByRowNothingWithoutIdsAndAFailingLeafDoesNotStopTheOthers)
{
    const qint64 row = db().scalar(u"SELECT MAX(ID) FROM RowChekLv01 WHERE Id_Main = 10"_s).toLongLong();
    documents().PRO_PrintChekSayadLv01(0, int(row), false);
    ASSERT_EQ(output.shown.size(), 1);
    EXPECT_EQ(output.shown.first().value(u"Memo_AlphaNum"_s), u"   "_s + words(750000));

    // Neither this call nor the one for document 12 adds to the single preview already counted,
    // and neither counts as an error.
    documents().PRO_PrintChekSayadLv01(0, 0, false);
    addHeader(12, 2, 2);   // a paid document without cheques has no leaf
    documents().PRO_PrintChekSayadLv01(12, 0, false);
    EXPECT_EQ(output.previews, 1);
    EXPECT_TRUE(reports.isEmpty());

    output = MemoOutput();
    // The second of three leaves fails. The third must still be shown, so entry 1 of shown is the
    // cheque of 750,000 and the one report names the template.
    output.failOn = 2;
    documents().PRO_PrintChekSayadLv01(10, 0, false);
    EXPECT_EQ(output.previews, 3);
    ASSERT_EQ(output.shown.size(), 2);
    EXPECT_EQ(output.shown.at(1).value(u"Memo_AlphaNum"_s), u"   "_s + words(750000));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().box);
    EXPECT_TRUE(reports.first().text.contains(u"PaperChekSayad.fr3"_s)) << reports.first().text.toStdString();

    documents().PRO_PrintChekSayadLv01(-1, -1, true);   // the settings form's design button
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(output.previews, 3);
}

TEST_P(ChequeDocumentPrintsTest, CountLineAndTitlesBySheetAndKind)
{
    // Two equal amounts among the four show that lines are counted and summed one by one: 4 lines,
    // 2,000,000.
    addSlip(20, 1101, {500000, 500000, 700000, 300000});
    addSlip(21, 1102, {1500});
    addSlip(22, 1151, {1, 2});
    addSlip(23, 1152, {});
    // No lines at all: the count and the amount are 0, yet the bound set has one row, so the
    // header can still be printed.
    addSlip(24, 1153, {90000});
    const QString received = u"برگه رسید دریافت چک"_s;
    const struct
    {
        bool slip;
        int id;
        const char *countLine;   // before the amount in words
        qint64 amount;
        int boundRows;           // a slip without lines still has its header
        QString paper, accountSide, gridSide;
    } cases[] = {
        {true, 20, "تعداد  4  ردیف  به مبلغ  ", 2000000, 4, u"دریافت نقدی"_s, u"واریزی به:"_s, u"پرداخت کننده"_s},
        {true, 21, "تعداد  1  ردیف  به مبلغ  ", 1500, 1, u"پرداخت نقدی"_s, u"پرداختی از:"_s, u"دریافت کننده"_s},
        {true, 22, "تعداد  2  ردیف  به مبلغ  ", 3, 2, u"حواله دریافتی بانک"_s, u"واریزی به:"_s, u"پرداخت کننده"_s},
        {true, 23, "تعداد  0  ردیف  به مبلغ  ", 0, 1, u"حواله پرداختی بانک"_s, u"پرداختی از:"_s, u"دریافت کننده"_s},
        // A card receipt keeps the template's own titles.
        {true, 24, "تعداد  1  ردیف  به مبلغ  ", 90000, 1, u"برگه صندوق و بانک"_s, u"حساب:"_s, u"طرف حساب"_s},
        {false, 10, "تعداد  3  برگ چک  به مبلغ  ", 4250000, 3, u"برگه رسید پرداخت چک"_s, {}, {}},
        {false, 11, "تعداد  2  برگ چک  به مبلغ  ", 1000000, 2, received, {}, {}},
    };
    for (const auto &c : cases) {
        output = MemoOutput();
        // Same arguments for both printers: no question, 11 for preview, one copy, kind 0 so that
        // the document's own kind decides, and no designer.
        if (c.slip)
            documents().PRO_PrintCashBankInpOut(c.id, true, 11, 1, 0, false);
        else
            documents().PRO_PrintOneChekLv01(c.id, true, 11, 1, 0, false);
        ASSERT_EQ(output.shown.size(), 1) << c.id;
        const Texts &sheet = output.shown.first();
        EXPECT_EQ(sheet.value(u"Memo_StrFee"_s), QString::fromUtf8(c.countLine) + words(c.amount)) << c.id;
        EXPECT_EQ(sheet.value(u"Memo_CaptPaper"_s), c.paper) << c.id;
        // Not the document's date: the headers added here are all dated 1403/05/18.
        EXPECT_EQ(sheet.value(u"Memo_WorkDate"_s), u"1403/05/20"_s);
        if (c.slip) {
            EXPECT_EQ(sheet.value(u"MemoCaptAccMain"_s), c.accountSide) << c.id;
            EXPECT_EQ(sheet.value(u"Memo_CaptGrid"_s), c.gridSide) << c.id;
        }
        const char *component = c.slip ? "frxDB_CashBankInpOut" : "frxDB_PaperInpOutChek";
        EXPECT_EQ(hub->bindings().rows(QString::fromLatin1(component)).rowCount(), c.boundRows) << c.id;
    }
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(told().isEmpty());
}

// The question comes first and a no ends the print before any output. After that 11 opens one
// preview, and 10 sends the given number of copies to the printer; the cases with 0 or -1 copies
// print nothing.
TEST_P(ChequeDocumentPrintsTest, QuestionPreviewCopiesAndDesign)
{
    const struct
    {
        bool noQuestion, answer;
        qint16 showPreview, copies;
        int asked, previews, printed;
    } cases[] = {
        {false, false, 11, 1, 1, 0, 0},   // "خير": nothing
        {false, true, 11, 1, 1, 1, 0},
        {true, false, 10, 2, 0, 0, 2},    // two copies on the current printer
        {true, true, 10, 0, 0, 0, 0},     // no copies, nothing printed
        {true, true, 12, -1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // Document 10 serves both printers because both read the same tables by id.
        for (bool slip : {false, true}) {
            output = MemoOutput();
            prompts.asked.clear();
            prompts.answer = c.answer;
            if (slip)
                documents().PRO_PrintCashBankInpOut(10, c.noQuestion, c.showPreview, c.copies, 0, false);
            else
                documents().PRO_PrintOneChekLv01(10, c.noQuestion, c.showPreview, c.copies, 0, false);
            EXPECT_EQ(prompts.asked, QStringList(c.asked, u"چاپ|برگه چاپ شود|بله|خير"_s)) << slip;
            EXPECT_EQ(output.previews, c.previews) << c.showPreview << '/' << c.copies << slip;
            EXPECT_EQ(output.printed, QStringList(c.printed, u"Canon LBP2900"_s)) << c.copies << slip;
        }
    }
    // The settings form's design buttons: the bare template of the kind, no
    // question, no right asked.
    prompts.answer = false;
    // With id -1 there is no document to read the kind from, so the kind argument chooses the
    // settings.
    const struct
    {
        bool slip;
        qint16 kind;
    } designs[] = {{false, 3}, {true, 1152}};
    for (const auto &d : designs) {
        output = MemoOutput();
        if (d.slip)
            documents().PRO_PrintCashBankInpOut(-1, true, 0, 0, d.kind, true);
        else
            documents().PRO_PrintOneChekLv01(-1, true, 0, 0, d.kind, true);
        EXPECT_EQ(output.designs, 1) << d.kind;
        EXPECT_EQ(docSettings.ID_Input, d.kind);
    }
    // Id 0 means no document: nothing is shown and the user gets no message.
    documents().PRO_PrintOneChekLv01(0, true, 11, 1, 0, false);
    documents().PRO_PrintCashBankInpOut(0, true, 11, 1, 0, false);
    EXPECT_EQ(output.previews, 0);
    EXPECT_TRUE(prompts.told.isEmpty());
}

// Unreadable lines: the receipt sheet reports them and goes on with kind 0
// (whose settings name no template); the slip reports them and stops.
TEST_P(ChequeDocumentPrintsTest, UnreadableLinesEndTheSlipButNotTheReceiptSheet)
{
    // The documents themselves stay readable; just reading their lines now fails.
    db().execDdl(u"DROP TABLE RowChekLv01"_s);
    documents().PRO_PrintCashBankInpOut(10, true, 11, 1, 0, false);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(told().isEmpty());

    reports.clear();
    documents().PRO_PrintOneChekLv01(10, true, 11, 1, 0, false);
    EXPECT_EQ(reports.size(), 2);   // the lines and the count
    EXPECT_EQ(told(), QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
    EXPECT_EQ(output.previews, 0);
}

// An operation moving two received cheques and one whose document is gone.
TEST_P(ChequeDocumentPrintsTest, OperationSheetCountsTheMovedChequesAndPicksTheTemplateBySide)
{
    // The two lines of document 11 were added one after the other, so first + 1 is the second
    // cheque.
    const qint64 first = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = 11"_s).toLongLong();
    addHeader(30, 3031, 2);
    addHeader(99, 3, 2);
    // The line survives when its document is deleted below. If the sheet counted it, the text
    // would give 3 cheques and 1,005,000, not 2 and 1,000,000.
    const qint64 orphan = addLine(99, 2, u"1403/11/01"_s, 5000);
    db().exec(u"DELETE FROM MainChek WHERE id = 99"_s);
    for (qint64 source : {first, first + 1, orphan})
        db().exec(u"INSERT INTO RowChekLv02 (Id_Main, Id_Source) VALUES (30, :s)"_s, {{u"s"_s, source}});

    prompts.answer = false;
    operations().PRO_PrintOneChekLv02(30, false);
    EXPECT_EQ(prompts.asked, QStringList{u"چاپ|برگه چاپ شود|بله|خير"_s});
    EXPECT_EQ(output.previews, 0);

    prompts.answer = true;
    operations().PRO_PrintOneChekLv02(30, false);
    ASSERT_EQ(output.shown.size(), 1);
    EXPECT_EQ(output.shown.first().value(u"Memo_StrFee"_s),
              u"تعداد  2  برگ چک  به مبلغ  "_s + words(1000000) + u"  "_s);
    EXPECT_EQ(output.shown.first().value(u"Memo_CaptPaper"_s), u"برگه عملیات چک های دریافتی"_s);
    EXPECT_EQ(hub->bindings().rows(u"frxDB_PaperChekLLv02"_s).rowCount(), 2);

    // Paid cheques take the other template; nothing for id 0.
    db().exec(u"UPDATE MainChek SET ID_Input = 2 WHERE id = 11"_s);
    // Here true skips the question, so asked stays at the two entries from the calls above.
    operations().PRO_PrintOneChekLv02(30, true);
    operations().PRO_PrintOneChekLv02(0, true);
    ASSERT_EQ(output.shown.size(), 2);
    EXPECT_EQ(output.shown.last().value(u"Memo_CaptPaper"_s), u"برگه عملیات چک های پرداختی"_s);
    EXPECT_EQ(prompts.asked.size(), 2);
    EXPECT_TRUE(reports.isEmpty());
}

// The kind in force is the caller's when above 0, else that of the cheques. For kind 2 the status
// is shown even if the template hides it; for kind 3 it is hidden when the first cheque has status
// 2 and otherwise left to the template.
TEST_P(ChequeDocumentPrintsTest, ChosenOperationSheetTextKindAndStatusVisibility)
{
    const qint64 first = db().scalar(u"SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = 11"_s).toLongLong();
    addHeader(30, 3031, 2);
    for (qint64 source : {first, first + 1})
        db().exec(u"INSERT INTO RowChekLv02 (Id_Main, Id_Source) VALUES (30, :s)"_s, {{u"s"_s, source}});
    const QString status = ChequeOperationPrints::statusObject();
    QFile file(m_dir.filePath(u"Print/PaperChekLv02.fr3"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray shown = file.readAll();
    file.close();
    QByteArray hidden = shown;
    hidden.replace("name=\"frxDB_PaperChekLLv02StrStatus\"", "name=\"frxDB_PaperChekLLv02StrStatus\" visible=\"false\"");
    // If the object had another name in the template, the replacement would match nothing and the
    // hidden cases would run on the visible template; this stops the test instead.
    ASSERT_NE(hidden, shown);

    const struct
    {
        int cheques;         // the side of the cheques (ID_Input of their document)
        int kindOverride;    // ID4_WorkInputInput
        int firstStatus;
        bool templateShows;
        bool statusShown;
    } cases[] = {
        {3, 0, 2, true, false},    // received, first cheque cashed: hidden
        {3, 0, 4, true, true},     // received otherwise: as the template has it
        {3, 0, 4, false, false},
        {2, 0, 2, false, true},    // paid: always shown
        {3, 2, 2, false, true},    // the caller's kind wins over the cheques'
        {2, 3, 2, true, false},
    };
    for (const auto &c : cases) {
        db().exec(u"UPDATE MainChek SET ID_Input = :k WHERE id = 11"_s, {{u"k"_s, c.cheques}});
        // Only the first cheque's status changes; the second keeps status 1 throughout.
        db().exec(u"UPDATE RowChekLv01 SET Id_Status = :s WHERE ID = :i"_s, {{u"s"_s, c.firstStatus}, {u"i"_s, first}});
        // The template is rewritten before each print, so the sheet must be read from disk anew.
        // Truncating matters because the hidden version is longer than the visible one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.templateShows ? shown : hidden);
        file.close();
        output = MemoOutput();
        operations().PRO_Print_ChekInLv02(30, c.kindOverride, true, false);
        ASSERT_EQ(output.shown.size(), 1);
        // A hidden object is left out of the prepared page, so its absence from the map means
        // hidden.
        EXPECT_EQ(output.shown.first().contains(status), c.statusShown)
            << c.cheques << '/' << c.kindOverride << '/' << c.firstStatus << '/' << c.templateShows;
        EXPECT_EQ(docSettings.ID_Input, c.kindOverride > 0 ? c.kindOverride : c.cheques);
        EXPECT_EQ(output.shown.first().value(u"Memo_StrFee"_s),
                  u"تعداد  2  برگ چک  به مبلغ  "_s + words(1000000) + u"  "_s);
    }

    prompts.answer = false;
    operations().PRO_Print_ChekInLv02(30, 0, false, true);   // asked even for the designer
    operations().PRO_Print_ChekInLv02(0, 0, true, false);
    // The first call asks and ends at the no; id 0 ends without a question, so just one is
    // recorded.
    EXPECT_EQ(prompts.asked, QStringList{u"چاپ|برگه عملیات چک چاپ شود|بله|خير"_s});
    prompts.answer = true;
    output = MemoOutput();
    operations().PRO_Print_ChekInLv02(-1, 3, true, true);   // the settings form's design button
    EXPECT_EQ(output.designs, 1);
    EXPECT_EQ(output.previews, 0);
    EXPECT_TRUE(reports.isEmpty());
}

// Needs no database, so it runs even where the engine tests are skipped. The list repeats
// kTemplates, which is protected in the fixture; a new template has to be added to both.
TEST(ChequeDocumentTemplates, ShippedTemplatesRead)
{
    for (const char *name : {"PaperInpOutChek.fr3", "CashBankInpOut.fr3", "PaperChekSayad.fr3", "PaperWorkOutChek.fr3",
                             "PaperWorkInpChek.fr3", "PaperChekLv02.fr3"})
        EXPECT_NO_THROW(ReportTemplateReader::readFile(QStringLiteral(VARDA_PRINT_TEMPLATES "/") + QLatin1String(name)))
            << name;
}

VARDA_ON_BOTH_ENGINES(ChequeDocumentPrintsTest);

} // namespace
