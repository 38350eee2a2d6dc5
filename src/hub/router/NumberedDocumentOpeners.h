#pragma once

#include "hub/router/DocumentOpenRequest.h"
#include "hub/router/InstanceCounters.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class HubEnvironment;
class HubForms;
class Router;
class QWidget;

// The hub's openers of document entry forms in numbered free-standing
// windows: each makes sure the class's shared instance exists, makes a new
// instance owned by the application, names it by its prefix and the next
// number of its counter, tells it its work through hidden edits, captions it
// and shows it. The detail-account twin of a class (ending in New) is used
// in detail-account mode.
class NumberedDocumentOpeners
{
public:
    // The caption of a main-menu item by name (the cash and bank captions);
    // unset or empty keeps the form's own caption.
    using MenuCaption = std::function<QString(const QString &menuItem)>;

    NumberedDocumentOpeners(HubEnvironment &env, HubForms &forms) : m_env(env), m_forms(forms) {}

    void setMenuCaption(MenuCaption caption) { m_menuCaption = std::move(caption); }
    // Hands the router the openers its table names whose forms are
    // registered; call it after the subsystems registered theirs.
    void registerWith(Router &router);

    // Nothing for a negative kind. Ts4CopyWorkStuff 11 opens a copy (a new
    // document made from IDMain_4Work_OnIt).
    QWidget *PRO_Master_EditCopyWorkStuff(int IDMain_4Work_OnIt, int Id_InputDoc_4Work, quint32 IDRow_4EditDoc,
                                          quint16 Ts4CopyWorkStuff, quint16 TS4CopyWorkStuffRowOnly);
    // Ts4_EditWork as the router passes it: 1 edit, 2 new.
    QWidget *PRO_Master_StoreInpOut(int Id_InputDoc_4Work, quint32 IDMain4_Work, qint16 Ts4_EditWork);
    QWidget *PRO_Master_StoreMinussPluss(int Id_InputDoc_4Work, quint32 IDMain4_Work, qint16 Ts4_EditWork);
    QWidget *PRO_Master_InpCheck(int Id_InputDoc_4Work, quint32 IDMain4_Work, qint16 Ts4_EditWork);
    QWidget *PRO_Master_OutCheck(int Id_InputDoc_4Work, quint32 IDMain4_Work, qint16 Ts4_EditWork, int FormNUpMenu);
    // Only the first name/value pair is written into the form.
    QWidget *PRO_Master_InpOut4CashOrBank(int Id_InputDoc_4Work, quint32 IDMain4_Work, qint16 Ts4_EditWork,
                                          const QString &EdtInp01_Name, const QString &EdtInp01_Value);
    QWidget *PRO_Master_EditWorkDoc(int IdMain_4Edit, int InpUnitCode_4Edit, quint32 IDRow_4EditDoc);

    // Caption of a goods-document form by kind, for a copy or an edit; empty
    // for a kind that keeps the form's own caption.
    static QString editCopyCaption(int kind, bool copy);

private:
    struct Family
    {
        QString plainClass;
        QString detailClass;
        QString plainPrefix;
        QString detailPrefix;
        InstanceCounters::Counter counter;
        bool fixedBorder = false;   // single border, no maximise
    };
    using Edits = QList<QPair<QString, QString>>;

    bool detailAccountMode() const;
    bool hasForms(const QString &plainClass, const QString &detailClass) const;
    QWidget *open(const Family &family, const Edits &edits, const QString &caption);

    HubEnvironment &m_env;
    HubForms &m_forms;
    MenuCaption m_menuCaption;
};
