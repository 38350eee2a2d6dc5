#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class Database;
class ProcedureCaller;

// The leaves of the cheque books of one company, without a screen: the list
// of a bank's leaves with the cheque written on each, the creation of a book
// of consecutive serials, voiding a leaf and making it usable again, and
// deleting a leaf that carries no operation. Voiding and re-activating need
// the edit right of the paid-cheque rights, deleting the delete right.
class CheckBookSheets
{
public:
    static constexpr int kMaxSheets = 50;
    static constexpr int kUsable = 11;
    static constexpr int kVoid = 13;
    // The listed status of a leaf at the cash box: it may be voided.
    static constexpr int kAtCashBox = 5;
    static constexpr quint16 kEditRight = 2;
    static constexpr quint16 kDeleteRight = 3;

    // Whether the user holds a right (1 create ... 5 show) of the paid
    // cheques.
    using Rights = std::function<bool(quint16 right)>;

    // user: who creates and changes the leaves.
    CheckBookSheets(Database &db, ProcedureCaller &caller, qint64 user, Rights rights);

    // The leaves of a bank, in serial order, with the cheque on each.
    DataSet list(qint64 bank) const;

    // A new book: the first serial and the number of leaves.
    struct Range
    {
        qint64 first = 0;
        int count = 0;
        qint64 last() const { return first + count - 1; }
    };
    enum class RangeCheck {
        Nothing,     // an empty edit, a first serial of 0, a count of 0 or less
        NotNumber,   // a text that is no 32-bit whole number
        TooMany,     // more than 50 leaves
        Ok,
    };
    static RangeCheck readRange(const QString &serial, const QString &count, Range &range);
    // "S, S+1, ..., " as the used-serial test takes it.
    static QString serialList(const Range &range);

    // A serial of the range that a book holds already, with its bank.
    struct UsedSerial
    {
        QString serial;
        QString bank;
    };
    std::optional<UsedSerial> usedSerial(const Range &range) const;
    // Creates the leaves, usable and dated, in one transaction that first
    // tests the range again (another workstation may have made a serial
    // meanwhile). Answers the serial that stopped it, nothing when every leaf
    // was made. Other database failures throw and leave no leaf.
    std::optional<UsedSerial> create(qint64 bank, const Range &range, const QString &date);

    // What a status change asks of the user.
    enum class Verdict {
        Ignore,       // nothing to do, nothing said
        NotAtCashBox, // only leaves at the cash box are voided
        NoRight,
        Ask,
    };
    Verdict statusVerdict(int target, int checkBookStatus, int listedStatus) const;
    // True when the leaf took the status (the procedure answered above 10).
    bool setStatus(qint64 sheet, int target, const QString &date) const;

    bool mayDelete() const { return m_rights && m_rights(kDeleteRight); }
    // False when the leaf carries an operation and stays.
    bool remove(qint64 sheet) const;

    // The texts the window shows.
    static QString tooManyText();
    static QString usedSerialText(const UsedSerial &used);
    static QString confirmationText(const Range &range, const QString &bank, const QString &typedSerial);
    static QString statusQuestion(int target, const QString &serial, const QString &bank);
    static QString deleteQuestion(const QString &serial, const QString &bank);
    static QString carriesOperationText();
    static QString notAtCashBoxText();
    static QString noRightText(quint16 right);

private:
    std::optional<UsedSerial> usedSerialIn(const QString &list) const;

    Database &m_db;
    ProcedureCaller &m_caller;
    qint64 m_user;
    Rights m_rights;
};
