#pragma once

#include "TestInstallation.h"

#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <memory>

// The program after the company form and the login, so that the forms of
// every subsystem can be made over an open company.
class OpenProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.createCompany(QStringLiteral("0001"), QStringLiteral("شرکت آزمون")).isEmpty());
        companyMade();
        if (HasFatalFailure())
            return;
        objects = ProgramStart::createGlobalForms(installation.folder());
        TForm1 &main = objects->mainForm();
        main.terminateProgram = [] {};
        main.confirmExit = [](const QString &) { return true; };
        objects->login().terminateProgram = [] {};
        main.runModal = [this](QDialog *dialog) {
            dialog->show();
            if (dialog == &objects->company()) {
                objects->company().DBGridEh1->setCurrentCell(0, 0);
                objects->company().Bit_EnterClick();
            } else if (dialog == &objects->login()) {
                objects->login().Edit1->setText(TestInstallation::firstUser());
                objects->login().Edit2->setText(TestInstallation::firstPassword());
                objects->login().BitBtn2Click();
            }
        };
        main.show();
        main.FormShow();
    }

    // Before the program starts and logs in: what a test writes into the
    // new company.
    virtual void companyMade() {}

    TestInstallation installation;
    std::unique_ptr<ProgramObjects> objects;
};
