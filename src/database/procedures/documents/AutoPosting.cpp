#include "database/procedures/documents/AutoPosting.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

AutoPosting::Account AutoPosting::boundAccount(Database &db, int user, int role)
{
    const DataSet row = db.query(QStringLiteral("SELECT Id_Acc, IDTafsili FROM AccAuto WHERE Id_User = :user "
                                                "AND Id_Unit = :role ORDER BY ID") + db.dialect().limit(1),
                                 {{QStringLiteral("user"), user}, {QStringLiteral("role"), role}});
    if (row.IsEmpty())
        return {};
    return {row.value(QStringLiteral("Id_Acc")).toLongLong(), row.value(QStringLiteral("IDTafsili")).toLongLong()};
}

void AutoPosting::clear()
{
    m_db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_Main = :voucher AND InpUnit_Code = :kind "
                             "AND Id_InpUnit = :doc"),
              {{QStringLiteral("voucher"), m_posting.voucherId},
               {QStringLiteral("kind"), m_posting.kind},
               {QStringLiteral("doc"), m_posting.documentId}});
}

void AutoPosting::debit(const Account &account, qint64 amount, const QString &desc)
{
    write(account, amount, 0, desc);
}

void AutoPosting::credit(const Account &account, qint64 amount, const QString &desc)
{
    write(account, 0, amount, desc);
}

void AutoPosting::write(const Account &account, qint64 bed, qint64 bes, const QString &desc)
{
    if (account.acc <= 0)
        throw DbError(QStringLiteral("No account for the automatic voucher of kind %1, document %2")
                          .arg(m_posting.kind)
                          .arg(m_posting.documentId));
    m_db.exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes, Id_Currency, "
                             "InpUnit_Code, Id_InpUnit, Id_CreateUser, ID_EditUser) VALUES (:voucher, :acc, :tafsili, "
                             ":desc, :bed, :bes, 1, :kind, :doc, :user, :user)"),
              {{QStringLiteral("voucher"), m_posting.voucherId},
               {QStringLiteral("acc"), account.acc},
               {QStringLiteral("tafsili"), account.tafsili},
               {QStringLiteral("desc"), nonNullText(desc.left(300))},
               {QStringLiteral("bed"), bed},
               {QStringLiteral("bes"), bes},
               {QStringLiteral("kind"), m_posting.kind},
               {QStringLiteral("doc"), m_posting.documentId},
               {QStringLiteral("user"), m_posting.user}});
}
