/*
 * Packs the request into the procedure's named parameters, sending the document kind as text while
 * the ids and the years value stay numeric.
 */
#include "invoices/prices/LastPricesRequest.h"

using namespace Qt::Literals::StringLiterals;

ProcParams LastPricesRequest::params() const
{
    return ProcParams{{u"@Id_Acc"_s, counterparty},          {u"@Id_Stuff"_s, goods},
                      {u"@DocDate01"_s, fromDate},           {u"@DocDate02"_s, toDate},
                      {u"@IDSaller"_s, marketer},            {u"@IDInput_Str"_s, QString::number(kind)},
                      {u"@YearsID_In"_s, years}};
}
