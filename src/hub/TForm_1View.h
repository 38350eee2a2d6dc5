#pragma once

#include "hub/HubEnvironment.h"
#include "hub/central/CentralServerLink.h"
#include "hub/documents/EventProcedureEdit.h"
#include "hub/documents/ReportDayOffsets.h"
#include "hub/lookups/TaxListEntry.h"
#include "hub/lookups/TaxLookupDoors.h"
#include "hub/printing/PrintDevices.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "hub/printing/TSettingWorkStuff.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class DataSet;
class DBGridEh;
class MemoryTable;
class PrintHub;
class QProgressBar;
class RightsSource;
class TForm_1Con;
class TForm_Pro;

// The business-services hub: one object for the whole run, never shown.
// Every form calls its methods; its public fields are the buffers forms
// share (the picker selection, the last form the generic opener made, the
// counters that number form instances).
class TForm_1View : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSelectionSize = 1000;

    struct TFormCreatedTmp
    {
        QPointer<QWidget> FormStructure;
        QString FormName;
    };

    using FormFactory = std::function<QWidget *()>;

    TForm_1View(TForm_Pro &pro, TForm_1Con &con, QObject *parent = nullptr);
    ~TForm_1View() override;

    HubEnvironment &environment() { return m_env; }

    // Picker buffer, used from index 1 to 1000.
    bool SelectNewRow_From_ViewForms = false;
    // Raised when a scale label was found with goods lines to add.
    bool SelectTozinWorkFrom_ViewForms = false;
    std::array<qint32, kSelectionSize + 1> IDArray_4SelecedRow{};
    std::array<QString, kSelectionSize + 1> NameArray_4SelectedRow;

    TFormCreatedTmp FormCreatedTmp;

    // The hub's own hidden edit.
    EventProcedureEdit Ed_4EventProcedure;

    quint16 Counter_EditCopyWorkStuff = 0;
    quint16 Counter_EditWorkDoc = 0;
    quint16 Counter_ReportAcc = 0;
    quint16 Counter_ReportAccShakhes = 0;
    quint16 Counter_ReportStuff = 0;
    quint16 Counter_ReportTotalAcc = 0;
    quint16 Counter_StoreInpOut = 0;
    quint16 Counter_OutCheck = 0;
    quint16 Counter_InpOut4CashOrBank = 0;
    quint16 Counter_InpCheck = 0;
    quint16 Counter_Store_MinussPluss = 0;

    // Lines of SQL text the hub's helpers load and run.
    QStringList Memo_Sql;
    QStringList Memo_DeleteErrorAllRow4BetWeen;

    // The shared pickers and forms made after a login, in their fixed order.
    static const QStringList &sharedFormClasses();
    // Each subsystem registers how its shared form is made.
    void registerSharedForm(const QString &className, FormFactory factory);
    // The newest instance of a shared form; nullptr before the first login.
    QWidget *sharedForm(const QString &className) const;
    // Makes a new instance of each shared form, advancing the bar by 6 a form
    // and ending at 100. A form whose subsystem registered none is logged and
    // passed over. Answers false, as its callers expect.
    bool PRO_CreateAllForm4Run(QProgressBar *ProgressWork);

    void PRO_SetZero4_IDArraySelectRow();
    // The editing chain of a form whose rows are saved later (see EditingChain).
    static bool PRO_CreateConfig_DataAdaptor_4SaveDoc(DataSet *&DataSet_4Work, MemoryTable *&MemTable_4Work,
                                                      DBGridEh *DBGrid_4Work, QObject *FormObj,
                                                      bool TsCreate_DataObject, bool TsCreate_MemObject,
                                                      quint16 Ado_LockType);
    static bool RRO_FuncNull(bool Null_Vairable);
    static void RRO_ProcNull(bool Null_Vairable);

    // Central server link
    CentralServerLink &centralLink() { return m_central; }
    // The tax system's lookups, set by the tax subsystem.
    TaxLookupDoors taxLookups;
    // The invoice list's tax actions, set by the tax subsystem.
    TaxListEntry taxList;
    bool PRO_TS4Connect2Movadian(bool TS4Connected) { return m_central.PRO_TS4Connect2Movadian(TS4Connected); }
    QString PRO_AVDBDetails_LastUpDate() { return m_central.PRO_AVDBDetails_LastUpDate(); }
    QString PRO_UpDate2DBDetailsInternetServer(const QString &LastUpDate)
    {
        return m_central.PRO_UpDate2DBDetailsInternetServer(LastUpDate);
    }

    // Company details and fiscal periods
    void PRO_GetDetailsAV_Employer(int Id_In, const QString &EconomicCode_In);
    int PRO_AV_YearsTb(int IDYears_In, int WorkID, quint16 TS4_FirstLastAll_Row, quint16 &YearsID_In,
                       quint16 &YearsShowingID_In, int &StatusYears4_ThisYears, QString &StartDate4_ThisYears,
                       QString &EndDate4_ThisYears, DataSet &DataSet4_ViewYears);
    int PRO_AV_YearsUser(int IdUser_In, int YearsID_In, int WorkID);

    // Print and document settings, as the last load left them.
    TSettingWorkStuff SettingWorkStuff;
    TSettingWorkDoc SettingWorkDoc;

    // Printing: the binding components, the settings loaders and the document
    // prints. Made on first use with Qt's preview, printers and boxes; tests
    // and headless runs put their own devices in.
    PrintHub &printing();
    void usePrintDevices(RightsSource *rights, const PrintDevices &devices);
    void PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In);
    void PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In);
    void PRO_PrintOneDoc(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                         qint16 PrintCount, bool TS4_Go2DesignWork);
    void PRO_PrintOneDocMulti(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                              qint16 PrintCount, bool TS4_Go2DesignWork, bool Ts4Export2PDF,
                              const QString &Folder4PDFExport);
    // The invoice and store-document print, set at start to the print hub's
    // (PrintHub::workStuff); unset, a call prints nothing and says so in the
    // trace.
    using WorkStuffPrint = std::function<void(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In,
                                              int ShowPreview_In, int PrintCount_In, bool TS4_Go2DesignWork,
                                              bool Ts4_GetSettingWorkStuff, const QString &PrintFileName4Pr)>;
    void setWorkStuffPrint(WorkStuffPrint print) { m_workStuffPrint = std::move(print); }
    bool hasWorkStuffPrint() const { return bool(m_workStuffPrint); }
    void PRO_PrintOneWorkStuff(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In, int ShowPreview_In,
                               int PrintCount_In, bool TS4_Go2DesignWork, bool Ts4_GetSettingWorkStuff,
                               const QString &PrintFileName4Pr);
    // The prints of a settlement of pre-invoices ("PaymentSaleOne.fr3", one
    // page per settled invoice) and of its lottery coupons, set at start
    // likewise; unset, a call prints nothing and says so in the trace.
    using PaymentSalePrint = std::function<void(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne)>;
    using AwardSalePrint = std::function<void(quint32 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork)>;
    void setPaymentSalePrint(PaymentSalePrint print) { m_paymentSalePrint = std::move(print); }
    void setAwardSalePrint(AwardSalePrint print) { m_awardSalePrint = std::move(print); }
    void PRO_PrintPaymentSaleStuff(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne);
    void PRO_PrintAwardSale(quint32 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork);
    // The counter's booth slips and touch-group paper of an invoice, with
    // the invoice settings as the caller left them.
    void PRO_PrintPayment4Booth(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork);
    void PRO_PrintPaper4TouchGroupStuff(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork);
    // The logged-in user's default report ranges: report forms preset their
    // dates from this one record. PRO_GetDayDate4Report reloads a kind's pair
    // from the user's document or goods-document settings (leaving the row
    // read in SettingWorkDoc or SettingWorkStuff); other kinds change nothing.
    void PRO_GetDayDate4Report(int UnitID_In) { m_reportDays.PRO_GetDayDate4Report(UnitID_In); }
    const TSetting4DayDate4Report &Setting4_DayDate4Report() const { return m_reportDays.Setting4_DayDate4Report; }
    // Declared by the hub and never called; it does nothing.
    void PRO_ACAv_UserViewRowDoc(int IdUser_In, int IDInput_In, int IDWork, MemoryTable *MemTable4_UserViewRowDoc,
                                 QObject *DataSetDriver4_UserViewRowDoc, QObject *DataSource4_UserViewRowDoc,
                                 DataSet *DataSP4_UserViewRowDoc);

signals:
    // A line for the main form's trace list.
    void traceLine(const QString &line);
    // The company's identity was loaded again: a token of the tax system
    // taken under the old identity must not be used any more.
    void companyIdentityLoaded();

private:
    bool loadReportDays(ReportDayOffsets::Settings which, int kind, qint16 &start, qint16 &end);
    void tracePrints(std::unique_ptr<PrintHub> printing);

    TForm_Pro &m_pro;
    HubEnvironment m_env;
    CentralServerLink m_central;
    QHash<QString, FormFactory> m_factories;
    QHash<QString, QPointer<QWidget>> m_sharedForms;
    std::unique_ptr<PrintHub> m_printing;
    ReportDayOffsets m_reportDays;
    WorkStuffPrint m_workStuffPrint;
    PaymentSalePrint m_paymentSalePrint;
    AwardSalePrint m_awardSalePrint;
};

