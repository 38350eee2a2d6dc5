#pragma once

#include "invoices/counter/CounterFormServices.h"

#include "hub/documents/DocumentRecords.h"

#include <QWidget>

#include <memory>

class DBGridEh;
class DataSet;
class MemoryTable;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

// "مشخصات خودرو ها": a car offered for sale with the person who asks for
// it. The requester is typed in; the car's type is chosen from a search
// panel over the types of the chosen use; the list below holds the stored
// records, and Enter or a double click on one opens it for editing. A save
// checks the requester and the car, then stores the record in one call.
class TForm_Car4Sale : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 3333001;

    explicit TForm_Car4Sale(CounterFormServices services, QWidget *parent = nullptr);
    ~TForm_Car4Sale() override;

    void Bit_ConfigClick();   // load: the record list, and the record when editing
    void Bit_NewClick();      // F4
    void Bit_SaveClick();     // F5

    MemoryTable &records() const { return *m_list; }
    MemoryTable &types() const { return *m_types; }
    // The record as the fields hold it.
    TDetails1_Car4Sale entered() const;
    // Opens the current row of the record list for editing.
    void openListedRecord();
    // Takes the current row of the type search panel as the car's type.
    void pickSearchedType();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QLineEdit *edit(const char *name, int maxLength);
    void clearFields();
    void loadTypes();
    void loadList();
    void fillRecord(qint32 id);
    void useChanged();
    void showTypePanel();
    void hideTypePanel();
    void onFocusChanged(QWidget *now);
    bool fieldKey(QWidget *field, QKeyEvent *event);
    void focusField(QWidget *w);
    int chosenUse() const;
    bool editing() const;

    CounterFormServices m_s;
    TDetails1_Car4Sale m_record;   // the stored values the form has no field for
    std::unique_ptr<DataSet> m_typeSet;
    std::unique_ptr<DataSet> m_listSet;
    MemoryTable *m_types = nullptr;
    MemoryTable *m_list = nullptr;

    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLineEdit *Ed_FName = nullptr;
    QLineEdit *Ed_LName = nullptr;
    QLineEdit *Ed_Mob01 = nullptr;
    QLineEdit *Ed_Tel01 = nullptr;
    QLineEdit *Ed_Address01 = nullptr;
    QLineEdit *MaskDate_DocDate = nullptr;
    QComboBox *RzCombo_IDCarWorkType = nullptr;
    QComboBox *RzCombo_IDCarType = nullptr;
    QComboBox *RzCombo_IDCarBrand = nullptr;
    QLineEdit *Ed_CarTonnage = nullptr;
    QLineEdit *Ed_CarYears_S = nullptr;
    QLineEdit *Ed_CarYears_M = nullptr;
    QLineEdit *Ed_CarColor = nullptr;
    QLineEdit *Ed_Crankshaft = nullptr;
    QLineEdit *Ed_Cylinder = nullptr;
    QLineEdit *Ed_TireFront = nullptr;
    QLineEdit *Ed_TireBack = nullptr;
    QLineEdit *Ed_RoomFront = nullptr;
    QLineEdit *Ed_RoomBack = nullptr;
    QLineEdit *Ed_InsuranceMonth = nullptr;
    QLineEdit *Ed_CarFee = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QFrame *Panel_SearchCarType = nullptr;
    QLineEdit *Ed_SearchCarType = nullptr;
    DBGridEh *DBGrid_CarType = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Save = nullptr;
    QList<QWidget *> m_order;   // the fields Enter walks through
};
