#include "hub/HubDatabaseTest.h"

#include "devices/messaging/SmsPanelSheet.h"
#include "devices/messaging/TForm_PhoneBook.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SmsPanelSheet, TheProposedNameCarriesCompanyDateAndTime)
{
    EXPECT_EQ(SmsPanelSheet::fileName(1, u"1403/01/01"_s, QTime(10, 15, 30)), u"PhoneBook1-14030101-101530.xlsx"_s);
    // An invalid time is written as 010101, so the name keeps its shape even without a clock.
    EXPECT_EQ(SmsPanelSheet::fileName(1, u"1403/01/01"_s, QTime()), u"PhoneBook1-14030101-010101.xlsx"_s);
    EXPECT_EQ(SmsPanelSheet::titles().size(), 26);
}

// The phone-book list over two contacts saved through the hub.
class PhoneBookListTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base SetUp may have skipped or failed, and then there is no database to save
        // contacts in.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().AppOptionFolder = m_folder.path() + u"/"_s;
        env().details().Folder4Export = m_folder.path() + u"/"_s;
        env().details().Tarikh_Main = u"1403/01/01"_s;
        // Company 1, the date above and the fixed clock below are the parts of the expected name
        // PhoneBook1-14030101-101530.xlsx.
        env().sqlDetails().IDUnit_Co = u"1"_s;
        first = add(u"علی"_s, u"رضایی"_s, u"9121234567"_s);
        second = add(u"مریم"_s, u"کریمی"_s, u"9357654321"_s);
        PhoneBookServices s;
        // Records the id the list asks for and answers with no text, so no card is opened.
        s.contactCard = [this](int id, int, int, const QString &) {
            cards << id;
            return QString();
        };
        s.print = [this](const MemoryTable &rows, bool design) { prints << u"%1 %2"_s.arg(rows.RecordCount()).arg(design); };
        s.clock = [] { return QTime(10, 15, 30); };
        form = std::make_unique<TForm_PhoneBook>(env(), s);
        // Keeps the export free of dialogs: the chooser notes the proposed name and redirects the
        // file into the scratch folder, and the notice after writing does nothing.
        form->setExporterHook([this](GridExporter &e) {
            e.setFileChooser([this](const QString &suggested, const QString &, const QString &) {
                proposed = QFileInfo(suggested).fileName();
                return QDir(m_folder.path()).filePath(proposed);
            });
            e.setWrittenNotice([](const QString &) {});
        });
        form->show();
    }

    qint32 add(const QString &fname, const QString &lname, const QString &mobile)
    {
        TPhoneBookWrite w;
        w.IdGroup_In = u"6, "_s;
        w.FName_In = fname;
        w.LName_In = lname;
        w.Mobile01_In = mobile;
        w.email01_In = u"a@b.ir"_s;
        return PhoneBookEntries(*HubDocumentContext::make(env())).PRO_SaveUpDateInPhoneBook(w);
    }

    QTemporaryDir m_folder;
    qint32 first = 0, second = 0;
    QList<int> cards;
    QStringList prints;
    QString proposed;
    // Declared last and so destroyed first, while the lists and the folder its callbacks refer to
    // still exist.
    std::unique_ptr<TForm_PhoneBook> form;
};

TEST_P(PhoneBookListTest, TheListShowsEveryContactAndOpensTheCardOnTheCurrentOne)
{
    MemoryTable &rows = form->rows();
    ASSERT_EQ(rows.RecordCount(), 2);
    rows.First();
    // The contact was saved without the leading zero; the column for calling adds it.
    EXPECT_EQ(rows.value(u"Mobile014Call"_s).toString(), u"09121234567"_s);
    rows.Last();
    QTest::keyClick(form.get(), Qt::Key_F2);
    QTest::keyClick(form.get(), Qt::Key_Insert);
    // F2 opens the card for the current row, here the second contact, and Insert passes 0 for a
    // new one.
    EXPECT_EQ(cards, (QList<int>{second, 0}));
    QTest::keyClick(form.get(), Qt::Key_F11);
    // Two rows were handed over, and the design flag was false, which is formatted as 0.
    EXPECT_EQ(prints, QStringList{u"2 0"_s});
    {
        // F4 searches the listed contacts in the current column.
        ModalDriver driver([](QDialog *box) { box->reject(); });
        QTest::keyClick(form.get(), Qt::Key_F4);
        EXPECT_TRUE(driver.shown());
    }
}

TEST_P(PhoneBookListTest, DeletingAsksAndRemovesTheCurrentContact)
{
    QStringList asked;
    form->setConfirm([&asked](const QString &text) {
        asked << text;
        // Refuses the first question and accepts the second: the size is 1 and then 2 when it is
        // compared.
        return asked.size() > 1;
    });
    form->rows().First();
    form->Bit_DelClick();
    EXPECT_EQ(form->rows().RecordCount(), 2);
    // Goes back to the first row so that the second attempt aims at the same contact, which leaves
    // the other one.
    form->rows().First();
    form->Bit_DelClick();
    EXPECT_EQ(asked, (QStringList{u"ردیف دفترچه تلفن و مشخصات پاک شود"_s, u"ردیف دفترچه تلفن و مشخصات پاک شود"_s}));
    ASSERT_EQ(form->rows().RecordCount(), 1);
    EXPECT_EQ(form->rows().value(u"Id"_s).toInt(), second);
}

TEST_P(PhoneBookListTest, TheSmsPanelSheetHasItsTwentySixColumns)
{
    form->N_ExportSmsPanelClick();
    EXPECT_EQ(proposed, u"PhoneBook1-14030101-101530.xlsx"_s);
    const XlsxReadBack book = XlsxReadBack::of(QDir(m_folder.path()).filePath(proposed));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    // The filled cells row by row: the 26 titles, then the contacts.
    ASSERT_GT(book.values.size(), 26);
    EXPECT_EQ(book.values.at(0).toString(), u"شماره همراه"_s);
    EXPECT_EQ(book.values.at(6).toString(), u"نام مستعار"_s);
    EXPECT_EQ(book.values.at(25).toString(), u"مناسبت 10"_s);
    // Indexes 0 to 25 are the titles, so 26 is the first contact's first cell. Empty cells are not
    // listed, so later cells have no fixed index and are looked up by text.
    EXPECT_EQ(book.values.at(26).toString(), u"09121234567"_s);
    EXPECT_TRUE(book.texts.contains(u"رضایی"_s));
    EXPECT_TRUE(book.texts.contains(u"a@b.ir"_s));
}

// Creates the runs of the three fixture tests above for both database engines.
VARDA_ON_BOTH_ENGINES(PhoneBookListTest);

} // namespace
