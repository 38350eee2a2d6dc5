#pragma once

#include <QFrame>

// A panel of fields laid over a list form at its fixed place (top 200,
// left 150) while one row is edited. It tells when the focus has gone to a
// control of the form outside it.
class OverlayPanel : public QFrame
{
    Q_OBJECT
public:
    explicit OverlayPanel(QWidget *parent);

    // Shown in front at its place, sized to its fields.
    void bringUp();

    // Esc and F5 while the panel is open: shut or save. True when the key
    // was one of them.
    static bool panelKey(int key, const std::function<void()> &shut, const std::function<void()> &save);

signals:
    void left();
};
