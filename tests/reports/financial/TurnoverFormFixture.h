/*
 * Gives tests of the turnover windows a small set of books in a database and a service bundle that
 * records calls instead of acting on them. SetUp fills the application details, builds the account
 * hub and posts five vouchers, keeping ids for later comparison. services() ties a form to this
 * fixture, and open() builds, fills and shows one. What the form asks for through the recording
 * callbacks lands in the lists at the end of the class, to be read after driving the form. The
 * callbacks hold a pointer to the fixture, so a form must not outlive it.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "database/vouchers/VoucherBooks.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "reports/financial/TurnoverServices.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"
#include "support/TextRights.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

// Answers yes to each question and swallows messages, so account hub code that prompts runs on
// without waiting for a user.
struct QuietPrompts : AccountPrompts
{
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &, const QString &, const QString &, int) override {}
};

// A company worked by hand for the turnover windows, user 3 logged in
// with every right:
//
//   1403/01/10  V1 (invoice 6)  علی bed 1,000,000   فروش bes 1,000,000
//   1403/02/01  V2 final 5      علی bes 400,000     صندوق bed 400,000
//   1403/03/01  V3              علی bes 600,000     صندوق bed 600,000   (علی at 0)
//   1403/04/01  V4              علی bed 50,000      فروش bes 50,000
//   1403/04/05  V5              رضا bed 70,000      فروش bes 70,000
//
// علی and رضا sit under the head account بدهکاران.
class TurnoverFormFixture : public HubDatabaseTest
{
protected:
    static constexpr int kUser = 3;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base returns only from the base SetUp, so without this
        // check the lines below would go on with a fixture that was never made ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = kUser;
        app.YearsID = 1;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        app.Tarikh_Main = QStringLiteral("1403/06/01");
        // Both folders lie in the temporary directory, which is removed with the fixture. The
        // slash is added because path() ends without one.
        app.AppOptionFolder = options.path() + QStringLiteral("/");
        app.PrintFolder = options.path() + QStringLiteral("/");
        app.DataBaseName = QStringLiteral("DBVarda1");
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names, &prompts);

        VoucherBooks books(db());
        const int years = books.period();
        debtors = books.account(QStringLiteral("بدهکاران"), VoucherBooks::kPermanent, 101);
        ali = books.account(QStringLiteral("علی"), VoucherBooks::kPermanent, 10101);
        reza = books.account(QStringLiteral("رضا"), VoucherBooks::kPermanent, 10102);
        // The three accounts must exist first, because their ids are bound here to put علی and رضا
        // under the head at level 2.
        db().exec(QStringLiteral("UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE id IN (:a, :b)"),
                  {{QStringLiteral("up"), debtors}, {QStringLiteral("a"), ali}, {QStringLiteral("b"), reza}});
        db().exec(QStringLiteral("UPDATE MainAcc SET SubAcc = 2 WHERE id = :a"), {{QStringLiteral("a"), debtors}});
        const qint64 sales = books.account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        const qint64 cash = books.account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 102);

        v1 = books.voucher(years, {QStringLiteral("1403/01/10"), 6});
        // The rows of علی are gathered in posting order, so an index into aliRows follows the
        // voucher dates. His running remainder after the four rows is 1,000,000, then 600,000,
        // then 0, then 50,000.
        aliRows << books.row(v1, ali, 1000000, 0, QStringLiteral("فاکتور فروش"), 6, 77);
        books.row(v1, sales, 0, 1000000, QStringLiteral("فاکتور فروش"), 6, 77);
        const qint64 v2 = books.voucher(years, {QStringLiteral("1403/02/01"), 0, 11, 0, 5});
        // The صندوق row goes in first here and in V3, so the row of علی is the second of its
        // voucher; in V1 and V4 it is the first.
        books.row(v2, cash, 400000, 0);
        aliRows << books.row(v2, ali, 0, 400000, QStringLiteral("دریافت"));
        const qint64 v3 = books.voucher(years, {QStringLiteral("1403/03/01")});
        books.row(v3, cash, 600000, 0);
        aliRows << books.row(v3, ali, 0, 600000, QStringLiteral("تسویه"));
        const qint64 v4 = books.voucher(years, {QStringLiteral("1403/04/01")});
        aliRows << books.row(v4, ali, 50000, 0, QStringLiteral("فروش دوم"));
        books.row(v4, sales, 0, 50000);
        const qint64 v5 = books.voucher(years, {QStringLiteral("1403/04/05")});
        rezaRow = books.row(v5, reza, 70000, 0, QStringLiteral("فروش رضا"));
        books.row(v5, sales, 0, 70000);
    }

    TurnoverServices services()
    {
        TurnoverServices s;
        s.report.env = &env();
        s.report.rights = &rights;
        s.report.accounts = hub.get();
        s.report.route = [this](const FormRequest &r) { routed << r; };
        // Answers the question for an export file with a fixed path in the temporary directory, so
        // no file dialog opens and the test knows where to look.
        s.report.exportChooser = [this](const QString &, const QString &, const QString &) {
            return options.filePath(QStringLiteral("turnover.xlsx"));
        };
        // Reads the settings member at each call rather than a copy taken now, so a test can
        // change settings after services() has run and the next call returns the new values.
        s.settings = [this] { return settings; };
        // The values are widened to qint64 so that one list can hold them, in the order kind,
        // source, voucher, row.
        s.editDocument = [this](int kind, quint32 source, quint32 voucher, quint32 row) {
            edited << QList<qint64>{kind, source, voucher, row};
        };
        s.editAccount = [this](bool create, quint32 id) { accountsEdited << qMakePair(create, qint64(id)); };
        s.showVoucher = [this](int decisive, quint32 voucher) { shown << qMakePair(decisive, qint64(voucher)); };
        // Keeps the number of rows instead of the table, which is only borrowed by reference for
        // the length of the call.
        s.print = [this](bool goods, const MemoryTable &rows, const QString &name, const QString &range,
                         const QString &file, bool design) {
            printed << Print{goods, rows.RecordCount(), name, range, file, design};
        };
        // A fixed time keeps any text built from it the same from run to run.
        s.clockText = [] { return QStringLiteral(" 10:15 "); };
        return s;
    }

    // Opens the form as the report opener does: the account and dates into
    // the hidden edits, then shown.
    template <class Form>
    std::unique_ptr<Form> open(qint64 account, const QString &from = QStringLiteral("1403/01/01"),
                               const QString &to = QStringLiteral("1403/12/30"))
    {
        auto form = std::make_unique<Form>(services());
        // The unique_ptr owns the form, so Qt must not delete it on close as well; that would
        // delete it twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        namedChild<QLineEdit>(*form, "Ed_IDObject")->setText(QString::number(account));
        namedChild<QLineEdit>(*form, "MaskEdit1")->setText(from);
        namedChild<QLineEdit>(*form, "MaskEdit2")->setText(to);
        form->show();
        return form;
    }

    qint64 stampsOf(qint64 user) const
    {
        // The method is const but needs the non-const db(), hence the cast. The query only counts
        // rows.
        return const_cast<TurnoverFormFixture *>(this)
            ->db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM UserViewRowDoc WHERE IDUser = :u"), {{QStringLiteral("u"), user}})
            .toLongLong();
    }

    // services() can name this type before its definition because member function bodies are
    // compiled with the whole class in view.
    struct Print
    {
        bool goods;
        int rows;
        QString name, range, file;
        bool design;
    };

    QTemporaryDir options;
    TextRights rights;
    QuietPrompts prompts;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    // Declared after the rights, prompts, flag and buffers it is built with. Members are destroyed
    // in reverse order, so the hub goes before them; moving it above them would break that.
    std::unique_ptr<AccountHub> hub;
    TurnoverSettings settings;
    qint64 debtors = 0, ali = 0, reza = 0, v1 = 0, rezaRow = 0;
    QList<qint64> aliRows;
    QList<FormRequest> routed;
    QList<QList<qint64>> edited;
    QList<QPair<bool, qint64>> accountsEdited;
    QList<QPair<int, qint64>> shown;
    QList<Print> printed;
};
