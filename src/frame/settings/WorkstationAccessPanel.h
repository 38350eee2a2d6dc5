#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class CompanySecrets;
class QLabel;
class QListWidget;
class QPushButton;

// The company profile's page of workstation access: whether the company's
// secrets open on this workstation, and the workstations waiting for a copy
// of the company key, which an administrator here approves one by one.
class WorkstationAccessPanel : public QWidget
{
    Q_OBJECT
public:
    // approver names the logged-in user an approval is recorded under.
    WorkstationAccessPanel(std::shared_ptr<CompanySecrets> secrets, std::function<QString()> approver,
                           QWidget *parent = nullptr);

    // Reads this workstation's state and the waiting workstations again.
    void refresh();
    // Shows why a secret could not be opened or stored here.
    void showProblem(const QString &text);
    // Approves the chosen waiting workstation (the button's work).
    void approveCurrent();

private:
    std::shared_ptr<CompanySecrets> m_secrets;
    std::function<QString()> m_approver;
    QLabel *m_state = nullptr;
    QListWidget *m_waiting = nullptr;
    QPushButton *m_approve = nullptr;
};
