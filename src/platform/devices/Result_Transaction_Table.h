/*
 * Holds one purchase answer as plain texts, each with a getter and a setter. MellatMessages fills
 * it through pointers to the setters and then reads the return code back to name the result.
 * Values are stored as given, except for the return code. A new object starts with zero texts, so
 * a field that was not filled reads as zeros, not as empty.
 */
#pragma once

#include <QString>

// What a Beh Pardakht Mellat terminal answered about one purchase, field by
// field as text. A return code "000" is kept as "100", the code the
// payment procedures count as paid.
class Result_Transaction_Table
{
public:
    QString Result_SerialTransaction() const { return l_SerialTransaction; }
    QString Result_TraceNumber() const { return l_TraceNumber; }
    QString Result_TransactionDate() const { return l_TransactionDate; }
    QString Result_TransactionTime() const { return l_TransactionTime; }
    QString Result_PAN() const { return l_PAN; }
    // MellatReplyToResult has no key for this field, so reading a reply leaves it as it was.
    QString Result_BIN() const { return l_BIN; }
    QString Result_TerminalNo() const { return l_TerminalNo; }
    QString Result_AccountNo() const { return l_AccountNo; }
    QString Result_ReqId() const { return l_ReqID; }
    QString Result_ReasonCode() const { return l_ReasonCode; }
    QString Result_ReturnCode() const { return l_ReturnCode; }
    QString Result_PcId() const { return l_PcId; }
    QString Result_TotalAmount() const { return l_TotalAmount; }
    QString Result_DiscountAmount() const { return l_DiscountAmount; }

    // The setters share one signature because MellatMessages keeps them in an array of member
    // pointers; a different parameter or return type would no longer fit.
    void setResult_SerialTransaction(const QString &v) { l_SerialTransaction = v; }
    void setResult_TraceNumber(const QString &v) { l_TraceNumber = v; }
    void setResult_TransactionDate(const QString &v) { l_TransactionDate = v; }
    void setResult_TransactionTime(const QString &v) { l_TransactionTime = v; }
    void setResult_PAN(const QString &v) { l_PAN = v; }
    void setResult_BIN(const QString &v) { l_BIN = v; }
    void setResult_TerminalNo(const QString &v) { l_TerminalNo = v; }
    void setResult_AccountNo(const QString &v) { l_AccountNo = v; }
    void setResult_ReqId(const QString &v) { l_ReqID = v; }
    void setResult_ReasonCode(const QString &v) { l_ReasonCode = v; }
    // Only the exact text "000" is replaced; "00" and "0" stay as they are.
    void setResult_ReturnCode(const QString &v) { l_ReturnCode = v == QLatin1String("000") ? QStringLiteral("100") : v; }
    void setResult_PcId(const QString &v) { l_PcId = v; }
    void setResult_TotalAmount(const QString &v) { l_TotalAmount = v; }
    void setResult_DiscountAmount(const QString &v) { l_DiscountAmount = v; }

private:
    // These starting texts survive an empty reply, which stores nothing.
    QString l_SerialTransaction = QStringLiteral("000000");
    QString l_TraceNumber = QStringLiteral("000000000000");
    QString l_TransactionDate = QStringLiteral("0000000000");
    QString l_TransactionTime = QStringLiteral("00000");
    QString l_PAN = QStringLiteral("0000");
    QString l_BIN = QStringLiteral("000000");
    QString l_TerminalNo = QStringLiteral("00000000");
    QString l_AccountNo = QStringLiteral("00000000000000");
    QString l_ReqID = QStringLiteral("0");
    QString l_ReasonCode = QStringLiteral("0");
    // Differs from the paid code "100", so an unfilled table does not read as a paid purchase.
    QString l_ReturnCode = QStringLiteral("0");
    QString l_PcId = QStringLiteral("0");
    QString l_TotalAmount = QStringLiteral("0");
    QString l_DiscountAmount = QStringLiteral("0");
};
