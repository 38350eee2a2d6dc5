/*
 * Imports sales, customers and goods from spreadsheets through the program's own forms and checks
 * the result in the books. Each import writes a small workbook into the day's folder, opens its
 * form, and passes through the same two helpers: one loads the sheet and matches its columns to
 * fields, the other runs the transfer and returns the closing message. That message is compared
 * first, then the books are queried for what the rows should have become. The column titles
 * written in a sheet's first row must be the very ones later chosen in the form.
 */
#include "BusinessDay.h"
#include "DayBooks.h"

#include "support/SheetWorkbook.h"

#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kCustomer = u"خانم احمدی"_s;

} // namespace

// Chooses the workbook in the import form's open dialog, reads its first
// sheet and takes each named column for its field.
void BusinessDay::readSheetIntoImport(QWidget *form, const QString &path,
                                      const QList<std::pair<QString, QString>> &columns)
{
    // The order matters: the workbook is chosen, then read, then its columns are matched, and the
    // rows are marked last.
    m_user.clickButton(form, u"SpeedButton_4FileExcel"_s);
    QWidget *dialog = nullptr;
    m_user.waitUntil(
        [&dialog] {
            // The cast gives null while no dialog is up or while another kind of modal window is
            // active, so the wait goes on until the file dialog itself is there.
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        },
        u"the open dialog"_s);
    m_user.typeInto(m_user.child<QLineEdit>(dialog, u"fileNameEdit"_s), path);
    m_user.press(Qt::Key_Return);
    auto *file = m_user.child<QLineEdit>(form, u"Ed_ExcelFiles4Inp"_s);
    // Both paths are cleaned first, so that a different spelling of the same path, such as a
    // doubled separator, does not keep the wait from ending.
    m_user.waitUntil([file, path] { return QDir::cleanPath(file->text()) == QDir::cleanPath(path); },
                     u"the workbook chosen"_s);
    // The offscreen platform leaves no window active after the dialog; the
    // user clicks the main window and then the form again.
    m_user.bringToFront(mainForm());
    m_user.bringToFront(form);
    m_user.clickButton(form, u"Bit_ExcelRead"_s);
    for (const auto &[combo, title] : columns)
        chooseInList(m_user.child<QComboBox>(form, combo), title);
    // The click puts the keyboard in the grid, so that Ctrl+A marks the rows there and not the
    // text of another field.
    m_user.click(m_user.child<QAbstractItemView>(form, u"DBGrid_Main"_s));
    m_user.press(Qt::Key_A, Qt::ControlModifier);
}

// The transfer's two questions answered yes; what the closing count says.
QString BusinessDay::transferImport(QWidget *form)
{
    // The three messages have to be answered in this order. The texts of the two questions are
    // dropped, and only the last one is returned for the caller to compare.
    m_user.clickButton(form, u"Bit_Inp4ExcelStoreStuff"_s);
    m_user.answerMessage(u"بله"_s);
    m_user.answerMessage(u"بله"_s);
    return m_user.answerMessage(u"بستن"_s);
}

// Two of the day's sales come in from the shop's spreadsheet: three rows,
// two of them one invoice. The year's prefix goes in front of the sheet's
// numbers; each invoice posts its payable to the customer in a balanced
// voucher.
void BusinessDay::importSalesFromASheet()
{
    m_user.beginStep(u"two sales imported from a spreadsheet"_s);
    DayBooks books(m_folder, kCompanyId);
    // The date is taken from a sale already in the books, so the sheet carries it in the form the
    // books use and the imported sales fall on a day that has sales.
    const QString date = books.value(u"SELECT MIN(DocDate) FROM MainWorkOnStuff WHERE ID_Input = 6"_s).toString();
    // The sheet refers to the customer and the goods by their ids in the books, so these are
    // looked up before the rows are built.
    const qint64 customer = books.number(u"SELECT id FROM MainAcc WHERE nameacc = :n"_s, {{u"n"_s, kCustomer}});
    const auto goods = [&books](const QString &name) {
        return books.number(u"SELECT id FROM MainStuff WHERE name = :n"_s, {{u"n"_s, name}});
    };
    const qint64 water = goods(u"آب معدنی"_s);
    const qint64 pistachio = goods(u"پسته"_s);
    const QString path = QDir(m_folder).filePath(u"DaySales.xlsx"_s);
    // The first row holds the titles. Number 501 stands on two rows, told apart by their line
    // numbers 1 and 2, and has to end up as one invoice; 502 has a single row.
    const QList<QVariantList> rows{{u"شماره"_s, u"تاریخ"_s, u"کد مشتری"_s, u"ردیف"_s, u"کد کالا"_s, u"مقدار"_s, u"فی"_s},
                                   {501, date, customer, 1, water, 6, 150000},
                                   {501, date, customer, 2, pistachio, 1, 3500000},
                                   {502, date, customer, 1, water, 12, 150000}};
    if (!SheetWorkbook::write(path, {{u"فروش"_s, rows}}))
        m_user.fail(u"the sales sheet could not be written"_s);

    m_user.menu(mainForm(), u"N_Up_1051500"_s);
    QWidget *form = windowOfClass("TForm_Excel2WorkStuff");
    readSheetIntoImport(form, path,
                        {{u"RzCombo_Id_WokInput"_s, u"شماره"_s},
                         {u"RzCombo_DocDate"_s, u"تاریخ"_s},
                         {u"RzCombo_CodeAccIdAcc"_s, u"کد مشتری"_s},
                         {u"RzCombo_IdRowUp4_SubRow_In"_s, u"ردیف"_s},
                         {u"RzCombo_CodeStuffIdStuff"_s, u"کد کالا"_s},
                         {u"RzCombo_ValueUnit01"_s, u"مقدار"_s},
                         {u"RzCombo_Fee"_s, u"فی"_s}});
    // The prefix is read from the form before the transfer, because the invoices are looked up by
    // their prefixed numbers afterwards.
    auto *prefixEdit = m_user.child<QLineEdit>(form, u"Ed_PerfixID"_s);
    const QString prefix = m_user.look([prefixEdit] { return prefixEdit->text(); });
    const QString count = transferImport(form);
    // The number in this message goes by the three data rows of the sheet, not by the two invoices
    // they form.
    if (count != u"تعداد  3  فاکتور به درستی اضافه شد"_s)
        m_user.fail(u"the sales import ends with «%1»"_s.arg(count));
    // Invoice 501 comes to 6 × 150000 + 3500000 = 4400000 and invoice 502 to 12 × 150000 =
    // 1800000.
    const struct
    {
        int number;
        qint64 payable;
    } expected[] = {{501, 6 * 150000 + 3500000}, {502, 12 * 150000}};
    for (const auto &e : expected) {
        // The prefix is joined as text and not added: a prefix of 14 would turn 501 into 14501.
        const QVariantMap which{{u"n"_s, (prefix + QString::number(e.number)).toLongLong()}};
        const qint64 payable =
            books.number(u"SELECT FeePayable FROM MainWorkOnStuff WHERE ID_Input = 6 AND Id_WokInput = :n"_s, which);
        // Takes only the voucher rows that belong to this invoice and stand on its customer's
        // account. With no such row the sum is 0 and not null, which then differs from the payable
        // and is reported.
        const qint64 owed = books.number(u"SELECT COALESCE(SUM(r.RialBed - r.RialBes), 0) FROM RowDoc r JOIN "
                                           "MainWorkOnStuff w ON w.ID_Doc = r.Id_Main AND r.Id_InpUnit = w.id "
                                           "WHERE w.ID_Input = 6 AND w.Id_WokInput = :n AND r.Id_Acc = w.Id_Acc"_s,
                                         which);
        // The same voucher without the limits on invoice and account: over all its rows debit and
        // credit must cancel out. A voucher with no rows would also give 0, so this check relies
        // on the one for the amount owed.
        const qint64 off = books.number(u"SELECT COALESCE(SUM(r.RialBed - r.RialBes), 0) FROM RowDoc r JOIN "
                                          "MainWorkOnStuff w ON w.ID_Doc = r.Id_Main "
                                          "WHERE w.ID_Input = 6 AND w.Id_WokInput = :n"_s,
                                        which);
        if (payable != e.payable || owed != e.payable || off != 0)
            m_user.fail(u"imported sale %1%2: payable %3, owed %4, voucher off by %5"_s.arg(prefix)
                            .arg(e.number)
                            .arg(payable)
                            .arg(owed)
                            .arg(off));
    }
    closeWindow(form, u"BitBtn_Close"_s);
    m_user.endStep();
}

// The owner adds two customers under the cash customers from a list kept
// in a spreadsheet: the chart's item opens the import under the chosen
// account, and each customer with a mobile number gets a contact.
void BusinessDay::importCustomersFromASheet()
{
    m_user.beginStep(u"two customers imported from a spreadsheet"_s);
    const QString parentName = u"مشتریان نقدی"_s;
    const QString path = QDir(m_folder).filePath(u"DayCustomers.xlsx"_s);
    // The second customer has neither mobile nor address, so the import also meets empty cells.
    const QList<QVariantList> rows{{u"نام"_s, u"کد"_s, u"همراه"_s, u"نشانی"_s},
                                   {u"آقای کریمی"_s, 880001, u"09125556677"_s, u"خیابان بهار"_s},
                                   {u"خانم صالحی"_s, 880002, QVariant(), QVariant()}};
    if (!SheetWorkbook::write(path, {{u"مشتریان"_s, rows}}))
        m_user.fail(u"the customers sheet could not be written"_s);
    QWidget *chart = openChart();
    auto *tree = m_user.child<QAbstractItemView>(chart, u"DBGrid_Main"_s);
    // The parent account lies two levels down, so its ancestors are opened from the top; the
    // second node can be clicked only after the first is open.
    for (const QString &node : {u"دارایی های جاری"_s, u"حساب های دریافتنی"_s}) {
        m_user.clickRow(tree, node);
        m_user.press(Qt::Key_Plus);
    }
    m_user.clickRow(tree, parentName);
    // The action works from the row clicked just before, and the parent named in the form shows
    // whether it took the right one.
    m_user.act([chart] { chart->findChild<QAction *>(u"N_ImportUnder"_s)->trigger(); });
    QWidget *form = windowOfClass("TForm_Excel2CreateAcc");
    auto *parentEdit = m_user.child<QLineEdit>(form, u"Ed_Detail_UpStuff"_s);
    if (!m_user.look([parentEdit] { return parentEdit->text(); }).contains(parentName))
        m_user.fail(u"the account import does not name «%1» as the parent"_s.arg(parentName));
    readSheetIntoImport(form, path,
                        {{u"RzCombo_ExcelCol4Name"_s, u"نام"_s},
                         {u"RzCombo_ExcelCol4Code"_s, u"کد"_s},
                         {u"RzCombo_ExcelCol4Mobile01"_s, u"همراه"_s},
                         {u"RzCombo_ExcelCol4Address01"_s, u"نشانی"_s}});
    const QString count = transferImport(form);
    if (count != u"تعداد  2  حساب به درستی اضافه شد"_s)
        m_user.fail(u"the account import ends with «%1»"_s.arg(count));
    DayBooks books(m_folder, kCompanyId);
    // The codes are counted only where the account above them has the expected name, so customers
    // created elsewhere in the chart would not make up the two.
    const qint64 under = books.number(u"SELECT COUNT(*) FROM MainAcc a JOIN MainAcc p ON p.id = a.ID_Up WHERE "
                                        "p.nameacc = :p AND a.CodeAcc IN (880001, 880002)"_s,
                                      {{u"p"_s, parentName}});
    // The sheet gives the mobile with its leading zero, while the contact is expected to hold it
    // without: eleven digits go in and ten come out.
    const QString mobile = books.value(u"SELECT Mobile01 FROM PhoneBook WHERE LName = :n"_s,
                                       {{u"n"_s, u"آقای کریمی"_s}})
                               .toString();
    if (under != 2 || mobile != u"9125556677"_s)
        m_user.fail(u"%1 imported customers under «%2», the contact's mobile «%3»"_s.arg(under).arg(parentName, mobile));
    closeWindow(form, u"BitBtn_Close"_s);
    m_user.clickButton(chart, u"Bit_Close"_s);
    m_user.endStep();
}

// The owner adds two drinks to the drinks group from the supplier's price
// list: the goods tree's item opens the import under the chosen group; the
// first comes with its opening stock and price, the second with a price
// level only.
void BusinessDay::importGoodsFromASheet()
{
    m_user.beginStep(u"two goods imported from a spreadsheet"_s);
    const QString group = u"نوشیدنی"_s;
    const QString path = QDir(m_folder).filePath(u"DayGoods.xlsx"_s);
    // The second item has zero for both opening price and stock, so only its price level carries
    // an amount.
    const QList<QVariantList> rows{{u"نام"_s, u"کد"_s, u"بها"_s, u"موجودی"_s, u"قیمت"_s},
                                   {u"آب انار"_s, 990001, 90000, 4, 130000},
                                   {u"آب هویج"_s, 990002, 0, 0, 110000}};
    if (!SheetWorkbook::write(path, {{u"کالا"_s, rows}}))
        m_user.fail(u"the goods sheet could not be written"_s);
    m_user.menu(mainForm(), u"N_Up_3010200"_s);
    QWidget *goodsTree = m_user.window(u"Form_CreateStuff_Tree"_s);
    auto *grid = m_user.child<DBGridEh>(goodsTree, u"DBGridEh_Tree"_s);
    // The group's row can be clicked only when the nodes above it are open, and the import then
    // takes the clicked group as the parent.
    openEveryNode(grid);
    m_user.clickRow(grid, group);
    m_user.act([goodsTree] { goodsTree->findChild<QAction *>(u"N_ImportExcel2TB"_s)->trigger(); });
    QWidget *form = windowOfClass("TForm_Excel2CreateStuff");
    readSheetIntoImport(form, path,
                        {{u"RzCombo_ExcelCol4Name"_s, u"نام"_s},
                         {u"RzCombo_ExcelCol4Code"_s, u"کد"_s},
                         {u"RzCombo_ExcelCol4FirstFee"_s, u"بها"_s},
                         {u"RzCombo_ExcelCol4FirstRemain"_s, u"موجودی"_s},
                         {u"RzCombo_ExcelCol4Fee01"_s, u"قیمت"_s}});
    const QString count = transferImport(form);
    if (count != u"تعداد  2  کالا به درستی اضافه شد"_s)
        m_user.fail(u"the goods import ends with «%1»"_s.arg(count));
    DayBooks books(m_folder, kCompanyId);
    const QVariantMap pomegranate{{u"n"_s, u"آب انار"_s}};
    // Both codes must be found under the group chosen in the tree; this is the only check that
    // covers the second item.
    const qint64 under = books.number(u"SELECT COUNT(*) FROM MainStuff m JOIN MainStuff g ON g.id = m.ID_Up WHERE "
                                        "g.name = :g AND m.code IN (990001, 990002)"_s,
                                      {{u"g"_s, group}});
    // The sheet's price column is matched to the first price level, so the amount is looked up at
    // level 1, where 130000 is expected.
    const qint64 price = books.number(u"SELECT f.Fee FROM Fee4Stuff f JOIN MainStuff m ON m.id = f.Id_Stuff "
                                        "WHERE m.name = :n AND f.LvFee = 1"_s,
                                      pomegranate);
    // The stock is summed over all the item's detail rows, so the opening 4 is found however it is
    // spread among them.
    const double stock = books.value(u"SELECT SUM(v.NowStoreUnit01) FROM DetailStuff4Variable v JOIN MainStuff m "
                                       "ON m.id = v.Id_Stuff WHERE m.name = :n"_s,
                                     pomegranate)
                             .toDouble();
    if (under != 2 || price != 130000 || stock != 4)
        m_user.fail(u"%1 imported goods under «%2», the first priced %3 with %4 in stock"_s.arg(under)
                        .arg(group)
                        .arg(price)
                        .arg(stock));
    closeWindow(form, u"BitBtn_Close"_s);
    m_user.clickButton(goodsTree, u"Bit_Close"_s);
    m_user.endStep();
}

// The day's three spreadsheet imports, each from the menu item that opens it.
void BusinessDay::importFromSpreadsheets()
{
    // Each import closes the windows it opened before the next one starts from the main window.
    importSalesFromASheet();
    importCustomersFromASheet();
    importGoodsFromASheet();
}
