/*
 * Prepares a database, rights, prompts and list services for tests of goods document lists. A test
 * stores documents with document() and row(), calls recompute() to bring the stock up to date,
 * then opens a form through services() and showList(). It types keys with search() and reads the
 * result with numbersShown() and stockOf(). The services hold pointers into the fixture, so what a
 * test changes in rights, prompts or settings reaches a form that is already open.
 */
#pragma once

#include "hub/HubDatabaseTest.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentDispatchOpeners.h"
#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/users/RightsSource.h"
#include "invoices/list/WorkStuffListBase.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Rights held per "column:right"; every right unless taken away.
struct ListRights : RightsSource
{
    QSet<QString> denied;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        // The table number is ignored, so a denial such as "StrSaleStuff:4" applies to that column
        // name in whatever table is asked.
        return denied.contains(column + QLatin1Char(':') + QString::number(right)) ? 0 : 1;
    }
};

// Every question answered yes; what is told is kept.
struct ListPrompts : AccountPrompts
{
    QStringList told;
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    // Keeps the text alone and adds to what is there, so a test that checks one message at a time
    // clears the list first.
    void tell(const QString &text, const QString &, const QString &, int) override { told << text; }
};

// A company of two goods (tea and sugar) in fiscal period 2 for the lists of
// goods documents: stored documents with their rows, the lists' services
// with the hub's real delete, and what a list shows.
class GoodsListFixture : public HubDatabaseTest
{
protected:
    static constexpr int kYears = 2, kTea = 7, kSugar = 8;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or fatal failure in the base only returns from its own SetUp, so it is tested
        // here before the database is used; a derived SetUp needs the same test.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = 1;
        env().details().YearsID = kYears;
        env().details().AppOptionFolder = options.path() + QLatin1Char('/');
        env().details().DataBaseName = QStringLiteral("DBVarda1");
        for (const auto &[id, name] : {std::pair{kTea, QStringLiteral("چای سبز")}, std::pair{kSugar, QStringLiteral("قند")}})
            db().exec(QStringLiteral("INSERT INTO MainStuff (id, code, name) VALUES (:i, :i, :n)"),
                      {{QStringLiteral("i"), id}, {QStringLiteral("n"), name}});
    }

    // Stores the document head and returns its new id for row() to use. Voucher 0 stands for none,
    // and a null paper number is stored as an empty string.
    qint64 document(int kind, int number, const QString &date, qint64 voucher, const QString &paper, int years)
    {
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, ID_Doc, "
                                          "PaperNum, YearsID, Id_Acc) VALUES (:k, :n, :d, :v, :p, :y, 40)"),
                           {{QStringLiteral("k"), kind},
                            {QStringLiteral("n"), number},
                            {QStringLiteral("d"), date},
                            {QStringLiteral("v"), voucher},
                            {QStringLiteral("p"), paper.isNull() ? QStringLiteral("") : paper},
                            {QStringLiteral("y"), years}},
                           QStringLiteral("id"));
    }

    void row(qint64 main, int goods, double quantity, qint64 fee, const QString &desc)
    {
        db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, StuffDesc) "
                                 "VALUES (:m, :g, :q, :f, :d)"),
                  {{QStringLiteral("m"), main},
                   {QStringLiteral("g"), goods},
                   {QStringLiteral("q"), quantity},
                   {QStringLiteral("f"), fee},
                   {QStringLiteral("d"), desc}});
    }

    // The stock of every goods item of the period, with average costs.
    void recompute()
    {
        env().connection().call(QStringLiteral("AU_UpDateRemainStuff"),
                                {{QStringLiteral("@IdStuff"), 0}, {QStringLiteral("@StartDate"), QString()},
                                 {QStringLiteral("@EndDate"), QString()}, {QStringLiteral("@IdWorkStuff"), 0},
                                 {QStringLiteral("@WhatUnit"), 0}, {QStringLiteral("@TS4_AVGFee"), 1},
                                 {QStringLiteral("@YearsID_In"), kYears}});
    }

    // The services every list test starts from; the delete is the hub's
    // own, every question answered yes, and is recorded.
    WorkStuffListServices services()
    {
        // The callbacks below capture the fixture, so a form using them must not outlive the test.
        WorkStuffListServices s;
        s.env = &env();
        s.prompts = &prompts;
        s.rights = &rights;
        // Returns the same settings for whatever kind is asked and notes the kind.
        s.settings = [this](int kind, int) {
            settingKinds << kind;
            return settings;
        };
        s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
            // Recorded before the delete runs, so an entry shows what the list asked for and not
            // that it succeeded. Tea and sugar of a sale give "6|id|7, 8, ", with the trailing
            // separator.
            deleted << QStringLiteral("%1|%2|%3").arg(kind).arg(id).arg(goods);
            auto ctx = HubDocumentContext::make(env());
            // Without this the fresh context would not use the fixture's rights, and a denial set
            // by a test would not reach the delete.
            ctx->rights = &rights;
            ctx->prompts.question = [](const QString &, const QString &, const QString &, const QString &, int,
                                       quint16) { return int(mrOk); };
            return DocumentDispatchers(*ctx, DocumentDispatchOpeners{})
                .PRO_Del_ComboAllDoc_WithCase(kind, id, false, 1, true, goods);
        };
        return s;
    }

    template <typename Form>
    static std::unique_ptr<Form> showList(WorkStuffListServices s)
    {
        auto form = std::make_unique<Form>(std::move(s));
        form->show();
        // Made active after it is shown, so that key presses and focus work as in a window in use.
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // The name must be the edit's object name; findChild gives null when nothing matches.
    static QLineEdit *edit(QWidget *form, const QString &name) { return form->findChild<QLineEdit *>(name); }

    // Types the key into the edit and presses Enter there.
    static void search(QWidget *form, const QString &name, const QString &text)
    {
        QLineEdit *box = edit(form, name);
        // Replaces the old text without key events; the Return press is what sets off the search.
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Gives one number per row and not per document, so an invoice 10 with two rows yields 10, 10.
    // A table that is not open gives an empty list, the same as a search without hits.
    static QList<qint64> numbersShown(WorkStuffListBase &form)
    {
        QList<qint64> out;
        MemoryTable &rows = form.rows();
        if (!rows.Active())
            return out;
        for (int i = 0; i < rows.RecordCount(); ++i)
            out << MemoryTable::wholeNumberOf(rows.valueAt(i, rows.fieldIndex(QStringLiteral("Id_WokInput"))));
        return out;
    }

    // Reads the stored stock of period 2. With 10 bought and 2 and 1 sold in the period, the tea
    // stands at 7 after recompute().
    qint64 stockOf(int goods)
    {
        return db().scalar(QStringLiteral("SELECT NowStoreUnit01 FROM DetailStuff4Variable WHERE Id_Stuff = :g AND "
                                          "YearsID = :y"),
                           {{QStringLiteral("g"), goods}, {QStringLiteral("y"), kYears}})
            .toLongLong();
    }

    QTemporaryDir options;
    ListRights rights;
    ListPrompts prompts;
    TSettingWorkStuff settings;
    QList<int> settingKinds;
    QStringList deleted;
};
