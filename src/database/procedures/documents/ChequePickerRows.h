#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/PreparedStatement.h"

#include <QSet>
#include <QString>
#include <QVariantList>

#include <vector>

class KeyedLookup;

// The cheque picker's lines as a statement read them, finished: the names
// of the accounts they name, the names of their status and commercial type,
// and the order of the list, by document, then by line, the newest first.
// Each line's ids are kept and its status and type named as soon as it is
// read (add), while the engine reads on; the accounts are then named in the
// order the lines were read, each number read in place, and every line
// moved once into its place.
// The constant columns the names fill are read empty (blanks()), not as
// their constants: each line is given its name or that constant once.
class ChequePickerRows
{
public:
    using Constants = QList<PreparedStatement::FixedColumn>;

    // A name column of the lines: the column holding an account's id, the
    // column filled from the account and the field of the account's row
    // that fills it.
    struct Name
    {
        QString key;
        QString column;
        int field;
    };

    // The constant columns of the lines' statement to read them with: those
    // the names or the status and type names fill left empty (an invalid
    // QVariant), the rest as they are.
    static Constants blanks(const Constants &constants, const QList<Name> &names);

    // columns: the names of the picker's columns as they are read (in any
    // case), with blanks(constants, names), ID, Id_Main, ID_Input,
    // Id_Status, CommericalType, Str_Status and CommericalType_Str among
    // them, and the columns names lists, the id column of each among them
    // too.
    ChequePickerRows(const QStringList &columns, const QList<Name> &names, const Constants &constants);

    // Each line in turn as it is read: its ids kept, its status and type
    // named.
    void add(QVariantList &line);

    // The accounts the lines name.
    const QSet<qint64> &accounts() const { return m_accounts; }

    // The finished list of the lines as read, each given to add() in turn.
    // found holds the fields of an account by its id, a Name's field among
    // them, none for an account not kept. A line naming an account found
    // lacks, or a field it holds as null, has the column's constant (or,
    // for a column the statement reads, the value it was read with).
    DataSet finished(DataSet &&lines, const KeyedLookup &found) &&;

private:
    // A name column filled from the account of the line's key'th id; where
    // no name is found it has m_constants[otherwise], or keeps the value read
    // for -1.
    struct Fill
    {
        size_t key;
        int column;
        int field;
        qsizetype otherwise;
    };
    struct Line
    {
        qint64 main;
        qint64 id;
        qsizetype row;
    };

    // names of the fills of the key'th account id: the account's fields,
    // none where the account is not found or the field is null.
    void lookUp(size_t key, const QVariantList *account, std::vector<const QVariant *> &names) const;
    static bool fills(const QString &column, const QList<Name> &names);
    void fill(QVariantList &row, const std::vector<const QVariant *> &names) const;
    void fillStatus(QVariantList &row);

    Constants m_constants;
    int m_main = -1;
    int m_line = -1;
    // The columns holding account ids, and the account ids of each line,
    // m_keys.size() a line.
    std::vector<int> m_keys;
    std::vector<Fill> m_fills;
    std::vector<qint64> m_ids;
    std::vector<Line> m_order;
    QSet<qint64> m_accounts;
    int m_kind = -1;
    int m_status = -1;
    int m_type = -1;
    int m_statusName = -1;
    int m_typeName = -1;
    // The status and type names given last, and what they name.
    bool m_named = false;
    int m_namedKind = 0;
    int m_namedStatus = 0;
    int m_namedType = 0;
    QVariant m_statusText;
    QVariant m_typeText;
};
