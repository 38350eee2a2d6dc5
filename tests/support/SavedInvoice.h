/*
 * Writes a test invoice in two procedure calls: the header first, then the one goods row, tied to
 * it by the id the header call returned. The fields are the input, set by the test before save().
 * save() changes none of them, so calling it again repeats both calls with the same values.
 */
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <QString>

// An invoice of one goods row, saved through the program's own header and
// row writers (AA_CreateEdit_MainWork_OnStuff, AA_CreateEdit_RowWork_OnStuff).
struct SavedInvoice
{
    int kind = 6;
    // Has no default: left unset, it reaches the header writer as a null string.
    QString date;
    // Party and marketer go to the header only; quantity, fee, tax percent and goods go to the row
    // only.
    qint64 party = 0;
    double quantity = 1;
    double fee = 0;
    double taxPercent = 0;
    qint64 marketer = 0;
    qint64 goods = 1;

    // The header's id.
    qint64 save(ProcedureCaller &caller, int years) const
    {
        // The id passed in is 0, so the invoice's id is known only from Expr1 of the answer.
        const qint64 id = caller
                              .call(QStringLiteral("AA_CreateEdit_MainWork_OnStuff"),
                                    {{QStringLiteral("@ID_In"), 0},
                                     {QStringLiteral("@IDInput_In"), kind},
                                     {QStringLiteral("@DocDate_In"), date},
                                     {QStringLiteral("@IdAcc_In"), party},
                                     {QStringLiteral("@IDSaller_In"), marketer},
                                     {QStringLiteral("@YearsID_In"), years},
                                     {QStringLiteral("@Id_Work"), 1}})
                              .Expr1();
        // Needs the id from the call above. Quantity and fee are passed on as they are, such as 2
        // and 500, with no total worked out here.
        caller.call(QStringLiteral("AA_CreateEdit_RowWork_OnStuff"), {{QStringLiteral("@IdMain_In"), id},
                                                                      {QStringLiteral("@IDStore_In"), 1},
                                                                      {QStringLiteral("@IdStuff_In"), goods},
                                                                      {QStringLiteral("@ValueUnit01_In"), quantity},
                                                                      {QStringLiteral("@Fee_In"), fee},
                                                                      {QStringLiteral("@Tax02_In"), taxPercent},
                                                                      {QStringLiteral("@Id_Work"), 1}});
        return id;
    }
};
