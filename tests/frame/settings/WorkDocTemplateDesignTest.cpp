/*
 * Checks that a template's design button follows the text of its row and reports the right
 * template. The form runs with default settings and a recording callback in place of the designer,
 * so the test sees the kind and column passed on without opening one.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_SettingWorkDoc.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The design buttons open the designer of the shown kind's template, only
// once the row names a template.
class WorkDocTemplateDesignTest : public HubDatabaseTest
{
};

TEST_P(WorkDocTemplateDesignTest, ADesignButtonWorksOnceItsRowNamesATemplate)
{
    TForm_SettingWorkDoc form(env(), [](int, int) { return TSettingWorkDoc(); });
    QList<QPair<int, QString>> opened;
    form.setTemplateDesigner([&opened](int kind, const QString &column) { opened << qMakePair(kind, column); });
    form.show();
    auto *design = form.findChild<QPushButton *>(u"Bit_Design_PrintFileNameA6"_s);
    ASSERT_NE(design, nullptr);
    EXPECT_FALSE(design->isEnabled());
    form.findChild<QLineEdit *>(u"Ed_PrintFileNameA6"_s)->setText(u"DocMulti.fr3"_s);
    ASSERT_TRUE(design->isEnabled());
    // Clicked before a kind is chosen, so the form's initial kind, 1, is recorded; the radio
    // button below switches it to 2.
    design->click();
    form.findChild<QRadioButton *>(u"Radio_TCheckOut"_s)->click();
    form.findChild<QLineEdit *>(u"Ed_PrintFileNameA4"_s)->setText(u"Check.fr3"_s);
    form.findChild<QPushButton *>(u"Bit_Design_PrintFileNameA4"_s)->click();
    EXPECT_EQ(opened, (QList<QPair<int, QString>>{{1, u"PrintFileNameA6"_s}, {2, u"PrintFileNameA4"_s}}));
}

} // namespace

VARDA_ON_BOTH_ENGINES(WorkDocTemplateDesignTest);
