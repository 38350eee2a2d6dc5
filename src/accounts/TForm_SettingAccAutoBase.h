#pragma once

#include "accounts/AccAutoSettingServices.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>

class DBGridEh;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QAction;

// What both automatic-voucher account settings forms share: the user combo,
// the grid of one row per role over a memory table with cached updates, the
// account choice with its "in use" refusal, saving, the form and grid keys
// and the popup of account commands. The two forms differ in their rows'
// procedure, their columns, the usage test and what the detail-account
// column adds.
class TForm_SettingAccAutoBase : public QWidget
{
    Q_OBJECT

public:
    ~TForm_SettingAccAutoBase() override;

    // Loading the grid for the user in the combo (only once the form has
    // finished showing when called from the combo).
    void PRO_ShowGrid();
    // "ذخیره F5": asks, applies the cached changes and reloads.
    void Bit_SaveClick();
    // Choosing an account for the current row; keyText starts the picker's search.
    void PRO_SelectAcc(const QString &keyText = QString());
    virtual void N_EditAccClick();
    virtual void N_CreateAccClick();
    virtual void N_ReportAccClick();

    MemoryTable &rows() { return m_rows; }
    int chosenUser() const { return m_userId; }

protected:
    TForm_SettingAccAutoBase(AccAutoSettingServices services, int menuCode, QWidget *parent);

    // The rows of every role for a user.
    virtual DataSet readRows(int user) = 0;
    // The binding table's mode the rows are saved under: 11 plain, 12 detail accounts.
    virtual int bindingMode() const = 0;
    virtual QList<GridColumn> columns() const = 0;
    // Step 1 of choosing an account: true when the current row's account may
    // change (the refusal has been shown otherwise).
    virtual bool accountMayChange() = 0;
    // A picker key in the grid (printable keys, Backspace, Delete, a double
    // click); true when handled.
    virtual bool pickerKey(const QString &keyText);
    // Enter in the grid; true when handled.
    virtual bool enterKey() = 0;
    // Insert, F8 and the like of one form; true when handled.
    virtual bool ownGridKey(int key);
    virtual void afterLoad() {}
    // Saving ended: true when the changes were written.
    virtual void afterSave(bool saved);
    // A save the database refused.
    virtual void reportSaveFailure(const QString &error);
    // The popup's captions follow the current column.
    virtual void updatePopup() {}
    // The notice over the grid; the detail-account form stars its second line.
    static QString attention(bool starred);
    // A grid column the pickers fill: never typed into.
    static GridColumn readOnlyColumn(const QString &field, const QString &title, int width);
    // Where the pickers open: the grid's top-left corner on screen.
    QPoint pickerPlace() const;
    void showRefusal(const QString &text, const QString &caption, const QString &button);
    void postCurrentRow();
    qint64 rowValue(const QString &field) const;
    QString currentField() const;
    // Writes values into the current row with the logged-in user as editor and posts it.
    void writeRow(const QList<QPair<QString, QVariant>> &values);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    AccAutoSettingServices m_services;
    DBGridEh *DBGrid_Work = nullptr;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel_Button = nullptr;
    QLabel *Label_Attention = nullptr;
    QMenu *PopupMenu_Work = nullptr;
    QAction *N_EditAcc = nullptr;
    QAction *N_CreateAcc = nullptr;
    QAction *N_ReportAcc = nullptr;
    QLineEdit *Ed_FormNUpMenu = nullptr;

private:
    void buildUi();
    void buildPopupMenu();
    bool gridKey(QKeyEvent *event);
    bool ctrlKey(int key);
    void userChanged();
    void writeChange(const MemoryTable::Change &change);

    MemoryTable m_rows;
    QComboBox *RzCombo_User = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Exit = nullptr;
    int m_menuCode = 0;
    int m_userId = 0;
    // Quiet while the form fills the combo on show.
    bool m_showing = false;
    bool m_shown = false;
};
