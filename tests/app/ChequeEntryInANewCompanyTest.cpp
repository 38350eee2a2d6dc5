#include "OpenProgramTest.h"

#include "frame/main/TForm1.h"
#include "hub/TForm_1Con.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "support/ModalDriver.h"
#include "support/TypePersian.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// A company just made the way the company form makes it (no account, no
// automatic account, no settings of the user's kinds), and its cheque
// entries opened from the menu.
class ChequeEntryInANewCompanyTest : public OpenProgramTest
{
protected:
    QWidget *openFromMenu(const char *item, const QString &namePrefix)
    {
        objects->mainForm().menuItem(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(namePrefix))
                return w;
        return nullptr;
    }

    // The box a save raises: its text and the window it belongs to.
    struct Box
    {
        QString text;
        QWidget *owner = nullptr;
    };
    Box boxOf(const std::function<void()> &act)
    {
        Box box;
        ModalDriver driver([&box](QDialog *dialog) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                box.text += label->text();
            box.owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
            dialog->reject();
        });
        act();
        QApplication::processEvents();
        return box;
    }

    // Types into a cell of the grid as a user does: the first key opens the
    // cell's editor, Enter leaves it.
    static void typeCell(DBGridEh *grid, const QString &field, const QString &text)
    {
        grid->setCurrentField(field);
        typePersian(grid, text.left(1));
        typePersian(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

// A new user types a cheque's due date, bank, number and amount and saves
// without a payer (the new company has no account yet): F5 and the save
// button both say what is missing, in a box of the cheque window.
TEST_F(ChequeEntryInANewCompanyTest, AReceivedChequeWithoutItsPayerSaysWhyItIsNotSaved)
{
    QWidget *form = openFromMenu("N_Up_1030500", u"Form_InpChek"_s);
    ASSERT_NE(form, nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F4);
    auto *grid = form->findChild<DBGridEh *>(u"DBGrid_Work"_s);
    grid->setFocus();
    typeCell(grid, u"WorkDate"_s, u"1403/08/01"_s);
    typeCell(grid, u"AccDesc"_s, u"ملت"_s);
    typeCell(grid, u"ChekNumber"_s, u"123456"_s);
    typeCell(grid, u"Fee"_s, u"5000000"_s);
    // Typed with its thousands shown, the amount is stored as a number.
    ASSERT_EQ(MemoryTable::wholeNumberOf(grid->table()->value(u"Fee"_s)), 5000000);

    const Box byKey = boxOf([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    EXPECT_TRUE(byKey.text.contains(u"حساب انتخاب نشده است"_s)) << byKey.text.toStdString();
    EXPECT_EQ(byKey.owner, form);
    const Box byButton = boxOf([form] { form->findChild<QPushButton *>(u"Bit_Save"_s)->click(); });
    EXPECT_TRUE(byButton.text.contains(u"حساب انتخاب نشده است"_s)) << byButton.text.toStdString();
    EXPECT_EQ(byButton.owner, form);
    Database &db = objects->con().Connection_Sql.db();
    EXPECT_EQ(db.query(u"SELECT COUNT(*) AS n FROM MainChek"_s).value(u"n"_s).toInt(), 0);
}

// The paid-cheque entry, saved with no bank chosen, says so too.
TEST_F(ChequeEntryInANewCompanyTest, APaidChequeWithoutItsBankSaysWhyItIsNotSaved)
{
    QWidget *form = openFromMenu("N_Up_1030100", u"Form_OutChek"_s);
    ASSERT_NE(form, nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F4);
    const Box box = boxOf([form] { QTest::keyClick(form, Qt::Key_F5); });
    EXPECT_TRUE(box.text.contains(u"حساب انتخاب نشده است"_s)) << box.text.toStdString();
    EXPECT_EQ(box.owner, form);
}

} // namespace
