/*
 * Shows the additions and deductions of an invoice in a panel and drives their entry mainly from
 * the keyboard. eventFilter catches the grid's keys, double-clicks and loss of focus and passes
 * them to the handlers; a true result from a key or double-click handler keeps the event from the
 * grid. Edits go into the line table, while pickers, description lists, calculations and messages
 * are reached through the caller's hooks, each tested before it is called. Losing the focus to
 * something outside the panel posts the line, recalculates and hides the panel, unless a picker or
 * the description list is open.
 */
#include "invoices/arithmetic/AdditionLinesPanel.h"

#include "invoices/arithmetic/AdditionLineColumns.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"

#include <QApplication>
#include <exception>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The largest amount that "+" still multiplies: 999,999,999 becomes 999,999,999,000, and anything
// above it stays as it is.
constexpr qint64 kLargestBeforeThousands = 999'999'999;

bool isValueField(const QString &f)
{
    return f == u"PlusCent"_s || f == u"PlusFee"_s || f == u"MinusCent"_s || f == u"MinusFee"_s;
}

// Key codes 47 to 90, 95 to 110 and 130 to 200 of the keyboard start the
// picker; on this keyboard those are the printable characters.
bool typesCharacter(const QKeyEvent *event)
{
    return !event->text().isEmpty() && event->text().at(0).isPrint() && event->key() != Qt::Key_Space;
}

} // namespace

AdditionLinesPanel::AdditionLinesPanel(QWidget *parent, MemoryTable &lines, InvoiceTwin twin, Hooks hooks)
    : QFrame(parent), m_lines(lines), m_twin(twin), m_hooks(std::move(hooks))
{
    setObjectName(u"RzPanel_PlussMinus"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(u"#RzPanel_PlussMinus { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                  "stop:0 #e8f5e9, stop:1 #81c784); }"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    DBGridEh_MinusPluss = new DBGridEh(this);
    DBGridEh_MinusPluss->setObjectName(u"DBGridEh_MinusPluss"_s);
    DBGridEh_MinusPluss->setGridColumns(m_twin == InvoiceTwin::Plain ? AdditionLineColumns::plain()
                                                                     : AdditionLineColumns::detail());
    DBGridEh_MinusPluss->setTable(&m_lines);
    DBGridEh_MinusPluss->setFooterVisible(true);
    DBGridEh_MinusPluss->installEventFilter(this);
    // Keys and focus changes reach the grid itself, but mouse events go to its viewport, so the
    // filter is needed on both.
    DBGridEh_MinusPluss->viewport()->installEventFilter(this);
    layout->addWidget(DBGridEh_MinusPluss, 1);
    auto *hints = new QHBoxLayout;
    hints->addWidget(new QLabel(u"انتخاب از شرح سندهای ثابت = Ctrl+Space"_s, this));
    hints->addWidget(new QLabel(m_twin == InvoiceTwin::Plain ? u"انتخاب از شرح های این سند=F1 یا Enter"_s
                                                             : u"انتخاب ازشرح های این سند=F1 یا Enter"_s,
                                this));
    if (m_twin == InvoiceTwin::Plain) {
        hints->addWidget(new QLabel(u"ذخیره ویا بازگشت به فاکتور=F5"_s, this));
    } else {
        for (const auto &[name, caption] : {std::pair{"Bit_TmpDescSave", u"ذخیره F5"_s},
                                            std::pair{"Bit_TmpDescReturn", u"بازگشت Esc"_s}}) {
            auto *b = new QPushButton(caption, this);
            b->setObjectName(QLatin1String(name));
            // In a dialog an auto-default button could answer Enter, which this panel uses to walk
            // through the cells.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this] {
                if (m_hooks.leave)
                    m_hooks.leave();
            });
            hints->addWidget(b);
        }
    }
    layout->addLayout(hints);
    hide();
}

void AdditionLinesPanel::Bit_MinusPlussClick(QWidget *over)
{
    if (over) {
        // The new parent has to come first, as geometry is measured in the parent's coordinates.
        // setParent also hides the panel, which the show below undoes.
        setParent(over->parentWidget());
        setGeometry(over->geometry());
    }
    if (m_lines.Active() && m_lines.IsEmpty())
        Bit_AddNull4MinusPlussClick();
    // Detail form: a line without its counterparty side takes the header's.
    if (m_twin == InvoiceTwin::Detail && m_lines.Active() && !m_lines.IsEmpty() && whole(u"Id_Acc02"_s) == 0) {
        try {
            fillCounterpartySide(true);
            m_lines.Post();
        } catch (const std::exception &e) {
            if (m_hooks.report)
                m_hooks.report(e, u"نمایش اضافات و کسورات"_s);
        }
    }
    show();
    raise();
    DBGridEh_MinusPluss->setFocus();
}

// Posts the line being edited before appending, then stores the new one at once with zero ids. In
// the detail form it starts with the header's counterparty, and the line stays incomplete until
// its other account is chosen.
void AdditionLinesPanel::Bit_AddNull4MinusPlussClick()
{
    if (!m_lines.Active())
        return;
    post();
    m_lines.Append();
    m_lines.setValue(u"Id_Main"_s, 0);
    m_lines.setValue(u"Id_Acc"_s, 0);
    if (m_twin == InvoiceTwin::Detail)
        fillCounterpartySide(false);
    m_lines.Post();
}

// The counterparty side of the current line from the header: its ledger
// account and, when that account takes one, the counterparty's floating
// detail account. keepDetail leaves a detail account the line already has.
void AdditionLinesPanel::fillCounterpartySide(bool keepDetail)
{
    if (!m_hooks.counterpartySide)
        return;
    InvoiceAdditionLine side;
    m_hooks.counterpartySide(side);
    m_lines.setValue(u"Id_Acc02"_s, side.Id_Acc02);
    if (m_lines.hasField(u"Shakhes02"_s))
        m_lines.setValue(u"Shakhes02"_s, side.Shakhes02);
    m_lines.setValue(u"NameAcc02"_s, side.NameAcc02);
    m_lines.setValue(u"Ts4Tafsili02"_s, side.Ts4Tafsili02);
    // With keepDetail, a line that has detail account 57 keeps it, and a header without one
    // changes nothing; a line at 0 takes the header's. The ledger account above is overwritten
    // either way.
    if (keepDetail && (whole(u"IdTafsili02"_s) != 0 || side.IdTafsili02 <= 0))
        return;
    m_lines.setValue(u"IdTafsili02"_s, side.IdTafsili02);
    m_lines.setValue(u"NameTafsili02"_s, side.NameTafsili02);
    m_lines.setValue(u"shakhesTafsili02"_s, side.shakhesTafsili02);
}

// True also when nothing was being edited. A failed post is turned into a message and false, so
// callers that need a stored line have to test the result.
bool AdditionLinesPanel::post()
{
    try {
        if (m_lines.state() == MemoryTable::State::Edit || m_lines.state() == MemoryTable::State::Insert)
            m_lines.Post();
        return true;
    } catch (const std::exception &) {
        if (m_hooks.error)
            m_hooks.error(u"داده ورودی نادرست است"_s);
        return false;
    }
}

QString AdditionLinesPanel::field() const
{
    return DBGridEh_MinusPluss->currentFieldName();
}

qint64 AdditionLinesPanel::whole(const QString &name) const
{
    return m_lines.hasField(name) && !m_lines.IsEmpty() ? MemoryTable::wholeNumberOf(m_lines.value(name)) : 0;
}

double AdditionLinesPanel::real(const QString &name) const
{
    return m_lines.hasField(name) && !m_lines.IsEmpty() ? MemoryTable::realNumberOf(m_lines.value(name)) : 0;
}

bool AdditionLinesPanel::isAccountField(const QString &f) const
{
    return f == u"NameAcc"_s || (m_twin == InvoiceTwin::Detail && f == u"NameAcc02"_s);
}

void AdditionLinesPanel::goTo(const QString &name)
{
    DBGridEh_MinusPluss->setCurrentField(name);
}

bool AdditionLinesPanel::isTafsiliField(const QString &f) const
{
    return m_twin == InvoiceTwin::Detail && (f == u"NameTafsili"_s || f == u"NameTafsili02"_s);
}

// The picker of an account or detail cell; false on any other cell.
bool AdditionLinesPanel::pickFor(const QString &f, const QString &keyText)
{
    const quint16 side = f.endsWith(u"02"_s) ? 2 : 1;
    if (isAccountField(f))
        PRO_ShowAccInMinusPluss(side, keyText);
    else if (isTafsiliField(f))
        PRO_ShowTafsiliInMinusPluss(side, keyText);
    else
        return false;
    return true;
}

void AdditionLinesPanel::PRO_ShowAccInMinusPluss(quint16 WhatPart4Show, const QString &keyText)
{
    if (!m_hooks.pickAccount || m_lines.IsEmpty())
        return;
    const bool counterparty = m_twin == InvoiceTwin::Detail && WhatPart4Show == 2;
    InvoiceAdditionLine chosen;
    // The picker can take the focus from the grid; without this flag DBGridEh_MinusPlussExit would
    // then recalculate and hide the panel in the middle of the choice.
    m_picking = true;
    const bool picked = m_hooks.pickAccount(keyText, chosen);
    m_picking = false;
    DBGridEh_MinusPluss->setFocus();
    if (!picked)
        return;
    const QString suffix = counterparty ? u"02"_s : QString();
    m_lines.setValue(u"Id_Acc"_s + suffix, chosen.Id_Acc);
    m_lines.setValue(u"Shakhes"_s + suffix, chosen.Shakhes);
    m_lines.setValue(u"NameAcc"_s + suffix, chosen.NameAcc);
    // The old detail account was chosen under the previous account, so it is cleared, even when
    // the same account is picked again.
    if (m_twin == InvoiceTwin::Detail) {
        m_lines.setValue(u"Ts4Tafsili"_s + suffix, chosen.Ts4Tafsili);
        m_lines.setValue(u"IdTafsili"_s + suffix, 0);
        m_lines.setValue(u"NameTafsili"_s + suffix, QString());
        m_lines.setValue(u"shakhesTafsili"_s + suffix, 0);
    }
    post();
    // A Ts4Tafsili of 11 means the account takes a detail account, so that cell comes next;
    // otherwise it is skipped.
    if (m_twin == InvoiceTwin::Plain)
        goTo(u"RowDesc"_s);
    else if (chosen.Ts4Tafsili == 11)
        goTo(u"NameTafsili"_s + suffix);
    else
        goTo(counterparty ? u"RowDesc"_s : u"NameAcc02"_s);
}

void AdditionLinesPanel::PRO_ShowTafsiliInMinusPluss(quint16 WhatPart4Show, const QString &keyText)
{
    if (m_twin != InvoiceTwin::Detail || !m_hooks.pickTafsili || m_lines.IsEmpty())
        return;
    const QString suffix = WhatPart4Show == 2 ? u"02"_s : QString();
    const qint64 account = whole(u"Id_Acc"_s + suffix);
    // Without an account, or with one that takes no detail account, there is nothing to pick from
    // and the cell stays as it is.
    if (account <= 0 || whole(u"Ts4Tafsili"_s + suffix) != 11)
        return;
    InvoiceAdditionLine chosen;
    m_picking = true;
    const bool picked = m_hooks.pickTafsili(account, keyText, chosen);
    m_picking = false;
    DBGridEh_MinusPluss->setFocus();
    if (!picked)
        return;
    m_lines.setValue(u"IdTafsili"_s + suffix, chosen.IdTafsili);
    m_lines.setValue(u"NameTafsili"_s + suffix, chosen.NameTafsili);
    m_lines.setValue(u"shakhesTafsili"_s + suffix, chosen.shakhesTafsili);
    post();
    goTo(suffix.isEmpty() ? u"NameAcc02"_s : u"RowDesc"_s);
}

void AdditionLinesPanel::PRO_Work4NextRow_InMinusPluss()
{
    // The plain form goes by Shakhes, the detail form by the two account ids. An incomplete line
    // gives a message and stays current, with the cursor back in its account cell.
    const bool complete = m_twin == InvoiceTwin::Plain ? whole(u"Shakhes"_s) > 0
                                                       : whole(u"Id_Acc"_s) > 0 && whole(u"Id_Acc02"_s) > 0;
    if (!complete) {
        if (m_hooks.error)
            m_hooks.error(u"همه ی ستون ها را پر نمایید"_s);
    } else {
        // The calculation has to run before the move, while this line is still the current one.
        if (m_twin == InvoiceTwin::Plain && m_hooks.computeCurrent)
            m_hooks.computeCurrent();
        if (m_lines.RecNo() >= m_lines.RecordCount())
            Bit_AddNull4MinusPlussClick();
        else
            m_lines.Next();
    }
    goTo(u"NameAcc"_s);
}

bool AdditionLinesPanel::enter()
{
    // Posting first makes the tests below see what was just typed. If it fails, the key still
    // counts as used and the cursor stays in the cell.
    if (!post())
        return true;
    const QString f = field();
    const QString text = m_lines.IsEmpty() ? QString() : m_lines.value(f).toString().trimmed();
    // A 0 counts as empty: Enter on 5 in PlusCent finishes the line, Enter on 0 goes on to
    // PlusFee.
    if (text.isEmpty() || text == u"0"_s) {
        enterOnEmpty(f);
        return true;
    }
    if (isValueField(f)) {
        PRO_Work4NextRow_InMinusPluss();
    } else if (f == u"RowDesc"_s) {
        goTo(u"PlusCent"_s);
    } else if (f == u"NameAcc"_s) {
        // The detail form's full walk is NameAcc, NameTafsili, NameAcc02, NameTafsili02, RowDesc,
        // PlusCent; a detail cell is left out when its account takes none.
        goTo(m_twin == InvoiceTwin::Plain ? u"RowDesc"_s
             : whole(u"Ts4Tafsili"_s) == 11 ? u"NameTafsili"_s : u"NameAcc02"_s);
    } else if (f == u"NameTafsili"_s) {
        goTo(u"NameAcc02"_s);
    } else if (f == u"NameAcc02"_s) {
        goTo(whole(u"Ts4Tafsili02"_s) == 11 ? u"NameTafsili02"_s : u"RowDesc"_s);
    } else if (f == u"NameTafsili02"_s) {
        goTo(u"RowDesc"_s);
    }
    return true;
}

// The walk over an empty cell: an account cell opens its picker, the
// values go on to the other side while the line holds nothing.
void AdditionLinesPanel::enterOnEmpty(const QString &f)
{
    // These tests read the line's whole figures, not the cells. With a deduction of 200 and no
    // addition, an empty PlusFee leads to MinusCent and an empty MinusCent to the next line; a
    // line holding nothing circles from MinusFee back to PlusCent.
    const bool nothingAdded = whole(u"AllFeePluss"_s) <= 0;
    const bool nothing = nothingAdded && whole(u"AllFeeMinus"_s) <= 0;
    if (pickFor(f))
        return;
    if (f == u"RowDesc"_s)
        showTemplates(true);
    else if (f == u"PlusCent"_s)
        goTo(u"PlusFee"_s);
    else if (f == u"PlusFee"_s)
        nothingAdded ? goTo(u"MinusCent"_s) : PRO_Work4NextRow_InMinusPluss();
    else if (f == u"MinusCent"_s)
        nothing ? goTo(u"MinusFee"_s) : PRO_Work4NextRow_InMinusPluss();
    else if (f == u"MinusFee"_s)
        nothing ? goTo(u"PlusCent"_s) : PRO_Work4NextRow_InMinusPluss();
}

// Deleting the only line puts a blank one in its place, so there is still a line to type in. The
// plain form calculates afterwards, when the removed line is gone from the table.
bool AdditionLinesPanel::deleteLine()
{
    if (m_lines.IsEmpty())
        return true;
    post();
    m_lines.Delete();
    if (m_lines.IsEmpty()) {
        Bit_AddNull4MinusPlussClick();
        goTo(u"NameAcc"_s);
    }
    if (m_twin == InvoiceTwin::Plain && m_hooks.computeCurrent)
        m_hooks.computeCurrent();
    return true;
}

// Ctrl+Space and F1 in a line's description, and Enter on an empty one,
// offer descriptions to choose from.
bool AdditionLinesPanel::showTemplates(bool ownTexts)
{
    // Outside the description cell this returns false, and F1 or Ctrl+Space goes on to the grid.
    // ownTexts true stands for the texts of this document, false for the fixed ones, as the hints
    // under the grid say.
    if (field() != u"RowDesc"_s || !m_hooks.templates)
        return false;
    post();
    m_hooks.templates(ownTexts);
    return true;
}

bool AdditionLinesPanel::DBGridEh_MinusPlussKeyDown(QKeyEvent *event)
{
    // Keypad keys carry a modifier of their own; masking it lets the keypad's Enter and digits
    // pass as unmodified.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return mods == Qt::NoModifier && enter();
    if (mods == Qt::ControlModifier && key == Qt::Key_Space)
        return showTemplates(false);
    if (mods != Qt::NoModifier)
        return false;
    const QString f = field();
    switch (key) {
    case Qt::Key_F1:
        return showTemplates(true);
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F5:
        if (m_hooks.leave)
            m_hooks.leave();
        return true;
    case Qt::Key_F8:
        return deleteLine();
    // The plain form calculates the line before it is left, and false then lets the grid make the
    // move itself.
    case Qt::Key_Up:
        if (m_twin == InvoiceTwin::Plain && m_lines.RecNo() > 1 && m_hooks.computeCurrent)
            m_hooks.computeCurrent();
        return false;
    case Qt::Key_Down:
        // The detail form moves by itself and needs both accounts first; an incomplete line stays
        // current. The plain form adds no line from here and stops on the last one.
        if (m_twin == InvoiceTwin::Detail) {
            if (post() && whole(u"Id_Acc"_s) > 0 && whole(u"Id_Acc02"_s) > 0) {
                if (m_lines.RecNo() >= m_lines.RecordCount())
                    Bit_AddNull4MinusPlussClick();
                else
                    m_lines.Next();
            }
            goTo(u"NameAcc"_s);
            return true;
        }
        if (m_lines.RecNo() >= m_lines.RecordCount())
            return true;
        if (m_hooks.computeCurrent)
            m_hooks.computeCurrent();
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return pickFor(f);
    default:
        // The account and detail cells are read-only, so a typed character goes along to the
        // picker instead of into the cell.
        if (typesCharacter(event) && pickFor(f, event->text()))
            return true;
        return DBGridEh_MinusPlussKeyPress(event);
    }
}

// Typing in the value cells: a line adds or deducts, never both; the
// amounts take digits, and "+" makes thousands of them.
bool AdditionLinesPanel::DBGridEh_MinusPlussKeyPress(QKeyEvent *event)
{
    const QString f = field();
    if (!isValueField(f) || event->text().isEmpty() || m_lines.IsEmpty())
        return false;
    const bool addition = f.startsWith(u"Plus"_s);
    const bool otherSideHolds = addition ? (whole(u"MinusFee"_s) > 0 || real(u"MinusCent"_s) > 0)
                                         : (whole(u"PlusFee"_s) > 0 || real(u"PlusCent"_s) > 0);
    // With 500 in MinusFee, typing in PlusFee or PlusCent is swallowed until the deduction is back
    // at 0.
    if (otherSideHolds)
        return true;
    if (!f.endsWith(u"Fee"_s))
        return false;
    const QChar ch = event->text().at(0);
    if (ch == u'+') {
        // With 25 in the cell, "+" makes 25000 and posts it; the key itself is used up so that no
        // plus sign is entered.
        const qint64 amount = whole(f);
        if (amount <= kLargestBeforeThousands) {
            m_lines.setValue(f, amount * 1000);
            post();
        }
        return true;
    }
    return !(ch.isDigit() || event->key() == Qt::Key_Backspace);
}

// A double-click works as Delete on the account cells and, in the detail
// form, on the other side's detail cell.
bool AdditionLinesPanel::DBGridEh_MinusPlussDblClick()
{
    const QString f = field();
    return f != u"NameTafsili02"_s && pickFor(f);
}

void AdditionLinesPanel::templatesLeft()
{
    // DBGridEh_MinusPlussExit does nothing while the description list is shown, so the leaving is
    // made up for here when the focus has not come back to the panel.
    QWidget *now = QApplication::focusWidget();
    if (!now || !isAncestorOf(now))
        DBGridEh_MinusPlussExit();
}

void AdditionLinesPanel::DBGridEh_MinusPlussExit()
{
    if (m_picking || !isVisible() || (m_hooks.templatesShown && m_hooks.templatesShown()))
        return;
    // The pending line is posted first so that the calculation can include it. The visibility test
    // above keeps a hidden panel from doing this again.
    post();
    if (m_hooks.computeAll)
        m_hooks.computeAll();
    hide();
}

bool AdditionLinesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGridEh_MinusPluss->viewport())
        return event->type() == QEvent::MouseButtonDblClick && DBGridEh_MinusPlussDblClick();
    if (watched != DBGridEh_MinusPluss)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return DBGridEh_MinusPlussKeyDown(static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut: {
        // The focus staying inside the panel (a cell editor) is no leaving.
        QWidget *now = QApplication::focusWidget();
        if (!now || !isAncestorOf(now))
            DBGridEh_MinusPlussExit();
        return false;
    }
    default:
        return false;
    }
}
