/*
 * Builds one invoice's JSON text from a sheet's cells by joining member texts. The fixed key lists
 * decide which members appear and in what order, and member looks up the cell for each key, so the
 * order of the sheet's columns does not matter. The words _taxid_, fdate_, now_ and inno_ are left
 * in the header for the send to fill. The goods column passes from one sheet to the next through
 * build's argument and result.
 */
#include "tax/TaxSheetInvoice.h"

#include "tax/TaxJsonValue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows count from 0 here, so these are the sheet's first and third rows; the second is not read.
constexpr int kKeyRow = 0;
constexpr int kHeaderRow = 2;

// A row past the end or a column outside the row reads as empty, so callers need no range checks.
QString cellAt(const TaxSheetInvoice::Cells &cells, int row, int column)
{
    return row < cells.size() ? cells.at(row).value(column) : QString();
}

// The key row sets the width: cells to the right of its end have no key and are ignored.
int columnCount(const TaxSheetInvoice::Cells &cells)
{
    return cells.isEmpty() ? 0 : int(cells.first().size());
}

// These values are written as JSON strings even when the cell looks like a number, which also
// keeps leading zeros. Other cells are pasted bare and must be valid JSON by themselves.
bool quotedHeaderKey(const QString &key)
{
    static const QStringList quoted{u"irtaxid"_s, u"tins"_s, u"bid"_s,  u"tinb"_s, u"sbc"_s,  u"bpc"_s,
                                    u"bbc"_s,     u"bpn"_s,  u"scln"_s, u"scc"_s,  u"crn"_s, u"billid"_s};
    return quoted.contains(key);
}

// A cell of 27 gives "sstid":"27" under a key listed here, but "am":27 under one that is not.
bool quotedRowKey(const QString &key)
{
    static const QStringList quoted{u"sstid"_s, u"sstt"_s, u"mu"_s, u"cut"_s, u"odt"_s, u"olt"_s, u"bsrn"_s};
    return quoted.contains(key);
}

} // namespace

QStringList TaxSheetInvoice::headerKeys()
{
    return {u"inty"_s,  u"irtaxid"_s, u"inp"_s,  u"tins"_s,  u"ins"_s,   u"tob"_s,   u"bid"_s,
            u"tinb"_s,  u"sbc"_s,     u"bpc"_s,  u"bbc"_s,   u"ft"_s,    u"bpn"_s,   u"scln"_s,
            u"scc"_s,   u"crn"_s,     u"billid"_s, u"tprdis"_s, u"tdis"_s, u"tadis"_s, u"tvam"_s,
            u"todam"_s, u"tbill"_s,   u"setm"_s, u"cap"_s,   u"insp"_s,  u"tvop"_s,  u"tax17"_s};
}

QStringList TaxSheetInvoice::rowKeys()
{
    return {u"sstid"_s, u"sstt"_s, u"am"_s,   u"mu"_s,    u"fee"_s,  u"cfee"_s, u"cut"_s,
            u"exr"_s,   u"prdis"_s, u"dis"_s, u"adis"_s,  u"vra"_s,  u"vam"_s,  u"odt"_s,
            u"odr"_s,   u"odam"_s, u"olt"_s,  u"olr"_s,   u"olam"_s, u"consfee"_s, u"spro"_s,
            u"bros"_s,  u"tcpbs"_s, u"cop"_s, u"vop"_s,   u"bsrn"_s, u"tsstam"_s};
}

QString TaxSheetInvoice::member(const QString &key, const Cells &cells, int row, bool quoted)
{
    QString value = u"null"_s;
    const int columns = columnCount(cells);
    // The first column with the key wins, even when its cell is empty. Blanks around the key are
    // ignored, but the value is taken as it is.
    for (int c = 0; c < columns; ++c)
        if (cellAt(cells, kKeyRow, c).trimmed() == key) {
            const QString cell = cellAt(cells, row, c);
            // A cell holding the word null stays a bare null, also for a quoted key.
            if (!cell.isEmpty() && cell != u"null"_s)
                value = quoted ? TaxJsonValue::quoted(cell) : cell;
            break;
        }
    return u'"' + key + u"\":"_s + value;
}

QString TaxSheetInvoice::headerText(const Cells &cells)
{
    // The send fills the tax id, the two times and the serial.
    QStringList members{u"\"taxid\":\"_taxid_\""_s, u"\"indatim\":fdate_"_s, u"\"indati2m\":now_"_s};
    // The members in the tax text's order, which puts ins before tins.
    QStringList order = headerKeys();
    // Turns inp, tins, ins, tob into inp, ins, tins, tob. Both keys must stay in headerKeys, or
    // the swap gets the index -1.
    order.swapItemsAt(order.indexOf(u"tins"_s), order.indexOf(u"ins"_s));
    for (const QString &key : std::as_const(order)) {
        members << member(key, cells, kHeaderRow, quotedHeaderKey(key));
        // The serial comes right after inty as a placeholder; the sheet's own inno cell leaves
        // through factorInno instead.
        if (key == u"inty"_s)
            members << u"\"inno\":\"inno_\""_s;
    }
    return u'{' + members.join(u',') + u'}';
}

QString TaxSheetInvoice::rowText(const Cells &cells, int row)
{
    QStringList members;
    for (const QString &key : rowKeys())
        members << member(key, cells, row, quotedRowKey(key));
    return u'{' + members.join(u',') + u'}';
}

TaxSheetInvoice::Built TaxSheetInvoice::build(const Cells &cells, int previousGoodsColumn)
{
    Built out;
    const int columns = columnCount(cells);
    out.goodsColumn = previousGoodsColumn;
    // There is no break here, so among several columns with the same key the last one that is not
    // empty wins.
    for (int c = 0; c < columns; ++c) {
        const QString key = cellAt(cells, kKeyRow, c).trimmed();
        const QString value = cellAt(cells, kHeaderRow, c);
        if (key == u"inno"_s && !value.isEmpty())
            out.factorInno = value;
        else if (key == u"date"_s && !value.isEmpty())
            out.factorDate = value;
    }
    // Stops at the first match, the same column that member picks for sstid.
    for (int c = 0; c < columns; ++c)
        if (cellAt(cells, kKeyRow, c).trimmed() == u"sstid"_s) {
            out.goodsColumn = c;
            break;
        }
    const QString header = headerText(cells);
    QStringList rows;
    // A row with an empty goods cell is passed over and does not end the list, so goods after a
    // gap still count.
    for (int r = kHeaderRow; r < cells.size(); ++r)
        if (!cellAt(cells, r, out.goodsColumn).isEmpty())
            rows << rowText(cells, r);
    const QString payment = u"{\"iinn\":null,\"acn\":null,\"trmn\":null,\"trn\":null,\"pcn\":null,\"pid\":null,\"pdt\":null}"_s;
    out.text = u"{\"header\":"_s + header + u",\"body\":["_s + rows.join(u',') + u"],\"payments\":["_s + payment
               + u"],\"extension\":null}"_s;
    return out;
}
