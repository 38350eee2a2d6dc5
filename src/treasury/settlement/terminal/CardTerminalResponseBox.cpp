/*
 * Shows the details of a Tolmo transaction in a form of text fields that starts hidden. The
 * constructor builds the fields once; each result then overwrites the previous one, leaving
 * version and port as they were, and the joined description goes back to the caller as well as
 * into the box.
 */
#include "treasury/settlement/terminal/CardTerminalResponseBox.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

CardTerminalResponseBox::CardTerminalResponseBox(QWidget *parent) : QGroupBox(u"Response"_s, parent)
{
    setObjectName(u"Response"_s);
    auto *form = new QFormLayout(this);
    // The box is the parent of each field, so Qt deletes them together with it.
    const auto line = [this, form](const char *name, const QString &caption) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        form->addRow(caption, e);
        return e;
    };
    txtVersion = line("txtVersion", u"Version"_s);
    txtRrn = line("txtRrn", u"RRN"_s);
    txtTransactionNo = line("txtTransactionNo", u"Transaction No"_s);
    txtTransactionDateTime = line("txtTransactionDateTime", u"Transaction Time"_s);
    txtDesc = new QPlainTextEdit(this);
    txtDesc->setObjectName(u"txtDesc"_s);
    form->addRow(u"Description"_s, txtDesc);
    txtResponseCode = line("txtResponseCode", u"Response Code"_s);
    txtStatus = line("txtStatus", u"Status"_s);
    txtPort = line("txtPort", QString());
    txtPort->setText(u"8888"_s);
    hide();
}

QString CardTerminalResponseBox::PosTolmoTransactionResult(const TTransactionResult &r)
{
    txtTransactionNo->setText(r.TransactionNo);
    txtRrn->setText(r.Rrn);
    txtTransactionDateTime->setText(r.TransactionDate + u" "_s + r.TransactionTime);
    txtResponseCode->setText(r.ResponseCode);
    txtStatus->setText(QString::number(r.StatusCode) + u" - "_s + r.StatusCodeText);
    // OptionalField A, StatusCodeText OK and ResponseCode 00 give "A - OK - 00"; empty parts still
    // leave their separators.
    const QString description = r.OptionalField + u" - "_s + r.StatusCodeText + u" - "_s + r.ResponseCode;
    txtDesc->setPlainText(description);
    return description;
}
