#pragma once

#include <QString>

class MemoryTable;
class QWidget;

// What an entry form hands the keys of its row-description template list:
// the document's rows grid and table, the template grid and table, the
// document column the chosen text goes into, the kind, and the search edit
// above the list. A form without the search edit leaves it empty.
struct TemplateGridControls
{
    QWidget *DBGrid4_MainWork = nullptr;
    QWidget *DBGrid4_TmpWork = nullptr;
    MemoryTable *MemTable4_MainWork = nullptr;
    MemoryTable *MemTable4_TmpWork = nullptr;
    QString FieldName4_MainWork;
    int ID4_InputDoc = 0;
    // 1 when the list shows the user's stored templates (rows may be added
    // and removed); other values list this document's own descriptions.
    quint8 TS4_ConstTmpTb = 0;
    QWidget *Edit4_TmpDesc = nullptr;
    // Keep the document grid on the description column after the choice.
    bool TS4_StateThisCol4EditRowDesc = false;
};
