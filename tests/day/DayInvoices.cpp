#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayGoods.h"

#include "platform/widgets/DBGridEh.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

const QString kSupplier = QStringLiteral("پخش البرز");
const QString kCentralStore = QStringLiteral("انبار مرکزی");
const QString kCompanyId = QStringLiteral("0001");
constexpr int kPurchase = 7;
constexpr int kSale = 6;
constexpr int kSaleReturn = 15;
const QString kCustomer = QStringLiteral("خانم احمدی");
const QString kCash = QStringLiteral("صندوق فروشگاه");

QString accountOf(const QString &name)
{
    return QStringLiteral("(SELECT id FROM MainAcc WHERE nameacc = '%1')").arg(name);
}

QString goodsOf(const QString &name)
{
    return QStringLiteral("(SELECT id FROM MainStuff WHERE name = '%1')").arg(name);
}

// What an account's voucher rows come to, debits less credits.
qint64 ledgerBalance(DayBooks &books, const QString &account)
{
    return books.number(QStringLiteral("SELECT COALESCE(SUM(RialBed - RialBes), 0) FROM RowDoc WHERE Id_Acc = %1")
                            .arg(accountOf(account)));
}

// A column of a voucher's rows summed, over all of them or one account's.
qint64 voucherSum(DayBooks &books, qint64 voucher, const QString &column, const QString &account = QString())
{
    return books.number(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = %2%3")
                            .arg(column)
                            .arg(voucher)
                            .arg(account.isEmpty() ? QString() : QStringLiteral(" AND Id_Acc = ") + accountOf(account)));
}

qint64 stockOf(DayBooks &books, const QString &goods)
{
    return books.number(
        QStringLiteral("SELECT COALESCE(SUM(NowStoreUnit01), 0) FROM DetailStuff4Variable WHERE Id_Stuff = %1")
            .arg(goodsOf(goods)));
}

// A line of the cash sale: which goods item, typed in packs or in units.
struct SaleLine
{
    int goods;
    bool inUnits;
    int quantity;
};

const SaleLine kCashSale[] = {{0, true, 5}, {3, false, 1}, {1, true, 6}};

// Bought of the k-th goods item, in units: whole packs for some, loose
// units for the others, as each is typed.
bool boughtByThePack(int k)
{
    return k % 2 == 0;
}

int typedQuantity(int k)
{
    return boughtByThePack(k) ? 2 + k : 7 + k;
}

qint64 unitsBought(const DayGoods &goods, int k)
{
    return boughtByThePack(k) ? qint64(typedQuantity(k)) * goods.perPack : typedQuantity(k);
}

// A supplier's price of one unit: 65% of its first sale price.
qint64 purchaseFee(const DayGoods &goods)
{
    return goods.price * 65 / 100;
}

} // namespace

// Typed into the grid's current cell, as a person types once the grid has
// the keyboard: over the open cell editor's selected text, or into the cell
// the typing opens.
void BusinessDay::typeIntoCell(QAbstractItemView *grid, const QString &text)
{
    m_user.waitUntil(
        [grid] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == grid || grid->isAncestorOf(focus));
        },
        QStringLiteral("the keyboard in %1").arg(grid->objectName()));
    m_user.type(text);
}

// The accounts the user's invoices post to, one per role of the automatic
// vouchers: Enter in a role's account cell opens the account picker.
void BusinessDay::giveTheUserTheInvoiceAccounts()
{
    m_user.beginStep(QStringLiteral("the accounts of the user's invoices"));
    const struct
    {
        QString role;
        QString account;
    } roles[] = {{QStringLiteral("خرید کالا"), QStringLiteral("خرید داخلی")},
                 {QStringLiteral("فروش کالا"), QStringLiteral("فروش نقدی")},
                 {QStringLiteral("صندوق"), QStringLiteral("صندوق فروشگاه")},
                 {QStringLiteral("برگشت از فروش"), QStringLiteral("برگشت از فروش")}};
    m_user.menu(mainForm(), QStringLiteral("N_Up_2050100"));
    QWidget *form = m_user.window(QStringLiteral("Form_SettingAccAuto"));
    auto *grid = m_user.child<DBGridEh>(form, QStringLiteral("DBGrid_Work"));
    const int columns = m_user.look([grid] { return grid->model()->columnCount(); });
    for (const auto &r : roles) {
        m_user.clickRow(grid, r.role);
        // The account's cell is further along the row, toward the left.
        for (int i = 0; i < columns && m_user.look([grid] { return grid->currentFieldName(); }) != u"NameAcc"; ++i)
            m_user.press(Qt::Key_Left);
        m_user.press(Qt::Key_Return);
        pickInPicker(r.account);
    }
    m_user.clickButton(form, QStringLiteral("Bit_Save"));
    m_user.answerMessage(QStringLiteral("بله"));
    m_user.waitIdle();
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(QStringLiteral("saving the accounts said: %1").arg(message));
    DayBooks books(m_folder, kCompanyId);
    for (const auto &r : roles)
        if (books.number(QStringLiteral("SELECT COUNT(*) FROM AccAuto a JOIN AccAutoUnit u ON u.Id_Unit = a.Id_Unit "
                                        "WHERE u.UnitName = '%1' AND a.Id_Acc = "
                                        "(SELECT id FROM MainAcc WHERE nameacc = '%2')")
                             .arg(r.role, r.account))
            < 1)
            m_user.fail(QStringLiteral("the books do not post «%1» to «%2»").arg(r.role, r.account));
    m_user.endStep();
    closeWindow(form, QStringLiteral("Bit_Exit"));
}

// A counterparty's account in the chart: the nodes of the path opened one
// by one with "+", the account made under the last of them.
void BusinessDay::createCounterparty(const QStringList &path, const QString &name)
{
    QWidget *chart = openChart();
    auto *tree = m_user.child<QAbstractItemView>(chart, QStringLiteral("DBGrid_Main"));
    for (const QString &node : path.first(path.size() - 1)) {
        m_user.clickRow(tree, node);
        m_user.press(Qt::Key_Plus);
    }
    createAccount(chart, path.last(), name);
    m_user.clickButton(chart, QStringLiteral("Bit_Close"));
}

// A click on the counterparty's name opens the account picker; the user
// types the name into its search and takes it with Enter, and the goods
// picker of the first row follows.
void BusinessDay::pickCounterparty(QWidget *invoice, const QString &name)
{
    m_user.click(m_user.child(invoice, QStringLiteral("Ed_Name")));
    QWidget *picker = m_user.window(QStringLiteral("Form_1GridAcc"));
    m_user.typeInto(m_user.child(picker, QStringLiteral("Ed_Name")), name);
    auto *accounts = m_user.child<QAbstractItemView>(picker, QStringLiteral("DBGridEh_View"));
    m_user.waitUntil([accounts, name] { return DayUser::hasRow(accounts, name); },
                     QStringLiteral("«%1» in the account picker").arg(name));
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, QStringLiteral("the account picker to close"));
}

// One goods row: its first letter typed in the index cell opens the goods
// picker (the first row's is open already), the quantity in packs or, past
// the packs with Enter, in units, then the price of a unit.
void BusinessDay::enterGoodsLine(QAbstractItemView *rows, const DayGoods &item, bool openPicker, bool inUnits,
                                 int quantity, qint64 fee)
{
    if (openPicker)
        m_user.type(item.name.left(1));
    QWidget *picker = m_user.window(QStringLiteral("Form_1GridStuff"));
    m_user.typeInto(m_user.child(picker, QStringLiteral("Ed_Name")), item.name);
    auto *list = m_user.child<QAbstractItemView>(picker, QStringLiteral("DBGridEh_View"));
    m_user.waitUntil([list, item] { return DayUser::hasRow(list, item.name); },
                     QStringLiteral("«%1» in the goods picker").arg(item.name));
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, QStringLiteral("the goods picker to close"));
    if (inUnits)
        m_user.press(Qt::Key_Return);
    typeIntoCell(rows, QString::number(quantity));
    m_user.press(Qt::Key_Return);
    typeIntoCell(rows, QString::number(fee));
    m_user.press(Qt::Key_Return);
}

void BusinessDay::buyGoods()
{
    m_user.beginStep(QStringLiteral("a purchase invoice"));
    createCounterparty({QStringLiteral("بدهی های جاری"), QStringLiteral("حساب های پرداختنی"),
                        QStringLiteral("تامین کنندگان کالا")},
                       kSupplier);
    m_user.menu(mainForm(), QStringLiteral("N_Up_1050400"));
    QWidget *host = m_user.window(QStringLiteral("TForm_MasterBuyStuff"));
    auto *store = m_user.child<QComboBox>(host, QStringLiteral("RzCombo_DefaultStoreKeyNum"));
    // The user's first store is the invoice's store without a choice.
    const QString shown = m_user.look([store] { return store->currentText(); });
    if (shown != kCentralStore)
        m_user.fail(QStringLiteral("the purchase invoice starts on «%1», not on «%2»").arg(shown, kCentralStore));
    pickCounterparty(host, kSupplier);
    auto *rows = m_user.child<QAbstractItemView>(host, QStringLiteral("DBGrid_Work"));
    QList<DayGoods> goods;
    for (const DayGoodsGroup &group : dayGoods())
        goods += group.goods;
    for (int k = 0; k < goods.size(); ++k)
        enterGoodsLine(rows, goods.at(k), k > 0, !boughtByThePack(k), typedQuantity(k), purchaseFee(goods.at(k)));
    // Saved on credit: the settlement dialog closes with nothing paid.
    m_user.press(Qt::Key_F5);
    QWidget *settlement = m_user.window(QStringLiteral("TForm_PaymentInstallment"));
    m_user.clickButton(settlement, QStringLiteral("Bit_SavePay"));
    m_user.waitClosed(settlement, QStringLiteral("the settlement dialog to close"));
    checkPurchaseBooks(goods);
    m_user.endStep();
    closeWindow(host, QStringLiteral("Bit_Del"));
}

// The purchase in the books: one invoice of the supplier with a row of each
// goods item as typed, its voucher balanced with the supplier credited with
// the whole payable, and each item's stock what was bought.
void BusinessDay::checkPurchaseBooks(const QList<DayGoods> &goods)
{
    DayBooks books(m_folder, kCompanyId);
    const qint64 invoice =
        books.number(QStringLiteral("SELECT id FROM MainWorkOnStuff WHERE ID_Input = %1 AND Id_Acc = %2")
                         .arg(kPurchase)
                         .arg(accountOf(kSupplier)));
    if (invoice <= 0)
        m_user.fail(QStringLiteral("the books hold no purchase invoice of «%1»").arg(kSupplier));
    qint64 payable = 0;
    for (int k = 0; k < goods.size(); ++k) {
        const DayGoods &item = goods.at(k);
        const QString row = QStringLiteral("FROM RowWorkOnStuff WHERE Id_Main = %1 AND Id_Stuff = %2")
                                .arg(invoice)
                                .arg(goodsOf(item.name));
        const qint64 units = books.number(QStringLiteral("SELECT COALESCE(SUM(ValueUnit01), 0) ") + row);
        const qint64 fee = books.number(QStringLiteral("SELECT MAX(Fee) ") + row);
        if (units != unitsBought(item, k) || fee != purchaseFee(item))
            m_user.fail(QStringLiteral("the invoice holds %1 × %2 of «%3», not %4 × %5")
                            .arg(units)
                            .arg(fee)
                            .arg(item.name)
                            .arg(unitsBought(item, k))
                            .arg(purchaseFee(item)));
        payable += unitsBought(item, k) * purchaseFee(item);
        if (const qint64 stock = stockOf(books, item.name); stock != unitsBought(item, k))
            m_user.fail(QStringLiteral("the books keep %1 of «%2» in stock, %3 were bought")
                            .arg(stock)
                            .arg(item.name)
                            .arg(unitsBought(item, k)));
    }
    const qint64 voucher = books.number(QStringLiteral("SELECT ID_Doc FROM MainWorkOnStuff WHERE id = %1").arg(invoice));
    const qint64 debits = voucherSum(books, voucher, QStringLiteral("RialBed"));
    const qint64 credits = voucherSum(books, voucher, QStringLiteral("RialBes"));
    if (voucher <= 0 || debits != payable || credits != payable)
        m_user.fail(QStringLiteral("the purchase's voucher %1 debits %2 and credits %3, not %4 each")
                        .arg(voucher)
                        .arg(debits)
                        .arg(credits)
                        .arg(payable));
    if (voucherSum(books, voucher, QStringLiteral("RialBes"), kSupplier) != payable)
        m_user.fail(QStringLiteral("the purchase's voucher does not credit «%1» with %2").arg(kSupplier).arg(payable));
}

void BusinessDay::sellForCash()
{
    m_user.beginStep(QStringLiteral("a sale settled in cash"));
    createCounterparty({QStringLiteral("دارایی های جاری"), QStringLiteral("حساب های دریافتنی"),
                        QStringLiteral("مشتریان نقدی")},
                       kCustomer);
    QList<DayGoods> goods;
    for (const DayGoodsGroup &group : dayGoods())
        goods += group.goods;
    DayBooks books(m_folder, kCompanyId);
    const qint64 cashBefore = ledgerBalance(books, kCash);
    QList<qint64> stockBefore;
    for (const DayGoods &item : goods)
        stockBefore << stockOf(books, item.name);

    m_user.menu(mainForm(), QStringLiteral("N_Up_1050100"));
    QWidget *host = m_user.window(QStringLiteral("TForm_MasterSaleStuff"));
    pickCounterparty(host, kCustomer);
    auto *rows = m_user.child<QAbstractItemView>(host, QStringLiteral("DBGrid_Work"));
    qint64 payable = 0;
    QList<qint64> sold(goods.size(), 0);
    bool first = true;
    for (const SaleLine &line : kCashSale) {
        const DayGoods &item = goods.at(line.goods);
        enterGoodsLine(rows, item, !first, line.inUnits, line.quantity, item.price);
        first = false;
        const qint64 units = line.inUnits ? line.quantity : qint64(line.quantity) * item.perPack;
        sold[line.goods] += units;
        payable += units * item.price;
    }
    // All of it paid in cash in the settlement dialog.
    m_user.press(Qt::Key_F5);
    QWidget *settlement = m_user.window(QStringLiteral("TForm_PaymentInstallment"));
    m_user.typeInto(m_user.child(settlement, QStringLiteral("Ed_Cash4Pay")), QString::number(payable));
    m_user.clickButton(settlement, QStringLiteral("Bit_SavePay"));
    m_user.waitClosed(settlement, QStringLiteral("the settlement dialog to close"));
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(QStringLiteral("saving the sale said: %1").arg(message));

    const qint64 voucher = books.number(QStringLiteral("SELECT ID_Doc FROM MainWorkOnStuff WHERE ID_Input = %1 AND "
                                                       "Id_Acc = %2")
                                            .arg(kSale)
                                            .arg(accountOf(kCustomer)));
    const qint64 debits = voucherSum(books, voucher, QStringLiteral("RialBed"));
    const qint64 credits = voucherSum(books, voucher, QStringLiteral("RialBes"));
    if (voucher <= 0 || debits != credits || debits < payable)
        m_user.fail(QStringLiteral("the sale's voucher %1 debits %2 and credits %3 for a payable of %4")
                        .arg(voucher)
                        .arg(debits)
                        .arg(credits)
                        .arg(payable));
    if (const qint64 owed = ledgerBalance(books, kCustomer); owed != 0)
        m_user.fail(QStringLiteral("«%1» still owes %2 after paying in cash").arg(kCustomer).arg(owed));
    if (const qint64 cash = ledgerBalance(books, kCash); cash != cashBefore + payable)
        m_user.fail(QStringLiteral("the cash box holds %1, not %2 + %3").arg(cash).arg(cashBefore).arg(payable));
    for (int k = 0; k < goods.size(); ++k)
        if (const qint64 stock = stockOf(books, goods.at(k).name); stock != stockBefore.at(k) - sold.at(k))
            m_user.fail(QStringLiteral("«%1» is %2 in stock, not %3 − %4")
                            .arg(goods.at(k).name)
                            .arg(stock)
                            .arg(stockBefore.at(k))
                            .arg(sold.at(k)));
    m_user.endStep();
    closeWindow(host, QStringLiteral("Bit_Del"));
}

// The customer brings back the cash sale's first line; the return is saved
// as owed to the customer. The stock comes back and the return's voucher
// takes the line's value off the sales and puts it to the customer.
void BusinessDay::takeBackASaleLine()
{
    m_user.beginStep(QStringLiteral("a sale return"));
    QList<DayGoods> goods;
    for (const DayGoodsGroup &group : dayGoods())
        goods += group.goods;
    const SaleLine &line = kCashSale[0];
    const DayGoods &item = goods.at(line.goods);
    const qint64 units = line.inUnits ? line.quantity : qint64(line.quantity) * item.perPack;
    const qint64 value = units * item.price;
    DayBooks books(m_folder, kCompanyId);
    const qint64 stockBefore = stockOf(books, item.name);
    const qint64 owedBefore = ledgerBalance(books, kCustomer);

    m_user.menu(mainForm(), QStringLiteral("N_Up_1050200"));
    QWidget *host = m_user.window(QStringLiteral("TForm_MasterReSaleStuff"));
    pickCounterparty(host, kCustomer);
    auto *rows = m_user.child<QAbstractItemView>(host, QStringLiteral("DBGrid_Work"));
    enterGoodsLine(rows, item, false, line.inUnits, line.quantity, item.price);
    m_user.press(Qt::Key_F5);
    QWidget *settlement = m_user.window(QStringLiteral("TForm_PaymentInstallment"));
    m_user.clickButton(settlement, QStringLiteral("Bit_SavePay"));
    m_user.waitClosed(settlement, QStringLiteral("the settlement dialog to close"));
    const QString message = m_user.messageText();
    if (!message.isEmpty())
        m_user.fail(QStringLiteral("saving the return said: %1").arg(message));

    const qint64 voucher = books.number(QStringLiteral("SELECT ID_Doc FROM MainWorkOnStuff WHERE ID_Input = %1 AND "
                                                       "Id_Acc = %2")
                                            .arg(kSaleReturn)
                                            .arg(accountOf(kCustomer)));
    const qint64 debits = voucherSum(books, voucher, QStringLiteral("RialBed"));
    const qint64 credits = voucherSum(books, voucher, QStringLiteral("RialBes"));
    if (voucher <= 0 || debits != credits)
        m_user.fail(QStringLiteral("the return's voucher %1 debits %2 and credits %3").arg(voucher).arg(debits).arg(credits));
    if (voucherSum(books, voucher, QStringLiteral("RialBes"), kCustomer) != value
        || voucherSum(books, voucher, QStringLiteral("RialBed"), QStringLiteral("برگشت از فروش")) != value)
        m_user.fail(QStringLiteral("the return's voucher does not move %1 from the sales returns to «%2»")
                        .arg(value)
                        .arg(kCustomer));
    if (const qint64 owed = ledgerBalance(books, kCustomer); owed != owedBefore - value)
        m_user.fail(QStringLiteral("«%1» stands at %2, not %3 − %4").arg(kCustomer).arg(owed).arg(owedBefore).arg(value));
    if (const qint64 stock = stockOf(books, item.name); stock != stockBefore + units)
        m_user.fail(QStringLiteral("«%1» is %2 in stock, not %3 + %4").arg(item.name).arg(stock).arg(stockBefore).arg(units));
    m_user.endStep();
    closeWindow(host, QStringLiteral("Bit_Del"));
}
