#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

// The pocket calculator of the main form (`RzPanel_Calculat`), hidden until
// the user's main-form items show it. Keys typed into `Edit_Cal` and the
// buttons feed CalculatorKeys one character at a time; Delete clears the
// edit. A failed evaluation (a lone point) is handed to the failure handler,
// which the main form points at the error reporter.
//
// Hook it into the main form: create it with the main form as parent, place
// it where the panel layout puts it and leave it hidden; the main-form item
// appliers show it.
class CalculatorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit CalculatorPanel(QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    // PRO_Calc_KeyInput on the edit, the caret moved to the end.
    void PRO_Calc_KeyInput(QChar key);

signals:
    void evaluationFailed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QPushButton *keyButton(const QString &caption, const QString &name, QChar key);

    QLineEdit *m_edit = nullptr;
};
