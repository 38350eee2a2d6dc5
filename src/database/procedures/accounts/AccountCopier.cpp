/*
 * Copies an account under several parents in two passes. copy() first parses the list, reads the
 * source and works out a code for every parent, returning 0 at the first refusal while nothing is
 * written. Only then does copyOne() create each account through AccountWriter and carry over the
 * years and the DetailAcc row. A refusal in the second pass is thrown, since earlier copies may
 * already be written.
 */
#include "database/procedures/accounts/AccountCopier.h"

#include "database/vocabulary/AccountCodeRules.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/procedures/accounts/AccountUsage.h"
#include "database/procedures/accounts/AccountWriter.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QRegularExpression>
#include <QSet>

using namespace AccountCodes;

namespace {

// Used both as the target and as the source columns of one INSERT, so their order always agrees.
// Id_Acc is left out because the copy gets its own.
const char *const kParticulars =
    "NatureAcc, MaxBed, MaxBes, MaxBedWithDoc, MaxBesWithdoc, MaxChekD, MaxChekP, AccStatusType, MelliCode, "
    "EconomyID, PostCode, CountryID, CityID, CardBank01, CardBank02, CardBank03, CardBank04, DescAcc, ID4Seller, "
    "ID4Distribution, ID4DriverCar, CreateDate, EditDate";

} // namespace

bool AccountCopier::parseParents(const QString &text, QList<qint64> &parents)
{
    // "12, 57;12" gives 12 and 57. An empty text succeeds with no ids, and after a false answer
    // the list may hold the ids read before the bad part.
    parents.clear();
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.toLongLong(&ok);
        if (!ok || id <= 0)
            return false;
        if (!parents.contains(id))
            parents << id;
    }
    return true;
}

AccountCopier::Source AccountCopier::read(qint64 id) const
{
    Source s;
    const DataSet row = m_db.query(QStringLiteral("SELECT nameacc, Ts4StatusType, Ts4Nature, Ts4Tafsili, CostCentral, "
                                                  "ProjectCentral, VisableRow FROM MainAcc WHERE id = :id"),
                                   {{QStringLiteral("id"), id}});
    if (row.allRows().isEmpty())
        return s;
    const QVariantList &v = row.allRows().first();
    // Filled by position: the SELECT columns must stay in the order of Source's fields after
    // found.
    s = Source{true,          v.at(0).toString(), v.at(1).toInt(), v.at(2).toInt(), v.at(3).toInt(),
               v.at(4).toInt(), v.at(5).toInt(),  v.at(6).toInt()};
    return s;
}

// Group rows and accounts share one id range: a group row is kGroupRowBase plus the group's key.
// The code offered follows the highest one in use there, or 0 when there is none yet.
qint64 AccountCopier::codeUnder(qint64 parent) const
{
    if (isGroupRow(parent)) {
        const qint64 group = parent - kGroupRowBase;
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM GrohAcc WHERE KeyNum = :key"), {{QStringLiteral("key"), group}})
                .toLongLong()
            == 0)
            return 0;
        // A group's ledger codes are its key followed by two digits: group 12 looks from 1200 to
        // 1299.
        const qint64 highest = m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(CodeAcc), 0) FROM MainAcc WHERE Lv_Acc = 1 "
                                                          "AND CodeAcc BETWEEN :low AND :high"),
                                           {{QStringLiteral("low"), group * 100}, {QStringLiteral("high"), group * 100 + 99}})
                                   .toLongLong();
        return AccountCodeRules::nextLedgerCode(int(group), highest);
    }
    const DataSet row = m_db.query(QStringLiteral("SELECT Lv_Acc, CodeAcc FROM MainAcc WHERE id = :id"),
                                   {{QStringLiteral("id"), parent}});
    if (row.allRows().isEmpty())
        return 0;
    const int level = row.allRows().first().at(0).toInt();
    const AccountUsage usage(m_db, parent);
    // An account at the deepest level, one with voucher rows or an automatic-voucher account takes
    // no sub-accounts.
    if (level >= kMaxLevel || usage.hasVoucherRows() || usage.isAutoAccount())
        return 0;
    const qint64 highest = m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(CodeAcc), 0) FROM MainAcc WHERE ID_Up = :up"),
                                       {{QStringLiteral("up"), parent}})
                               .toLongLong();
    return AccountCodeRules::nextSubCode(row.allRows().first().at(1).toLongLong(), level, highest);
}

bool AccountCopier::codeTaken(qint64 code) const
{
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc WHERE CodeAcc = :code"), {{QStringLiteral("code"), code}})
               .toLongLong()
           > 0;
}

qint64 AccountCopier::copy(qint64 accountId, const QString &parentList)
{
    QList<qint64> parents;
    if (accountId <= 0 || isGroupRow(accountId) || !parseParents(parentList, parents) || parents.isEmpty())
        return 0;
    const Source source = read(accountId);
    if (!source.found)
        return 0;
    QList<qint64> codes;
    for (qint64 parent : parents) {
        const qint64 code = codeUnder(parent);
        // The next code is derived from the parent's own range or children only, so it is checked
        // against the whole table, and against the codes already planned, which are not in the
        // table yet.
        if (code <= 0 || codeTaken(code) || codes.contains(code))
            return 0;
        codes << code;
    }
    for (int i = 0; i < parents.size(); ++i)
        copyOne(accountId, source, parents.at(i), codes.at(i));
    return parents.size();
}

void AccountCopier::copyOne(qint64 sourceId, const Source &source, qint64 parent, qint64 code)
{
    AccountWriter::Request r;
    r.code = code;
    r.name = source.name;
    r.parent = parent;
    r.visible = source.visible;
    r.statusType = source.statusType;
    r.nature = source.nature;
    r.tafsili = source.tafsili;
    r.costCentral = source.costCentral;
    r.projectCentral = source.projectCentral;
    // Created for all periods first; the UPDATE below then replaces IDYears with the source's own
    // value.
    r.period = kAllPeriods;
    r.work = kCreate;
    const qint64 id = AccountWriter(m_db).run(r);
    // The parents were checked above; a refusal now undoes the whole call.
    if (id <= 0)
        throw DbError(QStringLiteral("The copy of account %1 under %2 was refused").arg(sourceId).arg(parent));
    const QVariantMap ids{{QStringLiteral("id"), id}, {QStringLiteral("source"), sourceId}};
    m_db.exec(QStringLiteral("UPDATE MainAcc SET IDYears = (SELECT s.IDYears FROM MainAcc s WHERE s.id = :source) "
                             "WHERE id = :id"),
              ids);
    // A source without a DetailAcc row inserts nothing here, and the copy then has only what
    // AccountWriter made.
    m_db.exec(QStringLiteral("INSERT INTO DetailAcc (Id_Acc, %1) SELECT CAST(:id AS INTEGER), %1 FROM DetailAcc "
                             "WHERE Id_Acc = :source")
                  .arg(QLatin1String(kParticulars)),
              ids);
}
