/*
 * Opens the data sets of a document print in a fixed order and binds them to the report under the
 * component names given here. m_step carries the control: each step method raises it only on
 * success, and run() tests it before each stage, so one failure makes the later tests fail too.
 * The document comes first because its account, voucher number and date are parameters of later
 * steps. After run(), fillFigures() and captions() read the opened sets again to supply the memo
 * texts.
 */
#include "hub/printing/WorkStuffDataChain.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/ReportBindings.h"

#include "platform/data/DataSet.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDocumentCode = 67223;
constexpr int kAccountCode = 95;
constexpr int kAllRemainCode = 93;
constexpr int kRemainBeforeCode = 94;
constexpr int kPhoneBookCode = 65504;
constexpr int kSubDetailCode = 601;
constexpr int kDetailsCode = 603;
constexpr int kCaptionsCode = 999902;
constexpr int kPaymentsCode = 602;

constexpr int kSubGroupTag = 11;
constexpr int kDocumentWork = 485926;
constexpr int kAllColumns = 223366;
constexpr int kSale = 6;
constexpr int kSaleReturn = 15;

// Gives 0 for a data set that was not created, has no rows or lacks the column, so callers may
// read figures after a chain that stopped early.
qint64 whole(const DataSet *data, const QString &column)
{
    return data && !data->IsEmpty() && data->hasField(column) ? data->value(column).toLongLong() : 0;
}

} // namespace

WorkStuffDataChain::WorkStuffDataChain(PrintRoutine &routine, Trace trace)
    : m_routine(routine), m_trace(std::move(trace))
{
}

WorkStuffDataChain::~WorkStuffDataChain() = default;

int WorkStuffDataChain::run(int idMain, int kind, int showRemain)
{
    m_trace(u"DataSP_PrintDesc: "_s);
    m_routine.bindPrintDescriptions(kind);
    // Restarting the number lets the tests below work from a known state; stepDocument() itself
    // does not test it.
    m_step = kFirstStep;
    stepDocument(idMain, kind);
    if (m_step == 30)
        stepAccount();
    if (m_step == 40)
        stepBalances(showRemain);
    // The phone-book entry is opened here but bound later, in stepDetails().
    if (m_step == 42 && open(m_phoneBook, kPhoneBookCode, {0, m_accountId, 0}, u"DataSP_PhoneBook: "_s))
        m_step = 50;
    if (m_step == 50)
        stepDetails(idMain);
    if (m_step == 60) {
        m_trace(u"DataSP_AV_Employer: "_s);
        m_routine.bindCompanyHeader();
        m_step = 70;
    }
    if (m_step == 70)
        stepCaptions();
    if (m_step == 80
        && open(m_payments, kPaymentsCode, {idMain}, u"DataSP_DetailsPayment4_WorkStuff: "_s)) {
        bind(m_payments, "frxDB_AV_DetailsPayment4_WorkStuff");
        m_step = kComplete;
    }
    return m_step;
}

// Takes the member pointer by reference, so the first call stores the created data set and a later
// call opens the same one again. The label is traced before the attempt, which leaves the failing
// step as the last one traced.
bool WorkStuffDataChain::open(DataSet *&data, int code, const QVariantList &parameters, const QString &label)
{
    m_trace(label);
    if (!data)
        data = DataSetCatalogue(m_routine.environment()).create(&m_owner, code);
    return data && m_routine.open(*data, parameters);
}

void WorkStuffDataChain::bind(const DataSet *data, const char *component) const
{
    if (data)
        m_routine.bindings().bind(QString::fromLatin1(component), *data);
}

void WorkStuffDataChain::stepDocument(int idMain, int kind)
{
    // Kinds 6 and 15 send tag 11; for example kind 7 sends 0.
    const int tag = kind == kSale || kind == kSaleReturn ? kSubGroupTag : 0;
    const int years = int(m_routine.environment().details().YearsID);
    if (!open(m_document, kDocumentCode, {idMain, tag, years, kDocumentWork}, u"DataSP_PrintWorkStuff: "_s))
        return;
    // These three must be set before the account and balance steps, which send them as parameters.
    // A document set that opened without rows still counts as success: the numbers become 0, the
    // date empty, and the chain goes on.
    m_accountId = whole(m_document, u"Id_Acc"_s);
    m_voucherId = whole(m_document, u"ID_Doc"_s);
    m_docDate = m_document->IsEmpty() ? QString() : m_document->value(u"DocDate"_s).toString();
    m_step = 30;
}

void WorkStuffDataChain::stepAccount()
{
    const int years = int(m_routine.environment().details().YearsID);
    if (open(m_account, kAccountCode, {m_accountId, 0, 0, 0, 0, 0, 0, kAllColumns, 0, years},
             u"DataSP4_GetDetailsAcc: "_s))
        m_step = 40;
}

void WorkStuffDataChain::stepBalances(int showRemain)
{
    const int years = int(m_routine.environment().details().YearsID);
    // Both balance queries use this account, so the two figures refer to the same one.
    const qint64 account = showRemain == WorkStuffMemos::kShowRemain ? m_accountId : 0;
    if (!open(m_allRemain, kAllRemainCode, {account, u"1300/01/01"_s, u"1500/01/01"_s, 0, 0, years},
              u"DataSP4_GetRemain1Acc_AllRemain: "_s))
        return;
    bind(m_allRemain, "frxDB_GetRemain1Acc_AllRemain");
    // Set between the two balances, so a result of 41 means the first one opened and the second
    // did not.
    m_step = 41;
    if (!open(m_remainBefore, kRemainBeforeCode,
              {account, QString(), m_docDate, 0, 0, QString::number(m_voucherId), years},
              u"DataSP4_GetRemain1Acc_MinussWorkStuff: "_s))
        return;
    bind(m_remainBefore, "frxDB_GetRemain1Acc_ThisDate");
    m_step = 42;
}

void WorkStuffDataChain::stepDetails(int idMain)
{
    // The second set is not opened if the first fails, and none of the five sets below is bound
    // unless both are open.
    if (!open(m_subDetail, kSubDetailCode, {idMain}, u"DataSP_SubFee_1WorkStuff: "_s)
        || !open(m_details, kDetailsCode, {idMain}, u"DataSP_Detail01WorkStuff: "_s))
        return;
    bind(m_document, "frxDB_WorkStuff");
    bind(m_subDetail, "frxDB_SubDetail_1WorkStuff");
    bind(m_details, "frxDB_AV_ReportDetail01WorkStuff");
    bind(m_account, "frxDB_AV_MainAcc_4One");
    bind(m_phoneBook, "frxDB_AV_PhoneBook");
    m_step = 60;
}

void WorkStuffDataChain::stepCaptions()
{
    const int user = m_routine.environment().details().UserID;
    if (open(m_captions, kCaptionsCode, {0, QString(), 0, user}, u"DataSP4_ItemCaption: "_s))
        m_step = 80;
}

// Leaves accountBalance, kind and the other fields alone; the caller fills those itself.
void WorkStuffDataChain::fillFigures(WorkStuffMemos::Figures &figures) const
{
    figures.allBed = whole(m_allRemain, u"SumBed_Out"_s);
    figures.allBes = whole(m_allRemain, u"SumBes_Out"_s);
    figures.beforeBed = whole(m_remainBefore, u"SumBed_Out"_s);
    figures.beforeBes = whole(m_remainBefore, u"SumBes_Out"_s);
    figures.feePure = whole(m_subDetail, u"FeePure"_s);
}

WorkStuffMemos::Captions WorkStuffDataChain::captions() const
{
    return {captionsOf(WorkStuffMemos::kNumberCaptionItem), captionsOf(WorkStuffMemos::kSaleCaptionItem),
            captionsOf(WorkStuffMemos::kSaleReturnCaptionItem)};
}

QStringList WorkStuffDataChain::captionsOf(int item) const
{
    // Before the caption step has run there is no data set to copy from.
    if (!m_captions)
        return {};
    DataSet rows = *m_captions;
    rows.setFilter([item](const DataSet &row) { return row.value(u"ItemID"_s).toInt() == item; });
    rows.First();
    // An item without a row gives an empty list, from which WorkStuffMemos::caption() makes a null
    // text.
    if (rows.Eof())
        return {};
    QStringList captions;
    // The column number is padded to two digits, so 3 reads ItemCaption03. The text lands at index
    // 2, which is why caption() subtracts 1 from the caption set.
    for (int column = 1; column <= 6; ++column)
        captions << rows.value(u"ItemCaption%1"_s.arg(column, 2, 10, QLatin1Char('0'))).toString();
    return captions;
}
