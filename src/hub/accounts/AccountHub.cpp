/*
 * Runs the picker protocol of the account side and owns the record, services and analysis trees
 * that work with it. A pick clears the shared flag and buffer, then calls the registered opener. A
 * single choice comes back through PRO_MainAcc_2_Variant, which raises the flag, loads the account
 * and closes the picker, so the caller reads its result from the flag and the record. Pickers,
 * index editor and form router are callbacks registered beforehand; a missing picker or router is
 * reported, while a missing index editor just answers false.
 */
#include "hub/accounts/AccountHub.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/Setting4AccLoader.h"

#include "shared/TAppDetail.h"

#include <QWidget>

namespace {

constexpr int kDetailAccountMode = 11;

} // namespace

AccountHub::AccountHub(HubEnvironment &env, RightsSource &rights, bool &selectFlag, IdBuffer &ids, NameBuffer &names,
                       AccountPrompts *prompts)
    : SelectNewRow_From_ViewForms(selectFlag),
      IDArray_4SelecedRow(ids),
      NameArray_4SelectedRow(names),
      m_env(env),
      m_prompts(prompts ? prompts : &m_boxes),
      m_record(env, *m_prompts),
      m_services(env, rights, m_record, *m_prompts),
      m_analysisTrees(env, rights, *m_prompts)
{
    // Joins the record to the shared flag, so a fetch made by the services raises it too, not only
    // a picker's choice.
    m_record.setSelectionFlag(&SelectNewRow_From_ViewForms);
}

void AccountHub::setPickers(PickerOpener accountPicker, PickerOpener customPicker, PickerCloser closeShown)
{
    m_accountPicker = std::move(accountPicker);
    m_customPicker = std::move(customPicker);
    m_closeShown = std::move(closeShown);
}

void AccountHub::PRO_SetZero4_IDArraySelectRow()
{
    IDArray_4SelecedRow.fill(0);
    NameArray_4SelectedRow.fill(QString());
}

void AccountHub::PRO_Views_Acc(const PickRequest &request)
{
    // A request naming a role or an id list goes to the custom picker, or in
    // detail-account mode to the detail-account picker.
    if (request.role != 0 || !request.idList.isEmpty()) {
        if (m_env.details().Employer2_Ts4UseTafsili == kDetailAccountMode)
            openDetailAccountPicker(request);
        else
            PRO_ViewsAcc_4Custom(request);
        return;
    }
    openPicker(m_accountPicker, request, QStringLiteral("The account picker is not registered"),
               QStringLiteral("PRO_Views_Acc"));
}

void AccountHub::openPicker(const PickerOpener &opener, const PickRequest &request, const QString &missing,
                            const QString &location)
{
    // Clearing comes before the opener is tested, so a missing picker leaves an empty choice and
    // not the previous one.
    PRO_SetZero4_IDArraySelectRow();
    SelectNewRow_From_ViewForms = false;
    if (opener)
        opener(request);
    else
        m_env.reportError(nullptr, false, missing, location);
}

void AccountHub::openDetailAccountPicker(const PickRequest &request)
{
    openPicker(m_detailAccountPicker, request, QStringLiteral("The detail-account picker is not registered"),
               QStringLiteral("PRO_Views_Acc"));
}

void AccountHub::PRO_ViewsAcc_4Custom(const PickRequest &request)
{
    openPicker(m_customPicker, request, QStringLiteral("The custom account picker is not registered"),
               QStringLiteral("PRO_ViewsAcc_4Custom"));
}

void AccountHub::PRO_MainAcc_2_Variant(int Id_In)
{
    // Raised before the load, which raises it only when its call succeeds: an id of 0 or a failed
    // read still counts as a choice, with a reset record.
    SelectNewRow_From_ViewForms = true;
    m_record.loadAccount(Id_In);
    if (m_closeShown)
        m_closeShown();
}

bool AccountHub::PRO_EditShakhes4Acc(QWidget *FormObj, quint32 IDAcc4_Edit, qint64 ShakhesAcc4_Edit)
{
    if (!m_indexEditor || !m_services.hasRight(2))
        return false;
    // A flag left raised by an earlier picker must not read as a change.
    SelectNewRow_From_ViewForms = false;
    // Offset from the form's own position: a form at (200, 150) gets the editor at (300, 200);
    // without a form it opens at (100, 50).
    const QPoint place = FormObj ? FormObj->pos() + QPoint(100, 50) : QPoint(100, 50);
    m_indexEditor(place, IDAcc4_Edit, ShakhesAcc4_Edit);
    return SelectNewRow_From_ViewForms;
}

void AccountHub::PRO_ShowForm(const FormRequest &request)
{
    if (m_formRouter)
        m_formRouter(request);
    else
        m_env.reportError(nullptr, false, QStringLiteral("No router is registered for the account forms"),
                          QStringLiteral("PRO_ShowForm"));
}

void AccountHub::PRO_GetSetting4_Acc(int IdUser_In, int IdGroup_In)
{
    Setting4_Acc = Setting4AccLoader(m_env).PRO_GetSetting4_Acc(IdUser_In, IdGroup_In);
}
