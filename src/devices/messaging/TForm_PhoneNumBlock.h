#pragma once

#include <QWidget>

class DBGridEh;
class HubEnvironment;
class MemoryTable;
class QLabel;

// "شماره تلفن های بسته شده": the blocked telephone numbers in one editable
// column, kept in the grid's memory table until the user saves. A save keeps
// only numbers of 8 characters or more and writes every change in one
// transaction; a refused save writes nothing and keeps the user's edits.
class TForm_PhoneNumBlock : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PhoneNumBlock"); }
    static constexpr int kFormCode = 65507;
    static constexpr int kSizeCode = 5020400;

    explicit TForm_PhoneNumBlock(HubEnvironment &env, QWidget *parent = nullptr);

    MemoryTable &rows() const { return *MemTable_Block; }

    void PRO_ViewList();
    void Bit_DelClick();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    bool gridKey(int key);
    void nextRow();
    void appendEmptyRow();

    HubEnvironment &m_env;
    QLabel *Label_Status = nullptr;
    DBGridEh *DBGrid_Block = nullptr;
    MemoryTable *MemTable_Block = nullptr;
    bool m_shown = false;
};
