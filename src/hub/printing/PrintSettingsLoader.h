#pragma once

#include "hub/printing/TSettingWorkDoc.h"
#include "hub/printing/TSettingWorkStuff.h"

#include <QString>

class DataSet;
class HubEnvironment;
class PrinterList;

// Loads a user's settings of a document kind into the hub's records. A load
// starts from an empty record, so a failed or empty read never leaves the
// values of another kind or user behind: a kind without a row reads as 0
// and empty texts.
class PrintSettingsLoader
{
public:
    PrintSettingsLoader(HubEnvironment &env, const PrinterList &printers) : m_env(env), m_printers(printers) {}

    // All store receipts share the row of 601720, all store issues that of 602720.
    static int foldStuffKind(int kind);
    // A name of more than 2 characters that occurs nowhere in the text of the
    // installed-printer list (one name a line) gives way to the default
    // printer; shorter names stay.
    static QString installedOrDefault(const QString &name, const QString &printerText, const QString &defaultName);

    // printerText: where the installed-printer list is left, one name a line.
    void PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In, TSettingWorkStuff &record, QString &printerText);
    void PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In, TSettingWorkDoc &record);

private:
    static void readStuff(const DataSet &row, TSettingWorkStuff &record);
    static void readDoc(const DataSet &row, TSettingWorkDoc &record);
    void checkPrinters(TSettingWorkStuff &record, QString &printerText) const;

    HubEnvironment &m_env;
    const PrinterList &m_printers;
};
