#include "BusinessDay.h"

#include "DayBooks.h"
#include "DayGoods.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

const QString kSupplier = QStringLiteral("پخش البرز");
const QString kCentralStore = QStringLiteral("انبار مرکزی");

// Bought of the k-th goods item: whole packs and loose units.
int packsBought(int k)
{
    return 2 + k;
}

int unitsBought(int k)
{
    return 3 + k;
}

// A supplier's price of one unit: 65% of its first sale price.
qint64 purchaseFee(const DayGoods &goods)
{
    return goods.price * 65 / 100;
}

} // namespace

// The cell editor open in a grid: after a picker closes no window has the
// keyboard, so the user clicks into the cell before typing.
void BusinessDay::typeIntoCell(QAbstractItemView *grid, const QString &text)
{
    QLineEdit *editor = nullptr;
    m_user.waitUntil(
        [grid, &editor] {
            for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
                if (e->isVisible())
                    editor = e;
            return editor != nullptr;
        },
        QStringLiteral("a cell editor open in %1").arg(grid->objectName()));
    m_user.typeInto(editor, text);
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
    // The store is chosen with the keyboard in the list's box, from its top.
    m_user.click(store);
    m_user.press(Qt::Key_Escape);
    m_user.press(Qt::Key_Home);
    const int stores = m_user.look([store] { return store->count(); });
    for (int i = 0; i < stores && m_user.look([store] { return store->currentText(); }) != kCentralStore; ++i)
        m_user.press(Qt::Key_Down);
    m_user.waitUntil([store] { return store->currentText() == kCentralStore; }, QStringLiteral("the central store chosen"));
    m_user.typeInto(m_user.child(host, QStringLiteral("Ed_Name")), kSupplier.left(1));
    QWidget *picker = m_user.window(QStringLiteral("Form_1GridAcc"));
    // The picker comes up behind the keyboard's window: the user clicks
    // into its name search and types the whole name there.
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
        for (const qint64 figure : {qint64(packsBought(k)), qint64(unitsBought(k)), purchaseFee(item)}) {
            typeIntoCell(rows, QString::number(figure));
            m_user.press(Qt::Key_Return);
        }
    }
    m_user.endStep();
}
