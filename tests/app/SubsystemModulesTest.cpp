#include "OpenProgramTest.h"

#include "frame/main/MainMenuTable.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "hub/router/RouterTable.h"
#include "shared/TForm_Pro.h"
#include "treasury/settlement/terminal/CardTerminalServices.h"

#include <QAction>
#include <QSet>
#include <gtest/gtest.h>

namespace {

constexpr int kPlainMode = 10;
constexpr int kDetailAccountMode = 11;

// The modules the program makes, by the names their registrations carry.
const QSet<QString> kModules = {QStringLiteral("frame"), QStringLiteral("accounts"), QStringLiteral("goods"),
                                QStringLiteral("invoices"), QStringLiteral("treasury"), QStringLiteral("upkeep"),
                                QStringLiteral("personnel"), QStringLiteral("printing"), QStringLiteral("devices"),
                                QStringLiteral("financial reports"), QStringLiteral("goods reports")};

// The program over an open company, in the company mode of the parameter.
class SubsystemModulesTest : public OpenProgramTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        objects->pro().DetailsApp.Employer2_Ts4UseTafsili = GetParam();
        objects->mainForm().refreshAvailability();
    }

    // Who registered the classes that serve the code as the mode stands.
    QSet<QString> ownersOf(int code)
    {
        QSet<QString> owners;
        for (const QString &cls : objects->router().servingClasses(code))
            for (const QString &registrant : objects->forms().registry().registrantsOf(cls))
                owners.insert(registrant);
        return owners;
    }
};

} // namespace

// A class registered twice would silently replace the first module's form
// with the second's; one made outside the modules' order would belong to
// no subsystem.
TEST_P(SubsystemModulesTest, EveryFormClassIsRegisteredOnceByANamedModuleOrLink)
{
    FormRegistry &registry = objects->forms().registry();
    ASSERT_FALSE(registry.classNames().isEmpty());
    for (const QString &cls : registry.classNames()) {
        const QStringList registrants = registry.registrantsOf(cls);
        ASSERT_EQ(registrants.size(), 1) << cls.toStdString() << ": " << registrants.join(u", ").toStdString();
        EXPECT_FALSE(registrants.first().isEmpty()) << cls.toStdString();
    }
}

// Every code whose forms some module registers is owned by exactly one of
// the modules: its forms come from one subsystem, never from a link or
// from two subsystems at once.
TEST_P(SubsystemModulesTest, EveryRegisteredCodeHasOneOwningModule)
{
    int owned = 0;
    for (int code : RouterTable::instance().codes()) {
        const QSet<QString> owners = ownersOf(code);
        if (owners.isEmpty())
            continue;
        ++owned;
        const QStringList names(owners.cbegin(), owners.cend());
        ASSERT_EQ(owners.size(), 1) << code << ": " << names.join(u", ").toStdString();
        EXPECT_TRUE(kModules.contains(names.first())) << code << ": " << names.first().toStdString();
    }
    EXPECT_GT(owned, 100);
}

// A menu item whose code a built subsystem registers is enabled: its code
// is available with everything it needs, whichever of the twins the mode
// chooses.
TEST_P(SubsystemModulesTest, EveryMenuItemOfARegisteredCodeIsEnabled)
{
    const bool detail = GetParam() == kDetailAccountMode;
    int checked = 0;
    for (const MenuEntry &entry : MainMenuTable::entries()) {
        if (entry.action != MenuEntry::Action::Route)
            continue;
        const int code = entry.codeFor(detail);
        if (ownersOf(code).isEmpty())
            continue;
        ++checked;
        const QAction *item = objects->mainForm().menuItem(entry.name);
        ASSERT_NE(item, nullptr) << entry.name.toStdString();
        EXPECT_TRUE(objects->router().isAvailable(code)) << entry.name.toStdString() << " " << code;
        // A hidden item (the index list of accounts) is out of the user's
        // reach: a hidden action is never enabled.
        EXPECT_EQ(item->isEnabled(), !entry.hidden) << entry.name.toStdString() << " " << code;
    }
    EXPECT_GT(checked, 100);
}

// The card-terminal settings belong to the devices subsystem, and every
// terminal kind of the payment dialogs has its provider once the program runs.
TEST_P(SubsystemModulesTest, TheDevicesModuleOwnsTheTerminalSettingsAndInstallsEveryProvider)
{
    EXPECT_EQ(ownersOf(1153), QSet<QString>{QStringLiteral("devices")});
    const CardTerminalServices &installed = CardTerminalServices::installed();
    EXPECT_TRUE(bool(installed.PRO_PcPosParsian));
    EXPECT_TRUE(bool(installed.PRO_PcPosBehPardakhtMellat));
    EXPECT_TRUE(bool(installed.PRO_PcPosPardakhtNovin));
    EXPECT_TRUE(bool(installed.PRO_PcPosSamanKish));
    EXPECT_TRUE(bool(installed.makePosTolmo));
}

INSTANTIATE_TEST_SUITE_P(BothModes, SubsystemModulesTest, ::testing::Values(kPlainMode, kDetailAccountMode));
