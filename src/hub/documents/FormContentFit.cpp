/*
 * Sizes a form from the position and size of two of its controls plus a margin. One classification
 * of the control feeds two margin tables, and a margin of zero tells the sizing routine to leave
 * that dimension alone.
 */
#include "hub/documents/FormContentFit.h"

#include "platform/widgets/DBGridEh.h"

#include <QFrame>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

namespace {

enum class Kind { PlainPanel, FramedPanel, List, Button, Other };

Kind kindOf(const QWidget *w)
{
    if (!w)
        return Kind::Other;
    // Tested before the Qt classes, so a grid gets the plain panel margins whatever it derives
    // from.
    if (qobject_cast<const DBGridEh *>(w))
        return Kind::PlainPanel;
    if (qobject_cast<const QListView *>(w) || qobject_cast<const QTreeView *>(w))
        return Kind::List;
    if (qobject_cast<const QPushButton *>(w))
        return Kind::Button;
    if (auto *frame = qobject_cast<const QFrame *>(w)) {
        // The exact class is compared because labels and other widgets also derive from QFrame;
        // those end as Other.
        if (frame->metaObject() == &QFrame::staticMetaObject)
            return frame->frameShape() == QFrame::NoFrame ? Kind::PlainPanel : Kind::FramedPanel;
        return Kind::Other;
    }
    // A bare container widget is this program's plain panel.
    return w->metaObject() == &QWidget::staticMetaObject ? Kind::PlainPanel : Kind::Other;
}

} // namespace

int FormContentFit::widthMarginOf(const QWidget *w)
{
    switch (kindOf(w)) {
    case Kind::PlainPanel: return 20;
    case Kind::FramedPanel:
    case Kind::List: return 10;
    default: return 0;
    }
}

int FormContentFit::heightMarginOf(const QWidget *w)
{
    switch (kindOf(w)) {
    case Kind::PlainPanel: return 45;
    case Kind::FramedPanel:
    case Kind::List:
    case Kind::Button: return 30;
    default: return 0;
    }
}

void FormContentFit::PRO_WidthHeight4FormOnShow_AllForm(QWidget *FormObj, QWidget *Object4Width,
                                                        QWidget *Object4Height)
{
    if (!FormObj)
        return;
    // A null control has margin 0, so it is not dereferenced. A plain panel at x 10, 300 wide,
    // gives 10 + 300 + 20 = 330.
    if (const int margin = widthMarginOf(Object4Width))
        FormObj->resize(Object4Width->x() + Object4Width->width() + margin, FormObj->height());
    if (const int margin = heightMarginOf(Object4Height))
        FormObj->resize(FormObj->width(), Object4Height->y() + Object4Height->height() + margin);
}
