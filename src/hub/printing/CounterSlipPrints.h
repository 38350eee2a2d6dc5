#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;
class PrintRoutine;
class Report;
struct TSettingWorkStuff;

// The slips of the shop counter, printed straight to a printer: the payment
// slips of a settled pre-invoice ("PaymentSaleOne.fr3", one for each invoice
// it paid), one order slip for each booth (kitchen or counter section) that
// an invoice's rows belong to, and the touch-group order paper of a sale,
// which the invoice print runs while its own rows are still bound. The
// booth and touch-group slips read the invoice settings as the caller left
// them.
class CounterSlipPrints
{
public:
    static constexpr qint16 kPreview = 11;
    static QString paymentTemplate() { return QStringLiteral("PaymentSaleOne.fr3"); }

    CounterSlipPrints(PrintRoutine &routine, const TSettingWorkStuff &settings)
        : m_routine(routine), m_settings(settings)
    {
    }

    // PrintOne is taken for the callers' sake.
    void PRO_PrintPaymentSaleStuff(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne);
    void PRO_PrintPayment4Booth(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork);
    // IDMainWorkStuff is taken for the callers' sake: the paper shows what
    // the bindings hold.
    void PRO_PrintPaper4TouchGroupStuff(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork);

private:
    // Opens the data set of the code and binds it; false (reported with its
    // dialog) when it did not open.
    bool openAndBind(DataSet *&data, QObject &owner, int code, const QVariantList &parameters,
                     const char *component);
    bool openBoothRows(DataSet &rows, int idMain);
    void printBooths(Report &report, DataSet &rows, DataSet &booths, quint16 showPreview);

    PrintRoutine &m_routine;
    const TSettingWorkStuff &m_settings;
};
