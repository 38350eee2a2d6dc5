/*
 * Runs the shared life of a production entry form: it builds the header, grid and buttons, and
 * switches between browsing a production and entering one. m_entering holds that state, while
 * m_new, m_idMain and m_voucherId say which production is meant; header() packs them with the
 * edits for a save, and saved() takes the results back. The buttons and the function keys lead to
 * the same methods. The rows are left to reload(), startRows() and hasRows(), and the edits must
 * be built before anything reads them.
 */
#include "goods/production/ProductionEntryForm.h"

#include "goods/production/ProductionWidgets.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/ProductionHeaders.h"
#include "hub/settings/FormSettings.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include "platform/widgets/DBGridEh.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

ProductionEntryForm::ProductionEntryForm(MadeStuffFormServices services, int printKind, QWidget *parent)
    : QWidget(parent), m_s(std::move(services)), m_printKind(printKind)
{
    setLayoutDirection(Qt::RightToLeft);
}

void ProductionEntryForm::buildHeaderEdits(QWidget *parent)
{
    Ed_IDMainWork = edit(parent, "Ed_IDMainWork", 0, true);
    Ed_PaperNum = edit(parent, "Ed_PaperNum", 10);
    digitsOnly(Ed_PaperNum, 10);
    MaskDate = edit(parent, "MaskDate", 10);
    // Each 9 demands a digit and blanks show as "_". An untouched mask reads back as "//", not as
    // an empty text.
    MaskDate->setInputMask(u"9999/99/99;_"_s);
    Ed_Explan = edit(parent, "Ed_Explan", 100);
    Ed_TS4NewOrEdit = hiddenEdit(parent, "Ed_TS4NewOrEdit");
    Ed_IDWork = hiddenEdit(parent, "Ed_IDWork");
}

QHBoxLayout *ProductionEntryForm::headerTopLine(QWidget *box) const
{
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"شناسه :"_s, box));
    top->addWidget(Ed_IDMainWork);
    top->addWidget(new QLabel(u"ش. برگه :"_s, box));
    top->addWidget(Ed_PaperNum);
    top->addWidget(new QLabel(u"تاريخ :"_s, box));
    top->addWidget(MaskDate);
    return top;
}

DBGridEh *ProductionEntryForm::buildWorkPanel(const std::function<QWidget *()> &header, MemoryTable &rows,
                                              const char *gridName, const QString &deleteHint)
{
    auto *layout = new QVBoxLayout(this);
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(Panel_Work);
    work->setContentsMargins(0, 0, 0, 0);
    // header() runs here, so Ed_Explan has to exist by the time it returns: the lines below
    // install a filter on it and place it under the grid.
    work->addWidget(header());
    auto *grid = new DBGridEh(Panel_Work);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->setAmountsGroupedWhileTyping(true);
    grid->setTable(&rows);
    grid->installEventFilter(this);
    connect(grid, &DBGridEh::left, this, [this] { rowsLeft(); });
    work->addWidget(grid, 1);
    auto *bottom = new QFormLayout;
    Ed_Explan->installEventFilter(this);
    bottom->addRow(u"توضیح:"_s, Ed_Explan);
    work->addLayout(bottom);
    work->addWidget(new QLabel(deleteHint, Panel_Work));
    layout->addWidget(Panel_Work, 1);
    layout->addWidget(buildButtons());
    return grid;
}

QWidget *ProductionEntryForm::buildButtons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    Bit_New = button(bar, "Bit_New", u"جديد F4"_s);
    Bit_Edit = button(bar, "Bit_Edit", u"ويرايش F2"_s);
    Bit_Cancel = button(bar, "Bit_Cancel", u"انصراف Esc"_s);
    Bit_Save = button(bar, "Bit_Save", u"ذخیره F5"_s);
    Bit_Print = button(bar, "Bit_Print", u"چاپ F11"_s);
    Bit_Exit = button(bar, "Bit_Exit", u"بستن Esc"_s);
    Bit_Config = button(bar, "Bit_Config", QString());
    Bit_AddNullRow = button(bar, "Bit_AddNullRow", QString());
    // These two stay hidden and outside the row's layout, yet a click sent from code still runs
    // reload() or startRows().
    Bit_Config->hide();
    Bit_AddNullRow->hide();
    for (QPushButton *b : {Bit_New, Bit_Edit, Bit_Cancel, Bit_Save, Bit_Print, Bit_Exit})
        row->addWidget(b);
    connect(Bit_New, &QPushButton::clicked, this, &ProductionEntryForm::newDocument);
    connect(Bit_Edit, &QPushButton::clicked, this, &ProductionEntryForm::editDocument);
    connect(Bit_Save, &QPushButton::clicked, this, &ProductionEntryForm::save);
    connect(Bit_Cancel, &QPushButton::clicked, this, &ProductionEntryForm::cancel);
    connect(Bit_Print, &QPushButton::clicked, this, &ProductionEntryForm::print);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(Bit_Config, &QPushButton::clicked, this, [this] { reload(); });
    connect(Bit_AddNullRow, &QPushButton::clicked, this, [this] { startRows(); });
    return bar;
}

// Entering and browsing exclude each other, so save and cancel are enabled exactly when new, edit,
// print and exit are not. The focus moves last, because a disabled widget cannot take it.
void ProductionEntryForm::setEntering(bool entering)
{
    m_entering = entering;
    Panel_Work->setEnabled(entering);
    Bit_Save->setEnabled(entering);
    Bit_Cancel->setEnabled(entering);
    Bit_New->setEnabled(!entering);
    Bit_Edit->setEnabled(!entering);
    Bit_Print->setEnabled(!entering);
    Bit_Exit->setEnabled(!entering);
    (entering ? static_cast<QWidget *>(MaskDate) : Bit_New)->setFocus();
}

bool ProductionEntryForm::openedForEditing() const
{
    // The hidden edit holds "2" when the form was opened to edit one production; prepare(),
    // cancel() and closeEvent() all go by it.
    return Ed_TS4NewOrEdit->text().trimmed() == u"2"_s;
}

void ProductionEntryForm::prepare()
{
    MaskDate->setText(m_s.ctx->app.Tarikh_Main);
    const qint64 id = wholeIn(Ed_IDMainWork);
    // Both the edit mark and a positive id are needed. Otherwise the form starts in browsing with
    // id 0, and entry waits for newDocument() or editDocument().
    if (!openedForEditing() || id <= 0) {
        m_new = true;
        m_idMain = 0;
        Ed_IDMainWork->setText(u"0"_s);
        setEntering(false);
        return;
    }
    // Opened from the list, which has applied the edit right and the
    // final-voucher rule already.
    m_new = false;
    m_idMain = id;
    reload();
    setEntering(true);
}

void ProductionEntryForm::newDocument()
{
    m_new = true;
    m_idMain = 0;
    // The voucher id is cleared too, or header() would hand the previous production's voucher to
    // the new one.
    m_voucherId = 0;
    MaskDate->setText(m_s.ctx->app.Tarikh_Main);
    reload();
    setEntering(true);
    startRows();
    // setEntering() has put the focus on the date; this moves it on to the paper number, so it
    // must come after.
    Ed_PaperNum->setFocus();
}

void ProductionEntryForm::editDocument()
{
    const qint64 shown = wholeIn(Ed_IDMainWork);
    // Without a mayEdit hook every shown production may be edited. A refusal leaves the form
    // browsing and says nothing here.
    if (shown <= 0 || (m_s.mayEdit && !m_s.mayEdit(shown)))
        return;
    m_idMain = shown;
    m_new = false;
    reload();
    setEntering(true);
}

void ProductionEntryForm::cancel()
{
    if (!ask(u"انصراف از ذخیره"_s))
        return;
    // Entry ends before close(), so closeEvent() does not ask the same question a second time.
    setEntering(false);
    if (openedForEditing()) {
        if (m_s.refreshList)
            m_s.refreshList();
        close();
    }
}

void ProductionEntryForm::print()
{
    const qint64 id = wholeIn(Ed_IDMainWork);
    // Only a production with an id above 0 is printed, and not during entry, when the edits may
    // differ from what is stored. Without a print hook nothing happens.
    if (!m_entering && id > 0 && m_s.print)
        m_s.print(m_printKind, quint32(id));
}

void ProductionEntryForm::fillHeader()
{
    ProductionHeaders headers(*m_s.ctx);
    // m_idMain must be set before this call. If the production cannot be read, the edits and
    // m_voucherId keep their earlier values.
    if (!headers.PRO_Get_1MainMadeStuff(quint32(m_idMain), quint32(m_headerKind), QString(), QString()))
        return;
    const TMainMade1Stuff &h = headers.Main1MadeStuff;
    Ed_IDMainWork->setText(QString::number(m_idMain));
    m_voucherId = h.ID_Doc;
    // A paper number of 0 is shown as "0", which the voucher text treats as not given.
    Ed_PaperNum->setText(QString::number(h.PaperNum));
    MaskDate->setText(h.DocDate);
    Ed_Explan->setText(h.Explanation);
}

MadeStuffHeader ProductionEntryForm::header() const
{
    MadeStuffHeader h;
    h.isNew = m_new;
    h.idMain = m_idMain;
    h.voucherId = m_voucherId;
    h.date = MaskDate->text();
    h.paperNum = Ed_PaperNum->text().trimmed();
    h.explanation = Ed_Explan->text().trimmed();
    return h;
}

void ProductionEntryForm::saved(const MadeStuffHeader &h)
{
    m_idMain = h.idMain;
    m_voucherId = h.voucherId;
    // From here on the production counts as stored, so saving it again is an edit of the same id
    // and not a second production.
    m_new = false;
    Ed_IDMainWork->setText(QString::number(m_idMain));
    reload();
    setEntering(false);
}

void ProductionEntryForm::keyPressEvent(QKeyEvent *event)
{
    // Shift combinations go to the base class, so Shift+F4, for one, does not start a new
    // production.
    if (event->modifiers() & Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape leaves entry first and closes the form only when browsing, so leaving a
        // standalone form from entry takes two presses.
        m_entering ? cancel() : void(close());
        return;
    case Qt::Key_F2:
        if (!m_entering)
            editDocument();
        return;
    case Qt::Key_F4:
        if (!m_entering)
            newDocument();
        return;
    case Qt::Key_F5:
        if (m_entering)
            save();
        return;
    case Qt::Key_F11:
        print();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ProductionEntryForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    prepare();
    // Settings are restored after prepare(), and only when keptSettings() gives some; the version
    // here gives none.
    if (const std::optional<FormSettings> kept = keptSettings())
        kept->restore(this, keptGrid());
}

// The size is kept at every close. A form opened for editing one production
// closes without the question and keeps no grid layout.
void ProductionEntryForm::closeEvent(QCloseEvent *event)
{
    const std::optional<FormSettings> kept = keptSettings();
    // This comes before the question, so the size is kept even when the user then refuses to
    // close. The null grid leaves the grid layout out.
    if (kept)
        kept->save(this, nullptr);
    // The question comes only when rows would be lost: a form that is browsing or has no rows
    // closes at once.
    if (m_entering && !openedForEditing() && hasRows() && !ask(u"انصراف از ذخیره"_s)) {
        event->ignore();
        return;
    }
    if (kept && !openedForEditing())
        kept->save(this, keptGrid());
    m_entering = false;
    QWidget::closeEvent(event);
}

std::optional<FormSettings> ProductionEntryForm::keptSettings() const
{
    return std::nullopt;
}

void ProductionEntryForm::tell(const QString &text)
{
    if (m_s.ctx->prompts.message)
        m_s.ctx->prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool ProductionEntryForm::ask(const QString &text)
{
    // Without a question hook the answer is yes, so cancelling and closing go ahead. With one, any
    // result other than mrOk means no.
    if (!m_s.ctx->prompts.question)
        return true;
    return m_s.ctx->prompts.question(text, u"انصراف"_s, u"خیر"_s, u"بله"_s, mtConfirmation, 0) == mrOk;
}
