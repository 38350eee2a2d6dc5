#pragma once

#include <QFrame>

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

    QLineEdit *Ed_EdCompanyName;
    QLineEdit *Ed_EdCompanyID;
    QLineEdit *Ed_EdCompanySrv;
    QLineEdit *Ed_EdSqlUserName;
    QLineEdit *Ed_EdSqlUserPass;
    QLabel *Label_EdLocalPcName;
    QPushButton *BitBtn_EdTSDB;
    QLabel *Label_EdTSDB;
    QPushButton *Bit_EditNewGridCo;
    QPushButton *Bit_Cancel;
};
