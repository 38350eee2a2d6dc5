/*
 * Exercises DocumentTabHost through its own widgets: the add and close buttons, numeric-pad keys
 * and window closing, with the outcome read from tab names, captions and the child forms inside.
 * The fixture registers one stub entry form under two class names, and host() builds a host for a
 * given class and wires its questions to a scripted answer. Trace lines and question texts collect
 * in lists that the tests compare. show() opens the first tab, so each test calls it before
 * looking at pages or children.
 */
#include "hub/documents/DocumentTabHost.h"

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/router/FormRegistry.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// An entry form as the hosts see it: its hidden work edits, the edits that
// rename the tab, and its new and save buttons.
class EntryChild : public QWidget
{
public:
    // The edits and buttons are found by object name, so a name changed here no longer matches a
    // lookup. Bit_Save starts disabled, and the closing test enables it to make a form count as
    // unsaved. Bit_New only counts its clicks, which lets a test see that the host pressed it.
    EntryChild()
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"Ed_Id_InputDoc", "Ed_IdMain", "Ed_TsEdit", "Ed4_TSCopyWorkStuff", "Ed_Name",
                                 "Ed_DescAcc", "MaskDate", "Ed_IDDoc"}) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        auto *create = new QPushButton(this);
        create->setObjectName(QStringLiteral("Bit_New"));
        connect(create, &QPushButton::clicked, this, [this] { ++newClicks; });
        save = new QPushButton(this);
        save->setObjectName(QStringLiteral("Bit_Save"));
        save->setEnabled(false);
        auto *exit = new QPushButton(this);
        exit->setObjectName(QStringLiteral("Bit_Exit"));
        layout->addWidget(exit);
        layout->addWidget(create);
        layout->addWidget(save);
    }
    // Dereferences the lookup without a check, so the name must be one created in the constructor;
    // editor() returns null for an unknown one.
    QString edit(const char *name) const { return findChild<QLineEdit *>(QString::fromLatin1(name))->text(); }
    QLineEdit *editor(const char *name) const { return findChild<QLineEdit *>(QString::fromLatin1(name)); }

    int newClicks = 0;
    QPushButton *save = nullptr;
};

class NoDatabase : public ProcedureCaller
{
public:
    DataSet call(const QString &, const ProcParams &) override { return {}; }
};

class DocumentTabHostTest : public ::testing::Test
{
protected:
    // Both class names share one factory. host() is given other names, such as
    // TForm_MasterSaleStuff, and the host finds its entry form in this registry by itself.
    DocumentTabHostTest()
    {
        for (const char *cls : {"TForm_BasicWorkStuff", "TForm_BasicWorkDoc"})
            forms.add(QString::fromLatin1(cls), [] { return new EntryChild; });
        QObject::connect(&env.documentTrace(), &DocumentTraceRelay::lineTraced,
                         [this](const QString &line) { traced << line; });
    }

    // The question handler reads answer when it is called, not when it is installed, so a test can
    // change the reply between two closes of one host. It captures the fixture, which must outlive
    // the host; the tests keep their hosts in local variables.
    std::unique_ptr<DocumentTabHost> host(const char *cls)
    {
        auto h = std::unique_ptr<DocumentTabHost>(DocumentTabHost::create(env, forms, QString::fromLatin1(cls)));
        ServicePrompts prompts;
        prompts.question = [this](const QString &text, const QString &, const QString &, const QString &, int,
                                  quint16) {
            questions << text;
            return answer;
        };
        h->setPrompts(prompts);
        return h;
    }

    static QStringList tabNames(const DocumentTabHost &h)
    {
        QStringList names;
        for (int i = 0; i < h.pageControl()->count(); ++i)
            names << h.pageControl()->widget(i)->objectName();
        return names;
    }

    static EntryChild *child(const DocumentTabHost &h, int index)
    {
        return dynamic_cast<EntryChild *>(h.childOf(index));
    }

    TForm_Pro pro;
    ProcedureRegistry registry;
    NoDatabase noDatabase;
    // Built from the three members above it, and members initialise in declaration order, so it
    // has to stay below them.
    HubEnvironment env{noDatabase, registry, pro};
    FormRegistry forms;
    QStringList traced;
    QStringList questions;
    int answer = mrOk;
};

TEST_F(DocumentTabHostTest, ShowOpensOneNewDocumentAndTheSixthTabIsRefused)
{
    auto sale = host("TForm_MasterSaleStuff");
    sale->show();
    ASSERT_EQ(tabNames(*sale), QStringList{QStringLiteral("TabSheet_1")});
    EntryChild *first = child(*sale, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("FormSubSale_1"));
    EXPECT_EQ(first->edit("Ed_Id_InputDoc"), QStringLiteral("6"));
    EXPECT_EQ(first->edit("Ed_IdMain"), QStringLiteral("0"));
    EXPECT_EQ(first->edit("Ed4_TSCopyWorkStuff"), QStringLiteral("0"));
    EXPECT_EQ(first->newClicks, 1);
    EXPECT_EQ(sale->pageControl()->tabText(0), QStringLiteral("فاکتور"));

    // show() opened tab 1, so these five clicks ask for tabs 2 to 6. Four succeed and the last is
    // refused: the counter stops at 5 and index 4, the fifth tab, stays current.
    for (int i = 0; i < 5; ++i)
        sale->addButton()->click();
    EXPECT_EQ(sale->pageControl()->count(), DocumentTabHost::kMaxTabs);
    EXPECT_EQ(sale->tabCounter(), 5);
    EXPECT_EQ(sale->pageControl()->currentIndex(), 4);
    // The search runs from the end to skip the lines of tabs opened earlier. The size check must
    // be fatal, as at() needs an index inside the list and pressed + 3 is read below.
    const qsizetype pressed = traced.lastIndexOf(QStringLiteral("LV15_1060100: Bit_New"));
    ASSERT_GE(pressed, 0);
    ASSERT_GT(traced.size(), pressed + 3);
    EXPECT_EQ(traced.at(pressed + 1), QStringLiteral("LV15_1060100: Bit_Exit 01"));
    EXPECT_EQ(traced.at(pressed + 2), QStringLiteral("LV15_1060100: Bit_Exit 02"));
    EXPECT_TRUE(traced.at(pressed + 3).startsWith(QStringLiteral("LV16_1060100: ")));
}

TEST_F(DocumentTabHostTest, NumbersKeepCountingAfterClosingUntilTheNextShow)
{
    auto sale = host("TForm_MasterSaleStuff");
    sale->show();
    sale->addButton()->click();
    sale->addButton()->click();
    // With tabs 1, 2 and 3 open, closing index 1 removes TabSheet_2 and TabSheet_3 slides into its
    // place. The next tab is TabSheet_4, so a freed number is not reused while the host stays
    // shown.
    sale->pageControl()->setCurrentIndex(1);
    sale->closeButton()->click();
    EXPECT_EQ(tabNames(*sale), (QStringList{QStringLiteral("TabSheet_1"), QStringLiteral("TabSheet_3")}));
    EXPECT_EQ(sale->pageControl()->currentIndex(), 1);
    sale->addButton()->click();
    EXPECT_EQ(tabNames(*sale).last(), QStringLiteral("TabSheet_4"));
    EXPECT_EQ(child(*sale, 2)->objectName(), QStringLiteral("FormSubSale_4"));

    sale->hide();
    sale->show();
    EXPECT_EQ(tabNames(*sale), QStringList{QStringLiteral("TabSheet_1")});

    // Closing the only tab closes the host.
    sale->closeButton()->click();
    EXPECT_FALSE(sale->isVisible());
}

TEST_F(DocumentTabHostTest, KeysNeedAltAndTheNumericPad)
{
    auto sale = host("TForm_MasterSaleStuff");
    sale->show();
    QTest::keyClick(sale.get(), Qt::Key_Plus, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(sale->pageControl()->count(), 2);
    // Each of these two presses lacks one part of the combination, Alt in the first and the keypad
    // flag in the second, so the count stays at 2.
    QTest::keyClick(sale.get(), Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(sale.get(), Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(sale->pageControl()->count(), 2);
    QTest::keyClick(sale.get(), Qt::Key_Minus, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(sale->pageControl()->count(), 1);
    // The shortcut obeys the add button: while that is disabled, the full combination opens
    // nothing.
    sale->addButton()->setEnabled(false);
    QTest::keyClick(sale.get(), Qt::Key_Plus, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(sale->pageControl()->count(), 1);
}

TEST_F(DocumentTabHostTest, ClosingWithUnsavedDocumentsAsksOnceOnTheLaterOne)
{
    auto sale = host("TForm_MasterSaleStuff");
    sale->show();
    sale->addButton()->click();
    sale->addButton()->click();
    // An enabled save button marks a child as unsaved. Tabs 0 and 1 are unsaved while 2 is
    // current, and the single question leaves tab 1 in front, the later of the two.
    child(*sale, 0)->save->setEnabled(true);
    child(*sale, 1)->save->setEnabled(true);
    sale->pageControl()->setCurrentIndex(2);
    answer = mrCancel;
    EXPECT_FALSE(sale->close());
    EXPECT_EQ(questions, QStringList{QStringLiteral("انصراف از ذخیره فاکتور")});
    EXPECT_EQ(sale->pageControl()->currentIndex(), 1);
    answer = mrOk;
    EXPECT_TRUE(sale->close());
}

TEST_F(DocumentTabHostTest, TabCaptionsFollowKindAndTheChildsEdits)
{
    auto receipt = host("TForm_Master4ReceiptStore");
    // The kind is set before show(), since the first child receives it in Ed_Id_InputDoc as the
    // tab opens.
    receipt->setKind(601725);
    receipt->show();
    EXPECT_EQ(receipt->pageControl()->tabText(0), QStringLiteral("رسید انبار"));
    EXPECT_EQ(child(*receipt, 0)->edit("Ed_Id_InputDoc"), QStringLiteral("601725"));
    // Spaces alone count as no name, so the caption for the kind stays.
    child(*receipt, 0)->editor("Ed_Name")->setText(QStringLiteral("   "));
    EXPECT_EQ(receipt->pageControl()->tabText(0), QStringLiteral("رسید انبار"));
    child(*receipt, 0)->editor("Ed_Name")->setText(QStringLiteral("بازرگانی نور"));
    EXPECT_EQ(receipt->pageControl()->tabText(0), QStringLiteral("بازرگانی نور"));

    // The voucher host is the same class with the voucher entry form.
    auto vouchers = host("TForm_MasterDoc");
    vouchers->show();
    EXPECT_EQ(child(*vouchers, 0)->objectName(), QStringLiteral("FormSubDoc_1"));
    EXPECT_EQ(vouchers->pageControl()->tabText(0), QStringLiteral("سند حسابداری"));
    // The voucher number goes behind a fixed word, unlike the name above, which replaces the whole
    // caption.
    child(*vouchers, 0)->editor("Ed_IDDoc")->setText(QStringLiteral("58"));
    EXPECT_EQ(vouchers->pageControl()->tabText(0), QStringLiteral("سند 58"));
    // The sale host writes 0 to this edit; the voucher host leaves it blank.
    EXPECT_TRUE(child(*vouchers, 0)->edit("Ed4_TSCopyWorkStuff").isEmpty());
}

} // namespace
