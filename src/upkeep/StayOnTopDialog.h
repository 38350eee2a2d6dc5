#pragma once

#include <QDialog>
#include <functional>

class QHBoxLayout;

// The upkeep windows: they stay on top of the program and close with Esc
// pressed without Shift, Ctrl or Alt, unless they refuse to close while
// their work runs.
class StayOnTopDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StayOnTopDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    // Whether the window may close now; true unless a form says otherwise.
    virtual bool mayClose() const { return true; }
    // The form's button row on host: its work button (named, doing run)
    // and, at the far end, "بستن Esc" (BitBtn_Close).
    QHBoxLayout *buttonRow(QWidget *host, const QString &caption, const QString &name, std::function<void()> run);
};
