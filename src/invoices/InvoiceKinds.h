#pragma once

#include <QString>
#include <array>

// What each invoice kind decides inside the invoice form: its host and
// captions, the rights column that gates it, the counterparty label, and
// the unit codes under which the form finds the kind's accounts. Every
// caller asks this one table; kinds outside it get the neutral answers
// (no host, rights column StrWorkDoc, no codes).
class InvoiceKinds
{
public:
    static constexpr int kSale = 6;
    static constexpr int kBuy = 7;
    static constexpr int kReSale = 15;
    static constexpr int kReBuy = 16;
    static constexpr int kPreSale = 62;
    static constexpr int kOrderSale = 63;
    static constexpr int kPreBuy = 72;
    static constexpr int kOrderBuy = 73;
    static constexpr int kStoreReceipt = 601721;
    static constexpr int kStoreIssue = 602721;

    // The five posting roles of the detail-account twin, in the order
    // marketer, discount, tax, driver, distributor; all 0 for kinds without.
    struct RoleCodes
    {
        int saller = 0;
        int discount = 0;
        int tax = 0;
        int driver = 0;
        int distribution = 0;
        bool operator==(const RoleCodes &) const = default;
    };

    // The kind the form works with, from the text of its hidden kind edit:
    // empty or not a number gives a sale; every store receipt code folds
    // into 601721 and every store issue code into 602721.
    static int normalize(const QString &edIdInputDoc);

    static bool isSaleSide(int kind) { return kind == kSale || kind == kReSale || (kind >= 60 && kind <= 65); }
    static bool isBuySide(int kind) { return kind == kBuy || kind == kReBuy || (kind >= 70 && kind <= 75); }
    // Sale and purchase invoices, both returns and both pre-invoices: the kinds with a tab host.
    static bool hasHost(int kind);

    // Host class and caption; empty for kinds opened alone (63, 73) and for
    // the store kinds, whose hosts belong to the store subsystem.
    static QString hostClass(int kind);
    static QString hostCaption(int kind);
    // The caption a host gives a new tab; empty where no tab is made.
    static QString tabCaption(int kind);
    // The work caption with its blanks; empty for kinds the table leaves unchanged.
    static QString workCaption(int kind);
    static QString rightsColumn(int kind);
    // The counterparty label: detail mode always "تفصیل"; in plain mode the
    // sale side follows the installation's customer wording (1, 2 or other).
    // Empty where the label stays as designed.
    static QString counterpartyLabel(int kind, bool detailMode, int customerWording);

    // Plain twin: the user's counterparty branch unit (AccUp4UserInUnit), 0 none.
    static int userBranchUnit(int kind);
    // Plain twin: the unit of the default counterparty that Bit_New puts in.
    static int defaultCounterpartyUnit(int kind);
    // Detail twin: the counterparty unit (InpUnitCode_4UseViewNew).
    static int detailCounterpartyUnit(int kind);
    // The marketer picker's unit, for typing and for Backspace or Delete; 0 none.
    static int marketerPickerUnit(int kind);
    // Detail twin: the unit of the automatic marketer; 0 none.
    static int autoMarketerUnit(int kind);
    static RoleCodes roleCodes(int kind);

private:
    static bool isSaleInvoice(int kind);   // 6, 15, 62, 63
    static bool isBuyInvoice(int kind);    // 7, 16, 72, 73
};
