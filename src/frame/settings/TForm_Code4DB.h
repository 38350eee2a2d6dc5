#pragma once

#include <QWidget>
#include <memory>

class DataSet;
class Database;
class HubEnvironment;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;

// The SQL console: an administrator types SQL and runs it against the open
// company database on a connection of the form's own; a result set shows in
// the grid beside the text. The router opens it only for a user holding all
// five rights on StrUserManeger; the form itself asks for the two ticked
// confirmations and nothing more.
class TForm_Code4DB : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_Code4DB"); }

    explicit TForm_Code4DB(HubEnvironment &env, QWidget *parent = nullptr);
    ~TForm_Code4DB() override;

    void Bit_RunClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    bool connectOwn();
    void runText(const QString &text);
    void appendErrorBlock(const QString &heading, const QString &error);
    void showRows(const DataSet &rows);

    HubEnvironment &m_env;
    std::unique_ptr<Database> Connection4_Free;
    QPlainTextEdit *m_memo = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_rows = nullptr;
    QCheckBox *m_confirm1 = nullptr;
    QCheckBox *m_confirm2 = nullptr;
    QLabel *m_status = nullptr;
};
