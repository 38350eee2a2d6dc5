#pragma once

#include "accounts/VoucherToolServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <optional>

class DBGridEh;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// Year closing: collects the date and the two row descriptions, checks the
// closing roles' accounts and asks the database for the two closing
// vouchers, the temporary accounts' first.
class TForm_ClosedDoc4Years : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRolesDataSet = 9903;

    explicit TForm_ClosedDoc4Years(VoucherToolServices services, QWidget *parent = nullptr);

    void prepare();
    // "ثبت F5".
    void runClosing();
    // The pause between two steps of the progress bar (100 ms by default).
    void setStepPause(int milliseconds) { m_stepPause = milliseconds; }
    MemoryTable &roles() { return m_roles; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void loadRoles();
    bool rolesBound();
    // Calls one closing procedure; answers its Expr1, or nothing when it failed.
    std::optional<qint64> callClosing(const QString &procedure, const QString &explanation, const QString &rowDesc,
                                int inpCode, const QString &location, const QString &failure);
    void advanceTo(int percent);
    void setPanelsEnabled(bool enabled);

    VoucherToolServices m_services;
    MemoryTable m_roles;
    int m_stepPause = 100;

    QLabel *m_company = nullptr;
    QLineEdit *m_years = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_tempDesc = nullptr;
    QLineEdit *m_permDesc = nullptr;
    QCheckBox *m_doTemp = nullptr;
    QCheckBox *m_doPerm = nullptr;
    QProgressBar *m_progress = nullptr;
    DBGridEh *m_grid = nullptr;
    QWidget *m_workPanel = nullptr;
    QWidget *m_buttonPanel = nullptr;
};
