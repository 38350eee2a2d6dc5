#pragma once

#include "platform/files/XlsxWorkbookHandle.h"

#include <QString>

class QComboBox;

// The shared procedures that read and write one integer of an INI file (the
// form-size files go through them) and that open a spreadsheet workbook and
// list its sheets for the import forms. The procedure form inherits them and
// supplies the error reporter.
class IniProcedures
{
public:
    virtual ~IniProcedures() = default;

    // Writes the integer under [VarSection] VarName of FileName (the file is
    // created when missing) and answers 11. Throws IniFileError when the file
    // cannot be written; nothing is caught here.
    static quint16 PRO_WriteSettingStringFile(const QString &VarSection, const QString &VarName,
                                              const QString &FileName, int VarIntValue);

    // The integer under [VarSection] VarName. A missing key or a value that
    // is not an integer answers DefaultIntValue; a missing file answers 0.
    static int PRO_ReadSettingStringFile(const QString &VarSection, const QString &VarName,
                                         const QString &FileName, int DefaultIntValue);

    // Opens the workbook and takes its first sheet into ExcelWorkbook; true
    // when both were obtained. A name shorter than 6 characters answers false
    // and leaves the handle as it was; otherwise the handle is cleared first
    // and keeps whatever was obtained before a failure. Failures are logged
    // without a box.
    bool PRO_ExcelFile2VarWorkbookSheet(const QString &ExcelFileName, XlsxWorkbookHandle &ExcelWorkbook);

    // Fills the combo box with the workbook's sheet names (item data: the
    // sheet's number as decimal text), after "همه"/"0" when asked. True
    // unless an error occurred; the error is logged without a box and the
    // items added before it stay.
    bool PRO_SheetName2RzCombo(const XlsxWorkbookHandle &ExcelWorkbook, QComboBox *RzCombo_4Work,
                               bool Add_AllItem_InFirst);

protected:
    // Logs a failure through the error reporter without showing a box.
    virtual void reportError(const QString &englishError, const QString &location) = 0;
};
