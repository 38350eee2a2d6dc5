#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayGoods.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridItemDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCompanyId = u"0001"_s;
const QString kCentralStore = u"انبار مرکزی"_s;
const QString kShopStore = u"انبار فروشگاه"_s;
const QString kInventory = u"کالای انبار مرکزی"_s;
// What the central store makes is kept on an account of its own.
const QString kMadeGoods = u"کالای در جریان ساخت"_s;
// The shop's store keeps its goods under a group of its own.
const QString kShopShelf = u"قفسه نوشیدنی"_s;
constexpr int kPacksMoved = 2;
constexpr int kMixesMade = 3;
// What the count finds missing or over is charged to waste.
const QString kCountAccount = u"بهای ضایعات"_s;

QList<DayGoods> allGoods()
{
    QList<DayGoods> goods;
    for (const DayGoodsGroup &group : dayGoods())
        goods += group.goods;
    return goods;
}

// The opening stock of the k-th goods item: whole packs, and the price of
// one unit, half its first sale price.
int openingPacks(int k)
{
    return 4 + k;
}

qint64 openingFee(const DayGoods &goods)
{
    return goods.price / 2;
}

// The goods item of that name kept in the store of that key: made under one
// of the store's groups, or naming the store itself.
QString goodsOf(const QString &name, qint64 storeKey)
{
    return u"(SELECT s.id FROM MainStuff s WHERE s.name = '%1' AND s.SubStuff = 1 AND (s.CodeAnbar4Stuff01 = %2 "
           "OR s.IDStore LIKE '%,%2,%' OR s.ID_Up IN (SELECT g.id FROM MainStuff g WHERE g.ID_Up = 2000000000 + %2)))"_s
        .arg(name)
        .arg(storeKey);
}

QString accountOf(const QString &name)
{
    return u"(SELECT id FROM MainAcc WHERE nameacc = '%1')"_s.arg(name);
}

qint64 storeKey(DayBooks &books, const QString &store)
{
    return books.number(u"SELECT KeyNum FROM Store WHERE name = '%1'"_s.arg(store));
}

} // namespace

// Clicks the cell of field in the grid's current row.
void BusinessDay::clickCell(DBGridEh *grid, const QString &field)
{
    m_user.bringToFront(m_user.look([grid] { return grid->window(); }));
    m_user.act([grid, field] {
        const QModelIndex cell = grid->model()->index(grid->currentIndex().row(), grid->columnOf(field));
        static_cast<QAbstractItemView *>(grid)->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
    });
    waitForCell(grid, field);
}

void BusinessDay::waitForCell(DBGridEh *grid, const QString &field)
{
    m_user.waitUntil([grid, field] { return grid->currentFieldName().compare(field, Qt::CaseInsensitive) == 0; },
                     u"the cell %1 of %2"_s.arg(field, grid->objectName()));
}

// Types a figure into the cell of field in the current row, which must be
// the current cell, and ends it with Enter. The user clicks the cell first:
// after a picker closes no window may have the keyboard.
void BusinessDay::typeFigure(DBGridEh *grid, const QString &field, const QString &figure)
{
    waitForCell(grid, field);
    clickCell(grid, field);
    m_user.type(figure);
    m_user.press(Qt::Key_Return);
}

// The opening stock of the five goods, typed in packs with a price per
// unit; the store's total goes to the opening voucher on its inventory
// account.
void BusinessDay::enterOpeningStock()
{
    m_user.beginStep(u"the opening stock of the central store"_s);
    m_user.menu(mainForm(), u"N_Up_1100400"_s);
    QWidget *form = m_user.window(u"Form_FirstRemainValueStuff"_s);
    m_user.click(m_user.child(form, u"Ed_Store"_s));
    pickInPicker(kCentralStore);
    auto *accountName = m_user.child<QLineEdit>(form, u"Ed_AccName"_s);
    if (m_user.look([accountName] { return accountName->text(); }) != kInventory) {
        m_user.click(accountName);
        m_user.press(Qt::Key_Backspace);
        pickAccount(kInventory);
        m_user.waitUntil([accountName] { return accountName->text() == kInventory; },
                         u"the inventory account «%1» chosen"_s.arg(kInventory));
    }
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    const QList<DayGoods> goods = allGoods();
    m_user.waitUntil([grid, n = goods.size()] { return grid->model()->rowCount() == n; },
                     u"the five goods of the central store in the grid"_s);
    QList<double> before;
    {
        DayBooks books(m_folder, kCompanyId);
        const qint64 centralKey = storeKey(books, kCentralStore);
        for (const DayGoods &item : goods)
            before << unitsHeld(books, item.name, centralKey);
    }
    qint64 total = 0;
    for (int k = 0; k < goods.size(); ++k) {
        const DayGoods &item = goods.at(k);
        m_user.clickRow(grid, item.name);
        m_user.press(Qt::Key_Return);
        typeFigure(grid, u"FirstStoreUnit02"_s, QString::number(openingPacks(k)));
        m_user.press(Qt::Key_Return);   // over the unit's name
        waitForCell(grid, u"FirstStoreUnit01"_s);
        m_user.press(Qt::Key_Return);
        m_user.press(Qt::Key_Return);
        typeFigure(grid, u"FirstFeeUnit01"_s, QString::number(openingFee(item)));
        total += qint64(openingPacks(k)) * item.perPack * openingFee(item);
    }
    m_user.clickButton(form, u"Bit_Save"_s);
    const QString question = m_user.answerMessage(u"بله"_s);
    if (!question.contains(u"ذخیره شود"_s))
        m_user.fail(u"saving the opening stock asked «%1»"_s.arg(question));
    const QString told = m_user.answerMessage(u"بستن"_s);
    if (!told.contains(u"انجام شد"_s))
        m_user.fail(u"saving the opening stock said «%1»"_s.arg(told));
    auto *sum = m_user.child<QLabel>(form, u"Label_Sum"_s);
    QString shown = m_user.look([sum] { return sum->text(); });
    if (shown.remove(u',').toLongLong() != total)
        m_user.fail(u"the form shows the opening value %1, not %2"_s.arg(shown).arg(total));

    DayBooks books(m_folder, kCompanyId);
    const qint64 centralKey = storeKey(books, kCentralStore);
    for (int k = 0; k < goods.size(); ++k) {
        const DayGoods &item = goods.at(k);
        const qint64 units = qint64(openingPacks(k)) * item.perPack;
        checkStock(books, item.name, centralKey, before.at(k) + units);
        const qint64 fee = books.number(
            u"SELECT FirstFeeUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = %1"_s.arg(goodsOf(item.name, centralKey)));
        if (fee != openingFee(item))
            m_user.fail(u"«%1» opens at %2 a unit, not %3"_s.arg(item.name).arg(fee).arg(openingFee(item)));
    }
    const qint64 voucher = books.number(u"SELECT id FROM MainDoc WHERE DocType = 11"_s);
    if (voucher <= 0)
        m_user.fail(u"the books hold no opening voucher"_s);
    const qint64 posted = books.number(u"SELECT COALESCE(SUM(RialBed), 0) FROM RowDoc WHERE Id_Main = %1 "
                                       "AND InpUnit_Code = 67111 AND Id_Acc = (SELECT id FROM MainAcc "
                                       "WHERE nameacc = '%2')"_s.arg(voucher)
                                       .arg(kInventory));
    if (posted != total)
        m_user.fail(u"the opening voucher debits «%1» with %2, not %3"_s.arg(kInventory).arg(posted).arg(total));
    m_user.endStep();
    closeWindow(form, u"Bit_Exit"_s);
}

// What the books hold of a goods item of a store now, in its small unit;
// each stock step counts from it, after the invoices of the day.
double BusinessDay::unitsHeld(DayBooks &books, const QString &name, qint64 storeKey)
{
    return books
        .value(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable WHERE Id_Stuff = %1"_s.arg(
            goodsOf(name, storeKey)))
        .toDouble();
}

// The stock of a goods item of a store in the books, in its small unit.
void BusinessDay::checkStock(DayBooks &books, const QString &name, qint64 storeKey, double units)
{
    const QString item = goodsOf(name, storeKey);
    if (books.number(u"SELECT COUNT(*) FROM MainStuff WHERE id = %1"_s.arg(item)) != 1)
        m_user.fail(u"the store %1 keeps no goods item «%2»"_s.arg(storeKey).arg(name));
    const double now =
        books.value(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable WHERE Id_Stuff = %1"_s.arg(item))
            .toDouble();
    if (qAbs(now - units) > 1e-6)
        m_user.fail(u"the books hold %1 of «%2» in the store %3, not %4"_s.arg(now).arg(name).arg(storeKey).arg(units));
}

// Chooses an item of a drop-down list with the keyboard, from its top.
void BusinessDay::chooseInList(QComboBox *box, const QString &text)
{
    m_user.click(box);
    m_user.press(Qt::Key_Escape);
    m_user.press(Qt::Key_Home);
    const int items = m_user.look([box] { return box->count(); });
    for (int i = 0; i < items && m_user.look([box] { return box->currentText(); }) != text; ++i)
        m_user.press(Qt::Key_Down);
    m_user.waitUntil([box, text] { return box->currentText() == text; }, u"«%1» chosen"_s.arg(text));
}

// Picks a goods item in the goods picker the last key opened, by its name
// typed into the picker's search.
void BusinessDay::pickGoods(const QString &name)
{
    QWidget *picker = m_user.window(u"Form_1GridStuff"_s);
    m_user.typeInto(m_user.child(picker, u"Ed_Name"_s), name);
    auto *list = m_user.child<QAbstractItemView>(picker, u"DBGridEh_View"_s);
    m_user.waitUntil([list, name] { return DayUser::hasRow(list, name); }, u"«%1» in the goods picker"_s.arg(name));
    m_user.clickRow(list, name);
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, u"the goods picker to close after «%1»"_s.arg(name));
}

// Two packs of water leave the central store for the shop's store, which
// keeps water as an item of its own, made first in the goods tree.
void BusinessDay::moveGoodsToTheShop()
{
    m_user.beginStep(u"water moved to the shop's store"_s);
    const DayGoods water = allGoods().first();
    // Goods names are unique in the company: the shop's water says where it is.
    DayGoods shopWater = water;
    shopWater.name = water.name + u" فروشگاه"_s;
    m_user.menu(mainForm(), u"N_Up_3010200"_s);
    QWidget *tree = m_user.window(u"Form_CreateStuff_Tree"_s);
    auto *goodsTree = m_user.child<QAbstractItemView>(tree, u"DBGridEh_Tree"_s);
    m_user.clickRow(goodsTree, kShopStore);
    m_user.press(Qt::Key_Insert, Qt::ShiftModifier);
    QWidget *editor = m_user.window(u"Form_CreateEdit_Stuff"_s);
    m_user.typeInto(m_user.child(editor, u"Ed_Name_Lv01"_s), kShopShelf);
    saveGoodsEditor(editor, kShopShelf);
    createGoodsItem(goodsTree, kShopShelf, shopWater);
    closeWindow(tree, u"Bit_Close"_s);

    double centralBefore = 0;
    {
        DayBooks books(m_folder, kCompanyId);
        centralBefore = unitsHeld(books, water.name, storeKey(books, kCentralStore));
    }
    m_user.menu(mainForm(), u"N_Up_1060600"_s);
    QWidget *form = numberedWindow(u"Form_StoreInpOut_"_s);
    m_user.clickButton(form, u"Bit_New"_s);
    chooseInList(m_user.child<QComboBox>(form, u"RzCombo_StoreOut"_s), kCentralStore);
    chooseInList(m_user.child<QComboBox>(form, u"RzCombo_StorrInp"_s), kShopStore);
    // Enter in the destination box goes into the grid and opens the source
    // side's goods.
    m_user.press(Qt::Key_Return);
    pickGoods(water.name);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    const bool packs = m_user.look([grid] { return !grid->isColumnHidden(grid->columnOf(u"ValueUnit02"_s)); });
    const double moved = kPacksMoved * water.perPack;
    if (packs)
        typeFigure(grid, u"ValueUnit02"_s, QString::number(kPacksMoved));
    else
        typeFigure(grid, u"ValueUnit01"_s, QString::number(moved));
    waitForCell(grid, u"shakhesStuff_02"_s);
    m_user.press(Qt::Key_Return);
    pickGoods(shopWater.name);
    auto *save = m_user.child<QPushButton>(form, u"Bit_Save"_s);
    m_user.clickButton(form, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the transfer to save"_s);
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(u"saving the transfer said: %1"_s.arg(message));

    DayBooks books(m_folder, kCompanyId);
    const qint64 central = storeKey(books, kCentralStore);
    const qint64 shop = storeKey(books, kShopStore);
    const qint64 transfer = books.number(u"SELECT MAX(id) FROM MainWorkOnStuff WHERE ID_Input = 607706"_s);
    const auto rows = [&books, transfer](const QString &goods, const QString &side) {
        return books.value(u"SELECT SUM(ValueUnit01) FROM RowWorkOnStuff WHERE Id_Main = %1 AND Id_Stuff = %2 AND %3"_s
                               .arg(transfer)
                               .arg(goods, side))
            .toDouble();
    };
    if (transfer <= 0 || rows(goodsOf(water.name, central), u"COALESCE(SellerCent, 0) <> 99"_s) != moved
        || rows(goodsOf(shopWater.name, shop), u"SellerCent = 99"_s) != moved)
        m_user.fail(u"the books do not hold the transfer of %1 «%2»"_s.arg(moved).arg(water.name));
    checkStock(books, water.name, central, centralBefore - moved);
    checkStock(books, shopWater.name, shop, moved);
    m_user.endStep();
    closeWindow(form, u"Bit_Exit"_s);
}

// A count of the central store: three cans of soda are missing, two bottles
// of doogh more than the books hold; each difference is valued at the
// price the form offers.
void BusinessDay::countTheCentralStore()
{
    m_user.beginStep(u"a stock count of the central store"_s);
    const QList<DayGoods> goods = allGoods();
    struct Counted
    {
        int k;
        int difference;
    };
    const QList<Counted> counted{{1, -3}, {2, 2}};
    m_user.menu(mainForm(), u"N_Up_1060400"_s);
    QWidget *form = numberedWindow(u"Form_Store_MinussPluss_"_s);
    m_user.clickButton(form, u"Bit_New"_s);
    // A click in the account or the store box opens its picker.
    auto *accountName = m_user.child<QLineEdit>(form, u"Ed_Name"_s);
    m_user.click(accountName);
    pickAccount(kCountAccount);
    m_user.waitUntil([accountName] { return accountName->text() == kCountAccount; },
                     u"the count's account «%1» chosen"_s.arg(kCountAccount));
    m_user.click(m_user.child(form, u"Ed_Store"_s));
    pickInPicker(kCentralStore);
    auto *grid = m_user.child<DBGridEh>(form, u"DBGrid_Work"_s);
    m_user.waitUntil([grid, n = goods.size()] { return grid->model()->rowCount() == n; },
                     u"the goods of the central store in the count"_s);
    QList<double> recordedOf;
    {
        DayBooks books(m_folder, kCompanyId);
        const qint64 central = storeKey(books, kCentralStore);
        for (const Counted &c : counted)
            recordedOf << unitsHeld(books, goods.at(c.k).name, central);
    }
    qint64 value = 0;
    for (int n = 0; n < counted.size(); ++n) {
        const Counted &c = counted.at(n);
        const DayGoods &item = goods.at(c.k);
        const qint64 recorded = qint64(recordedOf.at(n));
        m_user.clickRow(grid, item.name);
        m_user.press(Qt::Key_Return);
        typeFigure(grid, u"ValueUnit01IsReal"_s, QString::number(recorded + c.difference));
        waitForCell(grid, u"Fee"_s);
        const qint64 fee = m_user.look([grid] {
            return grid->model()->index(grid->currentIndex().row(), grid->columnOf(u"Fee"_s)).data(Qt::EditRole).toLongLong();
        });
        // The average after the day's purchase, sales and opening stock: the
        // count's voucher is checked against the fee it offers.
        if (fee <= 0)
            m_user.fail(u"the count offers «%1» at %2"_s.arg(item.name).arg(fee));
        m_user.press(Qt::Key_Return);
        value += qint64(-c.difference) * fee;
    }
    auto *save = m_user.child<QPushButton>(form, u"Bit_Save"_s);
    m_user.clickButton(form, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the count to save"_s);
    // The saved count prints when its settings ask; the user prints no paper.
    if (m_user.messageText() == u"فاکتور چاپ شود"_s)
        m_user.answerMessage(u"خیر"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the count to save"_s);
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(u"saving the count said: %1"_s.arg(message));

    DayBooks books(m_folder, kCompanyId);
    const qint64 central = storeKey(books, kCentralStore);
    for (int n = 0; n < counted.size(); ++n) {
        const Counted &c = counted.at(n);
        checkStock(books, goods.at(c.k).name, central, recordedOf.at(n) + c.difference);
    }
    const qint64 count = books.number(u"SELECT MAX(id) FROM MainWorkOnStuff WHERE ID_Input = 601701"_s);
    const qint64 voucher = books.number(u"SELECT COALESCE(ID_Doc, 0) FROM MainWorkOnStuff WHERE id = %1"_s.arg(count));
    if (voucher > 0) {
        const auto sum = [&books, voucher, count](const QString &column, const QString &account) {
            return books.number(u"SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = %2 AND InpUnit_Code = 601701 "
                                "AND Id_InpUnit = %3%4"_s.arg(column)
                                    .arg(voucher)
                                    .arg(count)
                                    .arg(account.isEmpty() ? QString()
                                                           : u" AND Id_Acc = (SELECT id FROM MainAcc WHERE nameacc = '%1')"_s.arg(account)));
        };
        if (sum(u"RialBed"_s, QString()) != sum(u"RialBes"_s, QString()))
            m_user.fail(u"the count's voucher %1 is out of balance"_s.arg(voucher));
        const qint64 onAccount = value > 0 ? sum(u"RialBed"_s, kCountAccount) : sum(u"RialBes"_s, kCountAccount);
        if (onAccount != qAbs(value))
            m_user.fail(u"the count's voucher puts %1 on «%2», not %3"_s.arg(onAccount).arg(kCountAccount).arg(qAbs(value)));
    }
    m_user.endStep();
    closeWindow(form, u"Bit_Exit"_s);
}

// A window on the screen now by its class, for the forms that carry no
// name of their own.
QWidget *BusinessDay::windowOfClass(const char *className)
{
    QWidget *found = nullptr;
    m_user.waitUntil(
        [&found, className] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->inherits(className)) {
                    found = w;
                    return true;
                }
            return false;
        },
        u"a window %1"_s.arg(QString::fromLatin1(className)));
    m_user.waitIdle();
    return found;
}

// The central store's accounts a production posts between: the goods that
// enter it, which the components leave, and the goods made in it. Chosen
// in the store's editor, Enter in an empty account box opening its picker.
void BusinessDay::giveTheStoreItsProductionAccounts()
{
    m_user.menu(mainForm(), u"N_Up_3010100"_s);
    QWidget *list = m_user.window(u"Form_CreateStore_TreeNew"_s);
    m_user.clickRow(m_user.child<QAbstractItemView>(list, u"DBGrid_Main"_s), kCentralStore);
    m_user.clickButton(list, u"Bit_Edit"_s);
    QWidget *editor = m_user.window(u"Form_CreateEdit_Store"_s);
    for (const auto &[box, account] : {std::pair{u"Ed_Name_Role01"_s, kInventory}, std::pair{u"Ed_Name_Role03"_s, kMadeGoods}}) {
        auto *name = m_user.child<QLineEdit>(editor, box);
        m_user.click(name);
        m_user.press(Qt::Key_Return);
        pickAccount(account);
        m_user.waitUntil([name, account] { return name->text() == account; }, u"«%1» in %2"_s.arg(account, box));
    }
    m_user.clickButton(editor, u"Bit_Save"_s);
    m_user.waitUntil([editor] { return !editor->isVisible() || QApplication::activeModalWidget() != editor; },
                     u"the store editor to save"_s);
    if (const QString question = m_user.messageText(); !question.isEmpty() && !question.contains(u"شود"_s))
        m_user.fail(u"saving the central store said: %1"_s.arg(question));
    else if (!question.isEmpty())
        m_user.answerMessage(u"بله"_s);
    m_user.waitClosed(editor, u"the store editor to close"_s);
    DayBooks books(m_folder, kCompanyId);
    if (books.number(u"SELECT COUNT(*) FROM Store WHERE name = '%1' AND IdAcc4InpLv01_Buy = %2 "
                     "AND IdAcc4InpLv03_TrueCreated = %3"_s.arg(kCentralStore, accountOf(kInventory), accountOf(kMadeGoods)))
        != 1)
        m_user.fail(u"the books do not give «%1» its production accounts"_s.arg(kCentralStore));
    closeWindow(list, u"Bit_Close"_s);
}

// Mixed nuts are made in the central store, a bag of pistachios and one of
// almonds for each; the bill of material says so, one production makes
// three. The components leave at their moving average as the books hold it
// before the production; the made goods enter at what the components cost,
// moved by the production's voucher from the store's goods to its made goods.
void BusinessDay::makeMixedNuts()
{
    m_user.beginStep(u"a bill of material and a production"_s);
    const QList<DayGoods> goods = allGoods();
    const DayGoods pistachio = goods.at(3);
    const DayGoods almond = goods.at(4);
    const DayGoods mix{u"آجیل مخلوط"_s, pistachio.unit, pistachio.pack, pistachio.perPack, 4'000'000};
    giveTheStoreItsProductionAccounts();
    m_user.menu(mainForm(), u"N_Up_3010200"_s);
    QWidget *tree = m_user.window(u"Form_CreateStuff_Tree"_s);
    auto *goodsTree = m_user.child<DBGridEh>(tree, u"DBGridEh_Tree"_s);
    // The nuts' group lies under the central store: a click on the store's
    // marker opens it.
    const QString nuts = dayGoods().at(1).name;
    if (!m_user.showsRow(goodsTree, nuts)) {
        m_user.clickRow(goodsTree, kCentralStore);
        m_user.act([goodsTree] {
            const int row = goodsTree->currentIndex().row();
            QModelIndex cell = goodsTree->model()->index(row, 0);
            for (int c = 0; c < goodsTree->model()->columnCount(); ++c)
                if (goodsTree->model()->index(row, c).data(DataGridModel::TreeLevelRole).isValid())
                    cell = goodsTree->model()->index(row, c);
            const QRect marker = GridItemDelegate::treeMarkerRect(
                goodsTree->visualRect(cell), cell.data(DataGridModel::TreeLevelRole).toInt(), goodsTree->layoutDirection());
            QTest::mouseClick(goodsTree->viewport(), Qt::LeftButton, Qt::NoModifier, marker.center());
        });
        m_user.waitUntil([goodsTree, nuts] { return DayUser::hasRow(goodsTree, nuts); },
                         u"a click on the marker of «%1» to open it"_s.arg(kCentralStore));
    }
    createGoodsItem(goodsTree, nuts, mix);
    closeWindow(tree, u"Bit_Close"_s);

    m_user.menu(mainForm(), u"N_Up_3030100"_s);
    QWidget *bill = windowOfClass("DefinitionMaterialFormBase");
    m_user.clickButton(bill, u"Bit_New"_s);
    // A click in the product's name opens the goods picker.
    m_user.click(m_user.child(bill, u"Ed_Name"_s));
    pickGoods(mix.name);
    auto *components = m_user.child<DBGridEh>(bill, u"DBGrid_Work"_s);
    for (const DayGoods &part : {pistachio, almond}) {
        clickCell(components, u"Shakhes"_s);
        m_user.press(Qt::Key_Return);
        pickGoods(part.name);
        typeFigure(components, u"ValueUnit01"_s, u"1"_s);
    }
    auto *saveBill = m_user.child<QPushButton>(bill, u"Bit_Save"_s);
    m_user.clickButton(bill, u"Bit_Save"_s);
    m_user.waitUntil([saveBill] { return !saveBill->isEnabled() || QApplication::activeModalWidget(); },
                     u"the bill of material to save"_s);
    const QString billSaid = m_user.messageText();
    if (!billSaid.isEmpty())
        m_user.fail(u"saving the bill of material said: %1"_s.arg(billSaid));
    double pistachiosBefore = 0;
    double almondsBefore = 0;
    double cost = 0;
    {
        DayBooks books(m_folder, kCompanyId);
        const qint64 central = storeKey(books, kCentralStore);
        if (books.number(u"SELECT COUNT(*) FROM RowMaterial4Stuff r JOIN MainMaterial4Stuff m ON m.Id = r.Id_Main "
                         "WHERE m.Id_Stuff = %1 AND r.ValueUnit01 = 1"_s.arg(goodsOf(mix.name, central)))
            != 2)
            m_user.fail(u"the books do not hold the bill of material of «%1» with its two parts"_s.arg(mix.name));
        pistachiosBefore = unitsHeld(books, pistachio.name, central);
        almondsBefore = unitsHeld(books, almond.name, central);
        const auto average = [&books, central](const QString &name) {
            return books.value(u"SELECT AvgFee FROM DetailStuff4Variable WHERE Id_Stuff = %1"_s.arg(goodsOf(name, central)))
                .toDouble();
        };
        cost = kMixesMade * (average(pistachio.name) + average(almond.name));
    }
    closeWindow(bill, u"Bit_Exit"_s);

    m_user.menu(mainForm(), u"N_Up_1070100"_s);
    QWidget *made = windowOfClass("TForm_MadeStuff");
    m_user.clickButton(made, u"Bit_New"_s);
    auto *rows = m_user.child<DBGridEh>(made, u"DBGrid_Work"_s);
    clickCell(rows, u"Shakhes"_s);
    m_user.press(Qt::Key_Return);
    QWidget *bills = m_user.window(u"Form_1Grid_4MainMaterial4Stuff"_s);
    auto *billList = m_user.child<QAbstractItemView>(bills, u"DBGridEh_View"_s);
    m_user.clickRow(billList, mix.name);
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(bills, u"the bill picker to close"_s);
    typeFigure(rows, u"ValueUnit01"_s, QString::number(kMixesMade));
    auto *save = m_user.child<QPushButton>(made, u"Bit_Save"_s);
    m_user.clickButton(made, u"Bit_Save"_s);
    m_user.waitUntil([save] { return !save->isEnabled() || QApplication::activeModalWidget(); },
                     u"the production to save"_s);
    const QString madeSaid = m_user.messageText();
    if (!madeSaid.isEmpty())
        m_user.fail(u"saving the production said: %1"_s.arg(madeSaid));

    DayBooks books(m_folder, kCompanyId);
    const qint64 central = storeKey(books, kCentralStore);
    checkStock(books, pistachio.name, central, pistachiosBefore - kMixesMade);
    checkStock(books, almond.name, central, almondsBefore - kMixesMade);
    checkStock(books, mix.name, central, kMixesMade);
    // Whole rials, the halves to the even rial, as the voucher rounds them.
    const qint64 rials = qint64(std::nearbyint(cost));
    const qint64 production = books.number(u"SELECT MAX(id) FROM MainMadeStuff WHERE ID_Input = 67002"_s);
    const qint64 value = books.number(u"SELECT COALESCE(SUM(InpRowFee), 0) FROM StuffKardex WHERE Id_Stuff = %1 "
                                      "AND IdMain = %2"_s.arg(goodsOf(mix.name, central)).arg(production));
    if (qAbs(value - rials) > 1)
        m_user.fail(u"the production enters «%1» at %2, not %3"_s.arg(mix.name).arg(value).arg(rials));
    const qint64 consumed = books.number(u"SELECT COALESCE(SUM(OutRowFee), 0) FROM StuffKardex WHERE IdMain = %1 "
                                         "AND Id_Stuff IN (%2, %3)"_s.arg(production)
                                             .arg(goodsOf(pistachio.name, central), goodsOf(almond.name, central)));
    if (qAbs(consumed - rials) > 1)
        m_user.fail(u"the components leave at %1, not %2"_s.arg(consumed).arg(rials));
    const qint64 voucher = books.number(u"SELECT COALESCE(ID_Doc, 0) FROM MainMadeStuff WHERE id = %1"_s.arg(production));
    const auto posted = [&books, voucher, production](const QString &column, const QString &account) {
        return books.number(u"SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = %2 AND InpUnit_Code = 67002 "
                            "AND Id_InpUnit = %3 AND Id_Acc = %4"_s.arg(column)
                                .arg(voucher)
                                .arg(production)
                                .arg(accountOf(account)));
    };
    if (voucher <= 0 || posted(u"RialBed"_s, kMadeGoods) != rials || posted(u"RialBes"_s, kInventory) != rials)
        m_user.fail(u"the production's voucher %1 moves %2 into «%3» and %4 out of «%5», not %6"_s.arg(voucher)
                        .arg(posted(u"RialBed"_s, kMadeGoods))
                        .arg(kMadeGoods)
                        .arg(posted(u"RialBes"_s, kInventory))
                        .arg(kInventory)
                        .arg(rials));
    m_user.endStep();
    closeWindow(made, u"Bit_Exit"_s);
}
