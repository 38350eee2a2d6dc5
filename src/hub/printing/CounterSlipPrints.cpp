/*
 * Prints the small slips of a sale: one per payment, one per booth, and the touch group paper. The
 * payment and booth slips bind a narrowed set of rows under a fixed name before each output, so a
 * single loaded report serves every slip in turn. Printer and template names for the booth and
 * touch papers come from the settings, and names that are too short end the call. The chosen
 * printer index lives on the shared routine and is reset before slips are printed.
 */
#include "hub/printing/CounterSlipPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"
#include "hub/printing/TSettingWorkStuff.h"

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"
#include "shared/TAppDetail.h"

#include <QFileInfo>
#include <QObject>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPhoneBookCode = 65504;
constexpr int kPaymentCode = 6010;
constexpr int kBoothsCode = 2222011;
constexpr int kBoothList = 301;
constexpr int kSaleKind = 6;
// A shorter name counts as not set: two characters end the booth print, three let it go on.
constexpr qsizetype kShortestBoothName = 3;
constexpr qsizetype kShortestTouchName = 5;

// One row of a table as a table of its own: the slip of that row.
ReportTable rowOf(const ReportTable &rows, int row)
{
    // The values follow the order of columns(), which the new table takes over, so each value
    // stays under its own column.
    QVariantList values;
    for (int column = 0; column < rows.columns().size(); ++column)
        values << rows.value(row, column);
    return ReportTable(rows.columns(), {values});
}

} // namespace

// The pointer is handed out even when opening fails, and the data set belongs to the caller's
// owner. False means there is no such set or it could not be opened.
bool CounterSlipPrints::openAndBind(DataSet *&data, QObject &owner, int code, const QVariantList &parameters,
                                    const char *component)
{
    data = DataSetCatalogue(m_routine.environment()).create(&owner, code);
    return data && m_routine.openAndBind(*data, parameters, QString::fromLatin1(component));
}

void CounterSlipPrints::PRO_PrintPaymentSaleStuff(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne)
{
    Q_UNUSED(PrintOne)
    QObject owner;
    m_routine.bindPrintDescriptions(kSaleKind);
    DataSet *phoneBook = nullptr;
    // The phone book only adds to the slip, so its result is not tested; without payments, by
    // contrast, there is nothing to print.
    openAndBind(phoneBook, owner, kPhoneBookCode, {0, 0, 0}, "frxDB_AV_PhoneBook");
    m_routine.bindCompanyHeader();
    DataSet *payments = nullptr;
    if (!openAndBind(payments, owner, kPaymentCode, {qint64(Id_Main), qint64(IDMainWorkStuff)},
                     "frxDB_AV_Payment4Sale"))
        return;
    const QString path = m_routine.templatePath(paymentTemplate());
    if (path.isEmpty())
        return;
    // All payments are kept in a table apart from the binding, because the loop replaces what is
    // bound with one row at a time.
    const ReportTable rows = ReportTable::fromDataSet(*payments);
    Report report;
    m_routine.run(report, path, u"PRO_PrintPaymentSaleStuff"_s, [&] {
        for (int row = 0; row < rows.rowCount(); ++row) {
            m_routine.bindings().bind(u"frxDB_AV_Payment4Sale"_s, rowOf(rows, row));
            // The index is shared through the routine, so it is reset for each slip and no earlier
            // choice carries over.
            m_routine.PrinterIndex = -1;
            m_routine.printCopy(report, m_routine.defaultPrinter());
        }
    });
    // The loop leaves only the last payment bound, so the full table is put back under the name.
    m_routine.bindings().bind(u"frxDB_AV_Payment4Sale"_s, rows);
}

void CounterSlipPrints::PRO_PrintPayment4Booth(int IDMainWorkStuff, quint16 ShowPreview, bool TS4_Go2DesignWork)
{
    // Both the printer and the template must be set, even for a preview or a design.
    if (m_settings.PrinterFileName4Booth.size() < kShortestBoothName
        || m_settings.PrintFileName4Booth.size() < kShortestBoothName)
        return;
    const QString path = m_routine.environment().details().PrintFolder + m_settings.PrintFileName4Booth;
    // Checked before any reading, so a missing template costs no query.
    if (!QFileInfo(path).isFile())
        return;
    DataSet rows;
    if (!openBoothRows(rows, IDMainWorkStuff))
        return;
    QObject owner;
    DataSet *booths = DataSetCatalogue(m_routine.environment()).create(&owner, kBoothsCode);
    // The booths are opened but not bound: they only drive the loop in printBooths, and the slip
    // itself reads the invoice rows.
    if (!booths || !m_routine.open(*booths, {0, 0, kBoothList}))
        return;
    // The unfiltered rows are bound first for the designer; printBooths binds them again for each
    // booth.
    m_routine.bindings().bind(u"frxDB_WorkStuff"_s, rows);
    Report report;
    m_routine.run(report, path, u"PRO_PrintPayment4Booth"_s, [&] {
        if (TS4_Go2DesignWork)
            m_routine.design(report);
        else
            printBooths(report, rows, *booths, ShowPreview);
    });
}

// The rows are read through the print's own procedure, not a catalogue
// code; a failure is logged without a box.
bool CounterSlipPrints::openBoothRows(DataSet &rows, int idMain)
{
    HubEnvironment &env = m_routine.environment();
    try {
        // Procedure, connection, timeout and parameter must all be in place before Open runs the
        // query.
        rows.setProcedure(u"AV_PrintOneWorkStuff4Booth"_s);
        rows.setCaller(&env.connection());
        rows.setCommandTimeout(DataSetCatalogue::kCommandTimeoutSeconds);
        rows.Parameters().add(u"@IdMain"_s, idMain);
        rows.Open();
        return true;
    } catch (const std::exception &error) {
        env.reportError(&error, false, u"Cannot read the rows of invoice %1"_s.arg(idMain),
                        u"PRO_PrintPayment4Booth"_s);
        return false;
    }
}

// Each booth's slip holds that booth's rows alone; a booth with none of
// this invoice's rows prints nothing. A failure ends the slips.
void CounterSlipPrints::printBooths(Report &report, DataSet &rows, DataSet &booths, quint16 showPreview)
{
    m_routine.PrinterIndex = -1;
    // The printer is worked out once and used for all booths.
    const QString printer = m_routine.installedOrDefault(m_settings.PrinterFileName4Booth);
    for (booths.First(); !booths.Eof(); booths.Next()) {
        const qint64 booth = booths.value(u"id"_s).toLongLong();
        // The booth id is captured by value because the filter stays on the rows after this pass.
        // With rows of booths 1, 1 and 2 and a list of 1, 2 and 3, booth 1 gets a slip of two
        // rows, booth 2 one of a single row, and booth 3 none.
        rows.setFilter([booth](const DataSet &row) { return row.value(u"IDBooth"_s).toLongLong() == booth; });
        if (rows.RecordCount() == 0)
            continue;
        // The bind must follow the filter, or the slip would show the rows bound before it.
        m_routine.bindings().bind(u"frxDB_WorkStuff"_s, rows);
        if (showPreview == kPreview)
            m_routine.preview(report);
        else
            m_routine.printCopy(report, printer);
    }
}

void CounterSlipPrints::PRO_PrintPaper4TouchGroupStuff(int IDMainWorkStuff, quint16 ShowPreview,
                                                       bool TS4_Go2DesignWork)
{
    Q_UNUSED(IDMainWorkStuff)
    const QString printerName = m_settings.PrinterPaper4TouchGroupStuff;
    // As with the booths, both names are needed whatever the output, but here the shortest length
    // is five.
    if (printerName.size() < kShortestTouchName || m_settings.PrintPaper4TouchGroupStuff.size() < kShortestTouchName)
        return;
    const QString path = m_routine.environment().details().PrintFolder + m_settings.PrintPaper4TouchGroupStuff;
    Report report;
    m_routine.run(
        report, path, u"PRO_PrintPaper4TouchGroupStuff"_s,
        [&] {
            // Five blanks would pass the length test above, so the printer name is trimmed and
            // tested again before a copy is sent. Design and preview do not need it.
            if (TS4_Go2DesignWork)
                m_routine.design(report);
            else if (ShowPreview == kPreview)
                m_routine.preview(report);
            else if (!printerName.trimmed().isEmpty())
                m_routine.printCopy(report, m_routine.installedOrDefault(printerName));
        },
        false);
}
