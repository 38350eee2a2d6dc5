#pragma once

class DataSet;
class HubEnvironment;
class QObject;
class QWidget;

// The user's ready-made descriptions of a document kind (AV_TmpDesc, code
// 63331), listed in a combo box and popped up in the caller's panel next to
// a control.
class TmpDescriptions
{
public:
    static constexpr int kDataSetCode = 63331;

    explicit TmpDescriptions(const HubEnvironment &env) : m_env(env) {}

    // The description family of a document kind: 2 paid cheques, 3 received
    // cheques, 6 invoices, 1 every other kind.
    static int descriptionFamily(int kind);

    // Opens the list of the kind's family into DataSetTmp and fills
    // DBGridOrCombo4Tmp when it is a combo box (with "همه" first when asked);
    // then shows PanelTmp beside ObjectParent4Show and moves the focus to
    // Edit4_TmpDesc (cleared) or the list. An error while opening shows the
    // error box, leaves the panel as it was and answers false. ShowPanel is
    // not used: the panel shows whenever the list opened.
    bool PRO_ConfigTmpDesc_ShowPanel(QWidget *FormObj, QWidget *ObjectParent4Show, QObject *DBGridOrCombo4Tmp,
                                     DataSet &DataSetTmp, QWidget *PanelTmp, int InpUnitCode_In, int Decisive_In,
                                     bool ShowPanel, bool Add_AllItem_4InFirst, QObject *Edit4_TmpDesc);

private:
    static void placePanel(QWidget *panel, QWidget *beside);
    static void moveFocus(QObject *edit, QObject *list);

    const HubEnvironment &m_env;
};
