/*
 * Prints a table its caller already holds. The guard first decides whether the rows go on; then
 * rows and header are bound, the template is looked up, and inside the run the caller's memos are
 * filled before the designer or the output starts.
 */
#include "hub/printing/CallerRowsReport.h"

#include "hub/printing/ReportBindings.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTable.h"

bool CallerRowsReport::print(const ReportTable &rows, const Layout &layout, Output output, const Request &request,
                             const std::function<void(Report &)> &memos)
{
    if (layout.guard == Guard::Silent && rows.rowCount() == 0)
        return false;
    // None and Silent bind the rows here; the two message guards leave the row check to guardRows,
    // told of a design only under Message.
    if (layout.guard == Guard::None || layout.guard == Guard::Silent)
        m_routine.bindings().bind(layout.component, rows);
    else if (!m_routine.guardRows(rows, layout.component, request.design && layout.guard == Guard::Message))
        return false;
    bindHeader(layout.header);
    const QString path = m_routine.templatePath(layout.templateName);
    if (path.isEmpty())
        return false;
    Report report;
    return m_routine.run(report, path, layout.location, [&] {
        memos(report);
        // A design request without the right goes on to the normal output.
        if (request.design && m_routine.mayDesign(layout.right))
            m_routine.design(report);
        else
            writeOutput(report, output, request);
    });
}

void CallerRowsReport::bindHeader(Header header)
{
    // No columns under this name means no header is bound yet, so AsRead must read it.
    const bool unread = m_routine.bindings().rows(QStringLiteral("frxDB_Employer")).columns().isEmpty();
    if (header == Header::Refreshed || (header == Header::AsRead && unread))
        m_routine.bindCompanyHeader();
}

void CallerRowsReport::writeOutput(Report &report, Output output, const Request &request) const
{
    if (output == Output::PreviewOrPrint && !request.preview)
        m_routine.printCopy(report, m_routine.defaultPrinter());
    else if (output == Output::PreviewOrPdf && request.toPdf)
        m_routine.exportPdf(report, m_routine.pdfFileName(request.pdfFolder, request.pdfPart), request.pdfSubject);
    else
        m_routine.preview(report);
}
