/*
 * Gives the forms their message boxes, error reports, keyboard conventions, stored window sizes
 * and contact card. A failure passes through PRO_ErrorShowInTryExept, which builds one report
 * text, shows it when asked or when the database connection is broken, and then logs it. The log
 * and size file names are put together from DetailsApp and Detail4Sql at the moment of each call,
 * so those records must be filled first. The edit conventions take two steps:
 * PRO_FollowEditConventions marks an edit with dynamic properties, and eventFilter later acts on
 * those marks alone.
 */
#include "shared/TForm_Pro.h"

#include "shared/DailyLog.h"
#include "platform/data/DbError.h"
#include "platform/widgets/ControlKeys.h"
#include "platform/widgets/FAMessageDlg.h"
#include "platform/widgets/MessageLoopDelay.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTime>
#include <QWidget>


namespace {
// Separates the lines of a report; the same text goes to the box and to the log.
const QChar CR(u'\r');
}

TForm_Pro::TForm_Pro(QObject *parent)
    : QObject(parent)
{
    // The data set keeps a pointer to a member of this object. The connection is declared before
    // it in the class, so it is built first and destroyed last; swapping the two declarations
    // would break that.
    DataSet_TS_Db.setCaller(&Connection4_LocalWork);
    DataSet_TS_Db.setLockType(DataSet::LockType::ReadOnly);
}

// Defined here because the unique_ptr member needs the complete QPlainTextEdit type to delete it,
// and the header only declares that class.
TForm_Pro::~TForm_Pro() = default;

// The memo has no parent widget: this object owns it, and callers get a borrowed pointer they must
// not delete. Later calls answer the same widget with the text it holds.
QPlainTextEdit *TForm_Pro::Memo4English()
{
    if (!m_memo4English) {
        m_memo4English = std::make_unique<QPlainTextEdit>();
        m_memo4English->setObjectName(QStringLiteral("Memo4English"));
        m_memo4English->setLayoutDirection(Qt::LeftToRight);
        m_memo4English->hide();
    }
    return m_memo4English.get();
}

void TForm_Pro::PRO_KeyDownInEdit_Swich(QObject *Sender, int InpKeyPost, Qt::KeyboardModifiers ShiftKey)
{
    ControlKeys::pressKey(Sender, InpKeyPost, ShiftKey);
}

void TForm_Pro::PRO_KeyDownInGrid_Swich(QObject *Sender, int InpKeyPost, Qt::KeyboardModifiers ShiftKey)
{
    ControlKeys::pressKey(Sender, InpKeyPost, ShiftKey);
}

// The target is whichever widget has the focus at the moment of the call, so a caller that wants a
// certain edit must focus it first.
void TForm_Pro::PRO_SendString2OtherObject(const QString &StrInp)
{
    ControlKeys::sendText(QApplication::focusWidget(), StrInp);
}

void TForm_Pro::PRO_Delay(quint32 dwMilliseconds)
{
    MessageLoopDelay::wait(dwMilliseconds);
}

// The dialog answers in mb codes and callers compare with mr codes. Anything but mbOK becomes
// mrNo, so even a one-button box can answer mrNo.
int TForm_Pro::PRO_FarsiMsg_Ok(const QString &Matn_Ms, const QString &Capt_Ms,
                               const QString &Butt01_Ms, int Ms_Type)
{
    const int code = FAMessageDlgShow(Matn_Ms, Capt_Ms, Butt01_Ms, QString(), Ms_Type,
                                      MsgDlgButtons::Ok, 0, true, true);
    return code == mbOK ? mrOk : mrNo;
}

// The captions arrive with No before OK, but the dialog takes them in button order, OK first, so
// they change places in the call. An Fr_Button of 0 or 5 focuses button 2, which is No.
int TForm_Pro::PRO_FarsiMsg_OkNo(const QString &Matn_Ms, const QString &Capt_Ms,
                                 const QString &Butt4_No, const QString &Butt4_Ok,
                                 int Ms_Type, quint16 Fr_Button)
{
    // OK is the first shown button (the right-most), No the second.
    const int focused = Fr_Button == 1 ? 1 : 2;
    const int code = FAMessageDlgShow(Matn_Ms, Capt_Ms, Butt4_Ok, Butt4_No, Ms_Type,
                                      MsgDlgButtons::Ok | MsgDlgButtons::No, focused, true, true);
    return code == mbOK ? mrOk : mrNo;
}

int TForm_Pro::showMessage(const QString &text, const QString &caption, const QString &button, int msgType)
{
    return PRO_FarsiMsg_Ok(text, caption, button, msgType);
}

// A null exception selects the failure report, and false keeps the box away, so the text goes to
// the log only.
void TForm_Pro::reportError(const QString &englishError, const QString &location)
{
    PRO_ErrorShowInTryExept(nullptr, false, englishError, location);
}

void TForm_Pro::reportError(const std::exception *error, bool showDialog, const QString &englishError,
                            const QString &location)
{
    PRO_ErrorShowInTryExept(error, showDialog, englishError, location);
}

// With an exception the report comes from it, and EnglishError reaches only the log's description.
// Without one, EnglishError becomes part of the report, unless the location is blank.
void TForm_Pro::PRO_ErrorShowInTryExept(const std::exception *InpError, bool ShowErrorDialog,
                                        const QString &EnglishError, const QString &ErrorLoation)
{
    // Trimmed only without an exception, because failureReport picks its short text for an empty
    // location; one made of blanks has to count as empty too.
    const QString location = InpError ? ErrorLoation : ErrorLoation.trimmed();
    const QString report = InpError ? exceptionReport(*InpError) : failureReport(EnglishError, location);
    // A database that cannot be reached is told even by the silent steps:
    // otherwise the action would seem to do nothing.
    const auto *dbError = dynamic_cast<const DbError *>(InpError);
    // dynamic_cast of a null pointer gives null, so a failure without exception simply fails the
    // second test.
    if (ShowErrorDialog || (dbError && dbError->connectionBroken())) {
        const QString caption = InpError ? QStringLiteral("خطای سیستمی") : QStringLiteral("خطای ارتباط");
        PRO_FarsiMsg_Ok(report, caption, QStringLiteral("بستن"), mtError);
    }
    // Written after the box has answered, so the time in the log is when the user closed it, not
    // when the failure happened.
    writeLog(report, EnglishError, location);
}

// No stack trace or help context exists on this platform; their places in
// the text stay so that reports read the same everywhere.
QString TForm_Pro::exceptionReport(const std::exception &error)
{
    // A DbError carries its text as a QString. Other exceptions offer only what(), whose bytes are
    // read as UTF-8.
    const auto *dbError = dynamic_cast<const DbError *>(&error);
    const QString message = dbError ? dbError->message() : QString::fromUtf8(error.what());
    // A hash of the exception object's address in memory. It can differ from run to run for the
    // same error, so it does not serve as an error code.
    const size_t identity = qHash(reinterpret_cast<quintptr>(&error), 0);
    return QStringLiteral("خطا در دریافت داده ها") + CR
           + QStringLiteral("جایگاه حافظه : ") + CR
           + QStringLiteral("شناسه خطا :  ") + QString::number(identity) + CR
           + QStringLiteral("- راهنما : ") + QString::number(0) + CR
           + QStringLiteral("متن پیام خطا:  ") + message;
}

QString TForm_Pro::failureReport(const QString &englishError, const QString &location)
{
    // The short text leaves englishError out; the caller still passes it to the log as the
    // description.
    if (location.isEmpty())
        return QStringLiteral("خطا در دریافت داده ها - شماره : 668");
    return QStringLiteral("خطا در دریافت داده ها") + CR
           + QStringLiteral("پیام سیستم:  ") + englishError + CR
           + QStringLiteral("شماره خطا :  ") + location;
}

void TForm_Pro::writeLog(const QString &reportText, const QString &description, const QString &location) const
{
    // Both parts are read anew for each entry, so after a change of database or day the next
    // failure goes to another file. Only the time comes from the clock; the day is the one held in
    // DetailsApp.
    const QString name = DailyLog::fileName(DetailsApp.DataBaseName, DetailsApp.Tarikh_Main);
    DailyLog::append(DetailsApp.LogApp, name,
                     DailyLog::entryLines(QTime::currentTime(), reportText, description, location));
}

// ---------------------------------------------------------------- keyboard and edits

namespace {

// Names of dynamic properties set on the edits themselves. They vanish with the edit, so no list
// of edits has to be kept or cleaned up.
const char kAmountEdit[] = "varda_amountEdit";
const char kFollowsConventions[] = "varda_editConventions";

// The focus chain spans the whole window, so controls outside the given form must be turned away.
// Visibility is measured relative to the form, which also works while the form itself is not shown
// yet. A control that takes focus by click alone is passed over.
bool takesTabFocus(const QWidget *w, const QWidget *form)
{
    return w && w != form && form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
        && w->isVisibleTo(form);
}

// Walks Qt's circular focus chain, so the step after the last control leads to the first. The
// start is tested last of all: if it is the only control that qualifies, it is the answer. Null
// comes back only after a full round without a match.
QWidget *neighbour(QWidget *form, QWidget *from, bool forward)
{
    QWidget *w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (takesTabFocus(w, form))
            return w;
    } while (w && w != from);
    return nullptr;
}

} // namespace

// Only the Base role is reset, to the colour the application sets for this kind of widget; other
// colours of the control stay. Objects that are not widgets are ignored.
void TForm_Pro::PRO_Color_InExitOrEnter_Edit(QObject *ObjEnter, bool)
{
    auto *control = qobject_cast<QWidget *>(ObjEnter);
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QApplication::palette(control).color(QPalette::Base));
    control->setPalette(palette);
}

bool TForm_Pro::PRO_KeyDown_EnterSimulate(QWidget *FormWork, QObject *Sender, int Key, Qt::KeyboardModifiers Shift)
{
    // The keypad modifier is not in the list, so Enter on the number pad moves the focus like the
    // main one.
    if (!FormWork || (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool forward = Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Down;
    if (!forward && Key != Qt::Key_Up)
        return false;
    // A sender that is no widget is replaced by the control that has the focus inside the form.
    auto *from = qobject_cast<QWidget *>(Sender);
    if (!from)
        from = FormWork->focusWidget();
    QWidget *to = from ? neighbour(FormWork, from, forward) : nullptr;
    if (!to)
        return false;
    // The reason matters: a QLineEdit selects its whole text when focus arrives by Tab or Backtab,
    // so typing replaces the old value.
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// On leaving, the text is regrouped and loses its fraction: "1500.75" becomes "1,500", and the
// next entry gives "1500". Both ways use setText, so slots on textChanged can run although the
// user typed nothing.
void TForm_Pro::PRO_NumberText_InEnterExit_Edit(QLineEdit *ObjEnter, bool TsEnter, bool SelectAllTx)
{
    if (!ObjEnter)
        return;
    if (TsEnter) {
        ObjEnter->setText(PRO_Del_SimiCal_Tx(ObjEnter->text()));
        if (SelectAllTx)
            ObjEnter->selectAll();
    } else {
        ObjEnter->setText(PRO_Bakhsh_Text(ObjEnter->text()));
    }
}

// The edit must not be null. Calling this again for the same edit only changes its mode, since Qt
// does not install the same filter twice.
void TForm_Pro::PRO_FollowEditConventions(QLineEdit *edit, bool amountEdit)
{
    edit->setProperty(kFollowsConventions, true);
    edit->setProperty(kAmountEdit, amountEdit);
    edit->installEventFilter(this);
}

bool TForm_Pro::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !edit->property(kFollowsConventions).toBool())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // True stops the key here, so the edit never sees an Enter or arrow that moved the focus.
        // Other keys answer false and reach the edit as usual.
        return PRO_KeyDown_EnterSimulate(edit->window(), edit, key->key(), key->modifiers());
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Runs before the edit handles the focus event itself, so a selection made on Tab covers
        // the text without separators. That is why no selection is asked for here; a mouse click
        // keeps its caret.
        if (edit->property(kAmountEdit).toBool())
            PRO_NumberText_InEnterExit_Edit(edit, event->type() == QEvent::FocusIn, false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- form sizes

QString TForm_Pro::PRO_FormSizeFile(quint32 FormNUpMenu) const
{
    // Code 0 borrows the company id for the file name, or 999 when the id is not a number. Only
    // the first three digits enter the name: codes 12345 and 12399 share "_Form123.ini" and are
    // told apart by their sections.
    quint32 code = FormNUpMenu;
    if (code == 0) {
        bool ok = false;
        const uint company = Detail4Sql.IDUnit_Co.toUInt(&ok);
        code = ok ? company : 999;
    }
    return DetailsApp.AppOptionFolder + Detail4Sql.Initial_Catalog + QStringLiteral("_Form")
        + QString::number(code).left(3) + QStringLiteral(".ini");
}

namespace {
QString formSizeSection(quint32 code)
{
    // Takes the full code as the caller gave it, so code 0 is stored under "MainForm0" whatever
    // company id went into the file name.
    return QStringLiteral("MainForm") + QString::number(code);
}
} // namespace

void TForm_Pro::PRO_SaveSettingForm(QWidget *Form4Work, quint32 FormNUpMenu)
{
    if (!Form4Work)
        return;
    // A size that cannot be stored is logged without a box, so closing a form is not held up by
    // it.
    try {
        const QString file = PRO_FormSizeFile(FormNUpMenu);
        PRO_WriteSettingStringFile(formSizeSection(FormNUpMenu), QStringLiteral("FormHeight"), file, Form4Work->height());
        PRO_WriteSettingStringFile(formSizeSection(FormNUpMenu), QStringLiteral("FormWidth"), file, Form4Work->width());
    } catch (const std::exception &e) {
        reportError(&e, false, QStringLiteral("Can Not Save Form Size"), QStringLiteral("PRO_SaveSettingForm"));
    }
}

void TForm_Pro::PRO_LoadSettingForm(QWidget *Form4Work, quint32 FormNUpMenu)
{
    if (!Form4Work)
        return;
    const QString file = PRO_FormSizeFile(FormNUpMenu);
    // The present height is the default, so a form without a stored size keeps the one it has.
    // Zero and negative values are passed over below.
    const int height = PRO_ReadSettingStringFile(formSizeSection(FormNUpMenu), QStringLiteral("FormHeight"), file,
                                                 Form4Work->height());
    if (height > 0)
        Form4Work->resize(Form4Work->width(), height);
    // Read and applied apart from the height, so one usable value still counts when the other is
    // not.
    const int width = PRO_ReadSettingStringFile(formSizeSection(FormNUpMenu), QStringLiteral("FormWidth"), file,
                                                Form4Work->width());
    if (width > 0)
        Form4Work->resize(width, Form4Work->height());
}

// Looks at the disk on every call, so adding or removing the file takes effect without a restart.
bool TForm_Pro::PRO_MaintenanceMarker() const
{
    return QFileInfo::exists(DetailsApp.ExtractFileAddress + QStringLiteral("UpSpTb.Ocx"));
}

int TForm_Pro::PRO_GlassBlurTransForm(QWidget *FormHandel4Work, int GlassLevel)
{
    // The byte cast wraps: 128 gives about 0.5, 255 gives 1.0, but 256 becomes 0 and hides the
    // window, and -1 becomes 255.
    if (FormHandel4Work)
        FormHandel4Work->setWindowOpacity(qreal(quint8(GlassLevel)) / 255.0);
    return 0;
}

void TForm_Pro::PRO_BiDiControl4Object(QWidget *ObjectControl)
{
    if (!ObjectControl)
        return;
    // Qt hands a new direction down to children that have none of their own, so theirs are noted
    // before the change and set again after it. Direct children are enough, as deeper ones follow
    // their parent. From then on these children hold an explicit direction and no longer follow
    // the control.
    const QList<QWidget *> children = ObjectControl->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<Qt::LayoutDirection> kept;
    for (QWidget *child : children)
        kept << child->layoutDirection();
    ObjectControl->setLayoutDirection(Qt::RightToLeft);
    for (qsizetype i = 0; i < children.size(); ++i)
        children.at(i)->setLayoutDirection(kept.at(i));
    if (auto *edit = qobject_cast<QLineEdit *>(ObjectControl))
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (auto *label = qobject_cast<QLabel *>(ObjectControl))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Compares the object name, case included, not the window title. A hidden form counts as not
// found.
QWidget *TForm_Pro::PRO_FindForm_InApp(QWidget *MainForm_App, const QString &NameForm4_Find)
{
    Q_UNUSED(MainForm_App);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == NameForm4_Find)
            return w;
    return nullptr;
}

namespace {

// Ends a local wait when the watched window is hidden or closed.
class HideWaiter : public QObject
{
public:
    // Holds the loop by reference, so the loop must be declared before the waiter and outlive it.
    explicit HideWaiter(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // It only watches: the event still goes on to the window.
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

} // namespace

// Works on a card that already exists as a top-level widget, and talks to it through edits found
// by their object names. The call blocks, with events still handled, until the card is hidden or
// closed.
QString TForm_Pro::PRO_PhoneBookAddOrEdit(const QString &FormName4PhoneBookAdd, int Inp_Id4Work, int Inp_IdAcc4Work,
                                          int Inp_ID4InputUnitCode, const QString &Inp_NameOrPhone)
{
    QWidget *card = nullptr;
    // Hidden windows count here, unlike in PRO_FindForm_InApp, because the card is normally not
    // showing yet.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == FormName4PhoneBookAdd)
            card = w;
    if (!card)
        return Inp_NameOrPhone;
    // An edit the card does not have is skipped, so a card with fewer fields still opens.
    const auto write = [card](const char *name, const QString &text) {
        if (auto *e = card->findChild<QLineEdit *>(QLatin1String(name)))
            e->setText(text);
    };
    write("Ed_IdPhone4_Work", QString::number(Inp_Id4Work));
    write("Ed_Inp_IdAcc4Work", QString::number(Inp_IdAcc4Work));
    write("Ed_ID4_InputUnitCode", QString::number(Inp_ID4InputUnitCode));
    write("Ed_NameOrPhone4_Import", Inp_NameOrPhone);
    // Cleared before the card shows, so that a caller reading it afterwards does not take an
    // earlier save for this one.
    IdPhone_ExpPhoneAdd = 0;
    card->setWindowTitle(Inp_Id4Work != 0 ? QStringLiteral("ویرایش مخاطب") : QStringLiteral("مخاطب تازه"));
    if (auto *dialog = qobject_cast<QDialog *>(card)) {
        dialog->exec();
    } else {
        // A plain widget has no exec(), so a local loop does the waiting and the filter ends it.
        QEventLoop loop;
        HideWaiter waiter(loop);
        card->installEventFilter(&waiter);
        // Must come before show(): Qt ignores a change of modality on a window that is already
        // visible.
        card->setWindowModality(Qt::ApplicationModal);
        card->show();
        loop.exec();
        card->removeEventFilter(&waiter);
    }
    auto *answer = card->findChild<QLineEdit *>(QStringLiteral("Ed_NameOrPhone4_Export"));
    return answer ? answer->text() : Inp_NameOrPhone;
}
