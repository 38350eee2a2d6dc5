/*
 * Sets up what the personnel tests share: a logged-in user, the employee and account hubs, and a
 * services bundle whose outside effects are replaced by recorders and simple functions. Forms
 * under test receive the services, and their questions, messages, picker keys and print titles end
 * up in members the tests read. The hubs and the bundle hold pointers to other members, so the
 * order of declaration is part of the design. Helpers create accounts and employees directly in
 * the database.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/records/EmployeeRecords.h"
#include "hub/router/FormRegistry.h"
#include "personnel/PersonnelServices.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"
#include "support/TextRights.h"

#include <QTemporaryDir>
#include <memory>

// Questions answered in turn (yes when none is left), messages collected.
struct PersonnelPrompts : AccountPrompts
{
    QList<bool> answers;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        // Recorded before an answer is taken, so a test sees the question whichever way it is
        // answered. With answers set to {false}, the first question gets no and the next one yes.
        asked << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company on each engine, user 3 logged in on 1403/05/20, with the
// personnel forms' services over it: the account picker answers the
// account a test names, device passwords are sealed with a marker, and
// nothing is printed or exported.
class PersonnelFixture : public HubDatabaseTest
{
protected:
    static constexpr int kUser = 3;
    static constexpr int kYear = 1403;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = kUser;
        app.YearsID = 1;
        app.Tarikh_Main = QStringLiteral("1403/05/20");
        app.Years4_ThisDate = kYear;
        // Ends in a slash so that a file name can be appended directly; the folder is temporary
        // and goes away with the fixture.
        app.AppOptionFolder = m_options.path() + QStringLiteral("/");
        employees = std::make_unique<EmployeeRecords>(env());
        employees->setForms(&forms);
        accounts = std::make_unique<AccountHub>(env(), rights, flag, ids, names, &prompts);
        accounts->setPickers([this](const AccountHub::PickRequest &r) {
                                 // The key is recorded even when no account is chosen, which lets
                                 // a test prove that the picker stayed shut.
                                 pickerKeys << r.keyText;
                                 if (picked > 0)
                                     accounts->PRO_MainAcc_2_Variant(int(picked));
                             },
                             {}, {});
        // These are borrowed pointers: the fixture keeps ownership, so a form must not use the
        // services after the fixture is gone.
        services.env = &env();
        services.prompts = &prompts;
        services.employees = employees.get();
        services.accounts = accounts.get();
        services.printGrid = [this](DBGridEh *, const QString &title, bool) {
            printed << title;
            return true;
        };
        // The visible marker lets a test tell sealed from plain text: 1234 is stored as
        // sealed:1234 and revealed as 1234 again.
        services.sealSecret = [](const QString &plain) { return QStringLiteral("sealed:") + plain; };
        services.revealSecret = [](const QString &stored) { return QString(stored).remove(QStringLiteral("sealed:")); };
        services.newDeviceDefaults = [] { return QStringList{QStringLiteral("0"), QStringLiteral("192.168.001.201")}; };
        services.fillSerialPorts = [](QComboBox *ports) { fillPorts(ports); };
    }

    // Defined below the class, where QComboBox is a complete type.
    static void fillPorts(QComboBox *ports);

    qint64 account(const QString &name, int index)
    {
        // The index fills both shakhes and CodeAcc, so each account in a test needs its own; the
        // answer is the new row's id.
        return db().insert(QStringLiteral("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (:s, :s, :n)"),
                           {{QStringLiteral("s"), index}, {QStringLiteral("n"), name}}, QStringLiteral("id"));
    }

    // An employee made the way the editor makes one.
    qint64 employee(const QString &name, int index, qint64 personalNum = 0)
    {
        // The account has to exist first, because the employee is saved under its id. That id, not
        // the employee row's own, is what callers get.
        const qint64 acc = account(name, index);
        env().connection().call(QStringLiteral("AA_CreateEdit_IOPersonal"),
                                {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@DocDate_In"), QStringLiteral("1403/05/20")},
                                 {QStringLiteral("@IDAcc_In"), acc}, {QStringLiteral("@PersonalNum_In"), personalNum},
                                 {QStringLiteral("@CategoryWork_In"), QString()}, {QStringLiteral("@Married_In"), 1},
                                 {QStringLiteral("@Sponsorship_In"), 0}, {QStringLiteral("@InsuranceNum_In"), 0},
                                 {QStringLiteral("@InsuranceHistory_In"), 0}, {QStringLiteral("@Explanation_In"), QString()},
                                 {QStringLiteral("@IdUser_In"), kUser}, {QStringLiteral("@Work_ID"), 1070}});
        return acc;
    }

    qint64 scalar(const QString &sql, const QVariantMap &values = {})
    {
        // A null or non-numeric value also turns into 0, so text columns are read through
        // db().scalar instead.
        return db().scalar(sql, values).toLongLong();
    }

    // Members are destroyed in reverse order: the services go first, then the hubs, and only then
    // the registry and prompts they point to.
    PersonnelPrompts prompts;
    TextRights rights;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    FormRegistry forms;
    std::unique_ptr<EmployeeRecords> employees;
    std::unique_ptr<AccountHub> accounts;
    PersonnelServices services;
    // Zero means no account is chosen, and the picker then hands nothing over.
    qint64 picked = 0;
    QStringList pickerKeys;
    QStringList printed;

private:
    QTemporaryDir m_options;
};

#include <QComboBox>

// Inline because several test sources include this header and each would otherwise define the
// function.
inline void PersonnelFixture::fillPorts(QComboBox *ports)
{
    ports->addItem(QStringLiteral("ttyS0"), 1);
    ports->addItem(QStringLiteral("ttyUSB0"), 2);
}
