/*
 * Recalculates an invoice form by copying table rows, addition lines and edit texts into plain
 * values, computing on those copies, and then writing tables, totals and controls. Apart from
 * posting a pending row edit, nothing is stored until the calculation has returned, so an
 * exception from it leaves the tables and the shared totals as they were. The recalculating
 * methods run inside guarded, which turns such an exception into a report. Order matters: a row's
 * result must be in the table before the invoice totals are computed, because the totals read the
 * rows back from there, and the labels are filled from the shared totals record.
 */
#include "invoices/arithmetic/InvoiceFormArithmetic.h"

#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "platform/data/MemoryTable.h"
#include "shared/TextNumberProcedures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

QString grouped(qint64 amount)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(amount));
}

bool yes(qint32 setting)
{
    return TSettingThisWorkStuff::yes(setting);
}

} // namespace

InvoiceFormArithmetic::InvoiceFormArithmetic(const Form &form)
    : m_form(form), m_arithmetic(form.twin)
{
}

// Returns true when work ran to its end. An exception derived from std::exception goes to the
// report callback together with where and becomes false; without a callback the false result is
// the one sign of failure.
bool InvoiceFormArithmetic::guarded(const QString &where, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        if (m_form.report)
            m_form.report(e, where);
        return false;
    }
}

// Posts a row that is still being edited or inserted, so that its typed values are stored before
// the rows are read and rewritten. In other states the table is left alone.
void InvoiceFormArithmetic::postRows()
{
    MemoryTable &rows = *m_form.rows;
    if (rows.state() == MemoryTable::State::Edit || rows.state() == MemoryTable::State::Insert)
        rows.Post();
}

bool InvoiceFormArithmetic::PRO_Calculate_FeeRow(bool Calulate_FeeFinal)
{
    MemoryTable &rows = *m_form.rows;
    // Without a row the totals are refreshed whatever Calulate_FeeFinal says, so the figures of a
    // row just deleted do not stay on the foot.
    if (!rows.Active() || rows.IsEmpty()) {
        PRO_FeeFinalWork(false);
        return false;
    }
    // Stays false when an exception ends the work before calculateRow has returned.
    bool fine = false;
    const bool done = guarded(u"PRO_Calculate_FeeRow"_s, [&] {
        postRows();
        // RecNo counts from 1 and positions from 0, so record 3 is read and written at position 2.
        const int position = rows.RecNo() - 1;
        InvoiceRow row = InvoiceTables::readRow(rows, position);
        fine = m_arithmetic.calculateRow(row);
        InvoiceTables::writeRow(rows, position, row, storeKey());
    });
    // Has to follow writeRow, since PRO_FeeFinalWork reads all rows from the table again. It also
    // runs when calculateRow returned false, but not after an exception.
    if (done && Calulate_FeeFinal)
        PRO_FeeFinalWork(false);
    return done && fine;
}

void InvoiceFormArithmetic::PRO_FeeFinalWork(bool TS4_CalcuAllRow)
{
    MemoryTable &rows = *m_form.rows;
    MemoryTable &lines = *m_form.lines;
    guarded(u"PRO_FeeFinalWork"_s, [&] {
        if (rows.Active())
            postRows();
        InvoiceValue value;
        value.rows = InvoiceTables::readRows(rows);
        value.lines = InvoiceTables::readLines(lines);
        value.foot = footOf();
        // Taken before the calculation, so it tells whether the table had lines at the start,
        // whatever feeFinalWork does to the list.
        const bool withLines = !value.lines.isEmpty();
        // The results go into a copy; the shared record is replaced after the calculation and the
        // table writes have succeeded.
        TDetails4ThisWorkSale totals = *m_form.totals;
        m_arithmetic.feeFinalWork(value, totals, TS4_CalcuAllRow);
        // Without the flag the row copies are dropped and the table keeps its row figures.
        if (TS4_CalcuAllRow)
            InvoiceTables::writeRows(rows, value.rows, storeKey());
        if (withLines)
            InvoiceTables::writeLines(lines, value.lines);
        *m_form.totals = totals;
        showFoot(value.foot);
        if (withLines)
            showLineTotals();
        // Reads the shared totals, so it must come after they have been assigned.
        showTotals();
    });
}

// The common frame of both line sums. The two grid sums are taken afresh from the rows before sum
// runs, so the lines are worked out against the present row amounts and not those of the last full
// run. Failures of either caller are reported as PRO_SumFeeMinusPluss.
void InvoiceFormArithmetic::sumLines(
    const std::function<void(QVector<InvoiceAdditionLine> &, TDetails4ThisWorkSale &)> &sum)
{
    guarded(u"PRO_SumFeeMinusPluss"_s, [&] {
        const InvoiceRowSums sums = m_arithmetic.sumRows(InvoiceTables::readRows(*m_form.rows));
        TDetails4ThisWorkSale totals = *m_form.totals;
        totals.Fee_Grid = sums.FinalFeeRow;
        totals.Fee_Grid_OnlyWithDisCount = sums.FinalFeeRow_OnlyWithDisCount;
        QVector<InvoiceAdditionLine> lines = InvoiceTables::readLines(*m_form.lines);
        sum(lines, totals);
        InvoiceTables::writeLines(*m_form.lines, lines);
        *m_form.totals = totals;
        showLineTotals();
        showPayable();
    });
}

void InvoiceFormArithmetic::PRO_SumFeeMinusPluss()
{
    sumLines([this](QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals) {
        AdditionLineArithmetic(m_form.twin).sumFeeMinusPluss(lines, totals);
    });
}

void InvoiceFormArithmetic::PRO_SumFeeMinusPlussCurrent()
{
    // The zero-based index into the list readLines builds in table order: with the cursor on
    // record 2 the line summed is lines[1].
    const int current = m_form.lines->RecNo() - 1;
    sumLines([this, current](QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals) {
        AdditionLineArithmetic(m_form.twin).sumOneLine(lines, current, totals);
    });
}

void InvoiceFormArithmetic::PRO_DelOrAdd_Fee4RoundInMinusPluss(quint16 TS4_MinusOrPluss)
{
    // A Fee4Round of 0 or less switches the whole step off, removal included.
    const int fee4Round = m_form.settings->Fee4Round;
    if (fee4Round <= 0 || !m_form.lines->Active())
        return;
    // Unlike sumLines, this does not sum the rows again but starts from the stored totals, so
    // those must be current when it is called.
    guarded(u"PRO_DelOrAdd_Fee4RoundInMinusPluss"_s, [&] {
        QVector<InvoiceAdditionLine> lines = InvoiceTables::readLines(*m_form.lines);
        TDetails4ThisWorkSale totals = *m_form.totals;
        // Any value other than 1 means removal, not just 2. The new line is built in both modes
        // because roundPayable takes it as an argument.
        const auto mode = TS4_MinusOrPluss == 1 ? AdditionLineArithmetic::RoundingMode::AddNew
                                                : AdditionLineArithmetic::RoundingMode::RemoveOnly;
        AdditionLineArithmetic(m_form.twin).roundPayable(lines, totals, fee4Round, roundingLine(), mode);
        InvoiceTables::writeLines(*m_form.lines, lines);
        *m_form.totals = totals;
        showPayable();
    });
}

// The rounding line of the form's twin, on the rounding role's account.
InvoiceAdditionLine InvoiceFormArithmetic::roundingLine() const
{
    InvoiceFormServices &services = *m_form.services;
    if (m_form.twin == InvoiceTwin::Plain)
        return plainRoundingLine(services, textOf(m_form.names->name));
    InvoiceAdditionLine line;
    line.RowDesc = roundingText(textOf(m_form.names->name));
    InvoiceFormServices::AutoAccount role;
    // When the role has no account the line keeps its default account fields, but the counterparty
    // side is still filled below.
    if (services.accAutoNew && services.accAutoNew(kRoundingRole, role)) {
        line.Id_Acc = role.account;
        line.NameAcc = role.accountName;
        line.Ts4Tafsili = role.ts4Tafsili;
        line.IdTafsili = role.detail;
        line.NameTafsili = role.detailName;
    }
    fillCounterpartySide(line);
    return line;
}

QString InvoiceFormArithmetic::roundingText(const QString &counterparty)
{
    return u"برای گردشدن مبلغ فاکتور -"_s + counterparty;
}

InvoiceAdditionLine InvoiceFormArithmetic::plainRoundingLine(InvoiceFormServices &services,
                                                             const QString &counterparty)
{
    InvoiceAdditionLine line;
    line.RowDesc = roundingText(counterparty);
    // Without the accAuto callback the id is 0, which also skips the ledger lookup that follows.
    line.Id_Acc = services.accAuto ? qint64(services.accAuto(kRoundingRole)) : 0;
    QString code;
    QString name;
    if (line.Id_Acc > 0 && services.account && services.account(quint32(line.Id_Acc), code, name)) {
        // A code that is not a whole number becomes 0; "1101" becomes 1101.
        line.Shakhes = code.toLongLong();
        line.NameAcc = name;
    }
    return line;
}

// The detail twin's counterparty side of a line: the counterparty's ledger
// account and, when that account takes one, its floating detail account.
void InvoiceFormArithmetic::fillCounterpartySide(InvoiceAdditionLine &line) const
{
    line.Id_Acc02 = numberIn("Ed_IDAcc4GroupTafsili");
    line.Ts4Tafsili02 = qint32(numberIn("Ed_Ts4Tafsili_GroupTafsili"));
    QString code;
    QString name;
    InvoiceFormServices &services = *m_form.services;
    if (line.Id_Acc02 > 0 && services.account && services.account(quint32(line.Id_Acc02), code, name)) {
        line.Shakhes02 = code.toLongLong();
        line.NameAcc02 = name;
    }
    // The detail fields are set only for type 11 with a positive id. With type 11 and an empty id
    // edit, numberIn gives 0 and the line keeps the detail values it came with.
    const qint64 detail = numberIn(m_form.names->id);
    if (line.Ts4Tafsili02 == 11 && detail > 0) {
        line.IdTafsili02 = detail;
        line.NameTafsili02 = textOf(m_form.names->name);
        line.shakhesTafsili02 = numberIn(m_form.names->code);
    }
}

InvoiceFoot InvoiceFormArithmetic::footOf() const
{
    const TSettingThisWorkStuff &s = *m_form.settings;
    InvoiceFoot foot;
    foot.discountAmountText = textOf("Ed_Discount01");
    foot.discountPercentText = textOf("Ed_Discount02");
    foot.taxPercentText = textOf("Ed_Tax02");
    foot.showSellerRow = yes(s.ShowSellerRow);
    foot.showProfitAvg = yes(s.ShowProfitLosses_AVG);
    foot.showProfitLastBuy = yes(s.ShowProfitLosses_LastBuy);
    return foot;
}

void InvoiceFormArithmetic::showFoot(const InvoiceFoot &foot)
{
    // The amount is parsed and formatted again, while the two percentages go back as the text the
    // calculation left in foot.
    setText("Ed_Discount01", grouped(InvoiceArithmetic::amountOf(foot.discountAmountText)));
    setText("Ed_Discount02", foot.discountPercentText);
    setText("Ed_Tax02", foot.taxPercentText);
}

void InvoiceFormArithmetic::showTotals()
{
    const TDetails4ThisWorkSale &t = *m_form.totals;
    const TSettingThisWorkStuff &s = *m_form.settings;
    showPayable();
    setText("Label_SumDisCount_Fee", grouped(t.Fee_AllDiscount));
    setText("Label_SumTax_Fee", grouped(t.Fee4_AllTax));
    // With a setting off, its labels are not touched and keep their text.
    if (yes(s.ShowSellerRow)) {
        setText("Label_SallerCent_Fee", grouped(t.Fee_SallerCent));
        setText("Label_TafsiliSallerCent_Fee", grouped(t.Fee_SallerCent));
    }
    if (yes(s.ShowProfitLosses_AVG))
        setText("Label_ProfitLosses_AVG_Fee", grouped(t.Fee_ProfitLosses_AVG));
    if (yes(s.ShowProfitLosses_LastBuy))
        setText("Label_ProfitLosses_LastBuy_Fee", grouped(t.Fee_ProfitLosses_LastBuy));
    setText("Lab_Fee_SaleTrue", grouped(t.Fee_SaleTrue));
}

void InvoiceFormArithmetic::showLineTotals()
{
    setText("Lab_FeeMinus", grouped(m_form.totals->Fee_AllMinus));
    setText("Lab_FeePluss", grouped(m_form.totals->Fee_AllPluss));
}

void InvoiceFormArithmetic::showPayable()
{
    const QString payable = grouped(m_form.totals->Fee_FinalForPayment);
    setText("Ed_Fee_Final", payable);
    setText("Lab_Fee_Final", payable);
}

void InvoiceFormArithmetic::setText(const char *name, const QString &text)
{
    // A name the form lacks gives a null pointer, both casts then fail, and the call does nothing.
    QWidget *w = m_form.form->findChild<QWidget *>(QLatin1String(name));
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
}

QString InvoiceFormArithmetic::textOf(const char *name) const
{
    const auto *edit = m_form.form->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QString();
}

// Reads the whole trimmed text as one number: " 125 " gives 125, while "1,250", an empty text or a
// missing edit gives 0.
qint64 InvoiceFormArithmetic::numberIn(const char *name) const
{
    bool ok = false;
    const qint64 n = textOf(name).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The plain form keeps one store for all rows: the one its store box shows.
std::optional<int> InvoiceFormArithmetic::storeKey() const
{
    // An empty result tells the table writers to leave the store column as it is. That is the
    // answer for the other twin, for a box without a selection and for item data that is no
    // integer.
    if (m_form.twin != InvoiceTwin::Plain)
        return std::nullopt;
    const auto *box = m_form.form->findChild<QComboBox *>(QLatin1String(m_form.names->storeCombo));
    if (!box || box->currentIndex() < 0)
        return std::nullopt;
    bool ok = false;
    const int key = box->currentData().toInt(&ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}
