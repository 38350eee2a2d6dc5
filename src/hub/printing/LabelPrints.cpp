/*
 * Prints labels from the caller's texts or table, in both cases binding the company header,
 * resolving a template and then running a report that ends in the designer or the preview. An
 * empty template path ends either print quietly. The custom label fills memos while the report
 * runs, whereas the barcode labels come from a table bound beforehand.
 */
#include "hub/printing/LabelPrints.h"

#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "hub/records/GoodsRecords.h"

#include "platform/data/MemoryTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"

using namespace Qt::Literals::StringLiterals;

void LabelPrints::PRO_PrintLabel_Custome(const QString &File4Use, const QString &Memo_Val11,
                                         const QString &Memo_Val12, const QString &Memo_Val13,
                                         const QString &Memo_Val14, bool TS4_Desing)
{
    m_routine.bindCompanyHeader();
    const QString path = m_routine.templatePath(File4Use);
    if (path.isEmpty())
        return;
    const QStringList texts{Memo_Val11, Memo_Val12, Memo_Val13, Memo_Val14};
    Report report;
    m_routine.run(report, path, u"PRO_PrintLabel_Custome"_s, [&] {
        // Memo numbers start at 1 while the list starts at 0: the first text goes to Memo_Val11
        // and Memo_Val21, the fourth to Memo_Val14 and Memo_Val24.
        for (int i = 0; i < texts.size(); ++i) {
            PrintRoutine::fillMemo(report, u"Memo_Val1%1"_s.arg(i + 1), texts.at(i));
            PrintRoutine::fillMemo(report, u"Memo_Val2%1"_s.arg(i + 1), texts.at(i));
        }
        if (TS4_Desing)
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}

void LabelPrints::PRO_PrintBarCode_GroupStuff(const QString &IDStuffGroup_4Print, MemoryTable &MemTable4_GroupBarCode,
                                              bool TS4_Desing)
{
    // The labels come from the table alone, so the group id does not filter them.
    Q_UNUSED(IDStuffGroup_4Print)
    if (!MemTable4_GroupBarCode.Active() || MemTable4_GroupBarCode.RecordCount() == 0)
        return;
    m_routine.bindCompanyHeader();
    m_routine.bindings().bind(u"frxDB_AV_BarCodeDetailsStuff"_s, ReportTable::fromMemoryTable(MemTable4_GroupBarCode));
    // Has to precede the next line, which reads the barcode template name from the settings this
    // call is responsible for.
    m_goods.PRO_Setting4_Stuff();
    const QString path = m_routine.templatePath(m_goods.Setting4_Stuff.PrintFileNameBarCode);
    if (path.isEmpty())
        return;
    // Without the goods create right a design request previews the labels.
    const bool design = TS4_Desing && m_routine.mayDesign(PrintRoutine::DesignRight::GoodsCreate);
    Report report;
    m_routine.run(report, path, u"PRO_PrintBarCode_GroupStuff"_s, [&] {
        if (design)
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}
