#pragma once

#include <QDialog>

class QCheckBox;
class TForm_Pro;

// The terms of use and support: a read-only text and a box the user ticks
// to confirm having read them. Each confirmed reading adds one to the
// count in the program folder that the main form's start-up reads.
class TForm_Contract : public QDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_Contract"); }

    explicit TForm_Contract(TForm_Pro &pro, QWidget *parent = nullptr);

    static QStringList termLines();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildUi();

    TForm_Pro &m_pro;
    QCheckBox *m_accept = nullptr;
};
