#pragma once

#include "hub/printing/TSettingWorkStuff.h"

#include <QString>
#include <array>
#include <functional>

class GoodsDocumentCopy;
class HubEnvironment;
class HubPickers;
class HubRecords;
class QComboBox;
class QWidget;
struct DocumentEngineContext;
struct TPaymentHandOver;
struct StuffPickerShow;

// What the invoice forms work with: the document engine's context
// (connection, boxes, rights, date test, trace), the hub's records, and the
// hub's doors the forms need at show and on a new invoice. A door left unset
// does nothing and answers 0 or empty, as a subsystem not built yet would.
struct InvoiceFormServices
{
    explicit InvoiceFormServices(DocumentEngineContext &context) : ctx(context) {}

    DocumentEngineContext &ctx;
    HubEnvironment *env = nullptr;
    HubRecords *records = nullptr;
    // The hub's pickers beyond the account picker: detail accounts, cost
    // centres and projects.
    HubPickers *pickers = nullptr;
    // Whether the phone book's contact card exists; until it does the
    // customer-club button stays disabled.
    bool phoneBook = false;

    // PRO_GetSettingWorkStuff: the user's settings of a kind.
    std::function<TSettingWorkStuff(int kind, int userId)> settings;
    // PRO_Store_2RzCombo without the "all" entry: store names with their keys.
    std::function<void(QComboBox *list)> stores;
    // PRO_GetAccAuto for the logged-in user: the account bound to a unit, 0 none.
    std::function<quint32(int unit)> accAuto;
    // PRO_GetAcc4User_InUnit: the account the user keeps a unit's counterparties under.
    std::function<qint32(int unit)> acc4UserInUnit;
    // PRO_Get_1AccAndDetails_Of_MainAcc: the index code and name of an
    // account; false when it cannot be read.
    std::function<bool(quint32 id, QString &code, QString &name)> account;
    // PRO_Get_1Tafsili_Of_MainTafsili: the same of a detail account.
    std::function<bool(quint32 id, QString &code, QString &name)> detailAccount;
    // PRO_GetAccAutoNew for the logged-in user: the group account and detail
    // account bound to a unit, with the account's detail flag; false none.
    struct AutoAccount
    {
        qint32 account = 0;
        qint32 detail = 0;
        qint32 ts4Tafsili = 0;
        QString accountName;
        QString detailName;
    };
    std::function<bool(int unit, AutoAccount &answer)> accAutoNew;
    // PRO_Date_IncDec: a solar date moved by whole days.
    std::function<QString(const QString &date, int days)> dateIncDec;
    // The start of the last-prices report range of a kind (fiscal year start
    // or the last document date moved back by the user's offset).
    std::function<QString(int kind)> reportRangeStart;
    // A routine of another part of the invoice form, reached by its name
    // (save, additions and deductions, print); unset does nothing.
    std::function<void(const QString &routine, QWidget *form)> routine;

    // PRO_Views_Stuff (plain twin) or PRO_Views_StuffNew (detail twin): the
    // modal goods picker, whose choice comes back in the hub's goods
    // records, its selection flag (ctx.selectFlag), the scale-label flag
    // and the id buffer (indices 1 to 1000).
    std::function<void(const StuffPickerShow &request, bool detailTwin)> goodsPicker;
    bool *scaleFlag = nullptr;
    std::array<qint32, 1001> *chosenIds = nullptr;

    // The installation's counter-sales switch ("Installation.ini", section
    // [Invoices]): sale invoices and returns take the compact layout. The
    // counterparty wording of the same section reaches the engine as
    // ctx.customerCaption.
    bool counterSales = false;
    // The program folder: the settlement dialog looks for "ANewPayment.ocx" there.
    QString programFolder;
    // The settlement dialog of a class (InvoiceSettlementDialog), shown
    // modally with what the save hands over; it answers through
    // TS4_SaveWork_OnThisForm whether it saved the invoice. Unset, or a
    // class the program does not have yet, settles nothing.
    std::function<void(const QString &dialogClass, TPaymentHandOver &handOver)> settlement;

    // The group barcode and label print form (router code 67224) taking a
    // goods item into its print list; unset while the installation has no
    // such form.
    std::function<void(qint64 goods)> printBarcode;

    // The hub's copy between goods documents: the copy menu of kinds and the
    // invoice picker behind its items; unset leaves the menu empty.
    GoodsDocumentCopy *documentCopy = nullptr;
    // TForm_1View.PRO_PrintOneWorkStuff: prints a stored invoice by id and kind.
    std::function<void(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In, int ShowPreview_In,
                       int PrintCount_In, bool TS4_Go2DesignWork, bool Ts4_GetSettingWorkStuff,
                       const QString &PrintFileName4Pr)>
        printWorkStuff;
    // TForm_1View.PRO_PrintPayment4Booth: the booth slips of a stored
    // invoice (11 previews).
    std::function<void(int IDMainWorkStuff, quint16 ShowPreview)> printBoothSlips;
    // TForm_1View.PRO_PrintOneDocMulti: prints one voucher.
    std::function<void(int DecisiveNum, int IdMain_Doc, qint16 ShowPreview, bool TS4_AnswerDecisiveNum,
                       qint16 PrintCount, bool TS4_Go2DesignWork, bool Ts4Export2PDF, const QString &Folder4PDFExport)>
        printVoucher;
};
