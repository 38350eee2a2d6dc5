#include "database/procedures/invoices/InvoiceSettingDefaults.h"

#include "platform/data/Database.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 11;
constexpr int kOrdinaryStore = 1;
// No default report range: the reports of a kind open on the whole period
// until the user sets a range of his own.
constexpr int kNoReportRange = -1;

} // namespace

const QList<int> &InvoiceSettingDefaults::kinds()
{
    // Sale, purchase, their returns, pre-invoices and orders.
    static const QList<int> all{6, 7, 15, 16, 62, 72, 63, 73};
    return all;
}

// The visible ordinary store of the lowest key, the one the store lists
// show first; 0 when the company has none.
int InvoiceSettingDefaults::firstStore(Database &db)
{
    return db.scalar(u"SELECT COALESCE(MIN(KeyNum), 0) FROM Store WHERE Creator = :creator AND VisableRow = 1"_s,
                     {{u"creator"_s, kOrdinaryStore}})
        .toInt();
}

void InvoiceSettingDefaults::prepare(Database &db, int userId)
{
    if (userId <= 0)
        return;
    const int store = firstStore(db);
    for (const int kind : kinds()) {
        const QVariantMap key{{u"user"_s, userId}, {u"kind"_s, kind}};
        if (db.scalar(u"SELECT COUNT(*) FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s, key)
                .toInt()
            > 0)
            continue;
        QVariantMap row = key;
        row.insert(u"yes"_s, kYes);
        row.insert(u"store"_s, store);
        row.insert(u"range"_s, kNoReportRange);
        db.exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, ChangeDate, SaveDoc4Work, ShowPayment, "
                  "EditFeeUnit01, ShowShakhesNameAcc, ShowUnit02, ShowDefaultStoreKeyNum, DefaultStoreKeyNum, "
                  "StartDay4Report) "
                  "VALUES (:user, :kind, :yes, :yes, :yes, :yes, :yes, :yes, :yes, :store, :range)"_s,
                row);
    }
}
