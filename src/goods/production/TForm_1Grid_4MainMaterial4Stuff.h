#pragma once

#include "hub/documents/DocumentRecords.h"
#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>
#include <QList>
#include <utility>

class DBGridEh;
class HubEnvironment;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DocumentEngineContext;

// The bill picker (caption "فرمول های کالا"): lists the bill headers of the
// fiscal period of one kind, filters them in memory by id, product code,
// product name or date, and hands back one bill: its header, priced at
// average cost as of the caller's date when asked, goes into the chosen
// record and the hub's selection flag is raised. Esc hands back nothing.
// The search mode is kept for the run and in the picker settings file.
class TForm_1Grid_4MainMaterial4Stuff : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 67003;

    TForm_1Grid_4MainMaterial4Stuff(HubEnvironment &env, DocumentEngineContext &ctx, bool &selectFlag,
                                    TMain1Material4Stuff &chosen, QWidget *parent = nullptr);

    // Prepares the list and the search mode, then shows the picker modally.
    void showFor(const MadeStuffPickerShow &request);
    // What showing does before the modal loop.
    void prepare(const MadeStuffPickerShow &request);

    int searchMode() const;
    // The current bill into the chosen record, which closes the picker;
    // false on an empty list or a row without an id.
    bool PRO_KeyControl_Edit();

    MemoryTable &rows() { return m_rows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildUi();
    void setColumns();
    void load();
    void checkMode(int wanted);
    void startSearch(int mode, const QString &keyText);
    void PRO_IndexTable(int mode);
    void PRO_Fil_Stuff(int mode, const QString &text);
    QLineEdit *boxOf(int mode) const;

    HubEnvironment &m_env;
    DocumentEngineContext &m_ctx;
    bool &m_selectFlag;
    TMain1Material4Stuff &m_chosen;
    MemoryTable m_rows;
    MadeStuffPickerShow m_request;
    std::pair<int, QString> m_filtered;   // the mode and text of the filter shown

    DBGridEh *DBGridEh_View = nullptr;
    QLineEdit *Ed_Num = nullptr;
    QLineEdit *Ed_ShakhNum = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *MaskEdit_Srch = nullptr;
    QRadioButton *Radio_Free = nullptr;
    QList<std::pair<int, QRadioButton *>> m_modes;
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
