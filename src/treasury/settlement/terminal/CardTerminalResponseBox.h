#pragma once

#include "platform/devices/TTransactionResult.h"

#include <QGroupBox>

class QLineEdit;
class QPlainTextEdit;

// The hidden group "Response" of a payment dialog: what the Tolmo terminal
// answered about the last sale.
class CardTerminalResponseBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit CardTerminalResponseBox(QWidget *parent = nullptr);

    // Fills the box from the answer and gives the description the dialog's
    // message line shows after "بانک ملی: ".
    QString PosTolmoTransactionResult(const TTransactionResult &result);
    static QString messageOf(const QString &description) { return QStringLiteral("بانک ملی: ") + description; }

private:
    QLineEdit *txtVersion = nullptr;
    QLineEdit *txtTransactionNo = nullptr;
    QLineEdit *txtTransactionDateTime = nullptr;
    QLineEdit *txtRrn = nullptr;
    QPlainTextEdit *txtDesc = nullptr;
    QLineEdit *txtResponseCode = nullptr;
    QLineEdit *txtStatus = nullptr;
    QLineEdit *txtPort = nullptr;
};
