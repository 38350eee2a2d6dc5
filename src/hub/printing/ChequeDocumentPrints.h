#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class PrintRoutine;
class PrintSettingsLoader;
class Report;
struct TSettingWorkDoc;

// The prints of one cheque, cash or bank document, read through
// AV_ViewChek_4Lv01: the cheque leaves of paid cheques (the user's A5
// template of paid cheques, one preview per cheque with its due date and
// amount in words), the receipt sheet of a cheque document and the cash
// and bank slip (the A4 template of the document's kind, with the count and
// amount line and the kind's titles).
class ChequeDocumentPrints
{
public:
    static constexpr qint16 kPreview = 11;
    static constexpr int kPaidCheques = 2;
    static constexpr int kChequeLinesCode = 3;

    // The titles of a kind's sheet; empty texts stay as the template has
    // them. No titles for kinds outside the cheque, cash and bank kinds.
    struct Titles
    {
        QString paper;         // Memo_CaptPaper
        QString accountSide;   // MemoCaptAccMain (slips only)
        QString gridSide;      // Memo_CaptGrid (slips only)
    };
    static std::optional<Titles> titlesOf(int kind);

    ChequeDocumentPrints(PrintRoutine &routine, PrintSettingsLoader &loader, TSettingWorkDoc &settings)
        : m_routine(routine), m_loader(loader), m_settings(settings)
    {
    }

    void PRO_PrintChekSayadLv01(int IdMain4_Chek, int IDRow4_In, bool TS4_Go2DesignWork);
    void PRO_PrintOneChekLv01(int IdMain_Chek, bool Ts_NoQues4Print, qint16 ShowPreview, qint16 PrintCount,
                              qint16 IDWorkInput_4DesignWork, bool TS4_Go2DesignWork);
    void PRO_PrintCashBankInpOut(int IdMain_CashBank, bool Ts_NoQues4Print, qint16 ShowPreview, qint16 PrintCount,
                                 qint16 IDWorkInput_4DesignWork, bool TS4_Go2DesignWork);

private:
    // What tells the receipt sheet and the slip apart.
    struct Sheet
    {
        const char *component;
        QString unit;
        bool slip;   // ends when its lines cannot be read; fills the account and grid titles
        const char *location;
    };
    struct Request
    {
        int id = 0;
        bool noQuestion = false;
        qint16 showPreview = 0;
        qint16 copies = 0;
        int designKind = 0;
        bool design = false;
    };

    void printSheet(const Sheet &sheet, Request request);
    void fillTitles(Report &report, int kind, bool slip) const;
    void output(Report &report, const Request &request) const;
    void printLeaves(const QString &path);

    PrintRoutine &m_routine;
    PrintSettingsLoader &m_loader;
    TSettingWorkDoc &m_settings;
};
