/*
 * Shows message boxes and turns errors into a report text that is logged and, on request, also
 * shown. The reportError() overloads lead into PRO_ErrorShowInTryExept(), which picks one of two
 * report layouts depending on whether an exception object was given. The log's folder, database
 * name and date come from DetailsApp at the time of each entry.
 */
#include "frame/shared/TForm_Pro.h"

#include "frame/shared/DailyLog.h"
#include "platform/data/DbError.h"
#include "platform/widgets/FAMessageDlg.h"

#include <QHash>
#include <QTime>

// Null until some code assigns it; the constructor does not set it.
TForm_Pro *Form_Pro = nullptr;

namespace {
const QChar CR(u'\r');
}

TForm_Pro::TForm_Pro(QObject *parent)
    : QObject(parent)
{
}

int TForm_Pro::PRO_FarsiMsg_Ok(const QString &Matn_Ms, const QString &Capt_Ms,
                               const QString &Butt01_Ms, int Ms_Type)
{
    const int code = FAMessageDlgShow(Matn_Ms, Capt_Ms, Butt01_Ms, QString(), Ms_Type,
                                      MsgDlgButtons::Ok, 0, true, true);
    // Every code other than mbOK becomes mrNo, so callers compare against mrOk.
    return code == mbOK ? mrOk : mrNo;
}

int TForm_Pro::PRO_FarsiMsg_OkNo(const QString &Matn_Ms, const QString &Capt_Ms,
                                 const QString &Butt4_No, const QString &Butt4_Ok,
                                 int Ms_Type, quint16 Fr_Button)
{
    // OK is the first shown button (the right-most), No the second.
    const int focused = Fr_Button == 1 ? 1 : 2;
    // The OK caption is passed before the No caption, although this method takes them in the
    // opposite order. Fr_Button 1 puts the focus on OK, and any other value puts it on No.
    const int code = FAMessageDlgShow(Matn_Ms, Capt_Ms, Butt4_Ok, Butt4_No, Ms_Type,
                                      MsgDlgButtons::Ok | MsgDlgButtons::No, focused, true, true);
    return code == mbOK ? mrOk : mrNo;
}

int TForm_Pro::showMessage(const QString &text, const QString &caption, const QString &button, int msgType)
{
    return PRO_FarsiMsg_Ok(text, caption, button, msgType);
}

void TForm_Pro::reportError(const QString &englishError, const QString &location)
{
    // The null exception selects the failure report, and false keeps it out of sight: this
    // overload writes to the log without a dialog.
    PRO_ErrorShowInTryExept(nullptr, false, englishError, location);
}

void TForm_Pro::reportError(const std::exception *error, bool showDialog, const QString &englishError,
                            const QString &location)
{
    PRO_ErrorShowInTryExept(error, showDialog, englishError, location);
}

void TForm_Pro::PRO_ErrorShowInTryExept(const std::exception *InpError, bool ShowErrorDialog,
                                        const QString &EnglishError, const QString &ErrorLoation)
{
    // Trimming matters for failureReport(), which tests for an empty location: one made of blanks
    // alone must also lead to the short text. With an exception the location goes to the log
    // unchanged.
    const QString location = InpError ? ErrorLoation : ErrorLoation.trimmed();
    const QString report = InpError ? exceptionReport(*InpError) : failureReport(EnglishError, location);
    if (ShowErrorDialog) {
        const QString caption = InpError ? QStringLiteral("خطای سیستمی") : QStringLiteral("خطای ارتباط");
        PRO_FarsiMsg_Ok(report, caption, QStringLiteral("بستن"), mtError);
    }
    // Runs whether or not a dialog was shown. The dialog call returns the user's answer, so with a
    // dialog the entry is written after it has closed.
    writeLog(report, EnglishError, location);
}

// No stack trace or help context exists on this platform; their places in
// the text stay so that reports read the same everywhere.
QString TForm_Pro::exceptionReport(const std::exception &error)
{
    // A DbError carries its message as a ready text; for other exceptions what() is decoded as
    // UTF-8.
    const auto *dbError = dynamic_cast<const DbError *>(&error);
    const QString message = dbError ? dbError->message() : QString::fromUtf8(error.what());
    // Hashes the address of the exception object, not its content. The number therefore does not
    // identify a kind of error: the same failure may show another number next time. The fixed seed
    // 0 makes it depend on the address alone.
    const size_t identity = qHash(reinterpret_cast<quintptr>(&error), 0);
    return QStringLiteral("خطا در دریافت داده ها") + CR
           + QStringLiteral("جایگاه حافظه : ") + CR
           + QStringLiteral("شناسه خطا :  ") + QString::number(identity) + CR
           + QStringLiteral("- راهنما : ") + QString::number(0) + CR
           + QStringLiteral("متن پیام خطا:  ") + message;
}

QString TForm_Pro::failureReport(const QString &englishError, const QString &location)
{
    // The short text leaves englishError out, but writeLog() still receives it as the description.
    if (location.isEmpty())
        return QStringLiteral("خطا در دریافت داده ها - شماره : 668");
    return QStringLiteral("خطا در دریافت داده ها") + CR
           + QStringLiteral("پیام سیستم:  ") + englishError + CR
           + QStringLiteral("شماره خطا :  ") + location;
}

void TForm_Pro::writeLog(const QString &reportText, const QString &description, const QString &location) const
{
    const QString name = DailyLog::fileName(DetailsApp.DataBaseName, DetailsApp.Tarikh_Main);
    DailyLog::append(DetailsApp.LogApp, name,
                     DailyLog::entryLines(QTime::currentTime(), reportText, description, location));
}
