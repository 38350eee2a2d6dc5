#pragma once

#include <QString>
#include <QVariantList>

class DataSet;
class PrintRoutine;
class QObject;
struct TSetting4_Stuff;

// The papers of production and of the store that read their own rows:
// - a bill of material or a parts definition (PRO_PrintMainRow_Material4Stuff),
//   its template by the first row's kind;
// - a production or separation document (PRO_PrintMainRow_MadeStuff); a
//   product made without a bill prints as its consumed materials of kind
//   67006;
// - the consumed materials of a document (PRO_PrintRowSubRow_MadeStuff);
// - the store paper of an invoice (PRO_PrintStorePaper4WorkStuff);
// - the material-issue paper of a production
//   (PRO_PrintRowSubRowMadeStuff4_PaperStore).
// Each binds the company header, writes today (and, for the production,
// store and issue papers, the fiscal year) and shows the preview, or the
// designer for a user manager.
class GoodsDocumentPrints
{
public:
    static constexpr int kBill = 67001;
    static constexpr int kProduction = 67002;
    static constexpr int kProductionNoBill = 67006;
    static constexpr int kSeparation = 67026;
    // Bill ids from here on mark a product made without a bill of material.
    static constexpr qint64 kFirstNoBillId = 2000000000;

    static QString billTemplateOf(int ID_Input);
    static QString productionTemplateOf(int ID4_InputDoc);
    // Empty for a kind without consumed materials.
    static QString consumedTemplateOf(int ID4_InputDoc);
    static QString storePaperTemplate() { return QStringLiteral("StorePaper4WorkStuff.fr3"); }
    static QString issuePaperTemplate() { return QStringLiteral("RowSubRow_MadeStuffPaperStore.fr3"); }

    GoodsDocumentPrints(PrintRoutine &routine, const TSetting4_Stuff &goodsSettings)
        : m_routine(routine), m_goodsSettings(goodsSettings)
    {
    }

    void PRO_PrintMainRow_Material4Stuff(int WorkID_4Print, bool TS4_Desing);
    void PRO_PrintMainRow_MadeStuff(int ID4_InputDoc, int WorkID_4Print, bool TS4_Desing);
    void PRO_PrintRowSubRow_MadeStuff(int IDRow_In, int IdMain_In, int IdStuffRow_In, int ID4_InputDoc,
                                      bool TS4_Desing);
    void PRO_PrintStorePaper4WorkStuff(int IdMain, const QString &DocDate01, const QString &DocDate02,
                                       int YearsID_In, bool TS4_Desing);
    // ID4_InputDoc is taken for the callers' sake.
    void PRO_PrintRowSubRowMadeStuff4_PaperStore(int IDRow_In, int IdMain_In, int IdStuffRow_In, int ID4_InputDoc,
                                                 bool TS4_Desing);

private:
    struct Paper
    {
        QString templateName;
        bool design = false;
        bool withPeriod = false;
        QString location;
    };
    // A data set of the catalogue opened with its parameters in order (a
    // failure is reported and the rows stay as they are); null when the
    // catalogue has no such code.
    DataSet *open(QObject &owner, int code, const QVariantList &parameters);
    // The company header, the template, today (and the year) and then the
    // designer or the preview.
    void show(const Paper &paper);
    // The consumed rows of a document (code 67025) bound for the papers.
    void bindConsumed(QObject &owner, int IDRow_In, int IdMain_In, int IdStuffRow_In);

    PrintRoutine &m_routine;
    const TSetting4_Stuff &m_goodsSettings;
};
