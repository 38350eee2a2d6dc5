/*
 * Hands voucher rows to the database procedures that store them, either one call per row or one
 * table for many. insert() and insertMany() send the same row values, so a field added to the row
 * has to be added to both. No transaction is opened here.
 */
#include "treasury/cheques/ChequeVoucherRow.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

void ChequeVoucherRow::insert(ProcedureCaller &caller) const
{
    // The constants at the end mark a fresh row: no editing user, and no user, date or time of
    // viewing.
    caller.call(u"AC_ConfigRowDoc_Insert"_s, {{u"@Id_Main"_s, voucher},
                                              {u"@Id_Acc"_s, account},
                                              {u"@IDTafsili"_s, 0},
                                              {u"@RowDesc"_s, text},
                                              {u"@RialBed"_s, debit},
                                              {u"@RialBes"_s, credit},
                                              {u"@InpUnit_Code"_s, sourceKind},
                                              {u"@Id_InpUnit"_s, sourceId},
                                              {u"@Id_InpUnitMain"_s, document},
                                              {u"@IdCostCentral"_s, cost},
                                              {u"@IdProjectCentral"_s, project},
                                              {u"@Id_CreateUser"_s, user},
                                              {u"@ID_EditUser"_s, 0},
                                              {u"@IDUser4RowViewSel"_s, 0},
                                              {u"@Date4RowViewSel"_s, QString()},
                                              {u"@Time4RowViewSel"_s, QString()}});
}

void ChequeVoucherRow::insertMany(ProcedureCaller &caller, const QList<ChequeVoucherRow> &rows)
{
    // Without rows there is no call at all.
    if (rows.isEmpty())
        return;
    // The columns have no detail account, editing user or viewing fields, which insert() sends as
    // constants; here they are left to the procedure.
    DataSet table({u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s, u"InpUnit_Code"_s,
                   u"Id_InpUnit"_s, u"IdCostCentral"_s, u"IdProjectCentral"_s, u"Id_CreateUser"_s,
                   u"Id_InpUnitMain"_s});
    // Values go in by position and must follow the column list above. The document comes last,
    // after the user, unlike its place in insert().
    for (const ChequeVoucherRow &r : rows)
        table.appendRow({r.voucher, r.account, r.text, r.debit, r.credit, r.sourceKind, r.sourceId, r.cost,
                         r.project, r.user, r.document});
    caller.call(u"AC_ConfigRowDoc_InsertRows"_s, {{u"@Rows"_s, QVariant::fromValue(table)}});
}

void ChequeVoucherRow::insertAll(ProcedureCaller &caller, qint64 voucher, int kind, qint64 document, qint64 user,
                                 const QList<ChequeEntryVoucherRows::Row> &rows)
{
    // The row is also filled by position, in the order the struct declares its fields. Swapping
    // debit and credit there would still compile but post each amount on the wrong side. Voucher,
    // kind, document and user are the same for the whole list, while the source id is each row's
    // own.
    for (const ChequeEntryVoucherRows::Row &r : rows)
        ChequeVoucherRow{voucher, r.account.acc, r.text, r.debit, r.credit, kind, r.sourceId, r.cost, r.project, user,
                         document}
            .insert(caller);
}
