/*
 * Gathers what the voucher rows of a stored document are built from, reading the database and
 * writing nothing. A caller first takes the header with head(), checks that it is not empty, picks
 * the user with userOf() and passes both to input(). There the rows, lines and foot are run
 * through StoredInvoiceFigures, and the results are joined with the parties, the user's settings,
 * the texts and the store's accounts. autoAccounts() separately supplies the lookup by which a row
 * builder finds a user's accounts.
 */
#include "database/procedures/invoices/StoredInvoiceVoucher.h"

#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/goods/DocumentStockValue.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/vocabulary/DocumentKinds.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/InvoiceVoucherTexts.h"
#include "platform/data/Database.h"
#include "platform/money/ExtendedTruncation.h"

using namespace Qt::Literals::StringLiterals;
namespace Codes = InvoicePostingCodes;
using Rows = InvoiceVoucherRows;

namespace {

constexpr int kOn = 11;   // a setting switched on

StoredInvoiceFigures figuresOf(Database &db, const DataSet &head)
{
    StoredInvoiceFigures f;
    // The left join keeps goods that have no average price in the header's fiscal period. They
    // come with 0, which addRow leaves out of the cost while still counting the row's amounts.
    const DataSet rows = db.query(u"SELECT "_s + StoredInvoiceFigures::rowColumns()
                                      + u", COALESCE(v.AvgFee, 0) AS AvgFee FROM RowWorkOnStuff r "
                                        "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = r.Id_Stuff "
                                        "AND v.YearsID = :years WHERE r.Id_Main = :id ORDER BY r.id"_s,
                                  {{u"id"_s, head.value(u"id"_s)}, {u"years"_s, head.value(u"YearsID"_s)}});
    // AvgFee stands behind the columns of rowColumns(), so it is found by name and keeps working
    // if that list grows.
    const int average = rows.fieldIndex(u"AvgFee"_s);
    for (const QVariantList &r : rows.allRows())
        f.addRow(r, 0, r.at(average).toDouble());
    const DataSet lines = db.query(u"SELECT "_s + StoredInvoiceFigures::lineColumns()
                                       + u" FROM Detail01WorkStuff WHERE Id_Main = :id ORDER BY ID"_s,
                                   {{u"id"_s, head.value(u"id"_s)}});
    for (const QVariantList &l : lines.allRows())
        f.addLine(l, 0);
    // The order must be that of footColumns(), because finish reads the three values by position.
    f.finish({head.value(u"Discount01"_s), head.value(u"Discount02"_s), head.value(u"Tax02"_s)}, 0);
    return f;
}

// The posting accounts of the store of the invoice's first row, which holds
// the store's key number.
StoreAccountRoles::AccountSet storeOf(Database &db, qint64 invoice)
{
    // Starts with all accounts 0, and this is also the answer when the invoice has no rows or its
    // store is not found.
    StoreAccountRoles::AccountSet set{};
    QStringList columns;
    // Column names cannot be bound as parameters, so they are joined into the SQL. They come from
    // the role table, not from input.
    for (const StoreAccountRoles::RoleInfo &role : StoreAccountRoles::all())
        columns << QString::fromLatin1(role.accountColumn);
    const DataSet store = db.query(u"SELECT "_s + columns.join(u", "_s) +
                                       u" FROM Store WHERE KeyNum = (SELECT IDStore FROM RowWorkOnStuff WHERE Id_Main = :id "
                                       "ORDER BY id "_s + db.dialect().limit(1) + u")"_s,
                                   {{u"id"_s, invoice}});
    if (store.IsEmpty())
        return set;
    // The column at position i fills slot i of the set, so StoreAccountRoles::all() must list
    // kCount roles in the order of the set's slots.
    for (int i = 0; i < StoreAccountRoles::kCount; ++i)
        set[size_t(i)] = qint32(store.value(columns.at(i)).toLongLong());
    return set;
}

int settingOf(Database &db, int user, int kind, const char *column)
{
    // The column name becomes part of the SQL, so pass fixed names here, as input() does. A user
    // with no settings row for the kind gets 0, which differs from kOn and so reads as switched
    // off.
    const DataSet s = db.query(u"SELECT "_s + QString::fromLatin1(column) +
                                   u" FROM SettingWorkStuff WHERE IdUser = :user AND ID_Input = :kind"_s,
                               {{u"user"_s, user}, {u"kind"_s, kind}});
    return s.IsEmpty() ? 0 : s.value(QString::fromLatin1(column)).toInt();
}

// A party on its floating detail account: the header's account, or else the
// group account the user keeps for the unit.
Rows::Account partyOf(Database &db, int user, qint64 acc, qint64 tafsili, int unit)
{
    // An account on the header wins, and without a detail account there is nothing to complete.
    // Account 12 with detail 0 stays {12, 0}, while account 0 with detail 340 takes the account
    // bound to the unit and keeps 340.
    if (acc > 0 || tafsili <= 0)
        return {acc, tafsili};
    return {AutoPosting::boundAccount(db, user, unit).acc, tafsili};
}

} // namespace

DataSet StoredInvoiceVoucher::head(Database &db, qint64 id)
{
    // userOf() and input() read these columns by name, so a column they come to need must be added
    // here as well.
    return db.query(u"SELECT id, ID_Input, ID_Doc, Id_WokInput, PaperNum, Id_Acc, IDTafsili, AccDesc, IDSaller, "
                      "IDTafsiliSaller, Discount01, Discount02, Tax02, Explanation, Transferee, CarNumber, "
                      "IdCostCentral, IdProjectCentral, Id_CreateUser, Id_EditUser, YearsID "
                      "FROM MainWorkOnStuff WHERE id = :id"_s,
                    {{u"id"_s, id}});
}

int StoredInvoiceVoucher::userOf(const DataSet &head)
{
    // An editor id that is null or 0 converts to 0 and falls through to the creator: editor 0 and
    // creator 4 give 4.
    return head.value(u"Id_EditUser"_s).toInt() > 0 ? head.value(u"Id_EditUser"_s).toInt()
                                                    : head.value(u"Id_CreateUser"_s).toInt();
}

Rows::Input StoredInvoiceVoucher::input(Database &db, const DataSet &head, int user)
{
    const int kind = head.value(u"ID_Input"_s).toInt();
    // The figures are already finished here, so the discount and tax taken from them below include
    // the header's own.
    const StoredInvoiceFigures f = figuresOf(db, head);
    Rows::Input in;
    in.kind = kind;
    in.separation = settingOf(db, user, kind, "SeparationDoc4Acc") == kOn;
    // The unit matters when the header has a detail account but no account: partyOf then looks up
    // the user's account for 157 on the sale side and for store issues, and for 156 otherwise.
    const int partyUnit = Codes::isSaleSide(kind) || kind == Codes::kStoreIssue ? 157 : 156;
    in.counterparty = partyOf(db, user, head.value(u"Id_Acc"_s).toLongLong(), head.value(u"IDTafsili"_s).toLongLong(),
                              partyUnit);
    in.cost = head.value(u"IdCostCentral"_s).toLongLong();
    in.project = head.value(u"IdProjectCentral"_s).toLongLong();
    // The marketer is completed in the same way as the counterparty, but with the unit code that
    // the kind has for the marketer's share.
    in.marketer = partyOf(db, user, head.value(u"IDSaller"_s).toLongLong(),
                          head.value(u"IDTafsiliSaller"_s).toLongLong(), Codes::codeOf(kind, Codes::MarketerShare));
    in.marketerCaption = u"بازاریاب"_s;
    in.Fee_FinalForPayment = f.payable;
    in.Fee_AllDiscount = f.discount;
    in.Fee4_AllTax = f.tax;
    // The form keeps the marketer's share only where it shows the column.
    in.Fee_SallerCent = settingOf(db, user, kind, "ShowSellerRow") == kOn ? f.seller : 0;
    in.Fee_AllPluss = f.pluss;
    in.Fee_AllMinus = f.minus;
    // Kinds that post stock value take the document's value from DocumentStockValue. For the
    // others the summed average cost is cut to a whole amount once, after the last row, so
    // fractions from several rows can still add up: a sum of 21.2 gives 21.
    in.averageCost = Rows::postsStockValue(kind) ? DocumentStockValue::of(db, head.value(u"id"_s).toLongLong())
                                                 : Rounding::truncateExtended(f.averageCost);
    in.additions = f.additions;
    // The texts are filled by position, each caption directly before its value, so the order here
    // has to follow the struct's fields. Values typed by users are trimmed.
    const InvoiceVoucherTexts texts{DocumentKinds::voucherTitleOf(kind),
                                    head.value(u"Id_WokInput"_s).toString(),
                                    u"ش. حواله "_s,
                                    head.value(u"PaperNum"_s).toString().trimmed(),
                                    head.value(u"Explanation"_s).toString().trimmed(),
                                    u"تحويل گيرنده :"_s,
                                    head.value(u"Transferee"_s).toString().trimmed(),
                                    u"ش. پ خودرو :"_s,
                                    head.value(u"CarNumber"_s).toString().trimmed(),
                                    head.value(u"AccDesc"_s).toString().trimmed(),
                                    QString()};
    in.counterpartyText = texts.counterpartyText();
    in.fullText = texts.counterpartyText();
    in.discountCaption = u" تخفیف "_s;
    in.taxCaption = u" مالیات "_s;
    // The accounts are those of the first row's store even when later rows name other stores.
    in.store = storeOf(db, head.value(u"id"_s).toLongLong());
    return in;
}


Rows::AutoAccount StoredInvoiceVoucher::autoAccounts(Database &db, int user)
{
    // The user is copied but the database is held by reference, so the returned function must not
    // outlive db. Nothing is cached here: every call asks for the account again.
    return [&db, user](int unit) {
        const AutoPosting::Account a = AutoPosting::boundAccount(db, user, unit);
        return Rows::Account{a.acc, a.tafsili};
    };
}
