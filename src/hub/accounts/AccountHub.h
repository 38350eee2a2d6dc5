#pragma once

#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/TSetting4_Acc.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/router/FormRequest.h"

#include <QString>
#include <array>
#include <functional>

class HubEnvironment;
class QPoint;
class QWidget;
class RightsSource;

// The hub's account side in one object: the current account record, the
// account services and the picker protocol. The selection flag and the
// buffer of 1000 ids and names belong to the hub object; this class works
// on them by reference so every picker leaves its choice in the same place.
class AccountHub
{
public:
    static constexpr int kBufferSize = 1000;
    using IdBuffer = std::array<qint32, kBufferSize + 1>;
    using NameBuffer = std::array<QString, kBufferSize + 1>;

    // What a caller asks of the account picker (and of the custom picker when
    // a role or an id list is named).
    struct PickRequest
    {
        int left = 0;
        int top = 0;
        quint16 subAcc = 0;
        quint16 level = 0;
        quint32 parent = 0;
        qint16 visible = 0;
        quint16 multiSelect = 0;   // 11: group selection allowed
        qint32 tafsili = 0;
        // The text of the key that opened the lookup; the picker starts its
        // search with it.
        QString keyText;
        // Custom picker
        qint32 role = 0;
        qint32 user = 0;
        qint32 source = 0;         // 11 role list, 12 the user's account list
        qint32 documentKind = 0;
        QString idList;
    };
    using PickerOpener = std::function<void(const PickRequest &)>;
    using PickerCloser = std::function<void()>;

    // prompts: nullptr for the message boxes of the running program.
    AccountHub(HubEnvironment &env, RightsSource &rights, bool &selectFlag, IdBuffer &ids, NameBuffer &names,
               AccountPrompts *prompts = nullptr);

    HubEnvironment &environment() const { return m_env; }
    AccountRecord &record() { return m_record; }
    AccountServices &services() { return m_services; }
    AccountPrompts &prompts() { return *m_prompts; }
    // Floating detail accounts and cost objects.
    AnalysisTreeServices &analysisTrees() { return m_analysisTrees; }

    // Pickers register how they are shown and closed.
    void setPickers(PickerOpener accountPicker, PickerOpener customPicker, PickerCloser closeShown);
    // In detail-account mode a restricted choice is made among the detail
    // accounts; the hub's detail-account picker registers itself here.
    void setDetailAccountPicker(PickerOpener detailAccountPicker) { m_detailAccountPicker = std::move(detailAccountPicker); }

    // Shows the account-index editor modally at a place for an account and
    // its index; the editor raises SelectNewRow_From_ViewForms when it
    // changed the index. The subsystem of that editor registers it.
    using IndexEditorOpener = std::function<void(const QPoint &place, quint32 IDAcc4_Edit, qint64 ShakhesAcc4_Edit)>;
    void setIndexEditorOpener(IndexEditorOpener opener) { m_indexEditor = std::move(opener); }
    bool hasIndexEditor() const { return bool(m_indexEditor); }
    // With the edit right, the index editor beside the calling form; true
    // when the index was changed.
    bool PRO_EditShakhes4Acc(QWidget *FormObj, quint32 IDAcc4_Edit, qint64 ShakhesAcc4_Edit);

    // The router's door for account forms that hand named values to the
    // form they open (the spreadsheet import).
    using FormRouter = std::function<void(const FormRequest &request)>;
    void setFormRouter(FormRouter router) { m_formRouter = std::move(router); }
    void PRO_ShowForm(const FormRequest &request);

    // The company's account settings of the cost-object groups, read at start.
    TSetting4_Acc Setting4_Acc;
    void PRO_GetSetting4_Acc(int IdUser_In, int IdGroup_In);

    bool &SelectNewRow_From_ViewForms;
    IdBuffer &IDArray_4SelecedRow;
    NameBuffer &NameArray_4SelectedRow;

    void PRO_SetZero4_IDArraySelectRow();
    // Clears the buffer and the flag and shows the account picker modally.
    void PRO_Views_Acc(const PickRequest &request);
    void PRO_ViewsAcc_4Custom(const PickRequest &request);
    // A picker's single selection: raises the flag, reads the account and
    // closes the picker.
    void PRO_MainAcc_2_Variant(int Id_In);

private:
    // Clears the buffer and the flag, then shows the picker or reports it
    // missing.
    void openPicker(const PickerOpener &opener, const PickRequest &request, const QString &missing,
                    const QString &location);
    void openDetailAccountPicker(const PickRequest &request);

    HubEnvironment &m_env;
    BoxAccountPrompts m_boxes;
    AccountPrompts *m_prompts;
    AccountRecord m_record;
    AccountServices m_services;
    AnalysisTreeServices m_analysisTrees;
    PickerOpener m_accountPicker;
    PickerOpener m_customPicker;
    PickerCloser m_closeShown;
    PickerOpener m_detailAccountPicker;
    IndexEditorOpener m_indexEditor;
    FormRouter m_formRouter;
};
