#pragma once

#include <QtGlobal>

class DBGridEh;
class HubEnvironment;
class QWidget;

// What a form keeps from one opening to the next: its size (under
// its menu code) and its grid's layout (under its layout topic), both in the
// option folder, per company database. The files themselves belong to
// TForm_Pro and GridLayoutFile; this only ties a form to them.
class FormSettings
{
public:
    FormSettings(HubEnvironment &env, quint32 menuCode, int layoutTopic);

    // Without a grid (nullptr) only the size is kept.
    // On show, after the grid has its design columns. A damaged layout leaves
    // the design and is logged without a box.
    void restore(QWidget *form, DBGridEh *grid) const;
    // On close. A layout that cannot be written is reported with a box; the
    // form closes anyway.
    void save(QWidget *form, DBGridEh *grid) const;

private:
    HubEnvironment &m_env;
    quint32 m_menuCode;
    int m_layoutTopic;
};
