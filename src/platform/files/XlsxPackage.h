#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;

// The zip container of a spreadsheet workbook, opened read-only. Parts are
// looked up without regard to case, as some writers vary the case of names.
// Nothing here trusts the file: a truncated or foreign file gives an error
// text, never a crash, and a part larger than any sane workbook is refused
// rather than loaded into memory.
class XlsxPackage
{
public:
    XlsxPackage() = default;
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage &) = delete;
    XlsxPackage &operator=(const XlsxPackage &) = delete;

    bool open(const QString &fileName);
    void close();
    bool isOpen() const { return m_zip != nullptr; }

    bool contains(const QString &partName) const;
    // The bytes of one part; nothing when it is missing or cannot be read.
    std::optional<QByteArray> part(const QString &partName);

    QString errorString() const { return m_error; }

    static constexpr qint64 MaxPartSize = 512LL * 1024 * 1024;

private:
    struct zip *m_zip = nullptr;
    QString m_error;
};
