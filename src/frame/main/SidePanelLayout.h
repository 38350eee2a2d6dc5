#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// PRO_PositionOfObject: lays a form's side panels out over its background
// picture as the panel stack says, on the main form (picture
// "Image_MainForm") and on the appearance form's model ("Image_4Tmp"). The
// panels are found by name among the widgets over the picture; a bar inside
// a scroll area, or a panel inside a container, moves with its holder, and
// the holder hides with it. Panels take the size their content asks for.
class SidePanelLayout : public QObject
{
    Q_OBJECT

public:
    static void PRO_PositionOfObject(QWidget *FormIn);
    // Lays the form out again whenever the picture's area changes size or a
    // panel over it shows, hides or changes what it needs.
    static void follow(QWidget *FormIn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SidePanelLayout(QWidget *form, QWidget *area);

    QPointer<QWidget> m_form;
    bool m_placing = false;
};
