/*
 * Gives the payment list tests a small company and a set of services that record calls instead of
 * acting. SetUp() fills the database through header(), row(), store() and pay(), in that order,
 * because rows and payments refer to the id header() returns. A test then calls open(), which
 * builds a form over services(), and afterwards reads what the callbacks left in the lists at the
 * end of the class. The callbacks point back into the fixture, so a form must not outlive it.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/widgets/DBGridEh.h"
#include "reports/goods/InvoicePaymentsServices.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"
#include "support/TextRights.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <memory>

// The questions answered yes; the notices kept.
struct KeptPrompts : AccountPrompts
{
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
    // Kept in the order told, so a test can check the latest notice or that there was none.
    QStringList told;
};

// A company worked by hand for the payment lists, user 3 logged in with
// every right, period 1:
//
//   sale 1      1403/02/01  علی, marketer بازاریاب, entered by کاربر   rows 2 × 1,000 + 500 = 2,500
//               paid cash 1,000, card 500, cheque 300, other 200: 2,000 paid, 500 left
//   sale 2      1403/02/03  رضا, entered by دیگری                     stored 1,000; paid cash 1,200: 0 left
//   purchase 1  1403/02/02  علی, entered by کاربر                      stored 700; paid cash 700
class InvoicePaymentsFixture : public HubDatabaseTest
{
protected:
    static constexpr int kUser = 3;
    // Must equal the TableK ids written out in SetUp(), as the invoices and the user list both
    // refer to them.
    static constexpr qint64 kClerk = 77;
    static constexpr qint64 kOther = 78;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp() only returns from that function, so it is
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = kUser;
        app.YearsID = 1;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        app.Tarikh_Main = QStringLiteral("1403/06/01");
        // All three folders lie in the temporary directory, which goes away with the fixture.
        app.AppOptionFolder = options.path() + QStringLiteral("/");
        app.PrintFolder = options.path() + QStringLiteral("/");
        app.Folder4Export = options.path() + QStringLiteral("/");
        app.DataBaseName = QStringLiteral("DBVarda1");
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names, &prompts);
        // The ids are set by hand so that tests can type 7002 or 7003 into an edit.
        db().exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (7001, 7001, 7001, "
                                 "'علی'), (7002, 7002, 7002, 'بازاریاب'), (7003, 7003, 7003, 'رضا')"));
        // row() writes this id 901 into each invoice row.
        db().exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes) VALUES (901, 'چای', 41)"));
        db().exec(QStringLiteral("INSERT INTO TableK (ID, WorkName, UserName) VALUES (77, 'u77', 'کاربر'), "
                                 "(78, 'u78', 'دیگری')"));
        // The only invoice with a marketer, 7002, so choosing him must leave just this one.
        sale1 = header(6, 1, QStringLiteral("1403/02/01"), 7001, 7002, kClerk);
        row(sale1, 2, 1000);
        row(sale1, 1, 500);
        sale2 = header(6, 2, QStringLiteral("1403/02/03"), 7003, 0, kOther);
        // This sale gets no rows; its payable amount is written straight into the header.
        store(sale2, 1000);
        purchase1 = header(7, 1, QStringLiteral("1403/02/02"), 7001, 0, kClerk);
        store(purchase1, 700);
        // The document kind decides the payment column: 1101 is cash, 1151 card, 3 cheque and 1111
        // other. Cash over both sales is thus 1,000 + 1,200 = 2,200.
        pay(1101, 6, sale1, 1000);
        pay(1151, 6, sale1, 500);
        pay(3, 6, sale1, 300);
        pay(1111, 6, sale1, 200);
        pay(1101, 6, sale2, 1200);
        // The cash document of a purchase has its own kind, 1102.
        pay(1102, 7, purchase1, 700);
    }

    // Returns the new row's id, which is not the invoice number: sale 1 and purchase 1 share
    // number 1. A marketer of 0 means none.
    qint64 header(int kind, int number, const QString &date, qint64 account, qint64 marketer, qint64 user)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, "
                                          "IDSaller, Id_CreateUser, YearsID) VALUES (:k, :n, :d, :a, :s, :u, 1)"),
                           {{QStringLiteral("k"), kind}, {QStringLiteral("n"), number}, {QStringLiteral("d"), date},
                            {QStringLiteral("a"), account}, {QStringLiteral("s"), marketer},
                            {QStringLiteral("u"), user}},
                           QStringLiteral("id"));
    }

    // Fee is the price of one unit, so quantity 2 at 1,000 adds 2,000 to the invoice.
    void row(qint64 main, int quantity, qint64 fee)
    {
        db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, Fee, ValueUnit01) VALUES (:m, 901, "
                                 ":f, :q)"),
                  {{QStringLiteral("m"), main}, {QStringLiteral("f"), fee}, {QStringLiteral("q"), quantity}});
    }

    void store(qint64 main, qint64 payable)
    {
        db().exec(QStringLiteral("UPDATE MainWorkOnStuff SET FeePayable = :p WHERE id = :id"),
                  {{QStringLiteral("p"), payable}, {QStringLiteral("id"), main}});
    }

    // Each payment is a document of its own with a single row. The row names its invoice by kind
    // and id together.
    void pay(int documentKind, int invoiceKind, qint64 invoice, qint64 amount)
    {
        const qint64 document = db().insert(QStringLiteral("INSERT INTO MainChek (ID_Input, DocDate, YearsID) "
                                                           "VALUES (:k, '1403/02/10', 1)"),
                                            {{QStringLiteral("k"), documentKind}}, QStringLiteral("id"));
        db().exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Fee, InpUnit_Code, Id_InpUnit) VALUES (:m, :f, "
                                 ":k, :i)"),
                  {{QStringLiteral("m"), document}, {QStringLiteral("f"), amount}, {QStringLiteral("k"), invoiceKind},
                   {QStringLiteral("i"), invoice}});
    }

    InvoicePaymentsServices services()
    {
        InvoicePaymentsServices s;
        s.report.env = &env();
        s.report.rights = &rights;
        s.report.accounts = hub.get();
        s.report.route = [this](const FormRequest &r) { routed << r; };
        // Answers with a fixed path, so an export runs without a file dialog.
        s.report.exportChooser = [this](const QString &, const QString &, const QString &) {
            return options.filePath(QStringLiteral("payments.xlsx"));
        };
        s.prompts = &prompts;
        s.fillUsers = [](QComboBox *list) {
            // The order matters to tests that choose by index: 0 is everyone, 1 the clerk, 2 the
            // other user.
            list->addItem(QStringLiteral("همه"), 0);
            list->addItem(QStringLiteral("کاربر"), kClerk);
            list->addItem(QStringLiteral("دیگری"), kOther);
        };
        // A kind without an entry gives 0, so the due date has to be switched on by a test.
        s.showDatePayment = [this](int kind) { return dueDateShown.value(kind); };
        s.editInvoice = [this](int kind, quint32 id) { edited << qMakePair(kind, qint64(id)); };
        // The id comes first here but the kind is stored first, matching the order in edited.
        s.printInvoice = [this](quint32 id, int kind) { printedInvoices << qMakePair(kind, qint64(id)); };
        s.editAccount = [this](quint32 id) { accountsEdited << qint64(id); };
        s.printGrid = [this](DBGridEh *grid, const QString &title) {
            titles << title;
            // Counted before the result is returned, so a failed print is recorded too.
            printedRows << grid->model()->rowCount();
            return printerWorks;
        };
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services());
        // The unique_ptr owns the form; if closing deleted it as well, it would be freed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    QTemporaryDir options;
    TextRights rights;
    KeptPrompts prompts;
    bool flag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    // Declared after the rights, buffers and prompts it is built with, so it is destroyed before
    // them.
    std::unique_ptr<AccountHub> hub;
    qint64 sale1 = 0, sale2 = 0, purchase1 = 0;
    QHash<int, int> dueDateShown;
    // Set to false to make the next print report failure.
    bool printerWorks = true;
    QList<FormRequest> routed;
    QList<QPair<int, qint64>> edited;
    QList<QPair<int, qint64>> printedInvoices;
    QList<qint64> accountsEdited;
    QStringList titles;
    QList<int> printedRows;
};
