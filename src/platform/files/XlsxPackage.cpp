/*
 * Opens a zip container through libzip and hands out its entries as whole byte arrays. open() has
 * to succeed before part() can deliver anything. When either fails, the reason stays in m_error
 * until the next failure or the next open(), so it means something only right after a failed call.
 */
#include "XlsxPackage.h"

#include "platform/files/ZipErrorText.h"

#include <QFile>
#include <zip.h>

XlsxPackage::~XlsxPackage()
{
    close();
}

bool XlsxPackage::open(const QString &fileName)
{
    close();
    m_error.clear();
    int code = 0;
    m_zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    if (!m_zip) {
        m_error = QStringLiteral("Cannot open %1 as a workbook: %2").arg(fileName, zipErrorText(code));
        return false;
    }
    return true;
}

void XlsxPackage::close()
{
    if (m_zip)
        zip_discard(m_zip);   // read-only: nothing to write back
    m_zip = nullptr;
}

bool XlsxPackage::contains(const QString &partName) const
{
    return m_zip && zip_name_locate(m_zip, partName.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::optional<QByteArray> XlsxPackage::part(const QString &partName)
{
    if (!m_zip) {
        m_error = QStringLiteral("No workbook is open");
        return std::nullopt;
    }
    const QByteArray name = partName.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The unpacked size must be known, as it sets the size of the buffer below.
    if (zip_stat(m_zip, name.constData(), ZIP_FL_NOCASE, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        m_error = QStringLiteral("The workbook has no part %1").arg(partName);
        return std::nullopt;
    }
    // Checked before the buffer is allocated; a part of exactly MaxPartSize bytes still passes.
    if (stat.size > zip_uint64_t(MaxPartSize)) {
        m_error = QStringLiteral("The part %1 of the workbook is too large").arg(partName);
        return std::nullopt;
    }
    zip_file_t *file = zip_fopen(m_zip, name.constData(), ZIP_FL_NOCASE);
    if (!file) {
        m_error = QStringLiteral("Cannot read the part %1: %2").arg(partName, QString::fromUtf8(zip_strerror(m_zip)));
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    qint64 done = 0;
    // zip_fread() may deliver less than asked for, so reading goes on until the buffer is full,
    // the data ends or an error occurs.
    while (done < bytes.size()) {
        const zip_int64_t got = zip_fread(file, bytes.data() + done, zip_uint64_t(bytes.size() - done));
        if (got <= 0)
            break;
        done += got;
    }
    // The checksum is tested when the end of the data is read; a damaged
    // entry shows up here rather than as garbage in the parser.
    char probe;
    // The extra read must return 0: a positive count means more data than the stated size, a
    // negative one an error such as a wrong checksum.
    const bool clean = done == bytes.size() && zip_fread(file, &probe, 1) == 0;
    const QString why = QString::fromUtf8(zip_file_strerror(file));
    zip_fclose(file);
    if (!clean) {
        m_error = QStringLiteral("The part %1 of the workbook is damaged: %2").arg(partName, why);
        return std::nullopt;
    }
    return bytes;
}
