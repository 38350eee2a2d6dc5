#pragma once

#include "invoices/InvoiceFormServices.h"
#include "invoices/InvoiceTwinNames.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class MemoryTable;
class QWidget;

// The invoice form's side of the arithmetic: reads the rows, the addition
// lines and the foot edits into an InvoiceValue, runs InvoiceArithmetic
// over it and puts the figures back into the tables, the foot edits and the
// total labels. The form finds its controls by object name; a label one
// twin lacks is skipped. A figure past 64 bits is reported to the user and
// leaves the tables as they were.
class InvoiceFormArithmetic
{
public:
    struct Form
    {
        QWidget *form = nullptr;
        MemoryTable *rows = nullptr;
        MemoryTable *lines = nullptr;
        InvoiceTwin twin = InvoiceTwin::Plain;
        const InvoiceTwinNames *names = nullptr;
        TDetails4ThisWorkSale *totals = nullptr;
        const TSettingThisWorkStuff *settings = nullptr;
        InvoiceFormServices *services = nullptr;
        std::function<void(const std::exception &e, const QString &where)> report;
    };

    explicit InvoiceFormArithmetic(const Form &form);

    // The current row; with Calulate_FeeFinal the totals too. False when
    // there is no row or the row total is negative.
    bool PRO_Calculate_FeeRow(bool Calulate_FeeFinal);
    // The invoice totals; with TS4_CalcuAllRow every row first.
    void PRO_FeeFinalWork(bool TS4_CalcuAllRow);
    // Every addition line and their totals.
    void PRO_SumFeeMinusPluss();
    // The current addition line and the totals.
    void PRO_SumFeeMinusPlussCurrent();
    // The detail twin's counterparty side of a line, from the header.
    void fillCounterpartySide(InvoiceAdditionLine &line) const;
    // 1: remove old rounding lines and add a fresh one; 2: only remove.
    void PRO_DelOrAdd_Fee4RoundInMinusPluss(quint16 TS4_MinusOrPluss);

    static constexpr int kRoundingRole = 632;

    // The plain twin's rounding line: on the account of the rounding role for
    // the logged-in user, described with the counterparty's name. Without
    // that account its id stays 0 and no line is added.
    static InvoiceAdditionLine plainRoundingLine(InvoiceFormServices &services, const QString &counterparty);

private:
    InvoiceFoot footOf() const;
    void showFoot(const InvoiceFoot &foot);
    void showTotals();
    void showLineTotals();
    void showPayable();
    void setText(const char *name, const QString &text);
    QString textOf(const char *name) const;
    qint64 numberIn(const char *name) const;
    std::optional<int> storeKey() const;
    InvoiceAdditionLine roundingLine() const;
    static QString roundingText(const QString &counterparty);
    void postRows();
    void sumLines(const std::function<void(QVector<InvoiceAdditionLine> &, TDetails4ThisWorkSale &)> &sum);
    bool guarded(const QString &where, const std::function<void()> &work);

    Form m_form;
    InvoiceArithmetic m_arithmetic;
};
