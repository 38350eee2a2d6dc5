/*
 * Copies goods rows from a result set into the form's memory table, appending, filling and posting
 * one row at a time. The receiving kind, judged once in the constructor, decides whether price
 * terms, serial and booth are taken over or blanked. The twin decides which source column fills
 * the store.
 */
#include "invoices/copy/InvoiceRowCopy.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Taken as they are from the source row.
const QString kKept[] = {u"Id_Stuff"_s,        u"Shakhes"_s,         u"StuffDesc"_s,       u"NameUnit01"_s,
                         u"NameUnit02"_s,      u"Id_Unit01"_s,       u"Id_Unit02"_s,       u"id_stuffunit_01"_s,
                         u"id_stuffunit_02"_s, u"RespectUnit"_s,     u"ValueUnit01"_s,     u"Barcode"_s,
                         u"NowStoreUnit01"_s,  u"NowStoreUnit02"_s,  u"FeeAVG"_s,          u"Fee4Lv1"_s,
                         u"Fee4Lv2"_s,         u"Fee4Lv3"_s,         u"Fee4Lv4"_s,         u"FeeLastSale"_s,
                         u"FeeLastBuy"_s,      u"ID4_StuffService"_s};
// The price and its terms: zero in a store document.
const QString kPriced[] = {u"Fee"_s, u"Discount02"_s, u"Tax02"_s, u"Toll02"_s, u"SellerCent"_s};

} // namespace

// Both ends of the ranges count: 601720 and 601729 are store documents, 601719 and 601730 are not.
bool InvoiceRowCopy::isStoreDocument(int kind)
{
    return kind == 601702 || (kind >= 601720 && kind <= 601729) || kind == 602701
           || (kind >= 602720 && kind <= 602729);
}

int InvoiceRowCopy::append(DataSet &source, MemoryTable &rows) const
{
    int added = 0;
    for (source.First(); !source.Eof(); source.Next()) {
        rows.Append();
        try {
            writeRow(source, rows);
            rows.Post();
        } catch (...) {
            // Drops the half-filled row so that the table is not left in an open append; the bare
            // throw then passes the same exception on.
            rows.Cancel();
            throw;
        }
        ++added;
    }
    return added;
}

void InvoiceRowCopy::writeRow(const DataSet &source, MemoryTable &rows) const
{
    // The copy is a new row of this invoice, so it must not carry the source's Id_Main; 0 stands
    // until the save.
    rows.setValue(u"Id_Main"_s, 0);
    for (const QString &field : kKept)
        rows.setValue(field, source.value(field));
    for (const QString &field : kPriced)
        rows.setValue(field, m_storeDocument ? QVariant(0) : source.value(field));
    rows.setValue(u"Serial"_s, m_storeDocument ? QVariant(QString()) : source.value(u"Serial"_s));
    rows.setValue(u"IDBooth"_s, m_storeDocument ? QVariant(0) : source.value(u"IDBooth"_s));
    rows.setValue(u"BoothName"_s, m_storeDocument ? QVariant(QString()) : source.value(u"BoothName"_s));
    if (m_twin == InvoiceTwin::Plain) {
        rows.setValue(u"StoreKeyNum"_s, source.value(u"StoreKeyNum"_s));
        // Both columns take the store key: a source row with StoreKeyNum 5 and IDStore 9 gives 5
        // in both.
        rows.setValue(u"IDStore"_s, source.value(u"StoreKeyNum"_s));
    } else {
        rows.setValue(u"IDStore"_s, source.value(u"IDStore"_s));
        rows.setValue(u"StoreName"_s, source.value(u"StoreName"_s));
    }
}
