#pragma once

#include "hub/settings/TObjectApp_ItemDetails.h"

#include <QList>
#include <QString>

class DataSet;
class HubEnvironment;
class QObject;
class QWidget;

// Applies the logged-in user's SettingItem rows (renamed, hidden, resized
// items) to the components of a form: the main form and its settings copy,
// the item-settings form's check boxes, and the invoice forms. The callers
// pass their own copy of AV_SettingItem (or AV_SettingItem_4Unit); errors
// while opening it reach the caller's own exception frame.
class SettingItemAppliers
{
public:
    explicit SettingItemAppliers(const HubEnvironment &env) : m_env(env) {}

    // The record of the last row read (ObjectApp_ItemDetails).
    const TObjectApp_ItemDetails &ObjectApp_ItemDetails() const { return m_item; }
    // The user's rows the last applier read (they outlive the closed set).
    const QList<TObjectApp_ItemDetails> &rows() const { return m_rows; }

    // Menu items, the month calendar, group bars with their groups and items,
    // and panels of FormIn ("Form1" or "Form_SettingMainForm"); closes the
    // data set afterwards. UserID_4Work is not used.
    void PRO_ItemSetting_4MainForm(QWidget *FormIn, DataSet &DataSP_4SettingItem_In, int UserID_4Work);
    // Captions and ticks of the check boxes of "Form_SettingItemMain" from the
    // rows of UserID_4Work (0: the logged-in user); other forms are left alone.
    void PRO_ItemAttrib_4MainForm(QWidget *FormIn, DataSet &DataSP_4SettingItem, int UserID_4Work);
    // Opens AV_SettingItem_4Unit for the logged-in user, a unit and an item,
    // on its first row; the print routines read captions from it.
    void PRO_ItemSetting_4WorkAllStuff(QWidget *FormIn, DataSet &DataSP_4SettingItem_In, int UserID_4Work,
                                       quint32 InpUnitCode_In, quint32 ItemID_In);
    // Which labels, check boxes and group boxes of an invoice form show.
    void PRO_ItemSetting_4SaleStuff(QWidget *FormIn, DataSet &DataSP_4SettingItem_In, int UserID_4Work,
                                    quint32 InpUnitCode_In, quint32 ItemID_In);

private:
    void openForUser(DataSet &ds, int userId);
    void loadRows(const DataSet &ds);
    // Step one of every component: clear the ids and copy the row when
    // exactly one matches the name. Answers whether it did.
    bool readRow(const QString &itemName);
    // Rows whose name contains the text, ordered by name.
    QList<TObjectApp_ItemDetails> rowsLike(const QString &text) const;
    const TObjectApp_ItemDetails *rowNamed(const QString &itemName) const;
    int captionSet() const;

    void applyMenuItem(QObject *item, bool found);
    void applyCalendar(QWidget *calendar);
    void applyGroupBar(QWidget *bar, bool found);
    void applyGroup(QWidget *group, bool found);
    void applyPanel(QWidget *form, QWidget *panel, bool found);

    const HubEnvironment &m_env;
    TObjectApp_ItemDetails m_item;
    QList<TObjectApp_ItemDetails> m_rows;
    bool m_reportBarShown = true;
};
