#pragma once

#include "shared/IniProcedures.h"
#include "shared/LocalWorkConnection.h"
#include "platform/data/DataSet.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TextNumberProcedures.h"
#include "platform/text/TextScrambler.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QObject>
#include <QString>
#include <exception>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The shared procedure object: one instance for the whole run, never shown.
// It holds the run-time state records and the procedures every form uses;
// the procedure families (dates, text and numbers, INI files and workbooks,
// the text scrambler) live in their own classes and reach the state and the
// message boxes through the hooks implemented here.
class TForm_Pro : public QObject,
                  public SolarDateProcedures,
                  public TextNumberProcedures,
                  public IniProcedures,
                  public TextScrambler
{
    Q_OBJECT

public:
    explicit TForm_Pro(QObject *parent = nullptr);
    ~TForm_Pro() override;

    TAppDetail DetailsApp;
    TDetails4Sql Detail4Sql;

    // The last caller the caller-identification window took (its number,
    // the account and the phone-book row it matched); the contact card and
    // the sale invoices read them.
    QString CallerID_PhoneNum;
    qint32 CallerID_IDAcc = 0;
    qint32 CallerID_IDPhone = 0;
    // What the last save of the contact card answered; 0 before it shows.
    qint32 IdPhone_ExpPhoneAdd = 0;

    // The auxiliary connection and its read-only data set: callers name a
    // procedure, set its parameters and open it to run it in the database
    // the last PRO_TS4Connection2DB named.
    LocalWorkConnection Connection4_LocalWork;
    DataSet DataSet_TS_Db;

    // The hidden memo that holds the installed printers, one a line, after
    // the printer list was read into it. Made on first use, as it needs
    // the widget application.
    QPlainTextEdit *Memo4English();

    // One-button box; answers mrOk when OK closed it, otherwise mrNo. Needs no
    // state of this object, so it can be used before the object exists.
    static int PRO_FarsiMsg_Ok(const QString &Matn_Ms, const QString &Capt_Ms,
                               const QString &Butt01_Ms, int Ms_Type);
    // OK / No box, OK on the right. Fr_Button 1 focuses OK, anything else No.
    // Answers mrOk only for OK.
    static int PRO_FarsiMsg_OkNo(const QString &Matn_Ms, const QString &Capt_Ms,
                                 const QString &Butt4_No, const QString &Butt4_Ok,
                                 int Ms_Type, quint16 Fr_Button);

    // The shared end of every failed operation: builds the Persian report,
    // shows it when asked and appends it to the day's log. Never throws.
    void PRO_ErrorShowInTryExept(const std::exception *InpError, bool ShowErrorDialog,
                                 const QString &EnglishError, const QString &ErrorLoation);

    // Hooks of the shared procedure families.
    int showMessage(const QString &text, const QString &caption, const QString &button,
                    int msgType) override;
    // A failure without exception, logged without a box.
    void reportError(const QString &englishError, const QString &location) override;
    void reportError(const std::exception *error, bool showDialog, const QString &englishError,
                     const QString &location) override;

    // Keyboard and edit conventions shared by every form. With no Shift,
    // Ctrl or Alt held, Enter and Down move the focus to the next control of
    // FormWork, Up to the previous one; answers whether the key moved it.
    static bool PRO_KeyDown_EnterSimulate(QWidget *FormWork, QObject *Sender, int Key,
                                          Qt::KeyboardModifiers Shift);
    // An amount edit drops its "," separators while it has the focus and
    // takes them again when left.
    static void PRO_NumberText_InEnterExit_Edit(QLineEdit *ObjEnter, bool TsEnter, bool SelectAllTx);
    // The control takes back the window colour, on entry and on exit alike.
    static void PRO_Color_InExitOrEnter_Edit(QObject *ObjEnter, bool TsEnter);
    // Runs the control's own key-down handling with that key and modifiers:
    // a click opens an edit's picker, a menu deletes a grid's row. The key
    // is Qt's key code (wider than 16 bits); 0 stands for the key "0".
    static void PRO_KeyDownInEdit_Swich(QObject *Sender, int InpKeyPost, Qt::KeyboardModifiers ShiftKey);
    static void PRO_KeyDownInGrid_Swich(QObject *Sender, int InpKeyPost, Qt::KeyboardModifiers ShiftKey);
    // Passes a typed key on to the edit that has the focus (a picker's
    // search edit); an edit named for numbers takes a single digit only.
    static void PRO_SendString2OtherObject(const QString &StrInp);
    // Returns after that many milliseconds, handling events meanwhile.
    static void PRO_Delay(quint32 dwMilliseconds);
    // This platform offers no keyboard-layout switch: a hook that does nothing.
    static void PRO_ChangLanguage(quint16 IDLanguage) { Q_UNUSED(IDLanguage); }
    // Lets this object apply the conventions above to an edit of a form (an
    // amount edit also gets the separator rule).
    void PRO_FollowEditConventions(QLineEdit *edit, bool amountEdit);

    // Form sizes, one INI file per company database and form-code prefix.
    QString PRO_FormSizeFile(quint32 FormNUpMenu) const;
    void PRO_SaveSettingForm(QWidget *Form4Work, quint32 FormNUpMenu);
    void PRO_LoadSettingForm(QWidget *Form4Work, quint32 FormNUpMenu);
    // Whole-window opacity from a level 0 (transparent) .. 255 (opaque),
    // taken as a byte as the platform call did; the answer means nothing.
    static int PRO_GlassBlurTransForm(QWidget *FormHandel4Work, int GlassLevel);
    // Lays one control out right to left: mirrored, read and aligned from
    // the right. Its children keep the direction they had: they do not take
    // the control's.
    static void PRO_BiDiControl4Object(QWidget *ObjectControl);
    // The key hook of Persian text edits. The keyboard layout is switched
    // when a form opens, so the key passes unchanged.
    static void PRO_KeyPress_4Persin(QObject *Sender, QChar &KeyPress)
    {
        Q_UNUSED(Sender);
        Q_UNUSED(KeyPress);
    }
    // The first visible top-level form of that exact name, or nullptr.
    static QWidget *PRO_FindForm_InApp(QWidget *MainForm_App, const QString &NameForm4_Find);
    // Opens the application's contact card of that name for a contact (0 for
    // a new one) of an account and an entry kind, with a name or number to
    // start from: writes its edits, clears IdPhone_ExpPhoneAdd (the card
    // sets it to the contact it saved) and waits until the card closes.
    // Answers the text the card hands back; without such a card, the text
    // given.
    QString PRO_PhoneBookAddOrEdit(const QString &FormName4PhoneBookAdd, int Inp_Id4Work, int Inp_IdAcc4Work,
                                   int Inp_ID4InputUnitCode, const QString &Inp_NameOrPhone);
    // The maintenance marker file "UpSpTb.Ocx" lies in the program folder.
    bool PRO_MaintenanceMarker() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString todaySolar() const override { return DetailsApp.Tarikh_Main; }
    QString periodStartDate() const override { return DetailsApp.Date4_StartThisYears; }
    QString periodEndDate() const override { return DetailsApp.Date4_EndThisYears; }

private:
    static QString exceptionReport(const std::exception &error);
    static QString failureReport(const QString &englishError, const QString &location);
    void writeLog(const QString &reportText, const QString &description, const QString &location) const;

    std::unique_ptr<QPlainTextEdit> m_memo4English;
};

