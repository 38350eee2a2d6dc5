#include "treasury/ChequeFormFixture.h"

#include "treasury/cheques/TForm_WorkOutChek.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace Qt::Literals::StringLiterals;

// The paid-cheque operations form over the fixture's company, driven by
// control names.
class WorkOutChekFormTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        paid = std::make_unique<TForm_WorkOutChek>(*hub, *records, nullptr);
        paid->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            return c;
        });
        paid->setPrompts(ctx->prompts);
        paid->setPrint([this](int id) { printed << id; });
        paid->startNew();
    }

    void TearDown() override
    {
        paid.reset();
        ChequeFormFixture::TearDown();
    }

    template <typename T>
    T *control(const char *name)
    {
        return paid->findChild<T *>(QString::fromLatin1(name));
    }

    std::unique_ptr<TForm_WorkOutChek> paid;
    QList<int> printed;
};

// Each operation names its account box and opens the picker on the cheques
// of the bank (24, 20) or of the payee (25) in its status.
TEST_P(WorkOutChekFormTest, OperationsSetCaptionsAndPickerFilters)
{
    struct Case
    {
        const char *radio;
        int operation;
        const char *caption;
        int status;
        bool byPayee;
    };
    const Case cases[] = {
        {"Radio_Cash", 24, "بانک چک", 1, false},
        {"Radio_Return", 25, "دریافت کننده", 1, true},
        {"Radio_ReturnOut", 20, "بانک چک", 4, false},
    };
    EXPECT_EQ(paid->operation(), 24);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        control<QRadioButton>(c.radio)->click();
        EXPECT_EQ(paid->operation(), c.operation);
        EXPECT_EQ(control<QLabel>("Label_CaptWorkerAcc")->text(), QString::fromUtf8(c.caption));
        paid->useAccount(quint32(c.byPayee ? third : bank));
        const PaidOperationChoice::PickerFilter f = paid->pickerFilter();
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.bank, c.byPayee ? 0 : bank);
        EXPECT_EQ(f.payee, c.byPayee ? third : 0);
    }
}

// Returned by the payee from the form: the picked cheques, one of them a
// guarantee, are stored as one operation after the explanation is asked
// for; a cheque without a payee is never taken; the form prints and starts
// again on 24.
TEST_P(WorkOutChekFormTest, SavesTheReturnToThePayee)
{
    paid->show();
    const qint64 a = pay(bank, third, u"8001"_s, 300);
    const qint64 g = pay(bank, third, u"8002"_s, 50, 3);
    const qint64 none = pay(bank, 0, u"8003"_s, 70);
    control<QRadioButton>("Radio_Return")->click();
    paid->useAccount(quint32(third));
    ASSERT_TRUE(paid->addPicked(a, true));
    ASSERT_TRUE(paid->addPicked(g, false));
    EXPECT_FALSE(paid->addPicked(a, true));
    EXPECT_FALSE(paid->addPicked(none, true));
    EXPECT_FALSE(paid->save());
    EXPECT_EQ(paid->focusWidget(), control<QLineEdit>("Ed_Explan"));
    control<QLineEdit>("Ed_Explan")->setText(u"برگشت"_s);
    ASSERT_TRUE(paid->save()) << messages.join(u'\n').toStdString();
    const qint64 saved = paid->lastSavedId();
    EXPECT_EQ(count(u"MainChek"_s, u"ID_Input = 25"_s), 1);
    EXPECT_EQ(movements(saved).size(), 2);
    const QStringList rows = voucherRows(saved);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[2].startsWith(QString::number(paidNotes[3]) + u"|50|0|برگشت چک ش:8002"_s));
    EXPECT_EQ(cheque(a).status, 5);
    EXPECT_EQ(cheque(g).holder, third);
    EXPECT_EQ(printed, QList<int>{int(saved)});
    EXPECT_EQ(paid->operation(), 24);
    EXPECT_EQ(paid->rows().RecordCount(), 1);
}

VARDA_ON_BOTH_ENGINES(WorkOutChekFormTest);

} // namespace
