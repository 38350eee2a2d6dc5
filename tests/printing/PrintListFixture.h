/*
 * Gives the print tests a seeded company, a logged-in user and services that record requests
 * instead of printing. SetUp fills the application details, and services() returns callbacks that
 * append to `printed` or `opened`, so a test compares strings to learn what was requested and in
 * which order. The callbacks hold a pointer to the fixture, so a form built from them must not
 * outlive the test. account() and voucher() insert rows directly; accounts come first, because
 * voucher rows store their ids.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountPrompts.h"
#include "printing/PrintListServices.h"
#include "shared/TAppDetail.h"
#include "support/QtPrinters.h"
#include "support/TextRights.h"

#include <QStringList>
#include <QTemporaryDir>

// Questions answered from a queue (yes once it runs dry), messages kept.
struct QueuedPrompts : AccountPrompts
{
    // Used up from the front: {false} refuses the first question and agrees to those after it.
    QList<bool> answers;
    QStringList asked;
    QStringList told;
    bool ask(const QString &text, const QString &, const QString &, const QString &, int, bool) override
    {
        asked << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company on each engine in period 1 (1403), user 3 logged in, with the
// print lists' services recording what they were asked to print.
class PrintListFixture : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base leaves just the base method, so each SetUp in the
        // chain has to check again before it uses the environment.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = kUser;
        app.YearsID = 1;
        app.YearsShowingID = 3;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        app.Tarikh_Main = QStringLiteral("1403/06/15");
        // Both folders lie in a temporary directory that is deleted along with the fixture.
        app.AppOptionFolder = m_options.path() + QStringLiteral("/");
        app.Folder4Export = m_options.path() + QStringLiteral("/export/");
        app.DataBaseName = QStringLiteral("DBVarda1");
    }

    PrintListServices services()
    {
        PrintListServices s;
        s.env = &env();
        s.prompts = &prompts;
        s.rights = &rights;
        // Reads `days` at call time, so a test can change the pair after the form was opened.
        s.voucherDays = [this] { return days; };
        s.invoiceDays = [this] { return days; };
        s.printVoucher = [this](int decisive, int id, qint16 preview) {
            printed << QStringLiteral("simple %1 %2 %3").arg(decisive).arg(id).arg(preview);
        };
        // The folder is recorded only for a PDF; otherwise the entry ends in a space, as in "multi
        // 7 12 0 ".
        s.printVoucherMulti = [this](int decisive, int id, qint16 preview, bool pdf, const QString &folder) {
            printed << QStringLiteral("multi %1 %2 %3 %4").arg(decisive).arg(id).arg(preview).arg(pdf ? folder : QString());
            // Lets a test step in during a print run, after the entry was recorded. An unset
            // std::function throws when called, hence the check.
            if (onPrint)
                onPrint();
        };
        s.loadInvoiceSettings = [this](int kind) { printed << QStringLiteral("settings %1").arg(kind); };
        // The flag is recorded as 0 or 1: invoice 15 of kind 6 with reload gives "invoice 15 6 1".
        s.printInvoice = [this](int id, int kind, bool reload) {
            printed << QStringLiteral("invoice %1 %2 %3").arg(id).arg(kind).arg(reload);
            if (onPrint)
                onPrint();
        };
        s.printGrid = [this](class DBGridEh *, const QString &title, bool toPrinter, QWidget *) {
            printed << QStringLiteral("grid %1").arg(toPrinter) + QLatin1Char('|') + title;
            return true;
        };
        s.openFolder = [this](const QString &folder) { opened << folder; };
        return s;
    }

    // A voucher of the period with its rows (account, debit, credit).
    qint64 voucher(int decisive, const QString &date, const QList<std::tuple<qint64, qint64, qint64>> &rows,
                   int status = 11)
    {
        // Each voucher gets the same print log (state 2, user 3, 1403/02/02 10:00), which the
        // procedure tests look for.
        const qint64 id = db().insert(
            QStringLiteral("INSERT INTO MainDoc (DecisiveNum, DocDate, Explanation, YearsID, Ts4StatusDoc, "
                           "Id_CreateUser, Ts4Print, IDUser4Print, Date4Print, Time4Print) "
                           "VALUES (:n, :d, 'شرح', 1, :s, 3, 2, 3, '1403/02/02', '10:00')"),
            {{QStringLiteral("n"), decisive}, {QStringLiteral("d"), date}, {QStringLiteral("s"), status}},
            QStringLiteral("id"));
        // Debits and credits are not compared, so a test can store a voucher that does not
        // balance.
        for (const auto &[account, debit, credit] : rows)
            db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, RowDesc) "
                                     "VALUES (:m, :a, :b, :c, 'ردیف')"),
                      {{QStringLiteral("m"), id}, {QStringLiteral("a"), account}, {QStringLiteral("b"), debit},
                       {QStringLiteral("c"), credit}});
        return id;
    }

    // `up` is the parent's id, or 0 at the top level. Create parents first and pass the returned
    // id on to the next level.
    qint64 account(qint64 up, int level, qint64 code, const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainAcc (ID_Up, Lv_Acc, CodeAcc, nameacc) VALUES (:u, :l, :c, :n)"),
                           {{QStringLiteral("u"), up}, {QStringLiteral("l"), level}, {QStringLiteral("c"), code},
                            {QStringLiteral("n"), name}},
                           QStringLiteral("id"));
    }

    static constexpr int kUser = 3;
    QueuedPrompts prompts;
    TextRights rights;
    std::pair<qint16, qint16> days{-1, 0};
    QStringList printed;
    QStringList opened;
    std::function<void()> onPrint;

private:
    QTemporaryDir m_options;
};
