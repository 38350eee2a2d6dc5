#pragma once

#include <QtGlobal>

class QWidget;
struct DocumentEngineContext;

// PRO_FillForm_Car4Sale: the car-for-sale form's fields filled from one
// stored car. Each control is written only when it is of the class its value
// needs; the form selects its type and brand lists itself afterwards.
class CarSaleFormFiller
{
public:
    struct Controls
    {
        QWidget *Ed_IdMain = nullptr;
        QWidget *Ed_IDWokInput = nullptr;
        QWidget *Ed_FName = nullptr;
        QWidget *Ed_LName = nullptr;
        QWidget *Ed_Mob01 = nullptr;
        QWidget *Ed_Tel01 = nullptr;
        QWidget *Ed_Address01 = nullptr;
        QWidget *MaskDate_DocDate = nullptr;
        QWidget *RzCombo_IDCarWorkType = nullptr;
        QWidget *Ed_CarTonnage = nullptr;
        QWidget *Ed_CarColor = nullptr;
        QWidget *Ed_CarYears_S = nullptr;
        QWidget *Ed_CarYears_M = nullptr;
        QWidget *Ed_Crankshaft = nullptr;
        QWidget *Ed_Cylinder = nullptr;
        QWidget *Ed_InsuranceMonth = nullptr;
        QWidget *Ed_InsuranceDiscount = nullptr;
        QWidget *Ed_TireFront = nullptr;
        QWidget *Ed_TireBack = nullptr;
        QWidget *Ed_RoomFront = nullptr;
        QWidget *Ed_RoomBack = nullptr;
        QWidget *Ed_CarFee = nullptr;
        QWidget *Ed_Explan = nullptr;
    };

    explicit CarSaleFormFiller(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    void PRO_FillForm_Car4Sale(const Controls &c, qint32 IDMain4_WorkCarSale);

private:
    DocumentEngineContext &m_ctx;
};
