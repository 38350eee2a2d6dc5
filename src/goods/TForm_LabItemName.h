#pragma once

#include <QWidget>

#include <memory>

class AccountPrompts;
class DBGridEh;
class DataSet;
class HubEnvironment;
class MemoryTable;

// "گزینه های ازمایشگاه شیر": the item names of the milk laboratory in one
// editable column, added, renamed and removed in memory and saved together.
// Each showing reloads the list; a refused save keeps the edits on screen.
class TForm_LabItemName : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 7777001;
    static constexpr int kEditableList = 7531;

    TForm_LabItemName(HubEnvironment &env, AccountPrompts &prompts, QWidget *parent = nullptr);
    ~TForm_LabItemName() override;

    MemoryTable &rows() const { return *m_rows; }

    void Bit_ConfigClick();   // load
    void Bit_NewClick();      // F4
    void Bit_DelClick();      // F8
    void Bit_SaveClick();     // F5
    void Bit_PrintClick();    // F11

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    bool listOpen() const;

    HubEnvironment &m_env;
    AccountPrompts &m_prompts;
    std::unique_ptr<DataSet> m_dataSet;
    MemoryTable *m_rows = nullptr;
    DBGridEh *m_grid = nullptr;
};
