#pragma once

#include "shared/ServicePrompts.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>

#include <functional>
#include <memory>

class AccountHub;
class DBGridEh;
class HubPickers;
class HubRecords;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct DocumentEngineContext;

// What the two cheque-book windows share (caption "دسته چک پرداختی"): the
// list of a bank's leaves with the cheque written on each (void leaves white
// on fuchsia), the panel that creates a book of 1 to 50 serials, voiding and
// re-activating a leaf, deleting a leaf without an operation, the prints of
// the list and of a leaf's cheque, the column search and the keys. How the
// bank is shown and chosen is the variant's: a ledger account in the plain
// window, a bank ledger account with its floating detail account in the
// detail-account window. The rules live in CheckBookSheets.
class CheckBookWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1031000;
    static constexpr int kInputDoc = 21;

    ~CheckBookWindow() override;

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

    // How a variant differs: the object names of the bank's copies in the
    // new-book panel, the two receiver columns of the list (columns 2 and
    // 3) and the width the first serial is read in.
    struct Variant
    {
        const char *bankIndexCopy = nullptr;
        const char *bankNameCopy = nullptr;
        GridColumn receiverAccount;
        GridColumn receiverName;
        CheckBookSheets::SerialWidth serialWidth = CheckBookSheets::SerialWidth::Bits32;
    };
    // A read-only column of the list.
    static GridColumn listColumn(const char *field, const QString &title, int width);

protected:
    CheckBookWindow(AccountHub &hub, HubRecords &records, HubPickers *pickers, const Variant &variant,
                    QWidget *parent);

    // The bank the list and a new book are for; its account 0 while none is
    // chosen.
    virtual CheckBookSheets::Bank bank() const = 0;
    virtual QString bankIndex() const = 0;
    virtual QString bankName() const = 0;
    // Empties the bank when the window is first shown (PRO_CleanAll).
    virtual void clearBank() = 0;
    // After the bank is emptied on the first show.
    virtual void startBank() {}

    // Where a variant puts its bank controls (before the new-book button)
    // and its hidden edits (the technical panel, never shown).
    QBoxLayout *bankArea() const { return m_bankArea; }
    QBoxLayout *technicalArea() const { return m_technicalArea; }
    // The engine context, made on first use; null when none can be made.
    DocumentEngineContext *context();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ServicePrompts m_prompts;

    QWidget *Panel1 = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QLabel *Label_Tel = nullptr;
    QLabel *Label_Address = nullptr;
    DBGridEh *DBGrid_View = nullptr;

private:
    void buildUi(const Variant &variant);
    QWidget *buildTop();
    QWidget *buildNewBookPanel(const Variant &variant);
    QWidget *buildButtons();
    void buildGrid(const Variant &variant);
    void buildGridMenu();
    void cleanAll();
    void closeNewBook();
    void searchColumn();
    std::unique_ptr<CheckBookSheets> sheets();
    bool selectedLeaf() const;
    void tell(const QString &text, const QString &caption, const QString &button = QStringLiteral("برگشت"));
    bool ask(const QString &text, const QString &caption, bool yesFocused);
    void report(const std::exception &e, const QString &english, const QString &where);

    ContextMaker m_contextMaker;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    ListPrint m_listPrint;
    std::function<void(qint64)> m_chequePrint;
    QList<GridColumn> m_gridColumns;
    CheckBookSheets::SerialWidth m_serialWidth;
    MemoryTable m_table;
    bool m_shown = false;
    QBoxLayout *m_bankArea = nullptr;
    QBoxLayout *m_technicalArea = nullptr;

    QPushButton *Bit_NewCheckBook = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
    QWidget *Panel_NewCheckBook = nullptr;
    QLineEdit *m_bankIndexCopy = nullptr;
    QLineEdit *m_bankNameCopy = nullptr;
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
