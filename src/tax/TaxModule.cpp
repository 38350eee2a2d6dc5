#include "tax/TaxModule.h"

#include "hub/HubBundle.h"
#include "hub/TForm_1View.h"
#include "tax/TForm_TaxMovadin.h"

using namespace Qt::Literals::StringLiterals;

TaxModule::TaxModule(HubBundle &hub)
{
    TForm_1View &view = hub.view;
    TForm_Pro &pro = hub.pro;
    QWidget *mainForm = hub.mainForm;
    view.registerSharedForm(u"TForm_TaxMovadin"_s, [this, &view, &pro, mainForm]() -> QWidget * {
        auto *form = new TForm_TaxMovadin(pro, mainForm);
        form->setWindowFlag(Qt::Window);
        form->hide();
        form->traceLine = [&view](const QString &line) { emit view.traceLine(line); };
        // A token taken under the old identity must not be used any more.
        QObject::connect(&view, &TForm_1View::companyIdentityLoaded, form,
                         [form] { form->client().clearToken(); });
        m_workForm = form;
        return form;
    });
}

TaxModule::~TaxModule() = default;

TForm_TaxMovadin *TaxModule::workForm() const
{
    return m_workForm;
}
