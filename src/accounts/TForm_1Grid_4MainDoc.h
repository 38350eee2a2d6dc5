#pragma once

#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>
#include <functional>

class DBGridEh;
class HubEnvironment;
class QLineEdit;
class QRadioButton;

// The voucher picker: the hub fills its filter record and shows it modally;
// the user picks one voucher header, which the hub then holds with its
// selection flag raised. Typing filters the loaded rows by id, date or
// final number, as the chosen search mode says.
class TForm_1Grid_4MainDoc : public QDialog
{
    Q_OBJECT
public:
    enum Mode { ById = 1001, ByDate = 1002, ByFinalNumber = 1003 };
    // Reads the chosen voucher into the hub's record and raises the flag.
    using Chooser = std::function<void(int voucherId)>;

    TForm_1Grid_4MainDoc(HubEnvironment &env, bool &selectFlag, Chooser chooser, QWidget *parent = nullptr);

    void showFor(const MainDocPickerShow &request);
    void load(const MainDocPickerShow &request);
    void setMode(int mode);
    int mode() const { return m_mode; }
    // Filters the loaded rows by the search text.
    void search(const QString &text);
    // Enter: chooses the current row when its id is 1 or more.
    bool choose();
    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildUi();

    HubEnvironment &m_env;
    bool &m_selectFlag;
    Chooser m_chooser;
    MemoryTable m_rows;
    int m_mode = ById;
    QLineEdit *m_search = nullptr;
    QRadioButton *m_byId = nullptr;
    QRadioButton *m_byDate = nullptr;
    QRadioButton *m_byNumber = nullptr;
    DBGridEh *m_grid = nullptr;
};
