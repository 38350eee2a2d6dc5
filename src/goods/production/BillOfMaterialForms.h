#pragma once

#include "goods/production/BillFormServices.h"
#include "goods/production/BillListServices.h"
#include "hub/documents/DocumentRecords.h"

#include <QPointer>

#include <memory>

class HubEnvironment;
class HubPickers;
class QWidget;
class TForm_1Grid_4MainMaterial4Stuff;
class Router;
class TForm_Pro;
struct DocumentEngineContext;

// The bill-of-material forms as the program wires them at start. The
// router makes a new form for each opening (code 67001, the twin chosen by
// the company mode) and keeps one bill list (code 67011); the document
// engine's context is made with the first form, when a company is open. The bill picker is the hub's
// (PRO_View_MadeStuff): it is made on first use and kept, and the bill it
// chose waits here for the caller.
class BillOfMaterialForms
{
public:
    // hooks: every hook of the services but the context.
    // pickers may be null: no bill picker then; selectFlag is the hub's
    // selection flag the pickers raise.
    // listHooks: every hook of the bill list but the environment and the
    // product search, which the bill picker serves.
    BillOfMaterialForms(HubEnvironment &env, TForm_Pro &pro, BillFormServices hooks, BillListServices listHooks,
                        HubPickers *pickers, bool &selectFlag, QWidget *mainForm);
    ~BillOfMaterialForms();

    void registerForms(Router &router);

    // The bill the picker chose last (TForm_1View.Main1Material4Stuff).
    const TMain1Material4Stuff &chosenBill() const { return m_chosen; }

private:
    BillFormServices services();
    BillListServices listServices();
    // The bill picker for kind 67001 without average cost; 0 when none.
    qint64 pickBill(QWidget *form);
    DocumentEngineContext &context();
    void registerPicker();

    HubEnvironment &m_env;
    TForm_Pro &m_pro;
    BillFormServices m_hooks;
    BillListServices m_listHooks;
    HubPickers *m_pickers;
    bool &m_selectFlag;
    QWidget *m_mainForm;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    TMain1Material4Stuff m_chosen;
    QPointer<TForm_1Grid_4MainMaterial4Stuff> m_picker;
};
