/*
 * Copies chosen vouchers and invoices into the target company under new ids, numbers, dates and
 * users, together with the cheque documents of those vouchers and the rows of all of them. One Run
 * object goes through the steps and remembers, in maps from source id to target id, what each step
 * inserted; later steps use these maps to choose their source rows and to translate references.
 * The order is therefore fixed: vouchers come before the invoices and cheque documents that name
 * them, and voucher rows come after everything they may point at. Stock is recomputed last.
 */
#include "InvoicesCopy.h"

#include "database/procedures/IdListBinding.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/goods/StockRecomputation.h"
#include "database/procedures/upkeep/CopiedRows.h"
#include "database/procedures/upkeep/CopySource.h"
#include "database/procedures/upkeep/CopyStep.h"
#include "database/procedures/upkeep/TargetCompanyProcedures.h"
#include "database/procedures/upkeep/VoucherRowsCopy.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureContext.h"

#include <QHash>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The steps whose failure texts the form shows.
enum Step : int {
    // The numbers are part of what the user sees, since failureText prints each one plus one.
    // Renumbering a step changes its error code on the form.
    Vouchers = 1,
    VoucherRows = 2,
    Invoices = 5,
    InvoiceRows = 6,
    SharedVoucher = 8,
    ChequeHeaders = 9,
    ChequeRows = 10,
    Stock = 13,
};

using IdMap = QHash<qint64, qint64>;

// What the call gives every copied document in place of the source's own values: the period, the
// user, the day number and the date.
struct Target
{
    int years = 0;
    int user = 0;
    int day = 0;
    QString date;
};

// Columns that go over as they are. Numbers, dates, user and period are left out here because
// Run::vouchers sets them for each row.
const CopiedRows kVouchers(u"MainDoc"_s, {u"Explanation"_s, u"GroupNum"_s, u"Ts4StatusDoc"_s, u"Ts4Print"_s,
                                          u"InpUnit_Code"_s});
// Id_Main, RowDesc, InpUnit_Code, Id_InpUnit and Id_InpUnitMain are listed although the copy
// replaces them: voucherRows needs their source values, and value finds only columns named here.
const CopiedRows kVoucherRows(u"RowDoc"_s,
                              {u"Id_Main"_s, u"Id_Acc"_s, u"IDTafsili"_s, u"RowDesc"_s, u"RialBed"_s, u"RialBes"_s,
                               u"Id_Currency"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s, u"Id_InpUnitMain"_s,
                               u"IdCostCentral"_s, u"IdProjectCentral"_s, u"SolarDateCreate"_s, u"SolarTimeCreate"_s,
                               u"SolarDateEdit"_s, u"SolarTimeEdit"_s});
// ID_Input goes over unchanged and also decides which number sequence the copy joins. ID_Doc is
// read only to be translated into the target's voucher id.
const CopiedRows kInvoices(
    u"MainWorkOnStuff"_s,
    {u"ID_Input"_s,          u"PaperNum"_s,           u"OrderUse"_s,           u"Id_Acc"_s,
     u"AccDesc"_s,           u"IDTafsili"_s,          u"Phone4Acc"_s,          u"Id_Acc02"_s,
     u"AccDesc02"_s,         u"IDTafsili_Acc02"_s,    u"WorkDate"_s,           u"WorkDate02"_s,
     u"ID_Doc"_s,            u"Discount01"_s,         u"Discount02"_s,         u"Tax01"_s,
     u"Tax02"_s,             u"PaymentTypeBuy"_s,     u"PaymentTypeSale"_s,    u"Explanation"_s,
     u"CarNumber"_s,         u"Transferee"_s,         u"IDSaller"_s,           u"IDTafsiliSaller"_s,
     u"ID4Distribution"_s,   u"IDTafsiliDistribution"_s, u"ID4DriverCar"_s,    u"IDTafsiliDriverCar"_s,
     u"DriverCarName"_s,     u"IdCostCentral"_s,      u"IdProjectCentral"_s,   u"Time4Print"_s,
     u"IDUser4Print"_s,      u"Id_Status"_s,          u"FlyType"_s,            u"ItemLang"_s,
     u"TaxReferenceNumber"_s, u"TaxUId"_s,            u"TaxID"_s,              u"TaxReferenceStatus"_s,
     u"TaxReferenceId"_s,    u"TaxResult"_s,          u"TaxShortResult"_s,     u"DestinationCityID"_s,
     u"DestinationName"_s,   u"DestinationTel"_s,     u"DestinationEcoCode"_s, u"DestinationPostcode"_s,
     u"DestinationMelicode"_s, u"DestinationAddress"_s, u"FeePayable"_s});
const CopiedRows kInvoiceRows(
    u"RowWorkOnStuff"_s,
    {u"Id_Main"_s,     u"IDStore"_s,    u"Id_Stuff"_s,     u"StuffDesc"_s,        u"IdRowUp4_SubRow"_s,
     u"NameRowUp4_SubRow"_s, u"IDTag4SubGroup"_s, u"ValueUnit01"_s, u"Id_Unit02"_s, u"ValueUnit02"_s,
     u"Fee"_s,         u"FeeOut"_s,     u"Discount01"_s,   u"Discount02"_s,       u"DisCount03"_s,
     u"Tax01"_s,       u"Tax02"_s,      u"Serial"_s,       u"RowDesc"_s,          u"ProfitCent"_s,
     u"SellerCent"_s,  u"ID_StuffService"_s, u"IDBooth"_s, u"Toll01"_s,           u"Toll02"_s,
     u"pspd"_s,        u"cui"_s});
const CopiedRows kInvoiceLines(u"Detail01WorkStuff"_s,
                               {u"Id_Main"_s, u"Id_Acc"_s, u"RowDesc"_s, u"PlusCent"_s, u"MinusCent"_s,
                                u"PlusFee"_s, u"MinusFee"_s, u"IdTafsili"_s, u"Id_Acc02"_s, u"IdTafsili02"_s},
                               u"ID"_s);
// ID_Doc is here to be read and then replaced by the new voucher's id, while ID_Input stays and
// groups the documents for numbering.
const CopiedRows kChequeHeaders(u"MainChek"_s, {u"ID_Doc"_s, u"Id_Acc"_s, u"IDTafsili"_s, u"AccDesc"_s,
                                                u"Explanation"_s, u"CommericalType"_s, u"ID_Input"_s,
                                                u"ProfitCent"_s, u"Id_WorkUser"_s});
const CopiedRows kChequeRows(
    u"RowChekLv01"_s,
    {u"Id_Main"_s,       u"Id_RowDoc"_s,     u"WorkDate"_s,   u"Id_Acc"_s,        u"AccDesc"_s,
     u"IDTafsili"_s,     u"Id_AccLast"_s,    u"ID_AccLastTafsili"_s, u"MelliCode"_s, u"ChekNumber"_s,
     u"ChekAccNumber"_s, u"SayyadNum"_s,     u"Fee"_s,        u"Explanation"_s,   u"IdCostCentral"_s,
     u"IdProjectCentral"_s, u"Id_Status"_s,  u"CommericalType"_s, u"InpUnit_Code"_s, u"Id_InpUnit"_s},
    u"ID"_s);

// The copy, step by step, with the maps from source to target ids.
class Run
{
public:
    // Keeps references to both databases, so they must outlive this object.
    Run(Database &source, Database &target, Target t) : m_source(source), m_target(target), m_t(std::move(t)) {}

    void vouchers(const IdListBinding &ids);
    void invoices(const IdListBinding &ids);
    void invoiceRows();
    void refuseSharedVouchers();
    void cheques();
    void chequeRows();
    void voucherRows();
    void stock();
    // Counts invoices alone: a call that copies only vouchers answers 0.
    int count() const { return int(m_invoices.size()); }

private:
    QString listOf(const IdMap &map, QVariantMap &params) const;
    qint64 sourceOfRow(int code, qint64 document, qint64 line) const;
    qint64 lineOfRow(int code, qint64 document, qint64 line) const;
    bool isInvoiceCode(qint64 sourceInvoice, int code) const;

    Database &m_source;
    Database &m_target;
    Target m_t;
    // Filled by vouchers. A lookup that finds nothing gives 0, which the copy writes as a
    // reference to no document; the other maps are used the same way.
    IdMap m_vouchers;
    IdMap m_invoices;
    QHash<qint64, int> m_invoiceKinds;       // source invoice → kind
    QHash<qint64, qint64> m_invoiceVoucher;  // source invoice → source voucher
    // Ids of the additions and deductions of invoices, filled by invoiceRows and needed by
    // lineOfRow.
    IdMap m_lines;
    IdMap m_chequeHeaders;
    IdMap m_chequeRows;
};

// The source ids of a map, bound one by one.
QString Run::listOf(const IdMap &map, QVariantMap &params) const
{
    // Names continue from the size of params, so entries already there are not overwritten: keys
    // 12 and 15 with empty params give :k0 and :k1. An empty map gives the literal 0, because
    // PostgreSQL rejects an empty IN list; ids counted from 1 never match it.
    QStringList marks;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString name = u"k%1"_s.arg(params.size());
        marks << u":"_s + name;
        params.insert(name, it.key());
    }
    return marks.isEmpty() ? u"0"_s : marks.join(u", "_s);
}

// Must run first, since invoices, cheques and voucherRows all translate voucher ids through
// m_vouchers. Ids the source does not have bring no row and are passed over without an error.
void Run::vouchers(const IdListBinding &ids)
{
    if (ids.isEmpty())
        return;
    const DataSet rows = kVouchers.read(m_source, u"id IN ("_s + ids.placeholders + u")"_s, ids.values);
    if (rows.RecordCount() == 0)
        return;
    // The numbers skip one, as copies always have: the highest plus 2 first.
    const int first = DocumentNumbers::nextBlock(m_target, u"MainDoc"_s, m_t.years,
                                                 u"SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"_s, {},
                                                 int(rows.RecordCount()) + 1);
    // Asked once, before the loop, so all vouchers of this call carry the same DocDayNum.
    const int dayNumber = nextDailyVoucherNumber(m_target, m_t.years, m_t.day);
    // Rank starts at 1, which leaves the first number of the block unused; that is why the block
    // is one longer than the rows. If the highest number is 40 and two vouchers come, the block is
    // 41 to 43 and they take 42 and 43, in order of source id.
    int rank = 1;
    for (const QVariantList &row : rows.allRows()) {
        m_vouchers.insert(CopiedRows::idOf(row),
                          kVouchers.insert(m_target, row,
                                           {{u"ID4_UnYr"_s, first + rank++},
                                            {u"DecisiveNum"_s, 0},
                                            {u"IdReference"_s, 0},
                                            {u"DayNum"_s, m_t.day},
                                            {u"DocDayNum"_s, dayNumber},
                                            {u"DocDate"_s, m_t.date},
                                            {u"Decisive"_s, 0},
                                            {u"DocType"_s, 0},
                                            {u"Id_CreateUser"_s, m_t.user},
                                            {u"YearsID"_s, m_t.years}}));
    }
}

void Run::invoices(const IdListBinding &ids)
{
    if (ids.isEmpty())
        return;
    const DataSet rows = kInvoices.read(m_source, u"id IN ("_s + ids.placeholders + u")"_s, ids.values);
    // Each kind has its own number sequence, so rows are grouped before numbers are taken. The
    // separate list keeps the kinds in the order they were first met, which a QHash does not.
    QHash<int, QList<QVariantList>> byKind;
    QList<int> kinds;
    for (const QVariantList &row : rows.allRows()) {
        const int kind = kInvoices.value(row, u"ID_Input"_s).toInt();
        if (!byKind.contains(kind))
            kinds << kind;
        byKind[kind] << row;
    }
    for (int kind : kinds) {
        const QList<QVariantList> &ofKind = byKind.value(kind);
        // The counter name carries the kind, so each kind takes its own block. As with vouchers,
        // the block has one number more than the rows and its first stays unused.
        const int first = DocumentNumbers::nextBlock(
            m_target, u"MainWorkOnStuff:%1"_s.arg(kind), m_t.years,
            u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = :kind"_s,
            {{u"kind"_s, kind}}, int(ofKind.size()) + 1);
        int rank = 1;
        for (const QVariantList &row : ofKind) {
            const qint64 source = CopiedRows::idOf(row);
            // The voucher id of the source. If that voucher was not copied in this call, the
            // lookup below gives 0 and the new invoice stands without a voucher.
            const qint64 voucher = kInvoices.value(row, u"ID_Doc"_s).toLongLong();
            const int number = first + rank++;
            m_invoices.insert(source, kInvoices.insert(m_target, row,
                                                       {{u"Id_WokInput"_s, number},
                                                        {u"ID4_UnYr"_s, number},
                                                        {u"DecisiveNum"_s, 0},
                                                        {u"IdReference"_s, 0},
                                                        {u"DocDate"_s, m_t.date},
                                                        {u"Ts4Print"_s, 0},
                                                        {u"Date4Print"_s, m_t.date},
                                                        {u"ID_Doc"_s, m_vouchers.value(voucher, 0)},
                                                        {u"Id_CreateUser"_s, m_t.user},
                                                        {u"Id_EditUser"_s, m_t.user},
                                                        {u"CreateDate"_s, m_t.date},
                                                        {u"EditDate"_s, m_t.date},
                                                        {u"YearsID"_s, m_t.years}}));
            // Kind and source voucher are kept under the source id, because isInvoiceCode and
            // refuseSharedVouchers work with source ids.
            m_invoiceKinds.insert(source, kind);
            m_invoiceVoucher.insert(source, voucher);
        }
    }
}

// The goods rows arrive as plain rows of the new invoice; the additions and
// deductions with them, so that the copy adds up to the payable it carries.
void Run::invoiceRows()
{
    // One list serves both reads below, as goods rows and additions or deductions both name their
    // invoice in Id_Main. Without copied invoices the list is 0 and both loops stay idle.
    QVariantMap params;
    const QString list = listOf(m_invoices, params);
    const DataSet rows = kInvoiceRows.read(m_source, u"Id_Main IN ("_s + list + u")"_s, params);
    for (const QVariantList &row : rows.allRows())
        kInvoiceRows.insert(m_target, row,
                            {{u"Id_Main"_s, m_invoices.value(kInvoiceRows.value(row, u"Id_Main"_s).toLongLong())},
                             {u"Id_Unit01"_s, 0}});
    const DataSet lines = kInvoiceLines.read(m_source, u"Id_Main IN ("_s + list + u")"_s, params);
    // Unlike the goods rows above, these keep their new ids in m_lines, so that voucher rows made
    // from a single addition or deduction can find it.
    for (const QVariantList &row : lines.allRows())
        m_lines.insert(CopiedRows::idOf(row),
                       kInvoiceLines.insert(
                           m_target, row,
                           {{u"Id_Main"_s, m_invoices.value(kInvoiceLines.value(row, u"Id_Main"_s).toLongLong())}}));
}

void Run::refuseSharedVouchers()
{
    // Maps each source voucher to the first invoice seen with it; a second one stops the whole
    // copy. Invoices 7 and 9 both on voucher 55 are refused, whether or not 55 itself was chosen
    // for copying. Invoices without a voucher are left out of the test.
    QHash<qint64, qint64> owner;
    for (auto it = m_invoiceVoucher.cbegin(); it != m_invoiceVoucher.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        if (owner.contains(it.value()))
            throw DbError(u"Invoices %1 and %2 share voucher %3"_s.arg(owner.value(it.value()))
                              .arg(it.key())
                              .arg(it.value()));
        owner.insert(it.value(), it.key());
    }
}

// The cheque, cash and bank documents of the copied vouchers; those of one
// kind share one new number. Their rows follow, a settlement row pointing at
// the copied invoice it settled.
void Run::cheques()
{
    // listOf fills params while the condition is being built. That works because read takes params
    // by reference and looks at them only once all arguments are ready.
    QVariantMap params;
    const DataSet headers =
        kChequeHeaders.read(m_source, u"ID_Doc IN ("_s + listOf(m_vouchers, params) + u")"_s, params);
    QHash<int, int> numbers;
    for (const QVariantList &row : headers.allRows()) {
        const int kind = kChequeHeaders.value(row, u"ID_Input"_s).toInt();
        if (!numbers.contains(kind))
            numbers.insert(kind, DocumentNumbers::next(
                                     m_target, u"MainChek:%1"_s.arg(kind), m_t.years,
                                     u"SELECT MAX(ID4_UnYr) FROM MainChek WHERE YearsID = :years AND ID_Input = :kind"_s,
                                     {{u"kind"_s, kind}}));
        m_chequeHeaders.insert(
            CopiedRows::idOf(row),
            kChequeHeaders.insert(m_target, row,
                                  {{u"ID4_UnYr"_s, numbers.value(kind)},
                                   {u"ID_Doc"_s, m_vouchers.value(kChequeHeaders.value(row, u"ID_Doc"_s).toLongLong())},
                                   {u"DocDate"_s, m_t.date},
                                   {u"PaperNum"_s, u""_s},
                                   {u"Id_CreateUser"_s, m_t.user},
                                   {u"Id_EditUser"_s, 0},
                                   {u"Ts4Print"_s, 0},
                                   {u"CreateDate"_s, m_t.date},
                                   {u"EditDate"_s, m_t.date},
                                   {u"YearsID"_s, m_t.years}}));
    }
}

void Run::chequeRows()
{
    QVariantMap rowParams;
    const DataSet rows =
        kChequeRows.read(m_source, u"Id_Main IN ("_s + listOf(m_chequeHeaders, rowParams) + u")"_s, rowParams);
    for (const QVariantList &row : rows.allRows()) {
        // A source invoice id. When that invoice is not part of this copy, the new row gets 0
        // instead of an id that would mean another invoice in the target.
        const qint64 invoice = kChequeRows.value(row, u"Id_InpUnit"_s).toLongLong();
        m_chequeRows.insert(
            CopiedRows::idOf(row),
            kChequeRows.insert(
                m_target, row,
                {{u"Id_Main"_s, m_chequeHeaders.value(kChequeRows.value(row, u"Id_Main"_s).toLongLong())},
                 {u"DateLastWork"_s, m_t.date},
                 {u"Id_InpUnit"_s, m_invoices.value(invoice, 0)},
                 {u"YearsID"_s, m_t.years}}));
    }
}

bool Run::isInvoiceCode(qint64 sourceInvoice, int code) const
{
    // Invoices and cheque documents are numbered in separate tables, so the same id can occur in
    // both. An id alone is not enough: the row's code must also be one that the invoice's kind
    // posts with.
    return m_invoiceKinds.contains(sourceInvoice)
           && InvoicePostingCodes::codesOf(m_invoiceKinds.value(sourceInvoice)).contains(code);
}

// The document a voucher row belongs to, in the target: a copied invoice or
// cheque document; 0 for a row of no copied document.
qint64 Run::sourceOfRow(int code, qint64 document, qint64 line) const
{
    const qint64 owner = document > 0 ? document : line;
    if (isInvoiceCode(owner, code))
        return m_invoices.value(owner);
    return m_chequeHeaders.value(owner, 0);
}

// The row's own source: the document itself, or one of its lines.
qint64 Run::lineOfRow(int code, qint64 document, qint64 line) const
{
    // Here the row comes from the document as a whole, so both references in the target get the
    // same id.
    if (line == document || document <= 0)
        return sourceOfRow(code, document, line);
    if (isInvoiceCode(document, code))
        return m_lines.value(line, 0);
    // Cheque rows are tried first, then cheque documents. A line found in neither gives 0,
    // although the row still keeps its document.
    return m_chequeRows.value(line, m_chequeHeaders.value(line, 0));
}

// Runs after invoices, invoiceRows, cheques and chequeRows, because every reference is resolved
// through the maps they fill.
void Run::voucherRows()
{
    QVariantMap params;
    const DataSet rows = kVoucherRows.read(m_source, u"Id_Main IN ("_s + listOf(m_vouchers, params) + u")"_s, params);
    for (const QVariantList &row : rows.allRows()) {
        const int code = kVoucherRows.value(row, u"InpUnit_Code"_s).toInt();
        const qint64 document = kVoucherRows.value(row, u"Id_InpUnitMain"_s).toLongLong();
        const qint64 line = kVoucherRows.value(row, u"Id_InpUnit"_s).toLongLong();
        // Already a target id. When it is 0 the code and the line are cleared with it below, so
        // that a row never carries a source id into the target.
        const qint64 main = sourceOfRow(code, document, line);
        kVoucherRows.insert(
            m_target, row,
            {{u"Id_Main"_s, m_vouchers.value(kVoucherRows.value(row, u"Id_Main"_s).toLongLong())},
             {u"RowDesc"_s, VoucherRowsCopy::withoutDigits(kVoucherRows.value(row, u"RowDesc"_s).toString())},
             {u"InpUnit_Code"_s, main > 0 ? code : 0},
             {u"Id_InpUnit"_s, main > 0 ? lineOfRow(code, document, line) : 0},
             {u"Id_InpUnitMain"_s, main},
             {u"Id_CreateUser"_s, 1},
             {u"ID_EditUser"_s, 0},
             {u"IDUser4RowViewSel"_s, 0}});
    }
}

void Run::stock()
{
    // Works on the new ids in the target's period, and only once the goods rows of these invoices
    // have been inserted.
    StockRecomputation recomputation(m_target, m_t.years);
    for (auto it = m_invoices.cbegin(); it != m_invoices.cend(); ++it)
        recomputation.document(it.value(), false);
}

} // namespace

QString InvoicesCopy::failureText(int step)
{
    // The number is padded to two digits: Vouchers, 1, gives Err02 and Stock, 13, gives Err14.
    return u"Err%1_ خطا در جابجایی سند ها"_s.arg(step + 1, 2, 10, QLatin1Char('0'));
}

DataSet InvoicesCopy::run(ProcedureContext &c)
{
    Database &target = c.db();
    // The values are matched to the fields of Target by position. The first three are all
    // integers, so a changed order would still compile and mix up period, user and day.
    const Target t{c.integer(u"@YearsID4Last"_s), c.integer(u"@IDCreateUser4Last"_s), c.integer(u"@DayNum4Last"_s),
                   c.text(u"@DocDate4Last"_s)};
    // Declared outside the steps because each step uses them, and in this order so that the Run is
    // destroyed before the source it refers to. The source is opened inside the first step, so a
    // wrong company name or a failed opening is reported with that step's text.
    std::unique_ptr<CopySource> source;
    std::unique_ptr<Run> run;
    CopyStep::run(failureText(Vouchers), [&] {
        source = std::make_unique<CopySource>(target, c.text(u"@DB4First"_s));
        run = std::make_unique<Run>(source->db(), target, t);
        run->vouchers(IdListBinding::of(c.text(u"@IDDoc4Insert"_s)));
    });
    // An empty invoice list is allowed: the invoice steps then find nothing to do, and the
    // vouchers still get their cheque documents and rows.
    CopyStep::run(failureText(Invoices), [&] { run->invoices(IdListBinding::of(c.text(u"@IDMain4Insert"_s))); });
    CopyStep::run(failureText(InvoiceRows), [&] { run->invoiceRows(); });
    CopyStep::run(failureText(SharedVoucher), [&] { run->refuseSharedVouchers(); });
    CopyStep::run(failureText(ChequeHeaders), [&] { run->cheques(); });
    CopyStep::run(failureText(ChequeRows), [&] { run->chequeRows(); });
    CopyStep::run(failureText(VoucherRows), [&] { run->voucherRows(); });
    CopyStep::run(failureText(Stock), [&] { run->stock(); });
    DataSet out({u"Expt1"_s});
    out.appendRow({run->count()});
    return out;
}
