#pragma once

#include "shared/ServicePrompts.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class ChequeAccountTools;
class DBGridEh;
class HubPickers;
class HubRecords;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct DocumentEngineContext;

// The cheque books of a bank account (caption "دسته چک پرداختی"): the list
// of its leaves with the cheque written on each (void leaves white on
// fuchsia), the panel that creates a book of 1 to 50 serials, voiding and
// re-activating a leaf, deleting a leaf without an operation, and the prints
// of the list and of a leaf's cheque. The rules live in CheckBookSheets.
class TForm_CheckBook : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1031000;
    static constexpr int kInputDoc = 21;

    TForm_CheckBook(AccountHub &hub, HubRecords &records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_CheckBook() override;

    // The engine context the window works in (its database, rights and
    // boxes); by default the hub's over the open company. Tests give theirs.
    using ContextMaker = std::function<std::unique_ptr<DocumentEngineContext>()>;
    void setContextMaker(ContextMaker maker) { m_contextMaker = std::move(maker); }
    void setPrompts(const ServicePrompts &prompts) { m_prompts = prompts; }
    // The list print (PRO_PrintReportCheckBook: the leaves, the caption, the
    // designer) and the cheque print of a leaf (PRO_PrintChekSayadLv01: the
    // cheque row); unset, they print nothing.
    using ListPrint = std::function<void(const MemoryTable &leaves, const QString &caption, bool design)>;
    void setListPrint(ListPrint print) { m_listPrint = std::move(print); }
    void setChequePrint(std::function<void(qint64 chequeRow)> print) { m_chequePrint = std::move(print); }

    // The bank whose leaves are listed, as the account lookup leaves it.
    void useBank(quint32 accountId);
    void refresh();
    // Opens the new-book panel when a bank is chosen.
    void openNewBook();
    // F5 in the panel: creates the leaves the panel names.
    void createSheets();
    // Voids (13) or re-activates (11) the selected leaf.
    void changeStatus(int target);
    void deleteSelected();
    void printList(bool design);
    void printCheque();

    MemoryTable &rows() { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    QWidget *buildBank();
    QWidget *buildNewBookPanel();
    QWidget *buildButtons();
    void buildGrid();
    void buildGridMenu();
    void cleanAll();
    void closeNewBook();
    void pickBank(const QString &keyText);
    void searchColumn();
    bool ensureContext();
    std::unique_ptr<CheckBookSheets> sheets();
    bool selectedLeaf() const;
    QString bankName() const;
    void tell(const QString &text, const QString &caption, const QString &button = QStringLiteral("برگشت"));
    bool ask(const QString &text, const QString &caption, bool yesFocused);
    void report(const std::exception &e, const QString &english, const QString &where);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;
    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    ListPrint m_listPrint;
    std::function<void(qint64)> m_chequePrint;
    QList<GridColumn> m_gridColumns;
    MemoryTable m_table;
    bool m_shown = false;

    QLabel *Label_CaptWorkerAcc = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    ChequeAccountTools *m_account = nullptr;
    QPushButton *Bit_NewCheckBook = nullptr;
    DBGridEh *DBGrid_View = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
    QWidget *Panel_NewCheckBook = nullptr;
    QLineEdit *Ed_Shakh02 = nullptr;
    QLineEdit *Ed_Name02 = nullptr;
    QLineEdit *Ed_CheckSerial01 = nullptr;
    QLineEdit *Ed_Counter4CheckBook = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_CloseNewCheck = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Del = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_PrintLastWorkCheck = nullptr;
    QPushButton *Bit_Abolition = nullptr;
};
