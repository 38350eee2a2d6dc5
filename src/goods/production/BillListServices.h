#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>

class HubEnvironment;
class QWidget;

// What the bill list reaches outside itself. The environment is required;
// the hub's edit and delete dispatch, the bill picker, the print and the
// router are hooks, and one left empty does nothing.
struct BillListServices
{
    HubEnvironment *env = nullptr;
    // PRO_Ed_4AllDoc(67001, id): the bill form in edit mode.
    std::function<void(quint32 idMain)> editBill;
    // PRO_Del_ComboAllDoc_WithCase(67001, id, no force, 1, asking); true when
    // the bill was deleted.
    std::function<bool(quint32 idMain)> deleteBill;
    // The bill picker for the product search; false when nothing was chosen.
    struct ChosenProduct
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
    };
    std::function<bool(QWidget *form, ChosenProduct &chosen)> pickProduct;
    // PRO_PrintMainRow_Material4Stuff(id, design).
    std::function<void(quint32 idMain, bool design)> printBill;
    // The user's price type (Setting4_Stuff.ID_TypeFee).
    std::function<int()> feeType;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 id)> route;
};
