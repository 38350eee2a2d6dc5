#pragma once

#include "personnel/PersonnelListFrame.h"

class OverlayPanel;
class QLineEdit;

// "محاسبه پرداختی ساعت کاری ": this year's amounts per hour of work,
// overtime, shortfall, mission and holiday overtime, with the year's leave
// hours. The year's one row is made by its first save.
class TForm_IOMinusPlusHours : public PersonnelListFrame
{
    Q_OBJECT
public:
    static constexpr int kCode = 8010500;

    explicit TForm_IOMinusPlusHours(PersonnelServices services, QWidget *parent = nullptr);

    void Bit_EditClick();
    bool Bit_SaveItemClick();
    void closePanel();
    qint64 editedRow() const { return m_editedRow; }

protected:
    void setParameters(ProcParams &params) override;
    bool listErrorShown() const override { return false; }
    bool commandKey(int key) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanel();
    int year() const;

    OverlayPanel *m_panel = nullptr;
    QList<QLineEdit *> m_amounts;   // in the order of the rates' columns
    QLineEdit *m_leave = nullptr;
    qint64 m_editedRow = 0;
};
