#pragma once

#include <QString>

#include <optional>

class PrintRoutine;
class ReportTable;

// The treasury's report prints over rows the caller already holds or the
// period's opening cheques:
// - the leaves of a cheque book (PRO_PrintReportCheckBook) and the cheque
//   lists (PRO_PrintReportInpOutchek): nothing without rows, designing
//   included; the caption in Memo_Capt, the lists' range in Memo_DateRang,
//   today in Memo_CreateDate; the designer for an administrator, the
//   preview for everyone else;
// - the sheet of the cheques a period starts with (PRO_PrintFirstCheckInp,
//   kinds 200201 and 300301): asked first unless told not to, then the
//   designer, the preview or one copy on the current printer;
// - one side of a due-date averaging (PRO_PrintCheckRais), with the
//   account, the dates and the total in figures and in words.
class ChequeReportPrints
{
public:
    static constexpr int kPreview = 11;
    static constexpr int kOpeningPaid = 200201;
    static constexpr int kOpeningReceived = 300301;

    static QString checkBookTemplate() { return QStringLiteral("ReportCheckBook.fr3"); }
    // The list of paid (2) or received (3) cheques; empty for other kinds.
    static QString listTemplateOf(int IDInputUnit);
    // The opening-cheque sheet and its title by kind; empty for other kinds.
    static QString openingTemplateOf(int IDInput_In);
    static QString openingCaptionOf(int IDInput_In);

    explicit ChequeReportPrints(PrintRoutine &routine) : m_routine(routine) {}

    void PRO_PrintReportCheckBook(const ReportTable &DataSP4_PrintReportCheckBook, const QString &StrCapt,
                                  bool TS4_Desing);
    void PRO_PrintReportInpOutchek(int IDInputUnit, const ReportTable &DataSP_PrintReportChek, const QString &StrCapt,
                                   const QString &StrDateRang, bool TS4_Desing);
    // PrintCount is taken for the callers' sake: the sheet prints once.
    void PRO_PrintFirstCheckInp(int IDInput_In, bool Ts4_NoQues4Print, int ShowPreview, int PrintCount,
                                bool TS4_Go2DesignWork);
    void PRO_PrintCheckRais(const ReportTable &MemTb_4PrintChekRais, const QString &BasicDate_In,
                            const QString &FinalDate_In, qint64 FinalFee_In, const QString &AccName_In,
                            bool TS4_Go2DesignWork);

    // What the cheque lists (plain and grouped) and the cheque book share:
    // rows bound to the component, the company header, the template, the
    // caption, the range (when the report has one) and today, then the
    // administrator's designer or the preview. Without rows nothing
    // happens, not even the designer.
    struct RowReport
    {
        QString component;
        QString templateName;
        QString caption;
        std::optional<QString> range;
        bool design = false;
        QString location;
    };
    void printRows(const ReportTable &rows, const RowReport &report);

private:
    PrintRoutine &m_routine;
};
