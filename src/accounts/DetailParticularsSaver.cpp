/*
 * Sends the modified rows of a memory table to the database, one procedure call per row, after
 * checking the user's right. A refused row or a failure leaves the update loop as an exception,
 * which is what stops the remaining rows, and the handlers at the end turn it into a result.
 * Refusals hand back the row's name, other failures their text.
 */
#include "accounts/DetailParticularsSaver.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/CompanyDatabase.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kEditRight = 2;

// A row the procedure refused; it rolls the whole save back.
struct RowRefused : std::runtime_error
{
    // The name travels as a separate QString because the base class carries only a fixed text.
    explicit RowRefused(QString rowName) : std::runtime_error("row refused"), name(std::move(rowName)) {}
    QString name;
};

} // namespace

DetailParticularsSaver::Result DetailParticularsSaver::save(MemoryTable &rows, QString *refusedName, QString *error)
{
    if (!m_services.hasRight(kEditRight))
        return Result::NoRight;
    // Owns the connection until the function returns; the raw pointer is only for the calls and
    // the lambda.
    const std::unique_ptr<CompanyConnection> open = companyConnection(m_env);
    CompanyConnection *connection = open.get();
    try {
        // Thrown inside the try, so a missing connection is reported like any other failure.
        if (!connection)
            throw std::runtime_error("the company connection is not open");
        // A row still in edit is posted first, so that its values are among the changes applied
        // below.
        if (rows.state() != MemoryTable::State::Browse && rows.Active())
            rows.Post();
        rows.ApplyUpdates(*connection, [connection](const MemoryTable::Change &change) {
            if (change.state != MemoryTable::RowState::Modified)
                return;   // the editor adds and deletes no rows
            const auto text = [&](const char *f) { return change.newValue(QString::fromLatin1(f)).toString(); };
            const qint64 answer =
                connection
                    ->call(u"AU_ConfigTafsili"_s,
                           {{u"@Id_In"_s, change.newValue(u"id"_s).toLongLong()},
                            {u"@Shakhes_In"_s, change.newValue(u"Shakhes"_s).toLongLong()},
                            {u"@Code_In"_s, change.newValue(u"CodeAcc"_s).toLongLong()},
                            {u"@Name_In"_s, text("nameacc")},
                            {u"@AccStatusType_In"_s, change.newValue(u"AccStatusType"_s).toInt()},
                            {u"@MelliCode_In"_s, text("MelliCode")},
                            {u"@EconomyID_In"_s, text("EconomyID")},
                            {u"@PostCode_In"_s, text("PostCode")},
                            {u"@CardBank01_In"_s, text("CardBank01")},
                            {u"@CardBank02_In"_s, text("CardBank02")},
                            {u"@CardBank03_In"_s, text("CardBank03")},
                            {u"@CardBank04_In"_s, text("CardBank04")}})
                    .Expr1();
            // 0 is the procedure's refusal; throwing carries it out of ApplyUpdates, where a plain
            // return would go on to the next row.
            if (answer == 0)
                throw RowRefused(text("nameacc"));
        });
        return Result::Saved;
    } catch (const RowRefused &refused) {
        // This handler has to stand before the general one, since RowRefused is itself a
        // std::exception. A refusal is not passed to reportError.
        if (refusedName)
            *refusedName = refused.name;
        return Result::Refused;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        m_env.reportError(&e, true, u"Saving the detail-account particulars failed"_s, u"TForm_ConfigTafsili"_s);
        return Result::Failed;
    }
}
