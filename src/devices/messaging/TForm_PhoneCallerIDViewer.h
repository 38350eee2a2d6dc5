#pragma once

#include <QWidget>

class DBGridEh;
class HubEnvironment;
class MemoryTable;
class QLineEdit;

// "شماره های تلفن های زنگ خورده": the logged calls of a date range, with
// the contact and account each number belonged to, blocked numbers in red,
// and a print of the list.
class TForm_PhoneCallerIDViewer : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PhoneCallerIDViewer"); }
    static constexpr int kFormCode = 65506;
    static constexpr int kSizeCode = 5020300;

    explicit TForm_PhoneCallerIDViewer(HubEnvironment &env, QWidget *parent = nullptr);

    MemoryTable &rows() const { return *MemTable_Calls; }

    void PRO_ViewList();
    void Bit_PrintClick();
    // The title the print of the list carries.
    QString printTitle() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    bool dateIsValid(const QLineEdit *edit) const;

    HubEnvironment &m_env;
    QLineEdit *Ed_Date01 = nullptr;
    QLineEdit *Ed_Date02 = nullptr;
    QLineEdit *Ed_PhoneNumber = nullptr;
    DBGridEh *DBGrid_Calls = nullptr;
    MemoryTable *MemTable_Calls = nullptr;
    bool m_shown = false;
};
