/*
 * Each paper follows one path: a catalogue data set is opened with its parameters, bound under the
 * component name its template reads, and a Paper is handed to show(), which finds the template and
 * runs the report. Binding has to come before show(), because that call renders what the bindings
 * hold. Each print method keeps a local QObject as owner of its data sets, so the rows outlast the
 * report run. A production whose first row carries a no-bill id leaves this path and is printed
 * through the consumed-materials method instead.
 */
#include "hub/printing/GoodsDocumentPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "hub/records/TSetting4_Stuff.h"
#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

#include <QObject>

namespace {

constexpr int kBillRows = 67004;
constexpr int kProductionRows = 67005;
constexpr int kConsumedRows = 67025;
constexpr int kStorePaperRows = 67225;

// The first row's whole number in the column, 0 without rows.
qint64 firstValue(const DataSet &rows, const QString &column)
{
    // A closed set, an empty one and a missing column all answer 0, so callers cannot tell these
    // from a stored 0. Here 0 selects the parts template and stays below kFirstNoBillId.
    if (!rows.Active() || rows.IsEmpty() || !rows.hasField(column))
        return 0;
    return rows.FieldByName(column).AsLargeInt();
}

} // namespace

QString GoodsDocumentPrints::billTemplateOf(int ID_Input)
{
    // Any kind but 67001, including the 0 of a set without rows, takes the parts template.
    return ID_Input == kBill ? QStringLiteral("MainRow_Material4Stuff.fr3") : QStringLiteral("MainRow_Parts4Stuff.fr3");
}

QString GoodsDocumentPrints::productionTemplateOf(int ID4_InputDoc)
{
    // Separation is the fallback, so an unknown kind gets its template too and never an empty
    // name.
    switch (ID4_InputDoc) {
    case kProduction: return QStringLiteral("MainRow_MadeStuff.fr3");
    case kProductionNoBill: return QStringLiteral("MainRow_MadeStuffNoFormol.fr3");
    default: return QStringLiteral("MainRow_SeparationStuff.fr3");
    }
}

QString GoodsDocumentPrints::consumedTemplateOf(int ID4_InputDoc)
{
    // The kinds are listed because productionTemplateOf has a fallback: 67001 gives an empty name
    // here but would give the separation template there.
    switch (ID4_InputDoc) {
    case kProduction:
    case kProductionNoBill:
    case kSeparation:
        return productionTemplateOf(ID4_InputDoc);
    default:
        return {};
    }
}

DataSet *GoodsDocumentPrints::open(QObject &owner, int code, const QVariantList &parameters)
{
    DataSet *rows = DataSetCatalogue(m_routine.environment()).create(&owner, code);
    // A failed opening still returns the set, so a caller that depends on its rows has to test
    // Active() as well as null.
    if (rows)
        m_routine.open(*rows, parameters);
    return rows;
}

void GoodsDocumentPrints::show(const Paper &paper)
{
    // The header is bound before the template is looked up, so that binding changes even when no
    // template is found and nothing is shown.
    m_routine.bindCompanyHeader();
    const QString path = m_routine.templatePath(paper.templateName);
    if (path.isEmpty())
        return;
    const TAppDetail &app = m_routine.environment().details();
    Report report;
    // The lambda holds the local report and the paper by reference, so it must run before show()
    // returns.
    m_routine.run(report, path, paper.location, [&] {
        PrintRoutine::fillMemo(report, QStringLiteral("Memo_WorkDate"), app.Tarikh_Main);
        // The year is the first four characters of the start date: 1402/01/01 would give 1402.
        if (paper.withPeriod)
            PrintRoutine::fillMemo(report, QStringLiteral("Memo4_YearsPreiod"),
                                   QStringLiteral("دوره مالی: ") + app.Date4_StartThisYears.left(4));
        // The right is asked for only on a design request; without it the request ends in the
        // preview.
        if (paper.design && m_routine.mayDesign(PrintRoutine::DesignRight::UserManager))
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}

void GoodsDocumentPrints::bindConsumed(QObject &owner, int IDRow_In, int IdMain_In, int IdStuffRow_In)
{
    // Without a data set the name is not rebound, and the callers go on to show their paper.
    if (DataSet *rows = open(owner, kConsumedRows, {IDRow_In, IdMain_In, IdStuffRow_In}))
        m_routine.bindings().bind(QStringLiteral("frxDB_RowSubRow_MadeStuff"), *rows);
}

void GoodsDocumentPrints::PRO_PrintMainRow_Material4Stuff(int WorkID_4Print, bool TS4_Desing)
{
    QObject owner;
    const int years = int(m_routine.environment().details().YearsID);
    DataSet *rows = open(owner, kBillRows,
                         {WorkID_4Print, 0, 0, QString(), QString(), int(m_goodsSettings.ID_TypeFee), 0, years});
    if (rows)
        m_routine.bindings().bind(QStringLiteral("frxDB_MainRow_Material4Stuff"), *rows);
    // The first row alone decides the template for the whole paper. Without a data set the kind is
    // 0 and the parts template is shown.
    const int kind = rows ? int(firstValue(*rows, QStringLiteral("ID_Input"))) : 0;
    show({billTemplateOf(kind), TS4_Desing, false, QStringLiteral("PRO_PrintMainRow_Material4Stuff")});
}

void GoodsDocumentPrints::PRO_PrintMainRow_MadeStuff(int ID4_InputDoc, int WorkID_4Print, bool TS4_Desing)
{
    QObject owner;
    const int years = int(m_routine.environment().details().YearsID);
    DataSet *rows = open(owner, kProductionRows,
                         {WorkID_4Print, 0, 0, 0, QString(), QString(), int(m_goodsSettings.ID_TypeFee), 0, years});
    // Unlike the bill, this paper stops when its set did not open. An open set without rows goes
    // on, as its bill id reads as 0.
    if (!rows || !rows->Active())
        return;
    // The id 2000000000 is already diverted, 1999999999 is not. The diverted paper is called with
    // design off, so it opens in the preview, and the return keeps the production paper from
    // following it.
    if (firstValue(*rows, QStringLiteral("Id_MainMaterial4Stuff")) >= kFirstNoBillId) {
        PRO_PrintRowSubRow_MadeStuff(0, WorkID_4Print, 0, kProductionNoBill, false);
        return;
    }
    m_routine.bindings().bind(QStringLiteral("frxDB_MainRow_MadeStuff"), *rows);
    show({productionTemplateOf(ID4_InputDoc), TS4_Desing, true, QStringLiteral("PRO_PrintMainRow_MadeStuff")});
}

void GoodsDocumentPrints::PRO_PrintRowSubRow_MadeStuff(int IDRow_In, int IdMain_In, int IdStuffRow_In,
                                                       int ID4_InputDoc, bool TS4_Desing)
{
    QObject owner;
    bindConsumed(owner, IDRow_In, IdMain_In, IdStuffRow_In);
    show({consumedTemplateOf(ID4_InputDoc), TS4_Desing, false, QStringLiteral("PRO_PrintRowSubRow_MadeStuff")});
}

void GoodsDocumentPrints::PRO_PrintStorePaper4WorkStuff(int IdMain, const QString &DocDate01,
                                                        const QString &DocDate02, int YearsID_In, bool TS4_Desing)
{
    // Id 0 ends the print before any set is opened or bound.
    if (IdMain == 0)
        return;
    QObject owner;
    if (DataSet *rows = open(owner, kStorePaperRows, {IdMain, DocDate01, DocDate02, YearsID_In}))
        m_routine.bindings().bind(QStringLiteral("frxDB_AV_StorePaper4WorkStuff"), *rows);
    show({storePaperTemplate(), TS4_Desing, true, QStringLiteral("PRO_PrintStorePaper4WorkStuff")});
}

void GoodsDocumentPrints::PRO_PrintRowSubRowMadeStuff4_PaperStore(int IDRow_In, int IdMain_In, int IdStuffRow_In,
                                                                  int ID4_InputDoc, bool TS4_Desing)
{
    // The template is fixed, so the kind plays no part. One non-zero id is enough to print: 0, 15,
    // 0 passes, three zeros do not.
    Q_UNUSED(ID4_InputDoc)
    if (IDRow_In == 0 && IdMain_In == 0 && IdStuffRow_In == 0)
        return;
    QObject owner;
    bindConsumed(owner, IDRow_In, IdMain_In, IdStuffRow_In);
    show({issuePaperTemplate(), TS4_Desing, true, QStringLiteral("PRO_PrintRowSubRowMadeStuff4_PaperStore")});
}
