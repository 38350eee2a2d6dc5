#pragma once

#include "invoices/arithmetic/InvoiceAdditionLine.h"
#include "invoices/arithmetic/InvoiceTwin.h"

#include <QFrame>
#include <exception>
#include <functional>

class DBGridEh;
class MemoryTable;
class QKeyEvent;

// The panel of additions and deductions (RzPanel_PlussMinus) that opens over
// the row grid: the grid of the lines with its keys, the account and
// detail-account choice and the walk from line to line. It keeps no
// arithmetic of its own: the form hands it the computations and the pickers.
class AdditionLinesPanel : public QFrame
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void()> computeAll;       // every line and the totals
        std::function<void()> computeCurrent;   // the current line and the totals
        // The account picker with the typed key as its first search text;
        // false when nothing was chosen.
        std::function<bool(const QString &keyText, InvoiceAdditionLine &chosen)> pickAccount;
        // Detail form: the floating detail-account picker limited to the
        // detail accounts of the given ledger account; fills IdTafsili,
        // NameTafsili and shakhesTafsili of chosen. False when nothing was
        // chosen.
        std::function<bool(qint64 account, const QString &keyText, InvoiceAdditionLine &chosen)> pickTafsili;
        // The detail form's counterparty side of a new line, from the header.
        std::function<void(InvoiceAdditionLine &line)> counterpartySide;
        std::function<void(const QString &text)> error;   // an error box of the form
        // A failure reported without a dialog, with where it happened.
        std::function<void(const std::exception &e, const QString &where)> report;
        std::function<void()> leave;                      // Esc and F5
        // The description templates of a line: the ready-made ones (false)
        // or this invoice's own descriptions (true); and whether their panel
        // is showing, while the lines keep their panel open.
        std::function<void(bool ownTexts)> templates;
        std::function<bool()> templatesShown;
    };

    AdditionLinesPanel(QWidget *parent, MemoryTable &lines, InvoiceTwin twin, Hooks hooks);

    DBGridEh *grid() const { return DBGridEh_MinusPluss; }
    // Opens over the given widget (the row grid) and focuses the lines.
    void Bit_MinusPlussClick(QWidget *over);
    void Bit_AddNull4MinusPlussClick();
    void PRO_Work4NextRow_InMinusPluss();
    // The account of a line's side: 1 the other side (the plain form's only
    // one), 2 the counterparty side.
    void PRO_ShowAccInMinusPluss(quint16 WhatPart4Show, const QString &keyText = QString());
    // Detail form: the floating detail account of a line's side, when the
    // side's account takes one.
    void PRO_ShowTafsiliInMinusPluss(quint16 WhatPart4Show, const QString &keyText = QString());
    // The templates' panel closed: the lines close too unless the focus came
    // back to them.
    void templatesLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool DBGridEh_MinusPlussKeyDown(QKeyEvent *event);
    bool DBGridEh_MinusPlussKeyPress(QKeyEvent *event);
    bool DBGridEh_MinusPlussDblClick();
    bool enter();
    void enterOnEmpty(const QString &field);
    bool deleteLine();
    bool post();
    void DBGridEh_MinusPlussExit();
    QString field() const;
    qint64 whole(const QString &field) const;
    double real(const QString &field) const;
    bool isAccountField(const QString &field) const;
    bool isTafsiliField(const QString &field) const;
    bool pickFor(const QString &field, const QString &keyText = QString());
    void fillCounterpartySide(bool keepDetail);
    bool showTemplates(bool ownTexts);
    void goTo(const QString &field);

    MemoryTable &m_lines;
    InvoiceTwin m_twin;
    Hooks m_hooks;
    DBGridEh *DBGridEh_MinusPluss = nullptr;
    bool m_picking = false;
};
