/*
 * Saves cheque operations and cash sheets with a date in month 13 and checks that each is refused
 * with the date message and that nothing is stored. Each test fills in a form, then hands it to
 * badDateRefusal(), which spoils the date, saves, and compares the stored data before and after.
 * The refusal comes in a modal box that would hold save() up, so a BoxCloser reads and dismisses
 * it from a timer meanwhile.
 */
#include "treasury/ChequeFormFixture.h"

#include "treasury/cash/TForm_BasicInpOut4CashorBank.h"
#include "treasury/cash/TForm_BasicInpOut4CashorBankNew.h"
#include "treasury/cheques/TForm_WorkOutChek.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Closes every box a form raises and keeps what the boxes said.
class BoxCloser
{
public:
    // A modal box runs its own event loop inside save(), so the timer still fires there and can
    // close it. It ticks every 10 ms until the object goes.
    BoxCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The labels are read before reject(), after which the box may be gone. Rejecting also
            // means that no question is answered with consent.
            for (const QLabel *label : box->findChildren<QLabel *>())
                said << label->text();
            box->reject();
        });
        m_timer.start();
    }
    QString text() const { return said.join(u'\n'); }

    QStringList said;

private:
    QTimer m_timer;
};

// The cheque operation forms and the cash and bank sheets made as the
// program makes them: over the hub's own document context, with no test
// standing in for it. An operation dated in a thirteenth month is refused
// with the date test's message and leaves nothing behind.
class EntryFormDates : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = kUser;
        env().details().YearsID = kYears;
        bindAccount(1, account(1001, u"صندوق"_s));
        bindAccount(1153, bank);
    }

    // Types the bad date into the form and saves; answers what the boxes said.
    QString badDateRefusal(const std::function<bool(QWidget &)> &save, QWidget &form)
    {
        // The date is spoiled last, once the rest of the entry is filled in, so that it is the
        // reason for the refusal.
        form.findChild<QLineEdit *>(u"MaskDate"_s)->setText(u"1403/13/01"_s);
        const QStringList before = snapshot();
        const qint64 moves = count(u"RowChekLv02"_s);
        // Must be alive before save() starts, or the first box would wait for a click that never
        // comes.
        BoxCloser boxes;
        EXPECT_FALSE(save(form));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(count(u"RowChekLv02"_s), moves);
        return boxes.text();
    }
};

const QString kBadMonth = u"ماه   تاریخ وارده نادرست است"_s;

TEST_P(EntryFormDates, ChequeOperationsRefuseABadDate)
{
    const qint64 received = receive(payerA, u"8101"_s, 100);
    TForm_WorkInpChek in(*hub, *records, nullptr);
    in.show();
    in.findChild<QRadioButton *>(u"Radio_ToWork"_s)->click();
    ASSERT_TRUE(in.addPicked(received, true));
    in.useAccount(quint32(bank));
    in.findChild<QLineEdit *>(u"Ed_Explan"_s)->setText(u"ارسال به بانک"_s);
    EXPECT_TRUE(badDateRefusal([&](QWidget &) { return in.save(); }, in).contains(kBadMonth));
    // A received operation that succeeds from status 1 moves the cheque to another status, so an
    // unchanged 1 shows that the move wasn't made.
    EXPECT_EQ(cheque(received).status, 1);

    const qint64 paid = pay(bank, third, u"8201"_s, 200);
    TForm_WorkOutChek out(*hub, *records, nullptr);
    out.show();
    out.useAccount(quint32(bank));
    ASSERT_TRUE(out.addPicked(paid, true));
    out.findChild<QLineEdit *>(u"Ed_Explan"_s)->setText(u"پاس شد"_s);
    EXPECT_TRUE(badDateRefusal([&](QWidget &) { return out.save(); }, out).contains(kBadMonth));
    EXPECT_EQ(cheque(paid).status, 1);
}

TEST_P(EntryFormDates, CashAndBankSheetsRefuseABadDate)
{
    // Holds makers rather than forms, so each sheet is built, used and destroyed within its own
    // pass.
    const QList<std::function<std::unique_ptr<CashSheetForm>()>> variants{
        [this] { return std::make_unique<TForm_BasicInpOut4CashorBank>(*hub, *records); },
        [this] { return std::make_unique<TForm_BasicInpOut4CashorBankNew>(*hub, *records); },
    };
    for (const auto &make : variants) {
        std::unique_ptr<CashSheetForm> sheet = make();
        SCOPED_TRACE(sheet->metaObject()->className());
        // Answers the same settings whatever it is asked for, so stored ones can't change how the
        // sheet behaves here.
        sheet->setSettingsReader([](int, int) {
            TSettingWorkDoc s;
            s.AutoNewDoc = 11;
            s.ChangeDate = 11;
            return s;
        });
        sheet->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(u"0"_s);
        sheet->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"2"_s);
        sheet->findChild<QLineEdit *>(u"Ed_Id_InputDoc"_s)->setText(u"1101"_s);
        sheet->show();
        sheet->chooseLineAccount(quint32(payerA));
        // Gives the line an amount, so that the sheet has an account and a sum when the date is
        // tested.
        sheet->lines().Edit();
        sheet->lines().setValue(u"Fee"_s, 300);
        sheet->lines().Post();
        EXPECT_TRUE(badDateRefusal([&](QWidget &) { return sheet->save(); }, *sheet).contains(kBadMonth));
    }
}

} // namespace

VARDA_ON_BOTH_ENGINES(EntryFormDates);
