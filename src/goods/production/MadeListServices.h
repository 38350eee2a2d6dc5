#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class HubEnvironment;
class QWidget;

// What the made-goods list reaches outside itself. The environment is
// required; the hub's edit and delete dispatch, the bill picker, the prints
// and the router are hooks, and one left empty does nothing.
struct MadeListServices
{
    HubEnvironment *env = nullptr;
    // PRO_Ed_4AllDoc(kind, id): the production form in edit mode (67002, or
    // 67006 for a production without a bill).
    std::function<void(int kind, quint32 idMain)> editDocument;
    // PRO_Del_ComboAllDoc_WithCase(67002, id, no force, 1, asking, goods);
    // true when the production was deleted.
    std::function<bool(quint32 idMain, const QString &goods)> deleteDocument;
    // The bill picker (67001, no cost date): the made good searched for.
    struct ChosenStuff
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
    };
    std::function<bool(QWidget *form, ChosenStuff &chosen)> pickStuff;
    // PRO_PrintMainRow_MadeStuff(67002, id, design).
    std::function<void(quint32 idMain, bool design)> print;
    // PRO_PrintRowSubRowMadeStuff4_PaperStore(0, id, 0, 0, off).
    std::function<void(quint32 idMain)> printStorePaper;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 id)> route;
};
