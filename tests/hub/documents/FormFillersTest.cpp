/*
 * Checks that stored records reach the widgets of a form, without building a form. The fillers
 * write through Controls structures, which are sets of pointers to bare edits and labels, so a
 * test can read the widgets directly. One test stores phone book entries and looks them up by
 * number or by account; the other saves a cash receipt through FinalSave and fills the widgets
 * from its header.
 */
#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/EntryFormFiller.h"
#include "hub/documents/PhoneBookFormFiller.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/PhoneBookEntries.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class FormFillersTest : public DocumentEngineTest
{
protected:
    // Account 0 makes an entry that belongs to no account. The id is narrowed to 32 bits, which
    // the small numbers used here fit.
    qint32 addContact(qint64 account, const QString &first, const QString &last, const QString &tel,
                      const QString &mobile)
    {
        TPhoneBookWrite e;
        e.Id_Acc_In = qint32(account);
        e.FName_In = first;
        e.LName_In = last;
        e.Tel01_In = tel;
        e.Mobile01_In = mobile;
        e.Address01_In = QStringLiteral("تهران");
        return PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(e);
    }

    // Shared by the fills within one test, so a text stays from an earlier fill wherever a later
    // one does not write. Each test starts with new, empty widgets.
    QLineEdit idAcc, shakh, name, desc, next;
    QLabel fee, tel, address;

    PhoneBookFormFiller::Controls controls()
    {
        PhoneBookFormFiller::Controls c;
        c.Ed_IdAcc = &idAcc;
        c.Ed_Shak = &shakh;
        c.Ed_Name = &name;
        c.Edt_DescAcc = &desc;
        c.Label_ViewAccFee = &fee;
        c.NextObj = &next;
        c.Lab_Tel = &tel;
        c.Lab_Address = &address;
        return c;
    }
};

TEST_P(FormFillersTest, PhoneBookFillsTheCounterparty)
{
    addContact(0, QStringLiteral("Sara"), QStringLiteral("Amini"), QStringLiteral("02188776655"), QString());
    PhoneBookFormFiller filler(*ctx);
    // The first seven digits of the stored number 02188776655 are not enough: a partial number
    // finds nothing and leaves the description empty.
    EXPECT_FALSE(filler.PRO_Var2ObjectFromPhoneBook(0, 0, QStringLiteral("0218877"), controls()));
    EXPECT_TRUE(desc.text().isEmpty());
    ASSERT_TRUE(filler.PRO_Var2ObjectFromPhoneBook(0, 0, QStringLiteral("02188776655"), controls()));
    EXPECT_TRUE(idAcc.text().isEmpty());   // an entry without an account leaves the account edits
    EXPECT_EQ(desc.text(), QStringLiteral("Sara Amini -02188776655"));
    EXPECT_EQ(tel.text(), QStringLiteral("02188776655"));
    EXPECT_EQ(address.text(), QStringLiteral("تهران"));

    addContact(2001, QStringLiteral("Al"), QStringLiteral("Karimi"), QString(), QStringLiteral("09121234567"));
    // Looked up by account this time, with no number given. The entry has only a mobile number, so
    // that one ends the description, and the two-letter first name is left out where "Sara" was
    // kept.
    ASSERT_TRUE(filler.PRO_Var2ObjectFromPhoneBook(0, 2001, QString(), controls()));
    EXPECT_EQ(idAcc.text(), QStringLiteral("2001"));
    EXPECT_EQ(desc.text(), QStringLiteral("Karimi -09121234567"));
}

TEST_P(FormFillersTest, ChequeFormIsFilledFromItsHeader)
{
    bindAccount(1, 1001);
    addContact(0, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("021"), QString());
    CashReceiptRows rows(db(), *ctx);
    rows.addLine(2001, 1000);
    FinalSaveRequest &r = rows.request(0, 0);
    r.Edt_IDAcc = QStringLiteral("1001");
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
    QLineEdit idMain, paper, date, acc, explan;
    QLabel voucher;
    // The mask has to be in place before the fill, as on the real date edit, so that the text is
    // read back with its slashes.
    date.setInputMask(QStringLiteral("9999/99/99"));
    EntryFormFiller::Controls c;
    c.Edt_IdMain = &idMain;
    c.Edt_PaperNum = &paper;
    c.MaskDate = &date;
    c.Edt_IDAcc = &acc;
    c.Edt_Explan = &explan;
    c.Object4IDDoc = &voucher;
    // The save has put the new document's id into r, and that id is all that links the filler to
    // the saved receipt.
    EntryFormFiller(*ctx).PRO_FillForm_FromEditMain(c, r.IdMain_4Work, 1101, {}, true);
    EXPECT_EQ(idMain.text(), QString::number(r.IdMain_4Work));
    // The test itself sets only the account on the request; the paper number, date and explanation
    // expected here come along without being set in this test.
    EXPECT_EQ(paper.text(), QStringLiteral("12"));
    EXPECT_EQ(date.text(), QStringLiteral("1403/05/10"));
    EXPECT_EQ(acc.text(), QStringLiteral("1001"));
    EXPECT_EQ(explan.text(), QStringLiteral("دریافت از مشتری"));
    // The voucher id goes to a label rather than an edit, and must equal the one the save left in
    // the request.
    EXPECT_EQ(voucher.text(), QString::number(r.IDMnDoc_UseInSave));
}

VARDA_ON_BOTH_ENGINES(FormFillersTest);

} // namespace
