#pragma once

#include "frame/company/CompanyCreationRequest.h"

#include <QFrame>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The creation panel of the company form (Panel_CreateCompany): what the
// new company is called, where it is made, its first fiscal period, and the
// progress of a run.
class CompanyCreationPanel : public QFrame
{
    Q_OBJECT

public:
    explicit CompanyCreationPanel(QWidget *parent = nullptr);

    // The start values of an opening: the proposed login and the current
    // solar year's first and last day.
    void reset(const QString &login, const QString &password, const QString &solarYear);
    CompanyCreationRequest request() const;
    // Shows the trimmed and padded values a run worked with.
    void showRequest(const CompanyCreationRequest &request);
    // While busy the fields cannot be changed.
    void setBusy(bool busy);
    void setBar(int bar, int percent);
    void setFirstUserPassword(const QString &password);
    // The servers offered, with the default chosen: the last whose name holds
    // "varda", else the first named after this computer followed by "\\sqlvarda",
    // else the first.
    void offerServers(const QStringList &servers, const QString &localComputer);
    // The form's provider list and choice, kept for the run.
    void copyProviders(const QComboBox *from);
    // For a PostgreSQL server the embedded defaults give way to empty edits
    // whose placeholders show how a server and its login are written.
    void showServerForm(bool postgres);

    QLineEdit *Ed_CrCompanyName;
    QLineEdit *Ed_CrCompanyID;
    QComboBox *RzCombo_CrCompanySrv;
    QLineEdit *Ed_CrSqlUserName;
    QLineEdit *Ed_CrSqlUserPass;
    QLineEdit *MaskEd_YearsStardDateNow;
    QLineEdit *MaskEd_YearsFinishDateNow;
    QComboBox *RzComboTafsili;
    QComboBox *RzCombo_CrDBType;      // hidden copy of the form's provider list
    QPushButton *BitBtn_TSDB;
    QLabel *Label_TSDB;
    QLabel *Label_CreateRersult;
    QLabel *Label_LocalPcName;
    QLabel *Label_FirstUserPass;
    std::array<QProgressBar *, 6> bars{};   // RzProgressBar11..13, RzProgressBar21..23
    QPushButton *BitBtn_CrCoRun;
    QPushButton *BitBtn_CrCoClose;

protected:
    // Enter in a field moves on to the next one, as Tab does; it never
    // reaches a button of the form (which would start the panel over).
    bool eventFilter(QObject *watched, QEvent *event) override;
};
