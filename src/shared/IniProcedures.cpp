/*
 * Reads and writes single integers in INI files, and loads a workbook and lists its sheets. The
 * INI functions are static and keep no state between calls. The workbook functions work on a
 * handle owned by the caller: PRO_ExcelFile2VarWorkbookSheet() fills it, and
 * PRO_SheetName2RzCombo() takes the names from it.
 */
#include "IniProcedures.h"

#include "platform/files/IniFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <exception>

namespace {

const QString AllItemText = QStringLiteral("همه");
constexpr int MinWorkbookNameLength = 6;

} // namespace

quint16 IniProcedures::PRO_WriteSettingStringFile(const QString &VarSection, const QString &VarName,
                                                  const QString &FileName, int VarIntValue)
{
    IniFile ini(FileName);
    ini.writeInteger(VarSection, VarName, VarIntValue);
    ini.save();
    return 11;
}

int IniProcedures::PRO_ReadSettingStringFile(const QString &VarSection, const QString &VarName,
                                             const QString &FileName, int DefaultIntValue)
{
    // A missing file reads as 0, not as the default: the form-size loader
    // passes the present size as default and skips a 0, so a form without a
    // size file keeps the size it has.
    if (!QFileInfo(FileName).isFile())
        return 0;
    return IniFile(FileName).readInteger(VarSection, VarName, DefaultIntValue);
}

bool IniProcedures::PRO_ExcelFile2VarWorkbookSheet(const QString &ExcelFileName, XlsxWorkbookHandle &ExcelWorkbook)
{
    const QString location = QStringLiteral("PRO_ExcelFile2VarWorkbookSheet");
    // A name such as a.xlsx, with six characters, just passes; a shorter one is turned away
    // without a logged error.
    if (ExcelFileName.size() < MinWorkbookNameLength)
        return false;
    ExcelWorkbook.clear();
    try {
        auto reader = std::make_shared<XlsxReader>();
        if (!reader->open(ExcelFileName)) {
            reportError(reader->errorString(), location);
            return false;
        }
        // Shared ownership keeps the reader alive in the handle after this function returns.
        ExcelWorkbook.workbook = reader;
        auto sheet = reader->readSheet(1);
        if (!sheet) {
            reportError(reader->errorString(), location);
            return false;
        }
        // Moved to spare a copy of the cells, and held as const so that users of the handle cannot
        // change them.
        ExcelWorkbook.worksheet = std::make_shared<const XlsxSheet>(std::move(*sheet));
        return true;
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()), location);
        return false;
    }
}

bool IniProcedures::PRO_SheetName2RzCombo(const XlsxWorkbookHandle &ExcelWorkbook, QComboBox *RzCombo_4Work,
                                          bool Add_AllItem_InFirst)
{
    if (!RzCombo_4Work) {
        reportError(QStringLiteral("No combo box to list the sheets in"), QStringLiteral("PRO_SheetName2RzCombo"));
        return false;
    }
    RzCombo_4Work->clear();
    if (Add_AllItem_InFirst)
        RzCombo_4Work->addItem(AllItemText, QStringLiteral("0"));
    // A handle without a workbook is no error: the combo is left with at most the item for all
    // sheets.
    if (ExcelWorkbook.isNull())
        return true;
    // Item data counts from 1, as readSheet(1) does for the first sheet, which leaves "0" free for
    // the item for all sheets.
    const QStringList names = ExcelWorkbook.workbook->sheetNames();
    for (int i = 0; i < names.size(); ++i)
        RzCombo_4Work->addItem(names.at(i), QString::number(i + 1));
    return true;
}
