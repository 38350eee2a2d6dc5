#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class ProcedureCaller;
struct ServicePrompts;
struct SettlementLine;

// What the account and detail-account pickers of the group payment's
// cheque and other-account lines write into a line, and the plain rules of
// its grids.
class GroupLinePicks
{
public:
    struct Account
    {
        qint64 id = 0;
        qint64 shakhes = 0;
        QString name;
        int ts4Tafsili = 0;
    };
    struct Detail
    {
        qint64 id = 0;
        QString name;
    };

    // PRO_ShowAcc on a paid cheque: the account is its bank and the line
    // takes the bank's free leaf of its position; nothing changes when the
    // bank has none.
    static bool choosePaidChequeBank(ProcedureCaller &caller, const ServicePrompts &prompts, SettlementLine &line,
                                     int position, const Account &bank);
    // PRO_ShowAcc on any other line: it takes the account, and loses its
    // detail account, cost centre and project when the account is another
    // one. True when the cursor should go on to the detail column.
    static bool chooseAccount(SettlementLine &line, const Account &account);
    // PRO_ShowMainTafsili opens only on a line with an account that takes
    // detail accounts.
    static bool detailPickerOpens(const SettlementLine &line);
    // The detail account chosen on a paid cheque: the leaf of its account
    // and that detail account; on other lines the detail account.
    static bool choosePaidChequeDetail(ProcedureCaller &caller, const ServicePrompts &prompts, SettlementLine &line,
                                       int position, const Detail &detail);
    static void chooseDetail(SettlementLine &line, const Detail &detail);

    // The bank-name presets whose text holds what is typed.
    static QStringList presetsMatching(const QStringList &presets, const QString &typed);
    // The row height of the group grid: 35 pixels with more than four rows
    // or none, else the grid's height less 110 shared among them.
    static int groupRowHeight(int gridHeight, int rows);
    // A key typed on a group row's amount: "+" multiplies it by 1000 (up to
    // 999,999,999), "-" empties it; none for any other key.
    static std::optional<qint64> amountKey(QChar key, qint64 amount);
};
