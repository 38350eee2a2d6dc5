#pragma once

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/HubForms.h"
#include "hub/router/RouterTable.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"
#include "hub/users/RightsString.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// A stand-in for every form the router opens: it carries the edits and the
// button that real forms receive values and commands through.
class TestForm : public QWidget
{
public:
    explicit TestForm(const QString &className)
    {
        setProperty("formClass", className);
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"Ed_FormNUpMenu", "Ed_IdStuff", "Ed_IDWhatShow", "Ed_TS4NewOrEdit",
                                 "Ed_IDMainWork", "Ed_IDObject", "Ed_WorkType", "Ed_Ts4SumWorkStuff2Acc",
                                 "Ed_IDInput_4Form", "MaskEdit_01", "MaskEdit2", "Ed_Id_InputDoc", "Ed_IdMain",
                                 "Ed_TsEdit", "Ed_IDRow_4EditDoc", "Ed_DocType", "Ed_IDInput4Work",
                                 "Ed_TS4_CreateOrReportAcc", "Ed_IDStuff_4CreateStuff", "Ed_Note"}) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("BitBtn4Work2OtherForm"));
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        layout->addWidget(button);
    }

    QString className() const { return property("formClass").toString(); }
    // The name must be in the constructor's list, because the found edit is dereferenced directly;
    // add new names there first.
    QString edit(const char *name) const
    {
        return findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }

    int clicks = 0;
};

// Rights held by the logged-in user, one text per column ("0" when absent).
class FakeRights : public RightsSource
{
public:
    // Takes the column's own text, or allColumns when it has none, and lets RightsString::grants
    // judge it for IDWhatWork. With columns empty and allColumns untouched, each column is judged
    // on "0". The first argument plays no part.
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &ColName_In, quint16 IDWhatWork) override
    {
        ++asked;
        return RightsString::grants(columns.value(ColName_In, allColumns), IDWhatWork);
    }
    QHash<QString, QString> columns;
    QString allColumns = QStringLiteral("0");
    int asked = 0;
};

class RecordingPresenter : public FormPresenter
{
public:
    void showModeless(QWidget *form) override { FormPresenter::showModeless(form); }
    void showModal(QWidget *form) override
    {
        modal << form;
        form->show();   // a test cannot wait for a modal form to close
    }
    // Not owned; an entry stays in the list after its form closes.
    QList<QWidget *> modal;
};

// Answers each procedure call with a default-constructed DataSet, so the router can run without a
// connection.
class NoDatabase : public ProcedureCaller
{
public:
    DataSet call(const QString &, const ProcParams &) override { return {}; }
};

class RouterTest : public ::testing::Test
{
protected:
    RouterTest()
    {
        env.setErrorReporter([this](const std::exception *, bool, const QString &english, const QString &) {
            logLines << english;
        });
        auto recording = std::make_unique<RecordingPresenter>();
        // Taken before the move, which leaves the unique_ptr empty.
        presenter = recording.get();
        forms.setPresenter(std::move(recording));
        for (const QString &cls : allClasses())
            router.registerForm(cls, [cls] { return new TestForm(cls); });
        // These openers only record: a request for one adds its name to openerCalls and overwrites
        // lastOpen, but creates no form.
        for (const char *opener : {"PRO_Master_OutCheck", "PRO_Master_InpCheck", "PRO_Master_InpOut4CashOrBank",
                                   "PRO_Master_StoreInpOut", "PRO_Master_StoreMinussPluss"})
            router.setDocumentOpener(QString::fromLatin1(opener), [this, opener](const DocumentOpenRequest &r) {
                openerCalls << QString::fromLatin1(opener);
                lastOpen = r;
            });
        // Reads the member when called, so a test may set openingVoucherId after construction.
        router.setOpeningVoucherLookup([this] { return openingVoucherId; });
        pro.DetailsApp.UserID = 7;
    }

    // A form left visible would be found by the next test's shownForms().
    ~RouterTest() override { closeAll(); }

    // Every class the table, the report opener and the special branches name.
    static QStringList allClasses()
    {
        QStringList classes{QStringLiteral("TForm_CreateDoc"), QStringLiteral("TForm_1GridAcc"),
                            QStringLiteral("TForm_1GridStuff")};
        for (const RouteRow &row : RouterTable::instance().rows()) {
            classes << row.classes;
            for (int code : row.codes)
                if (!ReportOpener::hostClassFor(code).isEmpty())
                    classes << ReportOpener::hostClassFor(code);
        }
        // Several rows or codes can lead to one class, which should be registered once.
        classes.removeDuplicates();
        return classes;
    }

    // Searches the whole application, not just this fixture, and skips hidden forms, so one that
    // was created but not shown is left out.
    static QList<TestForm *> shownForms()
    {
        QList<TestForm *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = dynamic_cast<TestForm *>(w); f && f->isVisible())
                shown << f;
        return shown;
    }

    // Null when no visible form has the class. With two of them, the one returned depends on Qt's
    // widget order, so don't rely on it.
    static TestForm *shown(const QString &className)
    {
        for (TestForm *f : shownForms())
            if (f->className() == className)
                return f;
        return nullptr;
    }

    static void closeAll()
    {
        for (TestForm *f : shownForms())
            f->close();
    }

    FormRequest request(int code, int objectId = 0)
    {
        FormRequest r;
        r.ID_Form4Show = code;
        r.IDObject_4Work = objectId;
        return r;
    }

    void open(int code, int objectId = 0) { router.show(request(code, objectId)); }

    // Something opened: a form shows or a document opener ran.
    bool somethingOpened() const { return !shownForms().isEmpty() || !openerCalls.isEmpty(); }

    // Declaration order matters: members are built top to bottom, and env, reports and router take
    // earlier members in their initialisers.
    TForm_Pro pro;
    ProcedureRegistry registry;
    NoDatabase noDatabase;
    HubEnvironment env{noDatabase, registry, pro};
    FakeRights rights;
    HubForms forms;
    ReportOpener reports{forms};
    Router router{env, rights, forms, reports};
    RecordingPresenter *presenter = nullptr;
    QStringList openerCalls;
    DocumentOpenRequest lastOpen;
    QStringList logLines;
    int openingVoucherId = 0;
};
