#include "WorkstationKeyProcedures.h"

#include "database/procedures/NonNullText.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

const QString kWorkstationColumns = QStringLiteral("WorkstationID, HostName, PublicKey, SealedKey, ApprovedBy");

QString textOf(const ProcedureContext &c, const QString &parameter, int width = -1)
{
    return nonNullText(c.text(parameter).left(width));
}

QVariantMap workstationValues(const ProcedureContext &c)
{
    return {{QStringLiteral("id"), textOf(c, QStringLiteral("@WorkstationID_In"))},
            {QStringLiteral("host"), textOf(c, QStringLiteral("@HostName_In"), 100)},
            {QStringLiteral("pub"), textOf(c, QStringLiteral("@PublicKey_In"))}};
}

bool workstationKnown(Database &db, const QString &id)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBWorkstationKey WHERE WorkstationID = :id"),
                     {{QStringLiteral("id"), id}})
               .toInt()
           > 0;
}

// Answers KeyCheck, or no row while the company has no key.
DataSet companyKey(ProcedureContext &c)
{
    return c.db().query(QStringLiteral("SELECT KeyCheck FROM TBCompanyKey WHERE ID = 1"));
}

// Stores the first key of the company with the founding workstation's copy.
// Answers 0 when another workstation stored one first (its row is kept), 1
// when this one is now the company's key. A second workstation racing this
// one is refused by the key's fixed id and, run once more, answers 0.
DataSet foundCompanyKey(ProcedureContext &c)
{
    Database &db = c.db();
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBCompanyKey")).toInt() > 0)
        return DataSet::expr1(0);
    db.exec(QStringLiteral("INSERT INTO TBCompanyKey (ID, KeyCheck) VALUES (1, :check)"),
            {{QStringLiteral("check"), textOf(c, QStringLiteral("@KeyCheck_In"))}});
    QVariantMap values = workstationValues(c);
    values.insert(QStringLiteral("sealed"), textOf(c, QStringLiteral("@SealedKey_In")));
    db.exec(QStringLiteral("DELETE FROM TBWorkstationKey WHERE WorkstationID = :id"), values);
    db.exec(QStringLiteral("INSERT INTO TBWorkstationKey (WorkstationID, HostName, PublicKey, SealedKey) "
                           "VALUES (:id, :host, :pub, :sealed)"),
            values);
    return DataSet::expr1(1);
}

DataSet workstationKey(ProcedureContext &c)
{
    return c.db().query(QStringLiteral("SELECT %1 FROM TBWorkstationKey WHERE WorkstationID = :id").arg(kWorkstationColumns),
                        {{QStringLiteral("id"), textOf(c, QStringLiteral("@WorkstationID_In"))}});
}

DataSet waitingWorkstations(ProcedureContext &c)
{
    return c.db().query(
        QStringLiteral("SELECT %1 FROM TBWorkstationKey WHERE SealedKey = '' ORDER BY HostName, WorkstationID")
            .arg(kWorkstationColumns));
}

// A workstation asks once: a row already there (waiting or approved) stays
// as it is. Answers 1 when the request was stored now.
DataSet requestWorkstationKey(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap values = workstationValues(c);
    if (workstationKnown(db, values.value(QStringLiteral("id")).toString()))
        return DataSet::expr1(0);
    db.exec(QStringLiteral("INSERT INTO TBWorkstationKey (WorkstationID, HostName, PublicKey) VALUES (:id, :host, :pub)"),
            values);
    return DataSet::expr1(1);
}

// Gives a waiting workstation its copy; answers the rows changed (0 when the
// workstation is unknown or was approved meanwhile).
DataSet approveWorkstationKey(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(
        QStringLiteral("UPDATE TBWorkstationKey SET SealedKey = :sealed, ApprovedBy = :by "
                       "WHERE WorkstationID = :id AND SealedKey = ''"),
        {{QStringLiteral("id"), textOf(c, QStringLiteral("@WorkstationID_In"))},
         {QStringLiteral("sealed"), textOf(c, QStringLiteral("@SealedKey_In"))},
         {QStringLiteral("by"), textOf(c, QStringLiteral("@ApprovedBy_In"), 50)}}));
}

// Replaces a protected secret of the profile row only while it still holds
// the value the caller read, so a workstation sealing an old value again
// never undoes another's new one. Answers the rows changed.
DataSet replaceEmployerSecret(ProcedureContext &c)
{
    const QString secret = c.text(QStringLiteral("@Secret_In"));
    if (secret != QLatin1String("TaxPrivateKey") && secret != QLatin1String("SmsPass"))
        throw DbError(QStringLiteral("AU_EmployerSecret: no such secret: ") + secret);
    return DataSet::expr1(c.db().exec(QStringLiteral("UPDATE Employer SET %1 = :new WHERE %1 = :old").arg(secret),
                                      {{QStringLiteral("old"), textOf(c, QStringLiteral("@Old_In"))},
                                       {QStringLiteral("new"), textOf(c, QStringLiteral("@New_In"))}}));
}

} // namespace

void registerWorkstationKeyProcedures(ProcedureRegistry &registry)
{
    const QString id = QStringLiteral("@WorkstationID_In");
    const QString host = QStringLiteral("@HostName_In");
    const QString pub = QStringLiteral("@PublicKey_In");
    registry.add(QStringLiteral("AV_CompanyKey"), {}, companyKey);
    registry.add(QStringLiteral("AA_CompanyKeyFound"),
                 {QStringLiteral("@KeyCheck_In"), id, host, pub, QStringLiteral("@SealedKey_In")}, foundCompanyKey);
    registry.add(QStringLiteral("AV_WorkstationKey"), {id}, workstationKey);
    registry.add(QStringLiteral("AV_WorkstationKeyWaiting"), {}, waitingWorkstations);
    registry.add(QStringLiteral("AA_WorkstationKeyRequest"), {id, host, pub}, requestWorkstationKey);
    registry.add(QStringLiteral("AU_WorkstationKeyApprove"),
                 {id, QStringLiteral("@SealedKey_In"), QStringLiteral("@ApprovedBy_In")}, approveWorkstationKey);
    registry.add(QStringLiteral("AU_EmployerSecret"),
                 {QStringLiteral("@Secret_In"), QStringLiteral("@Old_In"), QStringLiteral("@New_In")},
                 replaceEmployerSecret);
}
