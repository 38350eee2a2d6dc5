/*
 * Serves as the hub's single front: callers use its PRO_ methods, and most of them pass the work
 * to a print hub, a lookup or an installed hook. Settings loaded through the print hub land in the
 * two setting records kept here, from which the report day offsets are then read. Shared forms
 * follow a fixed order: factories are registered first, PRO_CreateAllForm4Run builds the forms,
 * and sharedForm finds them afterwards. Trace lines from the prints and the central side leave
 * through the traceLine signal.
 */
#include "TForm_1View.h"

#include "hub/TForm_1Con.h"
#include "hub/documents/EditingChain.h"
#include "hub/company/CompanyDetailsLoader.h"
#include "hub/company/FiscalPeriodLookup.h"
#include "hub/printing/PrintHub.h"

#include "shared/TForm_Pro.h"

#include <QProgressBar>


// The environment gets the connection slot itself, not an open database, so it follows the slot
// when the company is closed or changed. The slots belong to con, which must therefore outlive
// this object. Both lambdas capture this and are kept by the members they are handed to, so they
// run later, against the state of that moment.
TForm_1View::TForm_1View(TForm_Pro &pro, TForm_1Con &con, QObject *parent)
    : QObject(parent), m_pro(pro), m_env(con.Connection_Sql, con.registry(), pro),
      m_central(con.ADOConnectionMovadian, pro, [this](const QString &line) { emit traceLine(line); }),
      m_reportDays([this](ReportDayOffsets::Settings which, int kind, qint16 &start, qint16 &end) {
          return loadReportDays(which, kind, start, end);
      })
{
    setObjectName(QStringLiteral("Form_1View"));
}

TForm_1View::~TForm_1View() = default;

// A settings row that cannot be read was reported by its loader; the hub's
// record then keeps what it held, and so do the offsets taken from it. A
// kind the user never saved settings for has no default range (-1, 0), so
// its reports open on the whole period rather than on the latest day.
bool TForm_1View::loadReportDays(ReportDayOffsets::Settings which, int kind, qint16 &start, qint16 &end)
{
    // The user is read at each load, so a later login gets its own ranges.
    const int user = m_env.details().UserID;
    bool saved = false;
    if (which == ReportDayOffsets::Settings::WorkDoc) {
        // The load must come before the reads below, since it fills the record they are taken
        // from. An Id of 0 or less there means that no saved row stands behind the record.
        PRO_GetSettingWorkDoc(kind, user);
        saved = SettingWorkDoc.Id > 0;
        start = SettingWorkDoc.StartDay4Report;
        end = SettingWorkDoc.EndDay4Report;
    } else {
        // Same steps on the goods settings, which live in a separate record; mixing the two would
        // give a report the range of the wrong kind.
        PRO_GetSettingWorkStuff(kind, user);
        saved = SettingWorkStuff.Id > 0;
        start = SettingWorkStuff.StartDay4Report;
        end = SettingWorkStuff.EndDay4Report;
    }
    // This overrides whatever the record supplied: with Id 0 and days -1 and 0 in it, the caller
    // gets kNoRangeStart and 0.
    if (!saved) {
        start = ReportDayOffsets::kNoRangeStart;
        end = 0;
    }
    // The answer is true even when nothing was saved, because the no-range values are a valid
    // result too.
    return true;
}

// Makes a plain print hub on first use, without rights or devices, unless usePrintDevices has
// already put one in. The reference is good only until the hub is replaced, so callers should ask
// again rather than keep it.
PrintHub &TForm_1View::printing()
{
    if (!m_printing)
        tracePrints(std::make_unique<PrintHub>(m_env, SettingWorkStuff, SettingWorkDoc));
    return *m_printing;
}

// Replaces the current print hub, whether or not one was made. The new hub is given the same two
// setting records, so settings loaded earlier remain in place.
void TForm_1View::usePrintDevices(RightsSource *rights, const PrintDevices &devices)
{
    tracePrints(std::make_unique<PrintHub>(m_env, SettingWorkStuff, SettingWorkDoc, rights, devices));
}

// The invoice print's stage lines go to the main form's trace list.
void TForm_1View::tracePrints(std::unique_ptr<PrintHub> printing)
{
    m_printing = std::move(printing);
    // The trace belongs to the print hub, not to this object, so each new one must be connected
    // again; a hub installed without this step would leave its stage lines out of the trace list.
    m_printing->workStuff().setTrace([this](const QString &line) { emit traceLine(line); });
}

// Like the other prints that go through printing(), this may be the call that creates the print
// hub.
void TForm_1View::PRO_PrintPayment4Booth(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork)
{
    printing().counterSlips().PRO_PrintPayment4Booth(IDMainWorkStuff, ShowPreview, TS4_Go2DesignWork);
}

void TForm_1View::PRO_PrintPaper4TouchGroupStuff(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork)
{
    printing().counterSlips().PRO_PrintPaper4TouchGroupStuff(IDMainWorkStuff, ShowPreview, TS4_Go2DesignWork);
}

// The result is not returned: it appears in SettingWorkStuff, which the caller reads after the
// call. The next load for another kind or user goes into the same record, so values needed longer
// must be copied.
void TForm_1View::PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In)
{
    printing().PRO_GetSettingWorkStuff(IDInput_In, IdUser_In);
}

// Works as the goods loader does, with SettingWorkDoc as the record that is filled.
void TForm_1View::PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In)
{
    printing().PRO_GetSettingWorkDoc(IDInput_In, IdUser_In);
}

void TForm_1View::PRO_PrintOneDoc(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                                  qint16 PrintCount, bool TS4_Go2DesignWork)
{
    printing().vouchers().PRO_PrintOneDoc(DecisiveNum, IdMain_Doc, ShowPreview, TS4_AnswerDecisiveNum, PrintCount,
                                          TS4_Go2DesignWork);
}

void TForm_1View::PRO_PrintOneDocMulti(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview,
                                       bool TS4_AnswerDecisiveNum, qint16 PrintCount, bool TS4_Go2DesignWork,
                                       bool Ts4Export2PDF, const QString &Folder4PDFExport)
{
    printing().vouchers().PRO_PrintOneDocMulti(DecisiveNum, IdMain_Doc, ShowPreview, TS4_AnswerDecisiveNum,
                                               PrintCount, TS4_Go2DesignWork, Ts4Export2PDF, Folder4PDFExport);
}

void TForm_1View::PRO_PrintOneWorkStuff(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In, int ShowPreview_In,
                                        int PrintCount_In, bool TS4_Go2DesignWork, bool Ts4_GetSettingWorkStuff,
                                        const QString &PrintFileName4Pr)
{
    // This print is a hook set from outside. Calling an empty std::function would throw, so an
    // absent hook is answered with a trace line and the print is skipped; the caller gets no other
    // sign of it.
    if (!m_workStuffPrint) {
        emit traceLine(QStringLiteral("PRO_PrintOneWorkStuff: the invoice print is not installed"));
        return;
    }
    m_workStuffPrint(IdMain_In, IDInputWork_In, ShowRemainAcc_In, ShowPreview_In, PrintCount_In, TS4_Go2DesignWork,
                     Ts4_GetSettingWorkStuff, PrintFileName4Pr);
}

void TForm_1View::PRO_PrintPaymentSaleStuff(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne)
{
    // Same rule as the invoice print: no hook, no print, one trace line.
    if (!m_paymentSalePrint) {
        emit traceLine(QStringLiteral("PRO_PrintPaymentSaleStuff: the settlement print is not installed"));
        return;
    }
    m_paymentSalePrint(Id_Main, IDMainWorkStuff, PrintOne);
}

void TForm_1View::PRO_PrintAwardSale(quint32 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork)
{
    // The coupon print has its own hook, so it can be absent while the other two are installed.
    if (!m_awardSalePrint) {
        emit traceLine(QStringLiteral("PRO_PrintAwardSale: the coupon print is not installed"));
        return;
    }
    m_awardSalePrint(Id_Main, TS4_PrintNoAnswer, TS4_Go2DesignWork);
}

void TForm_1View::PRO_ACAv_UserViewRowDoc(int IdUser_In, int IDInput_In, int IDWork,
                                          MemoryTable *MemTable4_UserViewRowDoc,
                                          QObject *DataSetDriver4_UserViewRowDoc,
                                          QObject *DataSource4_UserViewRowDoc, DataSet *DataSP4_UserViewRowDoc)
{
    Q_UNUSED(IdUser_In);
    Q_UNUSED(IDInput_In);
    Q_UNUSED(IDWork);
    Q_UNUSED(MemTable4_UserViewRowDoc);
    Q_UNUSED(DataSetDriver4_UserViewRowDoc);
    Q_UNUSED(DataSource4_UserViewRowDoc);
    Q_UNUSED(DataSP4_UserViewRowDoc);
}

// The order here is the order in which the forms are built. A name added to the list also needs a
// factory registered under exactly the same spelling, or the run reports it as missing.
const QStringList &TForm_1View::sharedFormClasses()
{
    static const QStringList classes = {
        QStringLiteral("TForm_BasicAll"),         QStringLiteral("TForm_TaxMovadin"),
        QStringLiteral("TForm_1GridAcc"),         QStringLiteral("TForm_1GridStuff"),
        QStringLiteral("TForm_1GridAccNew"),      QStringLiteral("TForm_1GridStuffNew"),
        QStringLiteral("TForm_1GridTafsili"),     QStringLiteral("TForm_1GridAccCustom"),
        QStringLiteral("TForm_1GridAcc_4Shakhes"), QStringLiteral("TForm_1GridStuff_4Shakhes"),
        QStringLiteral("TForm_1GridMainWorkCentral"), QStringLiteral("TForm_PhoneBookAdd"),
        QStringLiteral("TForm_MasterSaleStuff"),
    };
    return classes;
}

// A second factory for the same class name replaces the first. Registering after
// PRO_CreateAllForm4Run has no effect on the forms already built.
void TForm_1View::registerSharedForm(const QString &className, FormFactory factory)
{
    m_factories.insert(className, std::move(factory));
}

// Answers null for a class that was not built, either because the run has not happened yet or
// because no factory was registered.
QWidget *TForm_1View::sharedForm(const QString &className) const
{
    return m_sharedForms.value(className);
}

// Builds the shared forms while moving the progress bar. Another run would call the factories
// again and put the new widgets in place of the stored pointers. The answer is false in every
// case, so it tells nothing about missing forms.
bool TForm_1View::PRO_CreateAllForm4Run(QProgressBar *ProgressWork)
{
    // Integer division gives a step of 6. The first step and the 13 classes bring the bar to 6 +
    // 13 * 6 = 84, which is why it is set to 100 at the end.
    const int step = 100 / 15;
    ProgressWork->setValue(step);
    for (const QString &className : sharedFormClasses()) {
        const FormFactory factory = m_factories.value(className);
        if (factory)
            m_sharedForms.insert(className, factory());
        else
            m_env.reportError(nullptr, false, QStringLiteral("No form is registered for %1").arg(className),
                              QStringLiteral("PRO_CreateAllForm4Run"));
        ProgressWork->setValue(ProgressWork->value() + step);
    }
    if (ProgressWork->value() < 100)
        ProgressWork->setValue(100);
    return false;
}

void TForm_1View::PRO_SetZero4_IDArraySelectRow()
{
    IDArray_4SelecedRow.fill(0);
    // The loop takes references; with copies the stored names would remain beside ids already set
    // to 0.
    for (QString &name : NameArray_4SelectedRow)
        name.clear();
}

// The answer is true whatever is passed in.
bool TForm_1View::RRO_FuncNull(bool Null_Vairable)
{
    Q_UNUSED(Null_Vairable);
    return true;
}

void TForm_1View::RRO_ProcNull(bool Null_Vairable)
{
    Q_UNUSED(Null_Vairable);
}

// The signal is sent only when the loader answers true, so listeners are not told to refresh after
// a load that brought nothing.
void TForm_1View::PRO_GetDetailsAV_Employer(int Id_In, const QString &EconomicCode_In)
{
    if (CompanyDetailsLoader(m_env).PRO_GetDetailsAV_Employer(Id_In, EconomicCode_In))
        emit companyIdentityLoaded();
}

// The lookup object lives for this one call and keeps nothing between calls; the period's details
// come back through the reference parameters.
int TForm_1View::PRO_AV_YearsTb(int IDYears_In, int WorkID, quint16 TS4_FirstLastAll_Row, quint16 &YearsID_In,
                                quint16 &YearsShowingID_In, int &StatusYears4_ThisYears,
                                QString &StartDate4_ThisYears, QString &EndDate4_ThisYears,
                                DataSet &DataSet4_ViewYears)
{
    return FiscalPeriodLookup(m_env).PRO_AV_YearsTb(IDYears_In, WorkID, TS4_FirstLastAll_Row, YearsID_In,
                                                    YearsShowingID_In, StatusYears4_ThisYears, StartDate4_ThisYears,
                                                    EndDate4_ThisYears, DataSet4_ViewYears);
}

int TForm_1View::PRO_AV_YearsUser(int IdUser_In, int YearsID_In, int WorkID)
{
    return FiscalPeriodLookup(m_env).PRO_AV_YearsUser(IdUser_In, YearsID_In, WorkID);
}

// The data set and table pointers are passed by reference, so the chain can change the caller's
// own pointers. No state of this object takes part.
bool TForm_1View::PRO_CreateConfig_DataAdaptor_4SaveDoc(DataSet *&DataSet_4Work, MemoryTable *&MemTable_4Work,
                                                        DBGridEh *DBGrid_4Work, QObject *FormObj,
                                                        bool TsCreate_DataObject, bool TsCreate_MemObject,
                                                        quint16 Ado_LockType)
{
    return EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(DataSet_4Work, MemTable_4Work, DBGrid_4Work, FormObj,
                                                              TsCreate_DataObject, TsCreate_MemObject, Ado_LockType);
}
