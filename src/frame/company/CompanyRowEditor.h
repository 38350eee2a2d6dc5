#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The row editor of the company list (Panel_EdStringGrid): one company's
// name, id, server and SQL login, with a connection test.
class CompanyRowEditor : public QFrame
{
    Q_OBJECT

public:
    explicit CompanyRowEditor(QWidget *parent = nullptr);

    // A PostgreSQL server is typed as host:port or host,port with a login of
    // that server: the empty edits say so.
    void showServerForm(bool postgres);
    // The companies the server holds (their ids), to pick the one to join.
    void offerServerCompanies(const QStringList &ids);

    QLineEdit *Ed_EdCompanyName;
    QLineEdit *Ed_EdCompanyID;
    QLineEdit *Ed_EdCompanySrv;
    QLineEdit *Ed_EdSqlUserName;
    QLineEdit *Ed_EdSqlUserPass;
    QLabel *Label_EdLocalPcName;
    QPushButton *Bit_EdServerCompanies;      // lists the server's companies
    QComboBox *RzCombo_EdServerCompanies;    // picking one fills the id
    QPushButton *BitBtn_EdTSDB;
    QLabel *Label_EdTSDB;
    QPushButton *Bit_EditNewGridCo;
    QPushButton *Bit_Cancel;
};
