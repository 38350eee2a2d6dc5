/*
 * Gives the voucher tool forms a scratch SQLite company and a set of services that record what
 * they are asked. Procedure calls of a form pass through FailingCaller to the connection, while
 * books writes vouchers straight into the same database. A test fills the company through books,
 * steers the form with prompts, badDates and caller->failing, and reads the outcome from the
 * lists.
 */
#pragma once

#include "accounts/VoucherToolServices.h"
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/vouchers/VoucherBooks.h"
#include "hub/accounts/AccountHubFixture.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "shared/TAppDetail.h"
#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>
#include <memory>

// Passes every call on, except that the named procedure fails.
class FailingCaller : public ProcedureCaller
{
public:
    explicit FailingCaller(ProcedureCaller &inner) : m_inner(inner) {}
    QString failing;
    QStringList called;
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Noted before the check, so a call that fails on purpose is listed as well.
        called << name;
        if (name == failing)
            throw DbError(QStringLiteral("injected failure"));
        return m_inner.call(name, params);
    }

private:
    ProcedureCaller &m_inner;
};

// A company on SQLite with every procedure, its books writer, and the
// services of the voucher tools answered and recorded by the test.
class VoucherToolsFormFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(QStringLiteral("sqlite"));
        scratch = std::make_unique<ScratchDatabase>(QStringLiteral("sqlite"));
        CompanySchema::upgrade(scratch->db());
        registerDatabaseProcedures(registry);
        connection = std::make_unique<CompanyConnection>(registry, scratch->db());
        caller = std::make_unique<FailingCaller>(*connection);
        books = std::make_unique<VoucherBooks>(scratch->db());
        // The vouchers of the tests are written to this period, and the details must name the same
        // one for the forms to find them.
        years = books->period();
        details.YearsID = quint16(years);
        details.YearsShowingID = 1;
        details.UserID = 1;
        details.Tarikh_Main = QStringLiteral("1403/06/15");
        details.Date4_StartThisYears = QStringLiteral("1403/01/01");
        details.Date4_EndThisYears = QStringLiteral("1403/12/30");
        services.connection = caller.get();
        services.prompts = &prompts;
        services.details = &details;
        // The list is read at each call, so a test can add a wrong date after the form is built.
        services.checkDate = [this](const QString &date, bool) { return !badDates.contains(date); };
        services.editDocument = [this](int kind, int source, int voucher, int) {
            edited << QStringLiteral("%1/%2/%3").arg(kind).arg(source).arg(voucher);
        };
        services.deleteVoucher = [this](int voucher) {
            deleted << voucher;
            // The form is told that the delete worked, although the voucher stays stored.
            return true;
        };
        // A composite print is kept as a negative id, so voucher 12 is recorded as -12.
        services.printVoucher = [this](int, int voucher, bool composite) { printed << (composite ? -voucher : voucher); };
        services.logError = [this](const QString &text, const QString &) { logged << text; };
    }

    Database &db() { return scratch->db(); }

    // Declared in order of dependence. Destruction runs backwards, so books, caller and connection
    // go before the database they use.
    std::unique_ptr<ScratchDatabase> scratch;
    ProcedureRegistry registry;
    std::unique_ptr<CompanyConnection> connection;
    std::unique_ptr<FailingCaller> caller;
    std::unique_ptr<VoucherBooks> books;
    int years = 0;
    TAppDetail details;
    AnsweringPrompts prompts;
    VoucherToolServices services;
    QStringList badDates;
    QStringList edited;
    QList<int> deleted;
    QList<int> printed;
    QStringList logged;
};
