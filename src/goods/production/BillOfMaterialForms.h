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
class TForm_Ed_DefinitionMaterial;
class Router;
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
    BillOfMaterialForms(HubEnvironment &env, BillFormServices hooks, BillListServices listHooks,
                        HubPickers *pickers, bool &selectFlag, QWidget *mainForm);
    ~BillOfMaterialForms();

    void registerForms(Router &router);
    // The parts definitions (code 67021) and their list (67121), which share
    // the bill forms and the picker. partsHooks: the hooks that differ from
    // the bills' (the edit right of the parts); partsListHooks: the list's
    // edit and delete of kind 67021.
    void registerPartsForms(Router &router, BillFormServices partsHooks, BillListServices partsListHooks);

    // The bill the picker chose last (TForm_1View.Main1Material4Stuff).
    const TMain1Material4Stuff &chosenBill() const { return m_chosen; }

private:
    BillFormServices services();
    BillListServices listServices(BillListServices hooks, int kind);
    // The picker of analyses of the kind without average cost; 0 when none.
    qint64 pickBill(QWidget *form, int kind);
    // The list, when it is showing, shows its search again.
    static bool refresh(TForm_Ed_DefinitionMaterial *list);
    DocumentEngineContext &context();
    void registerPicker();

    HubEnvironment &m_env;
    BillFormServices m_hooks;
    BillListServices m_listHooks;
    HubPickers *m_pickers;
    bool &m_selectFlag;
    QWidget *m_mainForm;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    TMain1Material4Stuff m_chosen;
    QPointer<TForm_1Grid_4MainMaterial4Stuff> m_picker;
    QPointer<TForm_Ed_DefinitionMaterial> m_billList;
    QPointer<TForm_Ed_DefinitionMaterial> m_partsList;
};
