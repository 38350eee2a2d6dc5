#include "hub/documents/CarSaleFormFiller.h"

#include "hub/documents/CarSaleDetails.h"
#include "hub/documents/EntryControlWrites.h"

#include <QComboBox>

using EntryControlWrites::maskEdit;
using EntryControlWrites::plainEdit;
using EntryControlWrites::shortestDecimal;

namespace {

QString n(qint64 value)
{
    return QString::number(value);
}

// The use list holds its uses as item values (10 light, 20 heavy), as text
// or as numbers; the stored use selects the item of that value, and a use
// the list lacks leaves it unselected rather than pointing past its end.
void selectUse(QWidget *w, qint32 use)
{
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!combo)
        return;
    int position = -1;
    for (int i = 0; i < combo->count() && position < 0; ++i)
        if (combo->itemData(i).toString() == n(use))
            position = i;
    combo->setCurrentIndex(position);
}

} // namespace

void CarSaleFormFiller::PRO_FillForm_Car4Sale(const Controls &c, qint32 IDMain4_WorkCarSale)
{
    CarSaleDetails details(m_ctx);
    details.PRO_GetDetails1_Car4Sale(quint32(qMax(IDMain4_WorkCarSale, 0)));
    const TDetails1_Car4Sale &r = details.Details1_Car4Sale;
    plainEdit(c.Ed_IdMain, n(r.Id));
    plainEdit(c.Ed_IDWokInput, n(r.ID4_UnYr));
    plainEdit(c.Ed_FName, r.FName);
    plainEdit(c.Ed_LName, r.LName);
    plainEdit(c.Ed_Mob01, r.Mob01);
    plainEdit(c.Ed_Tel01, r.Tel01);
    plainEdit(c.Ed_Address01, r.Address01);
    maskEdit(c.MaskDate_DocDate, r.DocDate);
    selectUse(c.RzCombo_IDCarWorkType, r.IDCarWorkType);
    plainEdit(c.Ed_CarTonnage, shortestDecimal(r.CarTonnage));
    plainEdit(c.Ed_CarColor, r.CarColor);
    plainEdit(c.Ed_CarYears_S, n(r.CarYears_S));
    plainEdit(c.Ed_CarYears_M, n(r.CarYears_M));
    plainEdit(c.Ed_Crankshaft, r.Crankshaft);
    plainEdit(c.Ed_Cylinder, n(r.Cylinder));
    plainEdit(c.Ed_InsuranceMonth, n(r.InsuranceMonth));
    plainEdit(c.Ed_InsuranceDiscount, n(r.InsuranceDiscount));
    plainEdit(c.Ed_TireFront, shortestDecimal(r.TireFront));
    plainEdit(c.Ed_TireBack, shortestDecimal(r.TireBack));
    plainEdit(c.Ed_RoomFront, shortestDecimal(r.RoomFront));
    plainEdit(c.Ed_RoomBack, shortestDecimal(r.RoomBack));
    plainEdit(c.Ed_CarFee, n(r.CarFee));
    plainEdit(c.Ed_Explan, r.Explanation);
}
