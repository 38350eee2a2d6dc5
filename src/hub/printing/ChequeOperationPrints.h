#pragma once

#include <QString>

#include <optional>

class DataSet;
class QObject;
class PrintRoutine;
class PrintSettingsLoader;
class Report;
struct TSettingWorkDoc;

// The sheets of a cheque operation, read through AV_ViewChek_4Lv02 as
// frxDB_PaperChekLLv02 with the count and amount line of its cheques: the
// operation form's sheet (a fixed template by the cheques' side, always
// previewed) and the sheet of chosen operations (the A6 template of the
// side's settings, with the status text shown or hidden by the side).
class ChequeOperationPrints
{
public:
    static constexpr int kOperationLinesCode = 300;
    static QString statusObject() { return QStringLiteral("frxDB_PaperChekLLv02StrStatus"); }

    // Empty for a kind that has no operation sheet.
    static QString templateOf(int kind);
    // Whether the status text shows; nullopt keeps the template's choice.
    // firstStatus: the first cheque's Id_Status, 0 without cheques.
    static std::optional<bool> statusShown(int kind, int firstStatus);

    ChequeOperationPrints(PrintRoutine &routine, PrintSettingsLoader &loader, TSettingWorkDoc &settings)
        : m_routine(routine), m_loader(loader), m_settings(settings)
    {
    }

    void PRO_PrintOneChekLv02(int IdMain_Chek, bool Ts_NoQues4Print);
    void PRO_Print_ChekInLv02(int IdMain_Chek, int ID4_WorkInputInput, bool Ts4_NoQuesInPrint, bool TS4_Go2DesignWork);

private:
    // Opens the operation's cheques under the owner (a failure is reported
    // and the print goes on), binds them and refreshes the company header;
    // null when the catalogue has no such data set.
    DataSet *readOperation(QObject &owner, int operationId);
    void showStatus(Report &report, int kind, int firstStatus) const;

    PrintRoutine &m_routine;
    PrintSettingsLoader &m_loader;
    TSettingWorkDoc &m_settings;
};
