/*
 * Prepares the database, services and settings that the invoice form tests run on, and opens a
 * form or a tab host for them to drive. SetUp gives the services callbacks that answer from the
 * fixture's own members or record into them, so a test changes those members first and opens the
 * form afterwards. The fixture holds one standalone form and one host at a time. The lookups
 * without a parent, as well as key and text, work on the standalone form and need it to exist.
 * TearDown releases the windows before the base fixture ends.
 */
#pragma once

#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/DocumentTabHost.h"
#include "hub/router/FormRegistry.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/InvoiceFormStates.h"
#include "invoices/TForm_BasicWorkStuff.h"
#include "invoices/TForm_BasicWorkStuffNew.h"
#include "platform/widgets/DBGridEh.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// A company with invoices of two kinds in two fiscal periods, the invoice
// forms' services over the engine context of the test (boxes recorded,
// rights by flags), settings the test writes, and two stores.
class InvoiceFormFixture : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base function, so without
        // this check the lines below would run on a context that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        app.Employer2_Ts4UseTafsili = 12;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        env().details().Employer2_Ts4UseTafsili = 12;
        env().details().UserID = kUser;
        env().details().YearsID = kYears;
        services = std::make_unique<InvoiceFormServices>(*ctx);
        services->env = &env();
        // Records the kind asked for and returns a copy of settings as it stands at the call, so a
        // switch written later does not reach a form until it asks again.
        services->settings = [this](int kind, int) {
            settingKinds << kind;
            return settings;
        };
        // Store 4 lands on index 0 and store 9 on index 1; tests that check the selected index
        // rely on this order.
        services->stores = [](QComboBox *list) {
            list->addItem(QStringLiteral("انبار مرکزی"), 4);
            list->addItem(QStringLiteral("انبار دوم"), 9);
        };
        services->routine = [this](const QString &name, QWidget *) { routines << name; };
        // A form that closes keeps its size in the option folder.
        pro().DetailsApp.AppOptionFolder = options.path() + QLatin1Char('/');
        settings.ShowPaperNum = 11;
        settings.ChangeDate = 11;
        settings.ShowShakhesNameAcc = 11;
        settings.ShowDescAcc = 11;
    }

    void TearDown() override
    {
        // The host was built with a reference to the registry, so it has to go before forms.
        host.reset();
        form.reset();
        forms.reset();
        DocumentEngineTest::TearDown();
    }

    // A standalone form of the kind, as the edit-and-copy opener shows one.
    template <typename Form = TForm_BasicWorkStuff>
    Form &openForm(int kind)
    {
        auto *f = new Form(*services);
        // Destroys the form opened before, so widget pointers taken from that one must be looked
        // up again.
        form.reset(f);
        f->template findChild<QLineEdit *>(QStringLiteral("Ed_Id_InputDoc"))->setText(QString::number(kind));
        f->show();
        QApplication::setActiveWindow(f);
        return *f;
    }

    DocumentTabHost &showHost(const QString &hostClass, int detailMode = 12)
    {
        env().details().Employer2_Ts4UseTafsili = detailMode;
        // The old host still refers to the old registry, which the next line replaces.
        host.reset();
        forms = std::make_unique<FormRegistry>();
        forms->add(QStringLiteral("TForm_BasicWorkStuff"), [this] { return new TForm_BasicWorkStuff(*services); });
        forms->add(QStringLiteral("TForm_BasicWorkStuffNew"),
                   [this] { return new TForm_BasicWorkStuffNew(*services); });
        host = std::make_unique<DocumentTabHost>(env(), *forms, hostClass);
        host->setPrompts(ctx->prompts);
        host->show();
        QApplication::setActiveWindow(host.get());
        return *host;
    }

    template <typename T = QWidget>
    static T *named(const QWidget *parent, const char *name)
    {
        // Searches the whole tree below the parent and gives null when no child has both this name
        // and this type.
        return parent->findChild<T *>(QLatin1String(name));
    }
    template <typename T = QWidget>
    T *named(const char *name) const
    {
        return named<T>(form.get(), name);
    }

    // What the user sees of the commands, in the order of the state table.
    static InvoiceFormStates::Buttons buttonsOn(const QWidget *f)
    {
        // isEnabled is false as well when a parent is disabled, so this reads the effective state.
        const auto on = [f](const char *name) { return named<QWidget>(f, name)->isEnabled(); };
        InvoiceFormStates::Buttons b;
        b.workPanel = on("Panel_Work");
        b.newButton = on("Bit_New");
        b.edit = on("Bit_Edit");
        b.cancel = on("Bit_Cancel");
        b.save = on("Bit_Save");
        b.print = on("Bit_Print");
        b.printMulti = on("Bit_PrintMulti");
        // Hidden in a tab, the exit button counts as closed.
        b.exit = on("Bit_Exit") && named<QWidget>(f, "Bit_Exit")->isVisibleTo(f);
        // isVisible needs the window itself to be shown, so call this after show().
        b.reviewLabel = named<QWidget>(f, "Label_305")->isVisible();
        return b;
    }

    // A stored invoice header; a final voucher number makes its voucher final.
    qint64 storeInvoice(int kind, int years, int number, qint64 decisiveNum = 0)
    {
        // Stays 0 for an invoice without a final voucher. With number 7 and decisiveNum 1200, a
        // MainDoc row with 1200 is stored first, its id goes into ID_Doc, and the paper number
        // becomes P7.
        qint64 voucher = 0;
        if (decisiveNum != 0)
            voucher = db().insert(QStringLiteral("INSERT INTO MainDoc (DecisiveNum, YearsID, Ts4StatusDoc, DocDate) "
                                                 "VALUES (:d, :y, 11, '1403/05/01')"),
                                  {{QStringLiteral("d"), decisiveNum}, {QStringLiteral("y"), years}}, QStringLiteral("id"));
        return db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, YearsID, DocDate, "
                                          "PaperNum, ID_Doc) VALUES (:k, :n, :y, '1403/05/01', :p, :v)"),
                           {{QStringLiteral("k"), kind},
                            {QStringLiteral("n"), number},
                            {QStringLiteral("y"), years},
                            {QStringLiteral("p"), QStringLiteral("P") + QString::number(number)},
                            {QStringLiteral("v"), voucher}},
                           QStringLiteral("id"));
    }

    // Sends the key to the form itself, not to the edit that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(form.get(), k, modifiers); }
    QString text(const char *edit) const { return named<QLineEdit>(edit)->text(); }

    QTemporaryDir options;
    std::unique_ptr<InvoiceFormServices> services;
    std::unique_ptr<InvoiceFormBase> form;
    std::unique_ptr<FormRegistry> forms;
    std::unique_ptr<DocumentTabHost> host;
    TSettingWorkStuff settings;
    QList<int> settingKinds;
    QStringList routines;
};
