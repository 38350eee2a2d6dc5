#pragma once

#include "hub/printing/PrintRoutine.h"

#include <QString>
#include <functional>

class Report;
class ReportTable;

// A report over rows its caller already shows (the financial, list and
// stock reports): the rows bound under one name, the company header, one
// template with its memos, then the designer for the right holder, or the
// preview, a direct print on the current printer or a PDF file.
class CallerRowsReport
{
public:
    // What no rows do: nothing, they print empty (None); end the call
    // without a word, also for a design (Silent); "پيدا نشد" unless a design
    // was asked for (Message), or "پيدا نشد" even then (MessageEvenInDesign).
    enum class Guard { None, Silent, Message, MessageEvenInDesign };
    // The company header: read again and bound, bound as last read (read
    // once when nothing was read yet), or left alone.
    enum class Header { Refreshed, AsRead, None };
    enum class Output { Preview, PreviewOrPrint, PreviewOrPdf };

    struct Layout
    {
        QString component;
        QString templateName;   // empty: no file for the layout asked
        Guard guard = Guard::None;
        Header header = Header::Refreshed;
        PrintRoutine::DesignRight right = PrintRoutine::DesignRight::None;
        QString location;
    };
    struct Request
    {
        Request(bool designRequest = false) : design(designRequest) {}
        bool design = false;
        // PreviewOrPrint: false prints one copy on the current printer.
        bool preview = true;
        // PreviewOrPdf: the file's folder, its routine part and subject.
        bool toPdf = false;
        QString pdfFolder;
        QString pdfPart;
        QString pdfSubject;
    };

    explicit CallerRowsReport(PrintRoutine &routine) : m_routine(routine) {}

    // False when nothing was shown, printed, designed or written.
    bool print(const ReportTable &rows, const Layout &layout, Output output, const Request &request,
               const std::function<void(Report &)> &memos);

private:
    void bindHeader(Header header);
    void writeOutput(Report &report, Output output, const Request &request) const;

    PrintRoutine &m_routine;
};
