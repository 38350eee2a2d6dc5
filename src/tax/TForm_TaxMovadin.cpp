#include "tax/TForm_TaxMovadin.h"

#include "shared/TForm_Pro.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The shortest folder text a trace file is written into.
constexpr int kShortestFolder = 10;

QPlainTextEdit *memo(QWidget *parent, const QString &name)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QLineEdit *line(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

TForm_TaxMovadin::TForm_TaxMovadin(TForm_Pro &pro, QWidget *parent) : QWidget(parent), m_pro(pro)
{
    setObjectName(u"Form_TaxMovadin"_s);
    setWindowTitle(u"سامانه مودیان"_s);
    buildUi();
}

void TForm_TaxMovadin::buildUi()
{
    auto *layout = new QFormLayout(this);
    m_factorDate = line(this, u"Edit_factordate01"_s);
    m_factorInno = line(this, u"Edit_factorinno01"_s);
    m_taxId = line(this, u"Ed_TaxID"_s);
    m_reference = line(this, u"Edit_referenceNumber"_s);
    m_immediateInquiry = line(this, u"Ed4_TsResultREFERENCE_NUMBER"_s);
    m_immediateInquiry->setText(u"11"_s);
    for (QLineEdit *edit : {m_factorDate, m_factorInno, m_taxId, m_reference, m_immediateInquiry})
        layout->addRow(edit->objectName(), edit);
    m_workText = memo(this, u"Memo_data01"_s);
    m_response = memo(this, u"Mem_Respons"_s);
    m_errors = memo(this, u"Memo_error"_s);
    m_sendLog = memo(this, u"Memosend"_s);
    for (QPlainTextEdit *edit : {m_workText, m_response, m_errors, m_sendLog})
        layout->addRow(edit->objectName(), edit);
}

void TForm_TaxMovadin::showEvent(QShowEvent *event)
{
    m_immediateInquiry->setText(u"11"_s);
    QWidget::showEvent(event);
}

QString TForm_TaxMovadin::taxIdText() const
{
    return m_taxId->text();
}

QString TForm_TaxMovadin::referenceNumber() const
{
    return m_reference->text();
}

void TForm_TaxMovadin::setReferenceNumber(const QString &text)
{
    m_reference->setText(text);
}

void TForm_TaxMovadin::setImmediateInquiry(const QString &flag)
{
    m_immediateInquiry->setText(flag);
}

void TForm_TaxMovadin::clearLastSend()
{
    m_taxId->clear();
    m_reference->clear();
}

void TForm_TaxMovadin::takeIdentity()
{
    m_client.baseUrl = m_pro.DetailsApp.Employer2_TaxURLBase;
}

void TForm_TaxMovadin::addTrace(const QString &line)
{
    m_trace.append(line);
    if (traceLine)
        traceLine(line);
}

void TForm_TaxMovadin::startTrace(bool withReferences)
{
    m_trace.clear();
    addTrace(u"TaxFactorDate: "_s + TaxFactorDate);
    addTrace(u"TaxFactorInno: "_s + TaxFactorInno);
    if (withReferences) {
        addTrace(u"RefrenceIdMain: "_s + RefrenceIdMain);
        addTrace(u"RefrenceId_WokInput: "_s + RefrenceId_WokInput);
    }
}

void TForm_TaxMovadin::showAreas()
{
    m_response->setPlainText(m_client.responseArea.join(u'\n'));
    m_errors->setPlainText(m_client.errorArea.join(u'\n'));
    m_sendLog->setPlainText(m_client.sendLog.join(u'\n'));
}

void TForm_TaxMovadin::send(bool inquire)
{
    takeIdentity();
    QStringList lines;
    try {
        const QString reference =
            m_client.sendInvoice({StrMemo4WorkData, TaxFactorDate, TaxFactorInno}, lines);
        m_taxId->setText(m_client.packet.TaxIdText);
        TaxFactorInno = m_client.packet.TaxFactorInno;
        m_reference->setText(reference);
        for (const QString &line : std::as_const(lines))
            addTrace(line);
        if (inquire)
            m_client.inquireByReferenceNumber(reference);
    } catch (...) {
        for (const QString &line : std::as_const(lines))
            addTrace(line);
        showAreas();
        throw;
    }
    showAreas();
}

QString TForm_TaxMovadin::PRO_TaxSendFactore_NormalEnqueue()
{
    startTrace(false);
    send(true);
    return QString();
}

void TForm_TaxMovadin::Button_sendClick()
{
    const QString flag = m_immediateInquiry->text().trimmed();
    m_immediateInquiry->setText(flag);
    StrMemo4WorkData = m_workText->toPlainText();
    if (!m_factorDate->text().isEmpty())
        TaxFactorDate = m_factorDate->text();
    if (!m_factorInno->text().isEmpty())
        TaxFactorInno = m_factorInno->text();
    startTrace(true);
    try {
        send(flag == u"11"_s);
    } catch (...) {
        writeTraceFile();
        throw;
    }
    writeTraceFile();
}

void TForm_TaxMovadin::Button_INQUIRY_BY_REFERENCE_NUMBERClick()
{
    takeIdentity();
    try {
        m_client.inquireByReferenceNumber(m_reference->text());
    } catch (...) {
        showAreas();
        traceFolder();
        throw;
    }
    showAreas();
    traceFolder();
}

QString TForm_TaxMovadin::traceFolder()
{
    const TAppDetail &app = m_pro.DetailsApp;
    const QString folder = app.Folder4Export + u"TaxMovadian"_s + m_pro.Detail4Sql.IDUnit_Co
                           + u" -Financial Period "_s + QString::number(app.YearsShowingID) + u'/';
    if (!QDir().mkpath(folder)) {
        m_pro.reportError(u"The folder of the tax trace files cannot be made: "_s + folder, u"TaxMovadian"_s);
        return QString();
    }
    return folder;
}

QString TForm_TaxMovadin::traceFileName(const QString &folder, const QTime &now) const
{
    const TAppDetail &app = m_pro.DetailsApp;
    const QString time = now.isValid() ? now.toString(u"hhmmss"_s) : u"010101"_s;
    QString name = app.Employer2_TaxMemID + u"-Send_"_s + TaxID_Input + u"- IdMn"_s + TaxFactorInno + u" -IdWk"_s
                   + TaxId_WokInput + u" -"_s + QString(app.Tarikh_Main).remove(u'/') + u'-' + time + u".txt"_s;
    return folder + safeFileName(name);
}

QString TForm_TaxMovadin::safeFileName(QString name)
{
    return name.replace(u'/', u'_').replace(u'\\', u'_');
}

void TForm_TaxMovadin::writeTraceFile()
{
    const QString folder = traceFolder();
    if (folder.size() <= kShortestFolder)
        return;
    QFile file(traceFileName(folder, QTime::currentTime()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((m_trace.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()) < 0)
        m_pro.reportError(u"The tax trace file cannot be written: "_s + file.errorString(), u"TaxMovadian"_s);
}
