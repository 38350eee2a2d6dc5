/*
 * Drives the purchase order window through its real widgets and tables and checks the result on
 * screen, in memory and in the database. The fixture stores the accounts, cities, goods and car
 * type an order refers to, and openOrder then puts a new or a stored order in a holder widget.
 * Helpers fill the current row, the additions and the parties; the buttons compute and save, and
 * SQL counts and sums show what was written. A separate router test at the end checks which right
 * lets the order host open.
 */
#include "../InvoiceFormFixture.h"

#include "hub/router/RouterFixture.h"
#include "invoices/orders/TForm_BasicOrderBuy.h"
#include "platform/data/MemoryTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Purchase orders entered in their child window inside a holder (as in a
// tab of the order host): a seller, a buyer, a destination city and a car
// type in the company; the user's automatic account of a unit is 1000 + unit.
class OrderFormTest : public InvoiceFormFixture
{
protected:
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        // A GoogleTest skip or fatal failure in the base SetUp only returns from that function, so
        // it has to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        seller = account(601, u"فروشنده یک"_s);
        buyer = account(602, u"خریدار یک"_s);
        addition = account(701, u"کرایه حمل"_s);
        const qint64 state = db().insert(u"INSERT INTO State (StateCode, StateName) VALUES (1, 'تهران')"_s, {}, u"Id"_s);
        db().insert(u"INSERT INTO City (CityCode, CityName, StateID) VALUES ('1', 'ری', :s)"_s, {{u"s"_s, state}}, u"ID"_s);
        // The second city is the one the tests choose, so a form that merely fell back to the
        // first city of the state would be noticed after a reload.
        city = db().insert(u"INSERT INTO City (CityCode, CityName, StateID) VALUES ('2', 'شمیران', :s)"_s,
                           {{u"s"_s, state}}, u"ID"_s);
        wheat = db().insert(u"INSERT INTO MainStuff (code, shakhes, name) VALUES (1105, 1105, 'گندم')"_s, {}, u"id"_s);
        truck = db().insert(u"INSERT INTO CarType (CarName, Type4Work) VALUES ('کامیون', 20)"_s, {}, u"ID"_s);
        services->accAuto = [](int unit) -> quint32 { return quint32(1000 + unit); };
    }

    void TearDown() override
    {
        // The order is a child of the holder, so it goes first: deleting the holder first would
        // delete the order too and leave the unique_ptr with a dangling pointer. Both go before
        // the base class takes down what they use.
        order.reset();
        holder.reset();
        InvoiceFormFixture::TearDown();
    }

    qint64 account(int code, const QString &name)
    {
        // One number serves as both shakhes and CodeAcc; the value returned is the generated id,
        // which is what orders and voucher rows refer to.
        return db().insert(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc, Ts4Tafsili) "
                           "VALUES (0, 2, 0, :c, :c, :n, 12)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}}, u"id"_s);
    }

    // An order form in a holder: new (and started with F4's button) or
    // opened for editing a stored order.
    TForm_BasicOrderBuy &openOrder(qint64 editId = 0)
    {
        // The earlier order must go before its holder is replaced, for the same ownership reason
        // as in TearDown. Every pointer or reference taken from the earlier form, its tables
        // included, is invalid after this call.
        order.reset();
        holder = std::make_unique<QWidget>();
        holder->resize(1300, 740);
        auto *f = new TForm_BasicOrderBuy(*services, holder.get());
        order.reset(f);
        // The kind of document, and for a stored order its id and the edit mark, are entered
        // before the form is shown. The saved order is later counted under this same number as
        // ID_Input.
        edit("Ed_Id_InputDoc")->setText(u"73"_s);
        if (editId > 0) {
            edit("Ed_IdMain")->setText(QString::number(editId));
            edit("Ed_TsEdit")->setText(u"1"_s);
        }
        holder->show();
        f->show();
        // Only a new order is started with the button; for a stored one this click would begin
        // another order in place of the one asked for.
        if (editId == 0)
            button("Bit_New")->click();
        return *f;
    }

    // These finders search the current order on each call, so they stay right after openOrder has
    // replaced the form. They return null for an unknown name, and most callers use the result
    // unchecked.
    QLineEdit *edit(const char *name) const { return order->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return order->findChild<QPushButton *>(QLatin1String(name)); }
    QComboBox *combo(const char *name) const { return order->findChild<QComboBox *>(QLatin1String(name)); }

    // The current row takes goods, a quantity and both prices.
    void fillRow(double quantity, double fee, double feeOut, qint64 goods = 0)
    {
        // Goods of 0 or less stand for the wheat stored in SetUp.
        goods = goods > 0 ? goods : wheat;
        MemoryTable &rows = order->rows();
        // Changes the row the table stands on and adds none, so a test that wants another row has
        // to click Bit_AddNullRow first. The amounts are not set here; they are the form's to
        // compute.
        rows.Edit();
        rows.setValue(u"Id_Stuff"_s, goods);
        rows.setValue(u"Shakhes"_s, 100 + goods);
        rows.setValue(u"StuffDesc"_s, u"گندم"_s);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.setValue(u"Fee"_s, fee);
        rows.setValue(u"FeeOut"_s, feeOut);
        rows.Post();
    }

    void addLine(qint64 acc, const QString &desc, double plusCent, qint64 plusFee, double minusCent, qint64 minusFee)
    {
        // Unlike fillRow, this appends a line of its own each time. Both kinds of percent and both
        // fixed amounts are given, and a 0 leaves that part out.
        MemoryTable &lines = order->additions();
        lines.Append();
        lines.setValue(u"Id_Acc"_s, acc);
        lines.setValue(u"RowDesc"_s, desc);
        lines.setValue(u"PlusCent"_s, plusCent);
        lines.setValue(u"PlusFee"_s, plusFee);
        lines.setValue(u"MinusCent"_s, minusCent);
        lines.setValue(u"MinusFee"_s, minusFee);
        lines.Post();
    }

    void parties()
    {
        // Id and name are written straight into the edits, so no picker is involved. The index
        // fields stay empty, which the keyboard test fills in for itself.
        edit("Ed_IDACCSeller")->setText(QString::number(seller));
        edit("Ed_NameSeller")->setText(u"فروشنده یک"_s);
        edit("Ed_IDACCBuyer")->setText(QString::number(buyer));
        edit("Ed_NameBuyer")->setText(u"خریدار یک"_s);
    }

    static qint64 whole(MemoryTable &t, int recNo, const char *field)
    {
        // Record numbers start at 1. The call moves the table's current row and does not move it
        // back, so an edit made afterwards lands on the row read last.
        t.setRecNo(recNo);
        return MemoryTable::wholeNumberOf(t.value(QLatin1String(field)));
    }

    // Declared before the order on purpose: members are destroyed in reverse order, so the order
    // goes before its parent even when TearDown did not reset them.
    std::unique_ptr<QWidget> holder;
    std::unique_ptr<TForm_OrderWorkStuff> order;
    qint64 seller = 0;
    qint64 buyer = 0;
    qint64 addition = 0;
    qint64 city = 0;
    qint64 truck = 0;
    qint64 wheat = 0;
};

// The order host keeps at most five tabs, each an order window captioned
// "سفارش" whose own exit button is hidden.
TEST_P(OrderFormTest, TheHostOpensNoSixthTab)
{
    // The host was built with a reference to the registry, so it is destroyed before the registry
    // it uses is replaced.
    host.reset();
    forms = std::make_unique<FormRegistry>();
    forms->add(u"TForm_BasicOrderBuy"_s, [this] { return new TForm_BasicOrderBuy(*services); });
    host = std::make_unique<DocumentTabHost>(env(), *forms, u"TForm_MasterOrderBuy"_s);
    host->setPrompts(ctx->prompts);
    host->show();
    // Six clicks against a limit of five; the last one must leave the count alone.
    for (int i = 0; i < 6; ++i)
        host->addButton()->click();
    QTabWidget *tabs = host->pageControl();
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), u"سفارش"_s);
        QWidget *child = host->childOf(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->objectName(), u"FormSubOrderBuy_"_s + QString::number(i + 1));
        // Visibility is asked relative to the child, because the pages behind the current tab are
        // hidden as a whole and isVisible would be false for their buttons whatever the form did.
        EXPECT_FALSE(child->findChild<QPushButton *>(u"Bit_Exit"_s)->isVisibleTo(child));
        EXPECT_TRUE(child->findChild<QPushButton *>(u"Bit_Save"_s)->isEnabled()) << "a new order waits for entry";
    }
}

// Row totals are quantity × price rounded to the nearest rial, a half to
// the even neighbour, on the buy and on the sale side alike.
TEST_P(OrderFormTest, RowAmountsRoundHalfToEven)
{
    openOrder();
    // With a buy price of 1 and a sale price of 3 the products are 0.5, 1.5 and 2.5 on the buy
    // side and 1.5, 4.5 and 7.5 on the sale side. Each ends in a half: 4.5 goes down to 4 while
    // 7.5 goes up to 8.
    const struct
    {
        double quantity;
        qint64 buy;
        qint64 sale;
    } cases[] = {{0.5, 0, 2}, {1.5, 2, 4}, {2.5, 2, 8}};
    MemoryTable &rows = order->rows();
    for (int i = 0; i < 3; ++i) {
        // A new order already has its first row, so a row is added only from the second case on.
        if (i > 0)
            button("Bit_AddNullRow")->click();
        fillRow(cases[i].quantity, 1, 3);
    }
    button("Bit_FeeRowAndFinal")->click();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(whole(rows, i + 1, "FeeTrueRow"), cases[i].buy) << cases[i].quantity;
        EXPECT_EQ(whole(rows, i + 1, "FinalFeeRow"), cases[i].buy) << cases[i].quantity;
        EXPECT_EQ(whole(rows, i + 1, "FeeOutTrueRow"), cases[i].sale) << cases[i].quantity;
    }
    // The totals add the rounded rows: 0 + 2 + 2 on the buy side and 2 + 4 + 8 on the sale side.
    // Rounding only the sums 4.5 and 13.5 would give 4 and 14 as well, so it is the row checks
    // above that tell the two apart.
    EXPECT_EQ(order->Details4_PrivateOrderWork.Fee_Grid, 4);
    EXPECT_EQ(order->Details4_PrivateOrderWork.Fee_OutGrid, 14);
}

// Percent additions and deductions are taken of the rows' final amounts
// (half to even); lines without a description, or adding and deducting
// nothing, leave the order; the payable amount is the rows plus additions
// less deductions.
TEST_P(OrderFormTest, AdditionsArePercentsOfTheRows)
{
    openOrder();
    fillRow(2, 500, 600);
    // The row comes to 2 × 500 = 1,000. This line adds 2.5 % of it, 25, plus the fixed 100, and
    // deducts 1.25 %, which is 12.5 before rounding.
    addLine(addition, u"کرایه"_s, 2.5, 100, 1.25, 0);
    addLine(addition, QString(), 10, 0, 0, 0);
    addLine(addition, u"هیچ"_s, 0, 0, 0, 0);
    // The computation itself removes the two unusable lines from the table, which is why the count
    // is read only after it.
    ASSERT_TRUE(order->PRO_FeeFinalWork(true));
    MemoryTable &lines = order->additions();
    ASSERT_EQ(lines.RecordCount(), 1);
    EXPECT_EQ(whole(lines, 1, "Fee_CentPlus"), 25);
    EXPECT_EQ(whole(lines, 1, "Fee_CentMinus"), 12);   // 12.5 goes to the even 12
    EXPECT_EQ(whole(lines, 1, "AllFeePluss"), 125);
    const TDetails4_PrivateOrderWork &d = order->Details4_PrivateOrderWork;
    EXPECT_EQ(d.Fee_Grid, 1000);
    EXPECT_EQ(d.Fee_FinalThisPage, 1000);
    EXPECT_EQ(d.Fee_FinalForPayment, 1000 + 125 - 12);
    EXPECT_EQ(edit("Ed_Fee_Final")->text(), u"1,113"_s);
}

// An order saved with its header, rows, additions and cars comes back the
// same when opened for editing; its voucher balances on the buy side; a
// second save of the edited order keeps one set of rows.
TEST_P(OrderFormTest, SaveAndReloadRoundTrip)
{
    openOrder();
    parties();
    edit("Ed_PaperNum")->setText(u"4411"_s);
    edit("Ed_AddressSeller")->setText(u"بازار"_s);
    edit("Ed_AddressBuyer")->setText(u"کارخانه"_s);
    order->findChild<QCheckBox *>(u"RzCheckBox_PaymentSale"_s)->setChecked(true);
    edit("MaskEdit_PaymentSale")->setText(u"1403/06/15"_s);
    // The choices are found by their stored data and not by position. findData gives -1 for a
    // missing value, which would clear the combo and show up after the reload.
    combo("RzCombo_PaymentBuy")->setCurrentIndex(combo("RzCombo_PaymentBuy")->findData(3));
    combo("RzCombo_PaymentSale")->setCurrentIndex(combo("RzCombo_PaymentSale")->findData(4));
    QComboBox *states = combo("RzCombo_State");
    ASSERT_EQ(states->count(), 1);
    states->setCurrentIndex(0);
    // Setting the index in code does not make Qt emit activated, which it sends for a user's
    // choice, so the test emits it before it looks for the city.
    emit states->activated(0);
    combo("RzCombo_City")->setCurrentIndex(combo("RzCombo_City")->findData(city));
    edit("Ed_DestinationName")->setText(u"انبار شمیران"_s);
    edit("Ed_DestinationTel")->setText(u"0212222"_s);
    edit("Ed_DestinationPostcode")->setText(u"1234567890"_s);
    edit("Ed_DestinationAddress")->setText(u"خیابان یکم"_s);
    edit("Ed_Explan")->setText(u"بار اول"_s);
    fillRow(3, 1000, 1200);
    // 10 % of the row's 3,000 adds 300, and the fixed 50 is deducted.
    addLine(addition, u"کرایه"_s, 10, 0, 0, 50);
    combo("RzCombo_CarType")->setCurrentIndex(combo("RzCombo_CarType")->findData(truck));
    button("Bit_AddCar")->click();
    MemoryTable &cars = order->cars();
    cars.Edit();
    cars.setValue(u"CarPlaque"_s, u"12ع345"_s);
    cars.setValue(u"CarDriverName"_s, u"رضا"_s);
    cars.setValue(u"ValueUnit01"_s, 3.0);
    cars.Post();
    button("Bit_AddCar")->click();   // a blank car is dropped at the save
    button("Bit_Save")->click();
    // Collected messages and errors are checked first, so that a refused save stops the test with
    // its own text and not with a puzzling count further down.
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_TRUE(button("Bit_Edit")->isEnabled());
    const qint64 id = order->DetailsThisOrderWorkStuff.IDMain_4Work_OnIt;
    ASSERT_GT(id, 0);

    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 73"_s), 1);
    EXPECT_EQ(count(u"RowWorkOnStuff"_s), 1);
    EXPECT_EQ(count(u"Detail01WorkStuff"_s), 1);
    // Two cars were added, but only the one with details is stored.
    EXPECT_EQ(count(u"Detail02WorkStuff"_s, u"Id_Main = %1"_s.arg(id)), 1);
    // The voucher is reached through the order's own ID_Doc, and the condition built from it is
    // used again after the second save.
    const qint64 voucher = db().scalar(u"SELECT ID_Doc FROM MainWorkOnStuff WHERE id = :i"_s, {{u"i"_s, id}}).toLongLong();
    ASSERT_GT(voucher, 0);
    const QString rows = u"Id_Main = %1"_s.arg(voucher);
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) FROM RowDoc WHERE "_s + rows).toLongLong(),
              db().scalar(u"SELECT SUM(RialBes) FROM RowDoc WHERE "_s + rows).toLongLong());
    // The seller is credited with 3,000 + 300 − 50.
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBes) FROM RowDoc WHERE Id_Acc = %1 AND "_s.arg(seller) + rows).toLongLong(),
              3250);

    // This destroys the form that did the save, so everything checked from here on was read back
    // from the database. The references to its tables and combos must not be used any more.
    openOrder(id);
    EXPECT_EQ(edit("Ed_PaperNum")->text(), u"4411"_s);
    EXPECT_EQ(edit("Ed_NameSeller")->text(), u"فروشنده یک"_s);
    EXPECT_EQ(edit("Ed_IDACCBuyer")->text(), QString::number(buyer));
    EXPECT_EQ(edit("Ed_NameBuyer")->text(), u"خریدار یک"_s);
    EXPECT_EQ(edit("Ed_AddressSeller")->text(), u"بازار"_s);
    EXPECT_EQ(edit("Ed_AddressBuyer")->text(), u"کارخانه"_s);
    EXPECT_TRUE(order->findChild<QCheckBox *>(u"RzCheckBox_PaymentSale"_s)->isChecked());
    EXPECT_EQ(edit("MaskEdit_PaymentSale")->text(), u"1403/06/15"_s);
    // The buy-side box was never ticked; together with the ticked sale-side box this shows that
    // the two are not mixed up.
    EXPECT_FALSE(order->findChild<QCheckBox *>(u"RzCheckBox_PaymentBuy"_s)->isChecked());
    EXPECT_EQ(combo("RzCombo_PaymentBuy")->currentData().toInt(), 3);
    EXPECT_EQ(combo("RzCombo_PaymentSale")->currentData().toInt(), 4);
    EXPECT_EQ(combo("RzCombo_City")->currentData().toLongLong(), city);
    EXPECT_EQ(combo("RzCombo_State")->currentText(), u"تهران"_s);
    EXPECT_EQ(edit("Ed_DestinationName")->text(), u"انبار شمیران"_s);
    EXPECT_EQ(edit("Ed_DestinationTel")->text(), u"0212222"_s);
    EXPECT_EQ(edit("Ed_DestinationPostcode")->text(), u"1234567890"_s);
    EXPECT_EQ(edit("Ed_DestinationAddress")->text(), u"خیابان یکم"_s);
    EXPECT_EQ(edit("Ed_Explan")->text(), u"بار اول"_s);
    MemoryTable &loaded = order->rows();
    ASSERT_EQ(loaded.RecordCount(), 1);
    EXPECT_EQ(whole(loaded, 1, "FeeTrueRow"), 3000);
    EXPECT_EQ(whole(loaded, 1, "FeeOutTrueRow"), 3600);
    ASSERT_EQ(order->additions().RecordCount(), 1);
    EXPECT_EQ(whole(order->additions(), 1, "AllFeePluss"), 300);
    EXPECT_EQ(whole(order->additions(), 1, "AllFeeMinus"), 50);
    MemoryTable &loadedCars = order->cars();
    ASSERT_EQ(loadedCars.RecordCount(), 1);
    loadedCars.First();
    EXPECT_EQ(loadedCars.value(u"CarPlaque"_s).toString(), u"12ع345"_s);
    EXPECT_EQ(loadedCars.value(u"CarDriverName"_s).toString(), u"رضا"_s);
    // Only the type was chosen when the car was added; its name has to be there again after the
    // load.
    EXPECT_EQ(loadedCars.value(u"CarTypeName"_s).toString(), u"کامیون"_s);
    EXPECT_DOUBLE_EQ(loadedCars.value(u"ValueUnit01"_s).toDouble(), 3.0);
    EXPECT_EQ(order->Details4_PrivateOrderWork.Fee_FinalForPayment, 3250);

    // Saved again after an edit, the order keeps one of everything.
    ASSERT_TRUE(button("Bit_Save")->isEnabled());
    edit("Ed_Explan")->setText(u"بار دوم"_s);
    button("Bit_Save")->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 73"_s), 1);
    EXPECT_EQ(count(u"RowWorkOnStuff"_s), 1);
    EXPECT_EQ(count(u"Detail01WorkStuff"_s), 1);
    EXPECT_EQ(count(u"Detail02WorkStuff"_s), 1);
    // The condition still names the voucher of the first save. A sum of 3,250 there means that the
    // order kept its voucher and that its rows were replaced: rows added a second time would give
    // 6,500, and a move to another voucher would give 0.
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBes) FROM RowDoc WHERE Id_Acc = %1 AND "_s.arg(seller) + rows).toLongLong(),
              3250);
    EXPECT_EQ(db().scalar(u"SELECT Explanation FROM MainWorkOnStuff WHERE id = :i"_s, {{u"i"_s, id}}).toString(),
              u"بار دوم"_s);
}

// Without both parties the order is refused with its message and nothing is
// written; a failure inside the save leaves nothing behind either.
TEST_P(OrderFormTest, RefusedAndFailedSavesWriteNothing)
{
    openOrder();
    fillRow(1, 100, 120);
    // Only the seller's id is set, so the refusal has to name the buyer.
    edit("Ed_IDACCSeller")->setText(QString::number(seller));
    button("Bit_Save")->click();
    ASSERT_EQ(messages, QStringList{u"خطا|خریدار را مشخص نمایید"_s});
    parties();
    // A car with a plate is kept at the save, so this order has something to write to
    // Detail02WorkStuff as well, and the count of 0 below means something for that table.
    button("Bit_AddCar")->click();
    order->cars().Edit();
    order->cars().setValue(u"CarPlaque"_s, u"11"_s);
    order->cars().Post();
    // Set only now, because the first save has to be stopped by the form's own check. This one
    // passes that check and then fails during the writing.
    failingStep = 501;
    messages.clear();
    button("Bit_Save")->click();
    EXPECT_FALSE(messages.isEmpty());
    for (const char *table : {"MainWorkOnStuff", "RowWorkOnStuff", "Detail02WorkStuff", "RowDoc"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    // The failure undoes the database work but not the entry: the car is still in the form and the
    // save button still works, so the user can try again.
    EXPECT_EQ(order->cars().RecordCount(), 1);
    EXPECT_TRUE(button("Bit_Save")->isEnabled());
}

// After a save the order stays in browse; PgDn and PgUp walk the stored
// orders of the kind, each loaded with its own header.
// Enter walks the header's fields in their order, Up walks back, Enter after the explanation reaches the save
// button; an empty party index opens its picker, a filled one does not.
TEST_P(OrderFormTest, EnterWalksTheHeaderToTheSaveButton)
{
    openOrder();
    parties();
    edit("Ed_ShakhesSeller")->setText(u"601"_s);
    edit("Ed_ShakhesBuyer")->setText(u"602"_s);
    const auto press = [this](QWidget *w, Qt::Key key) {
        w->setFocus();
        QTest::keyClick(w, key);
        // The holder's own focusWidget is read because it follows setFocus inside that window even
        // when the window is not active, as can happen on a test machine; the application-wide
        // focus would then be null.
        return holder->focusWidget() ? holder->focusWidget()->objectName() : QString();
    };
    struct Step
    {
        const char *from;
        Qt::Key key;
        QString to;
    };
    // Each step sets the focus itself, so the steps do not depend on one another. Return and Down
    // both go forward and Up goes back, for combos too, where an arrow key would otherwise change
    // the choice.
    const Step steps[] = {
        {"Ed_PaperNum", Qt::Key_Return, u"MaskDate"_s},
        {"MaskDate", Qt::Key_Return, u"Ed_ShakhesSeller"_s},
        {"Ed_AddressSeller", Qt::Key_Down, u"Ed_ShakhesBuyer"_s},
        {"Ed_AddressBuyer", Qt::Key_Return, u"RzCombo_PaymentBuy"_s},
        {"RzCombo_PaymentBuy", Qt::Key_Return, u"MaskEdit_PaymentBuy"_s},
        {"MaskEdit_PaymentBuy", Qt::Key_Down, u"RzCombo_PaymentSale"_s},
        {"RzCombo_PaymentSale", Qt::Key_Up, u"MaskEdit_PaymentBuy"_s},
        {"RzCombo_State", Qt::Key_Return, u"RzCombo_City"_s},
        {"Ed_DestinationAddress", Qt::Key_Return, u"Ed_Explan"_s},
        {"Ed_Explan", Qt::Key_Up, u"Ed_DestinationAddress"_s},
        {"Ed_Explan", Qt::Key_Return, u"Bit_Save"_s},
    };
    for (const Step &s : steps) {
        QWidget *from = order->findChild<QWidget *>(QLatin1String(s.from));
        ASSERT_NE(from, nullptr) << s.from;
        EXPECT_EQ(press(from, s.key), s.to) << s.from;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

// The goods-details box follows the current row: its stock in both units
// and its prices, and nothing for a row without goods.
TEST_P(OrderFormTest, TheItemPanelShowsTheCurrentRowsStockAndPrices)
{
    openOrder();
    fillRow(3, 1000, 1200);
    // fillRow has posted the row, so it is opened again to add the stock and price fields that the
    // panel shows.
    MemoryTable &rows = order->rows();
    rows.Edit();
    rows.setValue(u"NowStoreUnit01"_s, 36.0);
    rows.setValue(u"NowStoreUnit02"_s, 3.0);
    rows.setValue(u"Fee4Lv1"_s, 1500.0);
    // The fraction is there to show that the panel prints whole amounts: 1234.4 appears as 1,234.
    rows.setValue(u"FeeAVG"_s, 1234.4);
    rows.setValue(u"FeeLastBuy"_s, 1100.0);
    rows.setValue(u"FeeLastSale"_s, 1450.0);
    rows.Post();
    // The labels are found by the prefix DBText_ and the field name, so renaming either one breaks
    // this lookup.
    const auto shown = [this](const char *field) {
        return order->findChild<QLabel *>(u"DBText_"_s + QLatin1String(field))->text();
    };
    EXPECT_EQ(shown("NowStoreUnit01"), u"36"_s);
    EXPECT_EQ(shown("NowStoreUnit02"), u"3"_s);
    EXPECT_EQ(shown("Fee4Lv1"), u"1,500"_s);
    EXPECT_EQ(shown("FeeAVG"), u"1,234"_s);
    EXPECT_EQ(shown("FeeLastBuy"), u"1,100"_s);
    EXPECT_EQ(shown("FeeLastSale"), u"1,450"_s);
    // The new row becomes the current one and has no goods, so the values of the wheat row must
    // disappear from the panel.
    button("Bit_AddNullRow")->click();
    EXPECT_TRUE(shown("FeeAVG").isEmpty());
    EXPECT_TRUE(shown("NowStoreUnit01").isEmpty());
}

TEST_P(OrderFormTest, BrowseWalksTheStoredOrders)
{
    openOrder();
    for (const char *paper : {"71", "72"}) {
        // openOrder has already started the first order; only the second needs the button, which
        // also takes the form out of browse after the first save.
        if (QString::fromLatin1(paper) == u"72"_s)
            button("Bit_New")->click();
        parties();
        edit("Ed_PaperNum")->setText(QString::fromLatin1(paper));
        fillRow(1, 100, 110);
        button("Bit_Save")->click();
        ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    }
    // The disabled save button is the sign of browse, which the paging keys below depend on.
    ASSERT_FALSE(button("Bit_Save")->isEnabled());
    // The form stands on the order saved last, so PgDn goes to the older paper 71 and PgUp comes
    // back to 72.
    QTest::keyClick(order.get(), Qt::Key_PageDown);
    EXPECT_EQ(edit("Ed_PaperNum")->text(), u"71"_s);
    EXPECT_EQ(edit("Ed_NameBuyer")->text(), u"خریدار یک"_s);
    QTest::keyClick(order.get(), Qt::Key_PageUp);
    EXPECT_EQ(edit("Ed_PaperNum")->text(), u"72"_s);
}

// GoogleTest runs TEST_P bodies only for a fixture that is instantiated with parameters. The
// router test below is a plain TEST_F on another fixture and is not covered by this line.
VARDA_ON_BOTH_ENGINES(OrderFormTest);

// Form code 73 opens the order host only for a user who may create orders.
TEST_F(RouterTest, TheOrderHostNeedsTheCreateRightOfOrders)
{
    // Counts how often the router calls the factory, so a refusal is seen to happen before any
    // form is built and not just before it is shown.
    int made = 0;
    router.registerForm(u"TForm_MasterOrderBuy"_s, [&made] {
        ++made;
        return new TestForm(u"TForm_MasterOrderBuy"_s);
    });
    rights.columns = {{u"StrOrderBuyStuff"_s, u"11110"_s}};   // every right but create
    open(73);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(shownForms().isEmpty());
    // The opposite case, with only the last digit set: the create right alone is enough to open
    // the host.
    rights.columns = {{u"StrOrderBuyStuff"_s, u"00001"_s}};
    open(73);
    EXPECT_EQ(made, 1);
    EXPECT_NE(shown(u"TForm_MasterOrderBuy"_s), nullptr);
    closeAll();
}

} // namespace
