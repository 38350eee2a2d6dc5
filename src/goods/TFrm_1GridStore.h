#pragma once

#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

#include <functional>

class DBGridEh;
class HubEnvironment;
class QLineEdit;

// The store picker: the stores by key number and name, narrowed as the user
// types either, shown modally in the middle of the main form. A choice hands
// the store's key to the hub, which reads the store, raises the selection
// flag and closes the picker.
class TFrm_1GridStore : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 3010100;

    // Lowers the hub's selection flag as the picker shows.
    using FlagReset = std::function<void()>;
    // The hub's PRO_MainStore_2_Variant.
    using Choice = std::function<void(int KeyNum)>;

    TFrm_1GridStore(HubEnvironment &env, FlagReset resetFlag, Choice choose, QWidget *mainForm = nullptr,
                    QWidget *parent = nullptr);

    StorePickerShow DetailsFormShow;

    void showFor(const StorePickerShow &request);
    // Everything showFor does but the modal loop.
    void prepare();
    // Enter: the current row's store when its key is 1 or more.
    void choose();

    MemoryTable &stores() { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void placeOnMainForm();
    // The key typed in the calling form.
    void startSearch(const QString &keyText);
    bool editKey(QLineEdit *edit, const QKeyEvent *event);

    HubEnvironment &m_env;
    FlagReset m_resetFlag;
    Choice m_choose;
    QWidget *m_mainForm;
    DBGridEh *m_grid = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_key = nullptr;
    MemoryTable m_table;
};
