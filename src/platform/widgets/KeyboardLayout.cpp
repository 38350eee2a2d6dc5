/*
 * Keeps one program-wide layout number, which request sets and wanted reads; focus changes of
 * watched edits feed it too.
 */
#include "platform/widgets/KeyboardLayout.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

quint16 g_wanted = KeyboardLayout::Persian;

} // namespace

void KeyboardLayout::request(quint16 layout)
{
    if (layout == English || layout == Persian || layout == Arabic)
        g_wanted = layout;
}

quint16 KeyboardLayout::wanted()
{
    return g_wanted;
}

void KeyboardLayout::latinWhileFocused(QWidget *edit)
{
    if (!edit || !qApp)
        return;
    const QPointer<QWidget> watched(edit);
    // With the edit as context object, the connection ends when the edit is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, edit, [watched](QWidget *old, QWidget *now) {
        if (now && now == watched)
            request(English);
        else if (old && old == watched)
            request(Persian);
    });
}
