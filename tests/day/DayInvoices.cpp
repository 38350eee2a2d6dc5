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
    } roles[] = {{QStringLiteral("خرید کالا"), QStringLiteral("خرید داخلی")}};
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

void BusinessDay::buyGoods()
{
    m_user.beginStep(QStringLiteral("a purchase invoice"));
    QWidget *chart = openChart();
    auto *tree = m_user.child<QAbstractItemView>(chart, QStringLiteral("DBGrid_Main"));
    for (const QString &node : {QStringLiteral("بدهی های جاری"), QStringLiteral("حساب های پرداختنی")}) {
        m_user.clickRow(tree, node);
        m_user.press(Qt::Key_Plus);
    }
    createAccount(chart, QStringLiteral("تامین کنندگان کالا"), kSupplier);
    m_user.clickButton(chart, QStringLiteral("Bit_Close"));
    m_user.menu(mainForm(), QStringLiteral("N_Up_1050400"));
    QWidget *host = m_user.window(QStringLiteral("TForm_MasterBuyStuff"));
    auto *store = m_user.child<QComboBox>(host, QStringLiteral("RzCombo_DefaultStoreKeyNum"));
    // The user's first store is the invoice's store without a choice.
    const QString shown = m_user.look([store] { return store->currentText(); });
    if (shown != kCentralStore)
        m_user.fail(QStringLiteral("the purchase invoice starts on «%1», not on «%2»").arg(shown, kCentralStore));
    // A click on the counterparty's name opens the account picker; the
    // user types the name into its search.
    m_user.click(m_user.child(host, QStringLiteral("Ed_Name")));
    QWidget *picker = m_user.window(QStringLiteral("Form_1GridAcc"));
    m_user.typeInto(m_user.child(picker, QStringLiteral("Ed_Name")), kSupplier);
    auto *accounts = m_user.child<QAbstractItemView>(picker, QStringLiteral("DBGridEh_View"));
    m_user.waitUntil([accounts] { return DayUser::hasRow(accounts, kSupplier); },
                     QStringLiteral("the supplier in the account picker"));
    m_user.press(Qt::Key_Return);
    m_user.waitClosed(picker, QStringLiteral("the account picker to close"));
    auto *rows = m_user.child<QAbstractItemView>(host, QStringLiteral("DBGrid_Work"));
    QList<DayGoods> goods;
    for (const DayGoodsGroup &group : dayGoods())
        goods += group.goods;
    for (int k = 0; k < goods.size(); ++k) {
        const DayGoods &item = goods.at(k);
        if (k > 0)
            m_user.type(item.name.left(1));
        QWidget *goodsPicker = m_user.window(QStringLiteral("Form_1GridStuff"));
        m_user.typeInto(m_user.child(goodsPicker, QStringLiteral("Ed_Name")), item.name);
        auto *goodsList = m_user.child<QAbstractItemView>(goodsPicker, QStringLiteral("DBGridEh_View"));
        m_user.waitUntil([goodsList, item] { return DayUser::hasRow(goodsList, item.name); },
                         QStringLiteral("«%1» in the goods picker").arg(item.name));
        m_user.press(Qt::Key_Return);
        m_user.waitClosed(goodsPicker,
                         QStringLiteral("the goods picker to close"));
        // The cursor waits on the packs; Enter on them empty goes on to the units.
        if (!boughtByThePack(k))
            m_user.press(Qt::Key_Return);
        typeIntoCell(rows, QString::number(typedQuantity(k)));
        m_user.press(Qt::Key_Return);
        typeIntoCell(rows, QString::number(purchaseFee(item)));
        m_user.press(Qt::Key_Return);
    }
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
    const QString supplier = QStringLiteral("(SELECT id FROM MainAcc WHERE nameacc = '%1')").arg(kSupplier);
    const qint64 invoice = books.number(
        QStringLiteral("SELECT id FROM MainWorkOnStuff WHERE ID_Input = %1 AND Id_Acc = %2").arg(kPurchase).arg(supplier));
    if (invoice <= 0)
        m_user.fail(QStringLiteral("the books hold no purchase invoice of «%1»").arg(kSupplier));
    qint64 payable = 0;
    for (int k = 0; k < goods.size(); ++k) {
        const DayGoods &item = goods.at(k);
        const QString row = QStringLiteral("FROM RowWorkOnStuff WHERE Id_Main = %1 AND Id_Stuff = "
                                           "(SELECT id FROM MainStuff WHERE name = '%2')")
                                .arg(invoice)
                                .arg(item.name);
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
        const qint64 stock = books.number(
            QStringLiteral("SELECT COALESCE(SUM(NowStoreUnit01), 0) FROM DetailStuff4Variable WHERE Id_Stuff = "
                           "(SELECT id FROM MainStuff WHERE name = '%1')")
                .arg(item.name));
        if (stock != unitsBought(item, k))
            m_user.fail(QStringLiteral("the books keep %1 of «%2» in stock, %3 were bought")
                            .arg(stock)
                            .arg(item.name)
                            .arg(unitsBought(item, k)));
    }
    const qint64 voucher = books.number(QStringLiteral("SELECT ID_Doc FROM MainWorkOnStuff WHERE id = %1").arg(invoice));
    const auto sum = [&books, voucher](const QString &column, const QString &account) {
        return books.number(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = %2%3")
                                .arg(column)
                                .arg(voucher)
                                .arg(account.isEmpty() ? QString() : QStringLiteral(" AND Id_Acc = ") + account));
    };
    if (voucher <= 0 || sum(QStringLiteral("RialBed"), QString()) != payable
        || sum(QStringLiteral("RialBes"), QString()) != payable)
        m_user.fail(QStringLiteral("the purchase's voucher %1 debits %2 and credits %3, not %4 each")
                        .arg(voucher)
                        .arg(sum(QStringLiteral("RialBed"), QString()))
                        .arg(sum(QStringLiteral("RialBes"), QString()))
                        .arg(payable));
    if (sum(QStringLiteral("RialBes"), supplier) != payable)
        m_user.fail(QStringLiteral("the purchase's voucher does not credit «%1» with %2").arg(kSupplier).arg(payable));
}
