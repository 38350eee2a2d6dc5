#pragma once

#include "frame/company/CompanyEntry.h"
#include "frame/company/CompanyList.h"
#include "frame/company/LoginMode.h"
#include "shared/InstallationSettings.h"
#include "shared/ServicePrompts.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class CompanyCreationPanel;
class CompanyCreator;
class CompanyFormFiles;
class CompanyRowEditor;
class FocusLeaveWatcher;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class SecretBox;
class SqlCommandPanel;
class TForm_1Con;
class TForm_Pro;

// The company and server form: the first window the user works with. The
// user picks a company of the company list, chooses how the program reaches
// its database (login mode and provider), keeps the list, creates a new
// company, or runs SQL on a server. Entering a company fills the connection
// parameters of the state records and hands over to the login form.
class TForm_SelCo_Fr_Grid : public QDialog
{
    Q_OBJECT

public:
    TForm_SelCo_Fr_Grid(TForm_Pro &pro, TForm_1Con &con, QWidget *parent = nullptr);
    ~TForm_SelCo_Fr_Grid() override;

    // The hint the form shows when its company list cannot be read.
    static QString damagedListText();

    // The login form, shown modally after a company was entered; set by the
    // program start.
    std::function<void()> showLoginForm;
    // The main form follows this form when it moves and stays disabled while
    // this form shows.
    void setMainForm(QWidget *mainForm) { m_mainForm = mainForm; }
    // Where boxes and error reports go (the shared procedure object's by
    // default).
    void setPrompts(const ServicePrompts &prompts);

    CompanyList &MemTableComp() { return m_list; }
    QString listPath() const { return m_listPath; }
    bool cloudMode() const;
    // A new list file picked by the user (the dialog of Speed_AddFileNameA4).
    void changeListPath(const QString &path);
    const CompanyCreator &creator() const { return *m_creator; }

    // Entering and keeping the list
    void Bit_EnterClick();
    void Bit_NewRowClick();
    void Bit_EditRowClick();
    void Bit_EditNewGridCoClick();
    void Bit_DelRowClick();
    void BitBtn_EdTSDBClick();
    void Bit_EdServerCompaniesClick();
    // Creating a company
    void Bit_CreateCoClick();
    bool BitBtn_TSDBClick();
    void BitBtn_CrCoRunClick();
    void BitBtn_CrCoCloseClick();
    // The SQL command panel
    void N6Click();
    void Bit_TsDB4Command2SqlClick();
    void Bit_Command2Sql_SqlRunClick();
    // Saves the choices and ends the program.
    void Bit_CloseClick();

    QLineEdit *Ed_CompSetting;
    QPushButton *Speed_AddFileNameA4;
    QLabel *Label_GridTitle;
    QTableWidget *DBGridEh1;
    QGroupBox *RzGroupBox1;
    QRadioButton *RzRadio_Win;
    QRadioButton *RzRadio_App;
    QLabel *Label_DBType;
    QComboBox *RzCombo_DBType;
    QLabel *Label013;
    QLabel *Label19;
    QPushButton *Bit_CreateCo;
    QPushButton *Bit_Enter;
    QPushButton *Bit_Close;
    QPushButton *Bit_NewRow;
    QPushButton *Bit_EditRow;
    QPushButton *Bit_DelRow;
    QMenu *PopupMenu1;
    CompanyRowEditor *Panel_EdStringGrid;
    CompanyCreationPanel *Panel_CreateCompany;
    SqlCommandPanel *Panel2Command4SqlConnection;

    bool Ts4EditRow = false;
    bool TS4Save_MemTb4Comp = false;
    bool Ts4CanCloseCrDB = true;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildListPanel();
    QWidget *buildButtonPanel();
    void wireUi();
    void FormShow();
    void openFiles();
    void loadList();
    void restoreChoices();
    void saveChoices();
    void saveList();
    void setLoginMode(LoginMode::Mode mode);
    void fillGrid();
    void gridRowChanged();
    void showHint(const QString &text);
    static QString createCompanyHint();
    CompanyEntry::Row currentRow() const;
    bool currentRowUsable() const;
    CompanyEntry::Row editorRow();
    bool postgresChosen() const;
    void Panel_EdStringGridExit();
    void Panel_CreateCompanyExit();
    void Panel2Command4SqlConnectionExit();
    void placePanel(QWidget *panel);
    void pickListFile();
    QString solarYear() const;

    TForm_Pro &m_pro;
    TForm_1Con &m_con;
    ServicePrompts m_prompts;
    std::unique_ptr<SecretBox> m_box;
    std::unique_ptr<CompanyFormFiles> m_files;
    InstallationSettings m_installation;
    std::unique_ptr<CompanyCreator> m_creator;
    CompanyList m_list;
    bool m_listOpen = false;
    QString m_listPath;
    QPointer<QWidget> m_mainForm;
    bool m_fillingGrid = false;
};

