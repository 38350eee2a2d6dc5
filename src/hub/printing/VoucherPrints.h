#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class DataSet;
class PrintRoutine;
class PrintSettingsLoader;
class Report;
struct TSettingWorkDoc;

// The two voucher prints: the simple layout (the user's A4 voucher
// template) and the compound layout (A6: header, rows grouped), the latter
// also to PDF. Every preview, printed copy and PDF copy is written to the
// voucher's print log.
class VoucherPrints
{
public:
    static constexpr int kPrintLogWork = 98521;
    static constexpr qint16 kPreview = 11;

    VoucherPrints(PrintRoutine &routine, PrintSettingsLoader &loader, TSettingWorkDoc &settings)
        : m_routine(routine), m_loader(loader), m_settings(settings) {}

    void PRO_PrintOneDoc(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                         qint16 PrintCount, bool TS4_Go2DesignWork);
    void PRO_PrintOneDocMulti(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                              qint16 PrintCount, bool TS4_Go2DesignWork, bool Ts4Export2PDF,
                              const QString &Folder4PDFExport);

private:
    struct Selection
    {
        int idMain = 0;
        int decisive = 0;
    };
    struct Source
    {
        int code;
        const char *component;
    };
    struct Output
    {
        qint16 showPreview = 0;
        qint16 copies = 0;
        bool design = false;
        bool toPdf = false;
        QString pdfFolder;
    };

    // Steps 1 to 4; false when there is nothing to print.
    bool select(int decisive, int idMain, bool byDecisive, bool design, Selection &selection);
    void print(const Selection &selection, const QString &templateName, const QList<Source> &sources,
               const Output &output, const QString &location);
    void writeOutput(Report &report, const Selection &selection, const Output &output);
    void logPrint(const Selection &selection);

    PrintRoutine &m_routine;
    PrintSettingsLoader &m_loader;
    TSettingWorkDoc &m_settings;
};
