/*
 * Sends the edited rows of a cached table to the company database, one AU_ConfigDetailAcc call for
 * each modified row. The right is checked first, then the connection, then a row still in editing
 * is posted, and only then are the updates applied. A std::exception raised within the try is
 * reported and turned into Failed.
 */
#include "accounts/AccountParticularsSaver.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountServices.h"
#include "hub/CompanyDatabase.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "platform/data/MemoryTable.h"

AccountParticularsSaver::Result AccountParticularsSaver::save(MemoryTable &rows, QString *error)
{
    // Checked before the connection is opened, so a user without the right gets NoRight with
    // nothing posted and error left untouched.
    if (!m_services.hasRight(2))
        return Result::NoRight;
    const std::unique_ptr<CompanyConnection> open = companyConnection(m_env);
    CompanyConnection *connection = open.get();
    try {
        // Thrown inside the try so that a missing connection ends like a database error: text in
        // error, a report and Failed.
        if (!connection)
            throw std::runtime_error("the company connection is not open");
        // Posts the row the user has not left yet, so that its values are among the changes
        // applied below.
        if (rows.state() != MemoryTable::State::Browse && rows.Active())
            rows.Post();
        rows.ApplyUpdates(*connection, [connection](const MemoryTable::Change &change) {
            if (change.state != MemoryTable::RowState::Modified)
                return;   // the editor adds and deletes no rows
            // Codes and card numbers are passed on as text, so no number conversion here can drop
            // leading zeros.
            const auto text = [&](const char *f) { return change.newValue(QString::fromLatin1(f)).toString(); };
            connection->call(QStringLiteral("AU_ConfigDetailAcc"),
                             {{QStringLiteral("@IdAcc_In"), change.newValue(QStringLiteral("Id_Acc")).toLongLong()},
                              {QStringLiteral("@AccStatusType_In"), change.newValue(QStringLiteral("AccStatusType")).toInt()},
                              {QStringLiteral("@MelliCode_In"), text("MelliCode")},
                              {QStringLiteral("@EconomyID_In"), text("EconomyID")},
                              {QStringLiteral("@PostCode_In"), text("PostCode")},
                              {QStringLiteral("@CardBank01_In"), text("CardBank01")},
                              {QStringLiteral("@CardBank02_In"), text("CardBank02")},
                              {QStringLiteral("@CardBank03_In"), text("CardBank03")},
                              {QStringLiteral("@CardBank04_In"), text("CardBank04")}});
        });
        return Result::Saved;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        m_env.reportError(&e, true, QStringLiteral("Saving the account particulars failed"),
                          QStringLiteral("TForm_ConfigDetailsAcc"));
        return Result::Failed;
    }
}
