#pragma once

#include <QString>
#include <QtGlobal>

class MemoryTable;

// The lines of a cash or bank sheet in the grid's memory table: a new
// line, the line check, the amount keys, a chosen account, cost centre,
// project or detail account, the balance shown under the grid, and the
// count and total of the amount in words.
class CashSheetLines
{
public:
    explicit CashSheetLines(MemoryTable &table) : m_t(table) {}

    struct Account
    {
        qint64 id = 0;
        qint64 index = 0;
        QString name;
        int tafsiliSwitch = 0;
        int costSwitch = 0;
        int projectSwitch = 0;
    };

    void appendBlank(int kind, qint64 sheetId, const QString &today);
    // PRO_TsValuesRow: the current line has an account and an amount above 0.
    bool currentIsValid() const;
    bool currentIsLast() const;
    bool anyMadeElsewhere() const;    // a line another document wrote (Id_InpUnit > 0)
    int count() const;                // lines with an amount above 0
    qint64 total() const;

    // "+": the amount times 1000 while it is at most 999,999,999.
    void thousandsOnCurrent();
    // Space in the plain form: the line's balance becomes its amount.
    void balanceIntoAmount();
    // A chosen account; another account than before drops the cost centre
    // and project (and, in the detail-account form, the detail account).
    // balance: the account's signed balance (plain form only).
    void useAccount(const Account &account, bool detailMode, qint64 balance);
    void useTafsili(qint64 id, qint64 code, const QString &name);
    // Group 7 the cost centre, 6 the project.
    void useCentre(int group, qint64 id, qint64 code, const QString &name);
    void clearCentre(int group);
    bool hasCentre(int group) const;

    // The side of a balance: "بد" above 0, "بس" below, "--" at 0.
    static QString sideOf(qint64 balance);

private:
    qint64 whole(const QString &field) const;
    void post();

    MemoryTable &m_t;
};
