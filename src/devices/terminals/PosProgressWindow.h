#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "ارسال به پوز": the window a Tolmo sale shows inside its owner form while
// the terminal works, with the amount, a gauge that counts the seconds and
// a cancel button. Closing it only hides it.
class PosProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PosProgressWindow(QWidget *owner);

    void setAmountText(const QString &text);
    // Range 1 to the given number of seconds, no progress yet.
    void startGauge(int seconds);
    void step();
    int gaugeValue() const;
    int gaugeMaximum() const;
    int gaugeMinimum() const;

signals:
    void cancelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *lblMsg = nullptr;
    QLineEdit *edtAmount = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *btnCancel = nullptr;
};
