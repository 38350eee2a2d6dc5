#pragma once

#include "goods/production/BillListRules.h"
#include "goods/production/BillListServices.h"
#include "goods/production/DefinitionListProfile.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The bill-of-material list ("ویرایش آنالیز ساخت کالا"): the component rows
// of the bills found by id, by product or by date, stepped with PageUp and
// PageDown, with the sums of the ticked rows; a bill opens for editing, is
// deleted, printed or its rows exported. The parts definitions' list is the
// same list over kind 67021 (see the profile).
class TForm_Ed_DefinitionMaterial : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    explicit TForm_Ed_DefinitionMaterial(BillListServices services, QWidget *parent = nullptr);

    // The show step: the newest bill of the period in id mode.
    void prepare();
    void setMode(BillListRules::Mode mode);
    BillListRules::Mode mode() const { return m_mode; }
    // F5: false when the mode's value is missing (with its message).
    bool view();
    // PageUp (up) or PageDown from the focused id or date box.
    void step(bool up);
    void editCurrent();
    void deleteCurrent();
    void printCurrent(bool design);
    // F4: the column search over the listed rows.
    void columnSearch();
    // The spreadsheet export; answers the written path, empty when none.
    QString exportRows();
    void pickProduct();

    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    TForm_Ed_DefinitionMaterial(BillListServices services, DefinitionListProfile profile, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void setColumns();
    void fillSelectionFooters();
    void showDetails();
    qint64 currentWhole(const QString &field) const;

    BillListServices m_s;
    const DefinitionListProfile m_profile;
    MemoryTable m_rows;
    BillListRules::Mode m_mode = BillListRules::Mode::None;
    bool m_canLoad = false;

    QRadioButton *Radio_SWorkID = nullptr;
    QRadioButton *Radio_SStuffID = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QLineEdit *Ed_WorkID = nullptr;
    QLineEdit *Ed_StufName = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffShakhes = nullptr;
    QLabel *m_browseHint = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QLabel *m_product = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_store = nullptr;
    QPushButton *Bit_View = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Del = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_F4 = nullptr;
};
