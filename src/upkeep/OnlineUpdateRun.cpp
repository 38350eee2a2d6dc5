/*
 * Finds out whether a newer release can be fetched, downloads the updater and hands over to it.
 * check() fills the size, the date and the flag that allows a download; update() calls it when no
 * size is known yet and goes on only if that flag is set. The updater is started only after its
 * detached signature has been verified, and the program ends only if that start succeeds. reset()
 * clears the shared state so that both can be done afresh.
 */
#include "upkeep/OnlineUpdateRun.h"

#include "platform/security/DetachedSignature.h"
#include "shared/TAppDetail.h"

#include <QDir>
#include <QFile>

const QString OnlineUpdateRun::kUpdaterName = QStringLiteral("UpDateVardaAcc.exe");
const QString OnlineUpdateRun::kNotGenuine = QStringLiteral("فایل بروزرسانی معتبر نیست");

namespace {

const QString kDownloading = QStringLiteral("شروع به دریافت فایل- مدت زمان بستگی به سرعت اینترنت دارد");
const QString kWillClose = QStringLiteral("پس از دریافت فایل، نرم افزار بسته و بروزرسانی اجرا میشود");

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

OnlineUpdateRun::OnlineUpdateRun(TAppDetail &app, QString address, View view, Doors doors)
    : m_app(app), m_address(std::move(address)), m_view(std::move(view)), m_doors(std::move(doors))
{
}

void OnlineUpdateRun::clearLabels()
{
    m_view.found(QStringLiteral("-"));
    m_view.advice(QStringLiteral("-"));
    m_view.note(QStringLiteral("-"));
}

void OnlineUpdateRun::reset()
{
    UpDateFilesSize = 0;
    UpDateFilesDate.clear();
    UpDateFilesStart = false;
    m_downloadRan = false;
    clearLabels();
}

void OnlineUpdateRun::check(bool downloadForward)
{
    // A size above zero is the mark of a finished check, which is then not repeated until reset().
    // A failed check leaves the size at 0 and can be tried again.
    if (UpDateFilesSize > 0)
        return;
    UpDateFilesDate.clear();
    UpDateFilesStart = false;
    clearLabels();
    if (!m_doors.connected()) {
        m_view.found(QStringLiteral("اینترنت قطع است"));
        return;
    }
    UpDateFilesDate = m_doors.latestDate();
    m_doors.trace(QStringLiteral("Up021: ") + UpDateFilesDate);
    if (UpDateFilesDate.size() != 10) {
        m_view.found(QStringLiteral("خطا در فراخوانی داده ها"));
        return;
    }
    UpDateFilesSize = m_doors.fileSize(m_address);
    if (UpDateFilesSize <= 0) {
        UpDateFilesSize = 0;
        m_view.found(QStringLiteral("فایل پیدا نشد"));
        return;
    }
    m_view.found(UpDateFilesDate + QStringLiteral(" -حجم فایل: ") + QString::number(UpDateFilesSize)
                 + QStringLiteral(" MB"));
    if (m_app.SqlDataUpDate.isEmpty()) {
        m_view.advice(QStringLiteral(" -خطا در بررسی نرم افزار شما"));
        return;
    }
    // The server's date has ten characters with slashes, the stamps have none: "1234/56/78"
    // becomes "12345678" before the texts are compared. One older stamp is enough to offer the
    // download, and downloadForward offers it regardless.
    const QString latest = QString(UpDateFilesDate).remove(QLatin1Char('/'));
    if (latest > m_app.SqlDataUpDate || latest > m_app.AppExeUpDate || downloadForward) {
        UpDateFilesStart = true;
        m_view.advice(QStringLiteral("میتوانید فایل را دریافت و بروزرسانی نمایید"));
    } else {
        m_view.advice(m_app.SqlDataUpDate + QStringLiteral(" -نرم افزار شما نیاز به بروزرسانی ندارد"));
    }
}

// The updater and its signature, both kept only when the signature holds.
bool OnlineUpdateRun::downloadGenuine(const QString &updater)
{
    const QString signature = updater + QStringLiteral(".sig");
    // A signature left from an earlier attempt must not be paired with the new file.
    QFile::remove(signature);
    const bool fetched = m_doors.download(m_address, updater)
                         && m_doors.download(m_address + QStringLiteral(".sig"), signature);
    // Verification is reached only when both downloads succeeded. The signature file is removed
    // whatever the outcome, and the updater unless it proved genuine.
    const bool genuine =
        fetched && DetachedSignature::verify(contentOf(updater), contentOf(signature), m_doors.publicKey());
    QFile::remove(signature);
    if (genuine)
        return true;
    QFile::remove(updater);
    if (!fetched) {
        m_doors.log(QStringLiteral("Can Not Download Updater"));
        return false;
    }
    m_view.advice(kNotGenuine);
    m_doors.log(QStringLiteral("Updater Signature Refused"));
    return false;
}

void OnlineUpdateRun::update(bool downloadForward)
{
    m_doors.trace(QStringLiteral("Up01"));
    if (UpDateFilesSize <= 0) {
        check(downloadForward);
        m_doors.wait(1000);
    }
    m_doors.trace(QStringLiteral("Up02"));
    if (!UpDateFilesStart) {
        m_doors.trace(QStringLiteral("Up03"));
        return;
    }
    m_doors.trace(QStringLiteral("Up04"));
    // One attempt is made until reset(), whether it succeeded or not.
    if (m_downloadRan)
        return;
    m_doors.trace(QStringLiteral("Up05"));
    m_view.advice(kDownloading);
    m_view.note(kWillClose);
    m_doors.wait(1000);
    // Without administrator rights the run goes on only if the program's stamp is older than
    // SqlDataUpDate. This return comes before m_downloadRan is set, so a later call can try again.
    if (!m_doors.isAdministrator() && m_app.AppExeUpDate >= m_app.SqlDataUpDate) {
        m_view.advice(QStringLiteral("--"));
        m_view.note(QStringLiteral("* خطا: بروزرسانی نرم افزار فقط با دسترسی مدیر انجام میشود *"));
        return;
    }
    m_view.advice(kDownloading);
    m_view.note(kWillClose);
    const QString updater = QDir(m_app.ExtractFileAddress).filePath(kUpdaterName);
    QFile::remove(updater);
    // Set before the download starts, so a failed download or a refused signature uses up the
    // attempt as well.
    m_downloadRan = true;
    if (!downloadGenuine(updater))
        return;
    // The execute bits are added to the permissions the file already has, since a downloaded file
    // need not carry them.
    QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    m_view.advice(QStringLiteral("فایل بروزرسانی به درستی دریافت شد"));
    m_view.note(QStringLiteral("نرم افزار بسته و بروزرسانی اجرا میشود"));
    m_doors.wait(800);
    // If the updater does not start, the program stays open instead of closing with nothing to
    // follow it.
    if (!m_doors.start(updater))
        return;
    m_view.advice(QStringLiteral("اکنون نرم افزار بسته میشود و برنامه بروزرسانی اجرا میشود"));
    m_doors.wait(1000);
    m_doors.endProgram();
}
