#pragma once

#include "personnel/OverlayPanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The item panel of the salary forms: title, amount and the three flags of
// one salary item, laid over the list. The amount takes digits only and
// shows its thousands separators while the field is not being typed in.
class SalaryItemPanel : public OverlayPanel
{
    Q_OBJECT
public:
    struct Item
    {
        QString caption;
        qint64 fee = 0;
        bool insurance = false;
        bool tax = false;
        bool monthDays = false;
    };
    // A flag as the salary procedures take it: 1 yes, 2 no.
    static int flagOf(bool checked) { return checked ? 1 : 2; }

    explicit SalaryItemPanel(QWidget *parent);

    // Opens over the list at its place with the item, the title focused.
    void open(const Item &item);
    void shut();
    Item item() const;

    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_fee = nullptr;
    QCheckBox *m_insurance = nullptr;
    QCheckBox *m_tax = nullptr;
    QCheckBox *m_monthDays = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_close = nullptr;
};
