#pragma once

#include "XlsxPackage.h"
#include "XlsxSharedStrings.h"
#include "XlsxSheet.h"
#include "XlsxStyles.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// Reads spreadsheet workbooks (.xlsx): the sheets in the order the workbook
// lists them and the cells of any one of them. Sheets are numbered from 1,
// as the spreadsheet numbers them for its user.
//
// A damaged, foreign or missing file never crashes the reader: open() and
// readSheet() answer false or nothing and errorString() says why.
class XlsxReader
{
public:
    XlsxReader() = default;
    XlsxReader(const XlsxReader &) = delete;
    XlsxReader &operator=(const XlsxReader &) = delete;

    bool open(const QString &fileName);
    void close();
    bool isOpen() const { return m_package.isOpen(); }
    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }

    int sheetCount() const { return int(m_sheets.size()); }
    QStringList sheetNames() const;
    // Empty when there is no such sheet.
    QString sheetName(int number) const;
    // 1-based number of the sheet with this name (exact case); 0 when absent.
    int sheetNumber(const QString &name) const;
    // The package part that holds sheet `number`; empty when there is none.
    QString sheetPart(int number) const;
    // The raw bytes of a part of the open workbook.
    std::optional<QByteArray> part(const QString &partName) { return m_package.part(partName); }

    // All cells of sheet `number`; nothing (see errorString) when there is
    // no such sheet or its part is damaged.
    std::optional<XlsxSheet> readSheet(int number);

    // Whether serial dates count from 1904 rather than from 1900.
    bool date1904() const { return m_date1904; }

private:
    struct SheetEntry { QString name; QString part; };

    bool readWorkbook(const QString &workbookPart);
    QString workbookPart();
    bool fail(const QString &why);

    QString m_fileName;
    QString m_error;
    XlsxPackage m_package;
    QVector<SheetEntry> m_sheets;
    XlsxSharedStrings m_strings;
    XlsxStyles m_styles;
    bool m_date1904 = false;
};
