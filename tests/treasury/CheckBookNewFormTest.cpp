#include "treasury/ChequeFormFixture.h"

#include "hub/pickers/HubPickers.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/TForm_CheckBookNew.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Rights of the paid cheques as a set of granted rights.
class GrantedRights : public RightsSource
{
public:
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        return column == QLatin1String("StrCheckOut") && granted.contains(right) ? 1 : 0;
    }
    QList<quint16> granted{1, 2, 3, 4, 5};
};

// The detail-account cheque-book window over the fixture's company: the
// user's banks account (unit 1150) takes detail accounts, two branches of
// it are banks, and the detail-account picker chooses the one the test
// names.
class CheckBookNewFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id = :b"_s, {{u"b"_s, bank}});
        bindAccount(TForm_CheckBookNew::kBanksUnit, bank, 12);
        branch = tafsili(31, u"ملت شعبه مرکزی"_s);
        bazaar = tafsili(32, u"ملت شعبه بازار"_s);
        pickers = std::make_unique<HubPickers>(env(), rights, *hub, *records);
        pickers->TForm_1GridTafsili.showModal = [this](const TafsiliPickerShow &r) {
            shown << r;
            if (pick > 0) {
                records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(pick));
                flag = true;
            }
        };
        makeBook();
    }

    void makeBook()
    {
        book = std::make_unique<TForm_CheckBookNew>(*hub, *records, pickers.get());
        book->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            c->rights = &granted;
            return c;
        });
        book->setPrompts(ctx->prompts);
        book->setChequePrint([this](qint64 row) { printedCheques << row; });
        book->show();
    }

    void TearDown() override
    {
        book.reset();
        pickers.reset();
        ChequeFormFixture::TearDown();
    }

    qint64 tafsili(qint64 code, const QString &name)
    {
        return db().insert(u"INSERT INTO MainTafsili (IdGroup, shakhes, CodeAcc, nameacc) VALUES (:g, :s, :s, :n)"_s,
                           {{u"g"_s, u","_s + QString::number(bank) + u","_s}, {u"s"_s, code}, {u"n"_s, name}},
                           u"ID"_s);
    }

    template <typename T>
    T *control(const char *name)
    {
        return book->findChild<T *>(QString::fromLatin1(name));
    }

    // Chooses a bank as the user does: a key in the bank's code edit opens
    // the picker, which answers the branch.
    void chooseBank(qint64 which)
    {
        pick = which;
        QTest::keyClick(control<QLineEdit>("Ed_ShakhTafsili"), Qt::Key_F3);
    }

    void newBook(const QString &serial, const QString &count)
    {
        control<QPushButton>("Bit_NewCheckBook")->click();
        control<QLineEdit>("Ed_CheckSerial01")->setText(serial);
        control<QLineEdit>("Ed_Counter4CheckBook")->setText(count);
        control<QPushButton>("Bit_Save")->click();
    }

    // Selects the leaf of a serial in the list.
    void select(const QString &serial)
    {
        MemoryTable &rows = book->rows();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (rows.value(u"SerialCheck"_s).toString() == serial)
                return;
        }
        ADD_FAILURE() << "no leaf " << serial.toStdString();
    }

    int statusOf(const QString &serial)
    {
        return db()
            .scalar(u"SELECT CheckBookStatus FROM CheckBook WHERE SerialCheck = :s"_s, {{u"s"_s, serial}})
            .toInt();
    }

    // A paid cheque to the third party written on a leaf and recorded.
    void writeCheque(const QString &serial)
    {
        const qint64 document = db().insert(
            u"INSERT INTO MainChek (ID_Input, Id_Acc, IDTafsili, DocDate, YearsID) VALUES (2, :b, :t, '1403/05/01', :y)"_s,
            {{u"b"_s, bank}, {u"t"_s, branch}, {u"y"_s, kYears}}, u"id"_s);
        const qint64 leaf =
            db().scalar(u"SELECT Id FROM CheckBook WHERE SerialCheck = :s"_s, {{u"s"_s, serial}}).toLongLong();
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, IDTafsili, ChekNumber, Fee, Id_Status, "
                  "IdCheckBook, YearsID) VALUES (:m, '1403/07/01', :p, :t, :n, 900, 1, :leaf, :y)"_s,
                  {{u"m"_s, document},
                   {u"p"_s, third},
                   {u"t"_s, bazaar},
                   {u"n"_s, serial},
                   {u"leaf"_s, leaf},
                   {u"y"_s, kYears}});
        db().exec(u"UPDATE CheckBook SET IdMain4MainCheck = :m WHERE Id = :leaf"_s,
                  {{u"m"_s, document}, {u"leaf"_s, leaf}});
    }

    GrantedRights granted;
    std::unique_ptr<HubPickers> pickers;
    std::unique_ptr<TForm_CheckBookNew> book;
    QList<TafsiliPickerShow> shown;
    QList<qint64> printedCheques;
    qint64 branch = 0, bazaar = 0, pick = 0;
};

// The bank account comes from the user's unit 1150 and the bank is picked
// among its detail accounts; a new book of 100 × 25 is made after its
// question and listed.
TEST_P(CheckBookNewFormTest, PicksTheBankAmongTheBankAccountsDetailAccountsAndMakesABook)
{
    EXPECT_EQ(control<QLineEdit>("Ed_NameAcc4_GroupTafsili")->text(), u"بانک ملت"_s);
    EXPECT_TRUE(control<QLineEdit>("Ed_NameAcc4_Tafsili")->text().isEmpty());
    control<QPushButton>("Bit_NewCheckBook")->click();
    EXPECT_TRUE(control<QWidget>("Panel_NewCheckBook")->isHidden());   // no bank yet

    chooseBank(branch);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.last().IdGroup_4View, u","_s + QString::number(bank) + u","_s);
    EXPECT_EQ(shown.last().SubAcc_4View, 1);
    EXPECT_EQ(shown.last().IDSP_4View, 10);
    EXPECT_EQ(control<QLineEdit>("Ed_ShakhTafsili")->text(), u"31"_s);
    EXPECT_EQ(control<QLineEdit>("Ed_NameAcc4_Tafsili")->text(), u"ملت شعبه مرکزی"_s);

    newBook(u"100"_s, u"25"_s);
    EXPECT_EQ(control<QLineEdit>("Ed_NameAcc4_Tafsili02")->text(), u"ملت شعبه مرکزی"_s);
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_EQ(questions.last(),
              u"تعداد : 25\r\rردیف چک برای بانک ملت شعبه مرکزی\r\rاز شماره  100  تا  124\r\rایجاد شود"_s);
    ASSERT_EQ(book->rows().RecordCount(), 25);
    EXPECT_TRUE(control<QWidget>("Panel_NewCheckBook")->isHidden());
    EXPECT_EQ(count(u"CheckBook"_s, u"IDTafsili = %1 AND Id_Acc = %2 AND CheckBookStatus = 11 AND SayyadNum = '' "
                                    "AND WorkDate = '%3' AND Id_CreateUser = %4"_s.arg(branch)
                                        .arg(bank)
                                        .arg(app.Tarikh_Main)
                                        .arg(kUser)),
              25);

    // The other branch lists none of them and may not make one of them again.
    chooseBank(bazaar);
    EXPECT_EQ(book->rows().RecordCount(), 0);
    messages.clear();
    newBook(u"120"_s, u"10"_s);
    EXPECT_EQ(messages, QStringList{u"خطای شماره چک|شماره چک : 120\r\rبرای دسته چک بانک : ملت شعبه مرکزی\r\r"
                                    "استفاده شده است و نمیتوانید دوباره ساخته شود"_s});
    messages.clear();
    newBook(u"500"_s, u"51"_s);
    EXPECT_EQ(messages, QStringList{u"خطا|تعداد ردیف چک بشتر از 50 نمیتواند باشد"_s});
    newBook(u"12345678901234567890"_s, u"1"_s);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(count(u"CheckBook"_s, u"IDTafsili = %1"_s.arg(bazaar)), 0);
}

// The serial test and the leaves of a book are one write: a failure at the
// third leaf leaves none of the book, is reported in a box, and the window
// goes back to its list.
TEST_P(CheckBookNewFormTest, AFailingLeafWriteLeavesNoneOfTheBook)
{
    chooseBank(branch);
    int inserts = 0;
    procedures->observe = [&inserts](const QString &name, const ProcParams &) {
        if (name == u"ACAv_CheckBook_Insert"_s && ++inserts == 3)
            throw std::runtime_error("injected failure");
    };
    newBook(u"400"_s, u"5"_s);
    procedures->observe = nullptr;
    EXPECT_EQ(inserts, 3);
    EXPECT_EQ(count(u"CheckBook"_s), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(u"box|Bit_SaveClick|"_s)) << errors.first().toStdString();
    EXPECT_TRUE(control<QWidget>("Panel_NewCheckBook")->isHidden());
    newBook(u"400"_s, u"5"_s);
    EXPECT_EQ(book->rows().RecordCount(), 5);
}

// A bank account that takes no detail account offers no bank.
TEST_P(CheckBookNewFormTest, ABankAccountWithoutDetailAccountsOffersNoBank)
{
    db().exec(u"UPDATE MainAcc SET Ts4Tafsili = 12 WHERE id = :b"_s, {{u"b"_s, bank}});
    makeBook();
    chooseBank(branch);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(control<QLineEdit>("Ed_IdAcc4_Tafsili")->text().isEmpty());
}

// Voiding, re-activating and deleting a leaf, with their refusals: a leaf
// with a cheque on it is neither voided nor deleted; without the edit right
// no status changes, without the delete right nothing goes.
TEST_P(CheckBookNewFormTest, VoidReactivateAndDeleteWithTheirRefusals)
{
    chooseBank(branch);
    newBook(u"300"_s, u"3"_s);
    ASSERT_EQ(book->rows().RecordCount(), 3);
    writeCheque(u"302"_s);
    book->refresh();
    select(u"302"_s);
    EXPECT_EQ(book->rows().value(u"NameTafsiliLv01"_s).toString(), u"ملت شعبه بازار"_s);
    EXPECT_EQ(book->rows().value(u"NameAccLv01"_s).toString(), u"فروشنده"_s);

    struct Case
    {
        const char *what;
        QString serial;
        QList<quint16> granted;
        std::function<void()> act;
        QString message;
        int status;
        bool kept;
    };
    const auto voidLeaf = [this] { control<QPushButton>("Bit_Abolition")->click(); };
    const auto reactivate = [this] { control<QAction>("N_ReturnAbolition")->trigger(); };
    const auto remove = [this] { control<QPushButton>("Bit_Del")->click(); };
    const Case cases[] = {
        {"void without the edit right", u"300"_s, {1, 3}, voidLeaf, u"خطا|شما مجوز ویرایش ندارید"_s, 11, true},
        {"void", u"300"_s, {1, 2, 3}, voidLeaf, {}, 13, true},
        {"void a void leaf", u"300"_s, {1, 2, 3}, voidLeaf, {}, 13, true},
        {"re-activate without the edit right", u"300"_s, {1, 3}, reactivate, u"خطا|شما مجوز ویرایش ندارید"_s, 13,
         true},
        {"re-activate", u"300"_s, {1, 2}, reactivate, {}, 11, true},
        {"re-activate a usable leaf", u"300"_s, {1, 2}, reactivate, {}, 11, true},
        {"void a leaf with a cheque", u"302"_s, {1, 2, 3},  voidLeaf,
         u"غیرمجاز|فقط چک های نزد صندوق را میتوانید ابطال نمایید"_s, 11, true},
        {"delete without the delete right", u"301"_s, {1, 2}, remove, u"خطا|شما مجوز حذف ندارید"_s, 11, true},
        {"delete a leaf with a cheque", u"302"_s, {1, 3}, remove,
         u"خطا در پاک شدن|این ردیف چک دارای عملیات است و پاک نمیشود"_s, 11, true},
        {"delete", u"301"_s, {1, 3}, remove, {}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        granted.granted = c.granted;
        messages.clear();
        select(c.serial);
        c.act();
        EXPECT_EQ(messages.join(u'\n'), c.message);
        EXPECT_EQ(statusOf(c.serial), c.status);
        EXPECT_EQ(count(u"CheckBook"_s, u"SerialCheck = '%1'"_s.arg(c.serial)), c.kept ? 1 : 0);
    }
    EXPECT_EQ(book->rows().RecordCount(), 2);

    // F10 prints the cheque of a leaf that carries one, nothing otherwise.
    select(u"300"_s);
    QTest::keyClick(book.get(), Qt::Key_F10);
    EXPECT_TRUE(printedCheques.isEmpty());
    select(u"302"_s);
    const qint64 cheque = book->rows().value(u"IDRowCheck"_s).toLongLong();
    QTest::keyClick(book.get(), Qt::Key_F10);
    EXPECT_EQ(printedCheques, QList<qint64>{cheque});
}

VARDA_ON_BOTH_ENGINES(CheckBookNewFormTest);

} // namespace
