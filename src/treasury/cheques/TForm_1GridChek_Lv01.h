#pragma once

#include "hub/pickers/ChequePicker.h"
#include "treasury/cheques/ChequePickerSearch.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

class AccountHub;
class DBGridEh;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The cheque picker (caption "چک ها"): shows the cheques the hub listed for
// the calling form, searches them by the ticked switches and hands back one
// cheque (the hub's cheque record, flag raised) or the ticked cheques (the
// hub's id and name buffers, flag down). It never changes a cheque.
class TForm_1GridChek_Lv01 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLayoutCode = 1030001;
    static constexpr int kPickerCode = 32;

    TForm_1GridChek_Lv01(AccountHub &hub, ChequePicker &picker, QWidget *parent = nullptr);

    // Prepares the list and the switches, then shows the picker modally.
    void showFor(const ChequePickerShow &request);
    // What showing does before the modal loop.
    void prepare(const ChequePickerShow &request);

    ChequePickerSearch::Switches switches() const;
    void search();
    // The current cheque, through the hub's entry; false on an empty list.
    bool chooseOne();
    enum class Group { Chosen, NoneTicked, TooMany };
    // The ticked cheques into the hub's buffers from position 1; more than
    // the buffers hold hands over nothing.
    Group chooseGroup();

    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildUi();
    void setColumns(int kind);
    void setSwitches(const ChequePickerSearch::Switches &s);
    void storeSwitches();
    void enterPressed(QWidget *focus);
    void groupButton();

    AccountHub &m_hub;
    ChequePicker &m_picker;
    MemoryTable m_rows;
    ChequePickerSearch::Fields m_fields;

    DBGridEh *DBGridEh_View = nullptr;
    QLineEdit *Ed_Search = nullptr;
    QCheckBox *Check_ChekNum = nullptr;
    QCheckBox *Check_Acc01 = nullptr;
    QCheckBox *Check_WorkDate = nullptr;
    QCheckBox *Check_Fee = nullptr;
    QCheckBox *Check_DateLastWork = nullptr;
    QCheckBox *Check_Acc02 = nullptr;
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_GroupSelect = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
