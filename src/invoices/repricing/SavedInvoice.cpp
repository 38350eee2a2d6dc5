#include "invoices/repricing/SavedInvoice.h"

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "database/vocabulary/InvoiceVoucherTexts.h"
#include "database/vocabulary/StoreAccountRoles.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/RowCheck.h"
#include "invoices/InvoiceKinds.h"
#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "invoices/save/InvoiceRowWriters.h"
#include "invoices/voucher/InvoiceVoucherWriter.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kOn = 11;
constexpr int kOff = 10;
constexpr int kEditHeader = 2;   // the header writer's edit of the columns given

} // namespace

SavedInvoice::SavedInvoice(CompanyConnection &company, int yearsId, InvoiceTwin twin)
    : m_company(company), m_yearsId(yearsId), m_twin(twin)
{
}

QString SavedInvoice::text(const char *column) const
{
    return m_header.IsEmpty() ? QString() : m_header.value(QString::fromLatin1(column)).toString().trimmed();
}

qint64 SavedInvoice::number(const char *column) const
{
    return m_header.IsEmpty() ? 0 : m_header.value(QString::fromLatin1(column)).toLongLong();
}

int SavedInvoice::kind() const
{
    return int(number("ID_Input"));
}

void SavedInvoice::read(qint64 idMain)
{
    m_id = idMain;
    m_header = m_company.call(u"AV_MainWorkOnStuff"_s, {{u"@IdMain_In"_s, idMain}});
    m_header.First();
    m_rows.load(m_company.call(u"AC_ConfigRowWorkStuff"_s, {{u"@Id_Main"_s, idMain}, {u"@YearsID_In"_s, m_yearsId}}));
    m_value.rows = InvoiceTables::readRows(m_rows);
    const int store = m_rows.fieldIndex(u"IDStore"_s);
    m_storeKey = m_rows.IsEmpty() || store < 0 ? 0 : m_rows.valueAt(0, store).toInt();
    m_lines.load(m_company.call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, idMain}}));
    m_user = int(number("Id_EditUser") > 0 ? number("Id_EditUser") : number("Id_CreateUser"));
    readSettings();
    m_value.foot.discountAmountText = text("Mn_Discount01");
    m_value.foot.discountPercentText = text("Mn_Discount02");
    m_value.foot.taxPercentText = text("Mn_Tax02");
    m_value.foot.showSellerRow = m_settings.showSellerRow;
    m_value.foot.showProfitAvg = m_value.foot.showProfitLastBuy = true;
    m_foot = m_value.foot;
}

// A user and kind without a row read as 0 for every setting: no switch is
// on, and the voucher is still written.
void SavedInvoice::readSettings()
{
    const DataSet s =
        m_company.call(u"AV_SettingWorkStuff"_s, {{u"@IDInput_In"_s, kind()}, {u"@IdUser_In"_s, m_user}});
    m_settings = {};
    if (s.IsEmpty())
        return;
    m_settings.showSellerRow = s.value(u"ShowSellerRow"_s).toInt() == kOn;
    m_settings.separation = s.value(u"SeparationDoc4Acc"_s).toInt() == kOn;
    m_settings.postsVoucher = s.value(u"SaveDoc4Work"_s).toInt() != kOff;
    m_settings.fee4Round = s.value(u"Fee4Round"_s).toInt();
}

TDetails4ThisWorkSale SavedInvoice::workOut()
{
    InvoiceValue value = m_value;
    value.lines = InvoiceTables::readLines(m_lines);
    TDetails4ThisWorkSale totals;
    const AdditionLineArithmetic lines(m_twin);
    const InvoiceAdditionLine made = m_settings.fee4Round > 0 ? roundingLine() : InvoiceAdditionLine{};
    // The old rounding line rounded the old payable. The totals are worked
    // out with the lines as they are stored, so that taking the old line out
    // takes its amount out of totals that hold it; a new one then rounds the
    // new payable. (Taken out of totals not yet worked out, its amount would
    // stay behind as a negative deduction whenever it was the only line.)
    using Mode = AdditionLineArithmetic::RoundingMode;
    // A new price takes off the discounts it cannot carry.
    for (InvoiceRow &row : value.rows)
        InvoiceArithmetic::keepDiscountsWithinAmount(row);
    InvoiceArithmetic(m_twin).feeFinalWork(value, totals, true);
    // The rows keep what the arithmetic made of them, the inputs it reset
    // too, as the form's rows do.
    InvoiceTables::writeRows(m_rows, value.rows, std::nullopt);
    lines.roundPayable(value.lines, totals, m_settings.fee4Round, made, Mode::RemoveOnly);
    lines.roundPayable(value.lines, totals, m_settings.fee4Round, made, Mode::AddNew);
    InvoiceTables::writeLines(m_lines, value.lines);
    m_foot = value.foot;
    m_totals = totals;
    return totals;
}

// The user's automatic account of a unit in the plain mode.
qint64 SavedInvoice::autoAccount(int unit) const
{
    const DataSet a = m_company.call(
        u"AV_AccAuto"_s, {{u"@ID_In"_s, 0}, {u"@IdAcc_In"_s, 0}, {u"@IdUnit_In"_s, unit}, {u"@IdUser_In"_s, m_user}});
    return a.IsEmpty() ? 0 : a.value(u"Id_Acc"_s).toLongLong();
}

// The counterparty as the form's name box shows it: the floating detail
// account in the detail mode, the account otherwise.
QString SavedInvoice::counterpartyName() const
{
    const qint64 detail = number("IDTafsili");
    if (m_twin == InvoiceTwin::Plain || detail <= 0)
        return text("NameAcc");
    const DataSet t = m_company.call(u"Av_MainTafsili"_s, {{u"@id_In"_s, detail}});
    return t.IsEmpty() ? QString() : t.value(u"nameacc"_s).toString();
}

// The rounding line the form makes: on the account of the rounding role,
// described with the counterparty's name; the detail twin's also with the
// counterparty's side. Without that account its id stays 0.
InvoiceAdditionLine SavedInvoice::roundingLine() const
{
    InvoiceAdditionLine line;
    line.RowDesc = u"برای گردشدن مبلغ فاکتور -"_s + counterpartyName();
    if (m_twin == InvoiceTwin::Plain) {
        line.Id_Acc = autoAccount(InvoiceFormArithmetic::kRoundingRole);
        return line;
    }
    const DataSet role = m_company.call(u"ACAv_AccAutoNew"_s, {{u"@IdUnit_In"_s, InvoiceFormArithmetic::kRoundingRole},
                                                               {u"@IdUser_In"_s, m_user}});
    if (!role.IsEmpty()) {
        line.Id_Acc = role.value(u"Id_Acc"_s).toLongLong();
        line.IdTafsili = role.value(u"IDTafsili"_s).toLongLong();
    }
    line.Id_Acc02 = number("Id_Acc");
    line.IdTafsili02 = number("IDTafsili");
    return line;
}

void SavedInvoice::store()
{
    storeRows();
    storeLines();
    storeFoot();
    m_company.call(u"AU_StorePayable_WorkStuff"_s, {{u"@IdMain"_s, m_id}});
    postVoucher();
}

// The rows and the lines go through the writers the final save stores them
// with.
void SavedInvoice::storeRows()
{
    TAppDetail app;
    DocumentEngineContext ctx(m_company.db(), m_company, app);
    m_rows.ApplyUpdates(m_company, InvoiceRowWriters::goodsRows(ctx));
}

void SavedInvoice::storeLines()
{
    RowCheck::stampHeaderId(m_lines, m_id);
    TAppDetail app;
    DocumentEngineContext ctx(m_company.db(), m_company, app);
    m_lines.ApplyUpdates(m_company, InvoiceRowWriters::additionLines(ctx));
}

// The invoice discount as the arithmetic took it: one the new prices cannot
// carry is dropped on the header too, as the form's save drops it, so that
// a later price or save does not bring it back. The header writer changes
// only the two columns given; a header whose foot the arithmetic kept is
// left as it is.
void SavedInvoice::storeFoot()
{
    const qint64 amount = InvoiceArithmetic::amountOf(m_foot.discountAmountText);
    const double percent = InvoiceArithmetic::percentOf(m_foot.discountPercentText);
    if (amount == InvoiceArithmetic::amountOf(text("Mn_Discount01"))
        && percent == InvoiceArithmetic::percentOf(text("Mn_Discount02")))
        return;
    m_company.call(u"AA_CreateEdit_MainWork_OnStuff"_s, {{u"@ID_In"_s, m_id},
                                                        {u"@Id_Work"_s, kEditHeader},
                                                        {u"@Discount01_In"_s, amount},
                                                        {u"@Discount02_In"_s, percent},
                                                        {u"@YearsID_In"_s, m_yearsId},
                                                        {u"@Id_WorkUser"_s, m_user}});
}

void SavedInvoice::postVoucher()
{
    const qint64 voucher = number("ID_Doc");
    if (voucher <= 0)
        return;
    if (!m_settings.postsVoucher) {
        InvoiceVoucherWriter(m_company).removeEarlier({voucher, m_id, kind(), false});
        return;
    }
    if (m_twin == InvoiceTwin::Detail) {
        m_company.call(u"AA_CreateDocFromWorkStuff"_s, {{u"@IdMain_In"_s, m_id}, {u"@PlainUnits_In"_s, 0}});
        return;
    }
    postPlainVoucher();
}

// The rows the plain form's voucher step writes, from the worked-out totals,
// the stored lines, the store whose key the rows hold and the user's
// automatic accounts.
void SavedInvoice::postPlainVoucher()
{
    InvoiceVoucherRows::Input in;
    in.kind = kind();
    in.separation = m_settings.separation;
    in.counterparty = {number("Id_Acc"), 0};
    in.marketer = {number("IDSaller"), 0};
    in.marketerCaption = u"بازاریاب"_s;
    in.marketerName = text("NameSaller");
    InvoiceVoucherWriter::takeTotals(in, m_totals);
    in.additions = InvoiceVoucherWriter::additionsOf(m_lines);
    const InvoiceVoucherTexts texts{InvoiceKinds::workCaption(in.kind), text("Id_WokInput"),
                                    u"ش. حواله "_s,                      text("PaperNum"),
                                    text("Mn_Explanation"),              u"تحويل گيرنده :"_s,
                                    text("Transferee"),                  u"ش. پ خودرو :"_s,
                                    text("CarNumber"),                   text("AccDesc"),
                                    text("NameAcc")};
    in.counterpartyText = texts.counterpartyText();
    in.fullText = texts.fullText();
    in.discountCaption = u" تخفیف "_s;
    in.taxCaption = u" مالیات "_s;
    in.store = storeAccounts();
    const InvoiceVoucherRows builder(InvoiceVoucherRows::plainUnits(in.kind), [this](int unit) {
        return InvoiceVoucherRows::Account{autoAccount(unit), 0};
    });
    const InvoiceVoucherRows::Result result = builder.build(in);
    if (!result.ok())
        throw DbError(result.error);
    InvoiceVoucherWriter::Target target{number("ID_Doc"),         m_id, in.kind, false, number("IdCostCentral"),
                                        number("IdProjectCentral"), m_user};
    InvoiceVoucherWriter writer(m_company);
    writer.removeEarlier(target);
    writer.write(target, result.rows);
}

// The posting accounts of the store whose key the plain rows hold; none for
// key 0.
StoreAccountRoles::AccountSet SavedInvoice::storeAccounts() const
{
    StoreAccountRoles::AccountSet set{};
    if (m_storeKey <= 0)
        return set;
    const DataSet store = m_company.call(u"AV_ReportStore"_s,
                                         {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, m_storeKey}, {u"@Creator_In"_s, 0}});
    if (store.IsEmpty())
        return set;
    for (const StoreAccountRoles::RoleInfo &role : StoreAccountRoles::all())
        set[size_t(role.role - 1)] = qint32(store.value(QString::fromLatin1(role.accountColumn)).toLongLong());
    return set;
}
