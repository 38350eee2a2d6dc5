#pragma once

#include "platform/data/ProcParams.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The body of AA_CreateEdit_MainTafsili: every change of a floating detail
// account, chosen by the operation code; each call is one transaction (the
// registry's), so a move takes the account's whole branch along or nothing.
//
// Create and edit answer the account's id, 0 when refused: an empty name, a
// code another detail account already has (0 means no code and may repeat),
// a ledger-account list longer than its 100 characters, or (create) a parent
// that is missing, of level 5 or used by voucher rows. The roles of an
// account that voucher rows use stay as stored. A move answers 1, or 0 when
// the target is the account itself or lies in its branch, refuses
// sub-accounts, or would put any account of the branch below level 5.
// Delete and removal from a period answer 1 or the refusal of AnalysisUsage.
class DetailAccountWriter
{
public:
    explicit DetailAccountWriter(Database &db) : m_db(db) {}

    qint64 run(const ProcedureContext &c);

    static QStringList parameterNames();

private:
    qint64 create(const ProcedureContext &c);
    qint64 edit(const ProcedureContext &c);
    qint64 move(qint64 id, qint64 target);
    qint64 remove(qint64 id, int period);
    qint64 setActivity(qint64 id, int visible);
    bool usedByVouchers(qint64 id) const;
    bool acceptsChildren(qint64 id, int level) const;
    // The columns every create and edit writes, bound from the call.
    QVariantMap particulars(const ProcedureContext &c) const;
    static bool valid(const QVariantMap &values);

    Database &m_db;
};
