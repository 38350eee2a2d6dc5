/*
 * Prepares a treasury form test on top of the base fixture's company and engine context. Set-up
 * runs base first, then fills the application details, then builds the account hub, the records
 * over the hub's record, and the form over both. The three share the flags and buffers held here,
 * so those must outlive them.
 */
#pragma once

#include "treasury/ChequeFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/records/HubRecords.h"
#include "support/TextRights.h"
#include "treasury/cheques/TForm_WorkInpChek.h"

#include <QTemporaryDir>

// Messages collected, questions answered yes.
struct CollectingPrompts : AccountPrompts
{
    QStringList told;
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// The cheque fixture with the hub's account side and records over it, and
// the operations form made over the fixture's engine context.
class ChequeFormFixture : public ChequeFixture
{
protected:
    void SetUp() override
    {
        ChequeFixture::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // checked again here.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.UserID = kUser;
        details.YearsID = kYears;
        details.Tarikh_Main = QStringLiteral("1403/05/20");
        details.Date4_StartThisYears = QStringLiteral("1403/01/01");
        details.AppOptionFolder = optionFolder.path() + QStringLiteral("/");
        hub = std::make_unique<AccountHub>(env(), textRights, flag, ids, names, &prompts);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        form = std::make_unique<TForm_WorkInpChek>(*hub, *records, nullptr);
        // Each call gives the caller a new context that shares the fixture's registry and prompts.
        form->setContextMaker([this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            return c;
        });
        // The form reports through the engine context's prompts; only the hub uses the collecting
        // ones.
        form->setPrompts(ctx->prompts);
        form->startNew();
    }

    void TearDown() override
    {
        // Runs even when SetUp stopped early; the form is then null and reset does nothing.
        form.reset();
        ChequeFixture::TearDown();
    }

    template <typename T>
    T *child(const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir optionFolder;
    TextRights textRights;
    CollectingPrompts prompts;
    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<TForm_WorkInpChek> form;
};
