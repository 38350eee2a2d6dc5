#pragma once

#include <QString>

// Everything the document-entry engine asks of a document kind (ID_Input),
// answered once per save by DocumentKinds::profileOf: where its header and
// rows live and who writes them, whether and how it posts an automatic
// voucher, what the save does with the stock afterwards, and which row tests
// apply before it is saved.
struct DocumentKindProfile
{
    // The operation that writes the document header (step 200).
    enum class HeaderWriter {
        None,                 // vouchers and unlisted kinds: the form's header id stays
        MainChek,             // PRO_CreateEdit_MainChek
        MainWorkOnStuff,      // PRO_CreateEdit_MainWork_OnStuff
        Payment4Sale,         // PRO_CreateEdit_OnePayment4Sale (settlements)
        MainMaterial4Stuff,   // PRO_CreateEdit_MainMaterial4Stuff (bills of material)
        MainMadeStuff,        // PRO_CreateEdit_MainMadeStuff (production, separation)
    };
    // The stored header the voucher step reads to find the document's voucher
    // and date, and the header step 301 reads back to show its numbers.
    enum class StoredHeader { None, MainChek, MainWorkOnStuff, MainMadeStuff };
    // Stock recomputation of step 501.
    enum class Stock { None, WithoutAverageCost, WithAverageCost };
    // The work of step 501 beside the stock recomputation.
    enum class AfterRows {
        None,
        DetailRows,           // invoices and store documents: additions and deductions
        Settlement,           // 601, 701: the settled pre-invoice's stock
        ProductionByAnalysis, // 67002: the sub-rows from the bill of material
        ProductionByReceipt,  // 67006
        Separation,           // 67022: the parts of the made row
    };
    // The row test of the check before saving.
    enum class RowTest {
        Voucher,              // description, amount, cost centre, project, detail account
        Described,            // description and amount (every kind not listed)
        Cheque,               // amount and detail account
        Goods,                // final amount and quantity
        Production,           // positive quantity
        Adjustment,           // rows without quantity are dropped
    };

    HeaderWriter headerWriter = HeaderWriter::None;
    QString mainTable = QStringLiteral("MainDoc");   // browsed; empty: the form's own table
    QString rowTable = QStringLiteral("RowDoc");
    StoredHeader storedHeader = StoredHeader::None;   // read by the voucher step
    StoredHeader readBack = StoredHeader::None;       // read by step 301

    bool postsVoucher = true;
    int voucherStatus = 11;                           // 21 for pre-invoices and orders
    QString voucherTitle;

    Stock stock = Stock::None;
    // The voucher posts the value the rows moved at in stock (the cost of a
    // sale or sale return, the whole voucher of a store receipt or issue, a
    // production's made goods at what their components left at):
    // the stock is recomputed (501) before the voucher rows are written
    // (403), so that they read the running average of the document's date
    // without its own earlier movement, and a recomputation that changes
    // the value posts those rows again.
    bool voucherAtStockValue = false;
    AfterRows afterRows = AfterRows::None;
    // 601, 701: the first row leaves the memory table before the rows are
    // stored, the pre-invoice turns into an invoice at step 401, and the
    // form stays open for the next settlement.
    bool settlement = false;

    RowTest rowTest = RowTest::Described;

    bool hostedTab = false;                           // a tab of its host form, which keeps its size
    bool asksBeforePrint = false;
    // The kind its header is stored under and its voucher rows name as their
    // source (InpUnit_Code); 0: the kind itself.
    int storedAs = 0;
    // Browsing walks the documents of these kinds.
    int browseFirst = 0;
    int browseLast = 0;
};
