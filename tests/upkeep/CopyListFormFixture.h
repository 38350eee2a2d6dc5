#pragma once

#include "upkeep/CopyCompanies.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentServices.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"
#include "support/NamedChild.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A list that copies documents into another company, shown over a source
// and a target company of period 1403; the target is chosen and tested
// through the form's frame as a user does.
template <class Form>
class CopyListFormFixture : public ::testing::Test
{
protected:
    using Services = typename Form::Services;

    // The services every copy list needs; a test adds its own before open.
    Services services()
    {
        co = std::make_unique<CopyCompanies>(QStringLiteral("sqlite"));
        TAppDetail &app = co->pro().DetailsApp;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        env = std::make_unique<HubEnvironment>(co->sourceConnection(), co->registry(), co->pro());
        env->setErrorReporter([this](const std::exception *e, bool, const QString &english, const QString &) {
            co->errors << english + (e ? QStringLiteral(": ") + QString::fromUtf8(e->what()) : QString());
        });
        Services s;
        s.env = env.get();
        s.copy.cleanUp = [this](const QString &) {
            co->pro().Connection4_LocalWork.call(QStringLiteral("AD_DeleteErrorAllRow4BetWeen"), {});
            return true;
        };
        s.copy.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
        return s;
    }

    void open(const Services &s)
    {
        form = std::make_unique<Form>(s);
        form->target().prompts = co->prompts();
        form->show();
    }

    template <class T>
    T *child(const char *name) { return namedChild<T>(*form, name); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    void chooseTarget()
    {
        auto *combo = child<QComboBox>("RzCombo_CompID");
        combo->setCurrentIndex(combo->findText(co->targetId()));
        click("BitBtn_TSDB");
    }

    // Lists the documents of a date typed into the list's date edit.
    void list(const char *dateEdit, const QString &date)
    {
        child<QLineEdit>(dateEdit)->setText(date);
        click("Bit_View");
    }

    DataGridModel *model() { return child<DBGridEh>("DBGrid_Main")->dataModel(); }

    std::unique_ptr<CopyCompanies> co;
    std::unique_ptr<HubEnvironment> env;
    std::unique_ptr<Form> form;
};
