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

    // The bank of a book: its ledger account and, in a company that keeps
    // detail accounts, its floating detail account (0 otherwise).
    struct Bank
    {
        Bank(qint64 acc = 0, qint64 detail = 0) : account(acc), tafsili(detail) {}
        qint64 account = 0;
        qint64 tafsili = 0;
    };

    // The leaves of a bank, in serial order, with the cheque on each.
    DataSet list(const Bank &bank) const;

    // A new book: the first serial and the number of leaves.
    struct Range
    {
        qint64 first = 0;
        int count = 0;
        qint64 last() const { return first + count - 1; }
    };
    enum class RangeCheck {
        Nothing,     // an empty edit, a first serial of 0, a count of 0 or less
        NotNumber,   // a text that is no whole number of the serial's width
        TooMany,     // more than 50 leaves
        Ok,
    };
    // The plain books read the first serial as a 32-bit number, the books of
    // the detail-account banks as a 64-bit one; either way the last serial
    // of the range must stay inside 64 bits.
    enum class SerialWidth { Bits32, Bits64 };
    static RangeCheck readRange(const QString &serial, const QString &count, Range &range,
                                SerialWidth width = SerialWidth::Bits32);
    // "S, S+1, ..., " as the used-serial test takes it.
    static QString serialList(const Range &range);

    // A serial of the range that a book holds already, with its bank (the
    // bank's detail account when its book has one, else its ledger account).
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
    std::optional<UsedSerial> create(const Bank &bank, const Range &range, const QString &date);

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
