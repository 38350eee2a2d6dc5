#pragma once

#include "treasury/settlement/terminal/CardTerminalBinding.h"
#include "treasury/settlement/terminal/CardTerminalServices.h"

#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

class QWidget;

// Sends one amount to the card terminal of a binding: each terminal kind
// to its service, kind 2 through the dialog's Tolmo object whose answer
// comes later. Keeps that object from the dialog's showing to its closing.
// A service that is missing or fails leaves the payment unpaid (666) with
// the message "خطا:ابزار ارتباط نصب نشده است" and a line in the error log.
class CardTerminalPayment
{
public:
    static constexpr int kPaid = 100;
    static constexpr int kNotPaid = 666;
    // The terminals take amounts as 32-bit whole numbers.
    static constexpr qint64 kLargestAmount = 2147483647;

    using ErrorLog = std::function<void(const std::exception *error, const QString &english)>;

    struct Answer
    {
        bool sent = false;                   // a terminal was asked (or asking it failed)
        bool waits = false;                  // kind 2 started: the answer comes to the handler
        int PcPosResultIntCode = kNotPaid;
        QString message;                     // the service's message; kind 6 its returned text
        QString resultText;                  // the service's returned text; "999" when kind 2 failed
    };

    CardTerminalPayment(CardTerminalServices services, ErrorLog log);
    ~CardTerminalPayment();
    CardTerminalPayment(const CardTerminalPayment &) = delete;
    CardTerminalPayment &operator=(const CardTerminalPayment &) = delete;

    // The dialog is shown: its Tolmo object is made when none exists.
    void open(QWidget *owner);
    // The dialog closes: its Tolmo object goes.
    void close();

    // Sends the amount on the binding's terminal. Kinds other than 1 to 6
    // and kind 3 send nothing.
    Answer send(const CardTerminalBinding &binding, qint64 amount, TPosTolmo::TTransactionResultEvent onResult);

    // Kinds 1, 2, 4, 5 and 6 have a terminal; 3 and any other have none.
    static bool callsTerminal(int posType) { return posType >= 1 && posType <= 6 && posType != 3; }
    static bool fitsTerminal(qint64 amount) { return amount >= 0 && amount <= kLargestAmount; }
    static QString connectingMessage(const QString &posTypeName);
    static QString notConfiguredMessage(const QString &bankName);
    static QString noToolMessage();
    static QString tooLargeMessage();

private:
    Answer sendToTolmo(const CardTerminalBinding &binding, qint64 amount, TPosTolmo::TTransactionResultEvent onResult);
    Answer failed(const std::exception *error, const QString &english);

    CardTerminalServices m_services;
    ErrorLog m_log;
    QWidget *m_owner = nullptr;
    std::unique_ptr<TPosTolmo> PosTolmo;
};
