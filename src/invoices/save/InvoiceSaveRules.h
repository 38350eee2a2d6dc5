#pragma once

#include <QString>
#include <QtGlobal>

// The decisions of an invoice's save step and final save that need no
// screen: which kind a store document is saved as, the due date, status and
// delivery type the header takes, whether the save goes on or first asks
// for the description, which checks refuse it, and whether it prints.
class InvoiceSaveRules
{
public:
    static constexpr int kPostingStoreReceipt = 601722;
    static constexpr int kPostingStoreIssue = 602722;

    // Store receipts (601702, 601720 to 601729) are saved as the posting
    // receipt, store issues (602701, 602720 to 602729) as the posting issue;
    // every other kind as it is.
    static int savedKind(int kind);
    // The invoice kinds whose save may settle the invoice first or ask
    // about credit limits: 6, 7, 15, 16, 62, 63, 72, 73.
    static bool isInvoiceKind(int kind);

    // The delivery radios in their order (normal, hall, take-away,
    // courier) give 10 to 13; none checked gives 0.
    static int deliveryType(int checkedRadio);
    // An unticked due date is stored as "1300/01/01".
    static QString dueDate(bool ticked, const QString &typed);
    // A ticked, showing due date on an invoice of status "0" turns it into 1.
    static QString status(const QString &statusText, bool dueDateShowing, bool ticked);

    // Where F5 leads: on to the save, or first to the description.
    struct Focus
    {
        int saveFromGrid = 0;
        bool descriptionFocused = false;
        bool descriptionFilled = false;
        bool saveButtonFocused = false;
        bool gridFocused = false;
        bool descriptionShowing = false;
    };
    enum class Next { Save, AskDescription };
    static Next nextAfterChecks(const Focus &f);

    // A payable amount below 0 is refused; 0 is a store document without prices.
    static bool refusesPayable(qint64 payable) { return payable < 0; }
    static QString payableRefusal() { return QStringLiteral("مبلغ قابل پرداخت، نباید صفر باشد"); }
    // A cost centre (or project) is required when the company forces it
    // (setting 11) and the counterparty's switch reads "11"; it is missing
    // when its id is empty or "0".
    static bool missesCentre(int forceSetting, const QString &accountSwitch, const QString &chosenId);
    // Printing after the save: switched on and the payable amount at or
    // above the threshold.
    static bool printsAfterSave(int printAfterSave, qint64 payable, qint64 fee4Print);
    static bool reachesPrintThreshold(qint64 payable, qint64 fee4Print) { return payable >= fee4Print; }

    // A typed amount without its thousands separators; empty or no number is 0.
    static qint64 wholeOf(const QString &text);
    static double realOf(const QString &text);
};
