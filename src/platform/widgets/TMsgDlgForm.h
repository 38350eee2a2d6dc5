#pragma once

#include "platform/widgets/MsgDlgTypes.h"

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

// The one message dialog of the program: built in code for each message,
// right to left unless asked otherwise, with a fixed set of up to eleven
// buttons. FAMessageDlgShow is the way to show it.
class TMsgDlgForm : public QDialog
{
    Q_OBJECT

public:
    struct Request
    {
        QString text;
        QString caption;
        QString firstCaption;
        QString secondCaption;
        int dlgType = mtCustom;
        quint16 buttons = 0;
        int focusedButton = 0; // 1-based among the shown buttons; 0 leaves focus alone
        bool rightToLeft = true;
    };

    explicit TMsgDlgForm(const Request &request, QWidget *parent = nullptr);

    // Public so that a caller's hook may adjust them before the dialog is sized.
    QLabel *Img = nullptr;
    QLabel *Txt = nullptr;
    QScrollArea *TxtScroll = nullptr;   // holds Txt; scrolls a text taller than the screen
    std::array<QPushButton *, MsgDlgButtons::Count> Btns{};
    QWidget *BtnHolder = nullptr;

    // Sizes the dialog to its text and buttons and centres it on the desktop.
    // A text wider than the screen's free area wraps at that width; one
    // taller than the area scrolls inside the dialog, and the buttons stay
    // in sight.
    void fitToContent();
    // The dialog's content as Ctrl+C copies it.
    QString clipboardText() const;
    // The code answered for a modal result (a closed window counts as Cancel).
    static int returnedCode(int modalResult);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildIcon(int dlgType);
    void buildText();
    void buildButtons(const Request &request);
    QString captionFor(int index, int ordinal, const Request &request) const;
    int shownButtonCount() const;
    int buttonsWidth() const;
    QRect availableArea() const;
    void placeChildren();
    void onButtonClicked(int index);
    bool pressCancelButton();
    void copyToClipboard();
    void printWindow();

    QString m_message;
    bool m_rightToLeft = true;
};
