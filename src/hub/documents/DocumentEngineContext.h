#pragma once

#include "shared/ServicePrompts.h"

#include <QString>
#include <functional>

class AccountHub;
class Database;
class QWidget;
struct EntryHeaderControls;
struct HeaderLookupTarget;
class DocumentTraceSink;
class DocumentVersions;
class ProcedureCaller;
class ProcedureRegistry;
class RightsSource;
struct TAppDetail;

// What every operation of the document-entry engine works with: the company
// connection (the database itself, for the one transaction of a save, and
// the procedures over it), the run-time state, the boxes, the trace of the
// main form and the users' rights.
struct DocumentEngineContext
{
    DocumentEngineContext(Database &database, ProcedureCaller &procedures, const TAppDetail &appDetail)
        : db(database), caller(procedures), app(appDetail)
    {
    }

    Database &db;
    ProcedureCaller &caller;
    const TAppDetail &app;
    // Tells which optional procedures of other areas exist (stock recomputation).
    const ProcedureRegistry *registry = nullptr;
    ServicePrompts prompts;
    DocumentTraceSink *trace = nullptr;
    RightsSource *rights = nullptr;
    // The edits the workstation's forms have begun, which their saves claim
    // (DocumentVersions); unset, an edit is saved over whatever is stored.
    DocumentVersions *versions = nullptr;
    // The company's customer-caption setting of invoices: 1 buyer, 2 patient.
    int customerCaption = 0;
    // Tests a typed document date (PRO_Ts_Tarikh of the shared procedures:
    // a valid solar date inside the fiscal period, with its messages); unset
    // accepts every date.
    std::function<bool(const QString &date)> dateCheck;
    // Called as each numbered step of a save begins; a test makes a step fail
    // by throwing from here.
    std::function<void(int step)> stepHook;

    // The hub's account side: the account picker and the account editor the
    // header keys open. Unset, those keys do nothing.
    AccountHub *accounts = nullptr;
    // The hub's selection flag (SelectNewRow_From_ViewForms), which the
    // fetchers that report a choice raise; unset where no picker listens.
    bool *selectFlag = nullptr;
    // Lookups and editors of the goods and detail-account areas, wired by the
    // program once those areas exist; each unset hook leaves its key without
    // effect. The lookups take the key that was pressed so the picker starts
    // its search with it.
    std::function<void(const HeaderLookupTarget &target, int key)> goodsLookup;      // PRO_ShowStuff
    std::function<void(const EntryHeaderControls &header, QWidget *prior, QWidget *next, int key)>
        detailAccountLookup;                                                       // PRO_ShowTafsili
    std::function<void(bool create, quint32 id)> editGoods;                       // PRO_CreateEditStuff_From_WorkStuff
    std::function<void(bool create, quint32 id)> editDetailAccount;               // PRO_ShowFrm4_InsertEdit1MainTafsili
    // The fee type of the goods settings loaded at start (Setting4_Stuff);
    // unset reads 1, as after a failed read of the settings.
    std::function<int()> goodsFeeType;
    // In detail-account mode the account lookup writes the detail account
    // the hub's detail-account record holds; unset leaves the edits as they
    // are.
    std::function<void(const HeaderLookupTarget &target)> writeDetailAccount;
    // Opens a form of the router for an id over the fiscal period up to today
    // (PRO_ShowForm_FromOtherForm); the turnover and kardex reports and the
    // detail-account tree.
    std::function<void(int formCode, const QString &caption, quint32 id)> showForm;
    // Tests a paper number for repetition (PRO_TsNoRepeat_PaperNum), among
    // the headers of sameDate only when one is given; unset accepts every
    // number.
    std::function<void(QWidget *form, QWidget *idMain, QWidget *paperNum, const QString &table, int kind, bool isNew,
                       const QString &sameDate)>
        paperNumCheck;
    // True while the developer marker file lies in the program folder: forms
    // keep their design sizes.
    std::function<bool()> keepDesignSizes;
};
