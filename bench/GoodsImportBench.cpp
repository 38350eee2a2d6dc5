// The goods import from a spreadsheet (TForm_Excel2CreateStuff) as a user
// runs it: a workbook of 10,000 goods rows (name, code, index code, barcode,
// opening value and stock, two price levels), written by the program's own
// XLSX writer, chosen, read, its columns taken, every row marked and
// transferred under a goods group (aim: under 10 s). Prints the time of
// reading the sheet and of the transfer.
//
//   QT_QPA_PLATFORM=offscreen build-rel/bin/bench_goods_import                     (SQLite)
//   QT_QPA_PLATFORM=offscreen scripts/with-test-postgres build-rel/bin/bench_goods_import postgres
#include "upkeep/CopyCompanies.h"
#include "upkeep/TForm_Excel2CreateStuff.h"

#include "ManyVoucherRows.h"
#include "database/vocabulary/GoodsTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridXlsxFile.h"
#include "platform/widgets/GridColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the import form without a user and times two parts, reading the sheet and transferring
// the rows. main writes the workbook and creates the group, then works the form in the order its
// steps depend on: choose and read the file, pick a column in each combo, mark the rows, transfer.
// The form's environment is given a TimedConnection, which adds up time by procedure. The exit
// code tells whether the expected number of rows was made, not whether the aim was met.
constexpr int kRows = 10000;

// The order must follow the sheet's columns in writeWorkbook, since main pairs them by position:
// the fourth name, the barcode combo, takes the fourth column.
const QStringList kCombos{u"RzCombo_ExcelCol4Name"_s,       u"RzCombo_ExcelCol4Code"_s,
                          u"RzCombo_ExcelCol4Shakhes"_s,    u"RzCombo_ExcelCol4BarCode"_s,
                          u"RzCombo_ExcelCol4TaxStuffID"_s, u"RzCombo_ExcelCol4FirstFee"_s,
                          u"RzCombo_ExcelCol4FirstRemain"_s, u"RzCombo_ExcelCol4Fee01"_s,
                          u"RzCombo_ExcelCol4Fee02"_s};

// Row i: goods item "کالای وارداتی i", code 700000 + i; every third row
// without prices.
void writeWorkbook(const QString &path)
{
    const QStringList titles{u"نام"_s, u"کد"_s, u"شاخص"_s, u"بارکد"_s, u"مودیان"_s,
                             u"بها"_s, u"موجودی"_s, u"قیمت1"_s, u"قیمت2"_s};
    QStandardItemModel model(kRows, int(titles.size()));
    QList<GridColumn> columns;
    for (int c = 0; c < titles.size(); ++c) {
        GridColumn column;
        column.FieldName = u"Col%1"_s.arg(c);
        column.Title = titles.at(c);
        column.Index = c;
        columns << column;
    }
    for (int i = 0; i < kRows; ++i) {
        // Row 1 has code 700001, index code 2, barcode 626100001, value 1001, stock 3 and prices
        // 50001 and 45001. Rows divisible by 3, 3,334 of them, get zero prices, so the sheet holds
        // 13,332 prices other than zero.
        const QVariantList row{u"کالای وارداتی %1"_s.arg(i), 700000 + i, i + 1, u"626%1"_s.arg(100000 + i),
                               u"T-%1"_s.arg(i), 1000 + i, 2 + i % 5, i % 3 == 0 ? 0 : 50000 + i,
                               i % 3 == 0 ? 0 : 45000 + i};
        for (int c = 0; c < row.size(); ++c)
            model.setData(model.index(i, c), row.at(c));
    }
    GridXlsxFile::writePlain(path, u"کالا"_s, model, columns);
}

// The company's caller, timing each procedure it runs (printed with
// BENCH_PROCEDURES set), still the company's own to the form.
class TimedConnection : public CompanyConnection
{
public:
    using CompanyConnection::CompanyConnection;
    // Passes the call on unchanged and adds its nanoseconds to the total for that name. A call
    // that throws adds nothing, as the sum is reached only after a return.
    DataSet call(const QString &name, const ProcParams &params) override
    {
        QElapsedTimer t;
        t.start();
        DataSet answer = CompanyConnection::call(name, params);
        m_spent[name] += t.nsecsElapsed();
        return answer;
    }
    // Lists by procedure name, the order of the map's keys, not by cost.
    void print() const
    {
        for (auto it = m_spent.cbegin(); it != m_spent.cend(); ++it)
            std::printf("  %-32s %8.2f s\n", qPrintable(it.key()), double(it.value()) / 1e9);
    }

private:
    QMap<QString, qint64> m_spent;
};

// Creates the group the goods go under and returns its id from the answer's Expr1. It calls
// through co, not through a TimedConnection, so it does not appear in the printed procedure times.
qint64 goodsGroup(CopyCompanies &co)
{
    return co.call(co.source(), u"AA_CreateEdit_Stuff"_s,
                   {{u"@Id_In"_s, 0}, {u"@Shakhes_In"_s, 1}, {u"@Code_In"_s, 100}, {u"@LvStuff_In"_s, 0},
                    {u"@Name_In"_s, u"وارداتی"_s}, {u"@SubStuff_In"_s, 0}, {u"@IDUp_In"_s, 0},
                    {u"@IDStuffService_In"_s, 1}, {u"@CodeAnbar4Stuff01"_s, 1}, {u"@VisableRow_In"_s, 1},
                    {u"@Desc01_In"_s, QString()}, {u"@Desc02_In"_s, QString()}, {u"@Desc03_In"_s, QString()},
                    {u"@ID4FinalWorkedFee_In"_s, GoodsTreeCodes::kOneStoreCostMethod},
                    {u"@Work_ID"_s, GoodsTreeCodes::kCreateNode}})
        .Expr1();
}

} // namespace

int main(int argc, char **argv)
{
    // Made before argv is read, because QApplication takes the Qt options it knows, such as
    // -platform, out of the arguments.
    QApplication app(argc, argv);
    const QString engine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"sqlite"_s;
    CopyCompanies co(engine);
    QTemporaryDir folder;
    const QString book = folder.filePath(u"goods.xlsx"_s);
    writeWorkbook(book);
    const qint64 group = goodsGroup(co);
    TimedConnection company(co.registry(), co.source());
    HubEnvironment env(company, co.registry(), co.pro());
    SheetImportForm::Services s;
    s.env = &env;
    s.prompts = co.prompts();
    // Answers with the written workbook in place of a file dialog. It captures book by reference,
    // so book must outlive the form.
    s.chooseFile = [&book](QWidget *, const QString &) { return book; };
    TForm_Excel2CreateStuff form(s);
    form.findChild<QLineEdit *>(u"Ed_IDUp_In"_s)->setText(QString::number(group));
    form.show();
    bool read = false;
    // The sheet is read only if choosing the file succeeded, and the time covers both steps.
    const double reading = bench::seconds([&] { read = form.SpeedButton_4FileExcelClick() && form.Bit_ExcelReadClick(); });
    if (!read) {
        std::fprintf(stderr, "the workbook was not read: %s\n", qPrintable(co.errors.join(u'\n')));
        return 1;
    }
    // Combos are found by object name, so renaming one in the form would give a null pointer here.
    // Entry 0 is passed over: column 0 of the sheet, the name, is entry 1.
    for (int i = 0; i < kCombos.size(); ++i)
        form.findChild<QComboBox *>(kCombos.at(i))->setCurrentIndex(i + 1);
    QTest::keyClick(form.findChild<QWidget *>(u"DBGrid_Main"_s), Qt::Key_A, Qt::ControlModifier);
    int made = 0;
    const double transfer = bench::seconds([&] { made = form.Bit_Inp4ExcelStoreStuffClick(); });
    // Counts over the whole table, not just the goods of this transfer.
    const qint64 prices =
        co.source().scalar(u"SELECT COUNT(*) FROM Fee4Stuff WHERE Fee <> 0"_s).toLongLong();
    std::printf("%s: %d goods rows imported (%lld prices) in %.2f s, the sheet read in %.2f s (aim: under 10 s)\n",
                qPrintable(engine), made, prices, transfer, reading);
    if (qEnvironmentVariableIsSet("BENCH_PROCEDURES"))
        company.print();
    for (const QString &e : co.errors.mid(0, 3))
        std::printf("  error: %s\n", qPrintable(e));
    return made == kRows ? 0 : 1;
}
