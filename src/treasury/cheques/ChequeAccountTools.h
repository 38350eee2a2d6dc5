#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class AccountHub;
class HubPickers;
class HubRecords;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
struct DocumentEngineContext;

// The account side the received-cheque forms share: showing a chosen
// account with its description, balance, phone and address; its tools
// (right click on its edits, Ctrl+F2 edit, Ctrl+Insert create, Ctrl+F5 its
// turnover); and the cost-centre and project pickers the account may ask
// for, whose boxes drop the choice when unticked.
class ChequeAccountTools : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        QLineEdit *id = nullptr;
        QLineEdit *index = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *description = nullptr;
        QLabel *balance = nullptr;
        QLabel *telephone = nullptr;
        QLabel *address = nullptr;
        QLineEdit *costFlag = nullptr;      // "11" when the account asks for a cost centre
        QLineEdit *projectFlag = nullptr;   // "11" when it asks for a project
        QCheckBox *costBox = nullptr;
        QLineEdit *costId = nullptr;
        QLineEdit *costName = nullptr;
        QCheckBox *projectBox = nullptr;
        QLineEdit *projectId = nullptr;
        QLineEdit *projectName = nullptr;

        // The controls as the cheque forms name them; a form without one
        // of them (no description, no cost centre) leaves it null.
        // (Ed_IdAcc, Ed_Shakh, Ed_Name, Ed_DescAcc, Label_ViewAccFee, Label_Tel, Label_Address,
        // Ed_CostCentral, Ed_ProjectCentral, RzCheck_CostCentral,
        // Ed_IdCostCentral, Ed_NameCostCentral and their project twins).
        static Controls named(const QWidget *form);
    };
    // The form's engine context, made on first use; null when none can be.
    using ContextSource = std::function<DocumentEngineContext *()>;

    static constexpr int kCostCentreGroup = 7;
    static constexpr int kProjectGroup = 6;

    ChequeAccountTools(AccountHub &hub, HubRecords &records, HubPickers *pickers, ContextSource context,
                       const Controls &controls, QWidget *form);

    void setPickers(HubPickers *pickers) { m_pickers = pickers; }

    // Shows the account (an id that cannot be read empties the edits);
    // answers whether it was read.
    bool show(quint32 accountId);
    // Ctrl+F2, Ctrl+Insert and Ctrl+F5 in the account's edits; answers
    // whether the key was one of them.
    bool ctrlKey(const QKeyEvent &event);
    // Opens the picker of the group at the point, unless the company forces
    // the dimension and the account does not carry it; a choice ticks the
    // box and fills the id and name. Answers whether one was chosen.
    bool pickCentre(int group, QPoint at);

    // The same tools on another account (a grid row's): edit and turnover
    // need an account, create starts from it or from none.
    enum class Action { Edit, Create, Turnover };
    void actOn(Action action, quint32 account);
    // A grid's menu of the three tools on the account `account` answers,
    // with their Ctrl keys; names: the objects' names of the menu and its
    // three items.
    QMenu *menuFor(QWidget *owner, std::function<quint32()> account, const QStringList &names);
    // The same menu of three items whose choice goes to `handler` (a form
    // whose tools act on something else than a ledger account).
    QMenu *menuWith(QWidget *owner, std::function<void(Action)> handler, const QStringList &names);
    // Shows `menu` on a right click in `widget`.
    static void popupOn(QMenu *menu, QWidget *widget);
    // The tool a Ctrl key stands for (Ctrl+F2, Ctrl+Insert, Ctrl+F5).
    static std::optional<Action> ctrlAction(const QKeyEvent &event);
    // Ctrl+F2, Ctrl+Insert, Ctrl+F5 on a given account.
    bool ctrlKeyOn(const QKeyEvent &event, quint32 account);

private:
    void buildMenu(QWidget *form);
    QMenu *makeMenu(QWidget *parent, std::function<void(Action)> handler, const QStringList &names);
    void act(Action action);
    void dropOnUntick(QCheckBox *box, QLineEdit *id, QLineEdit *name);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    ContextSource m_context;
    Controls m_c;
    QMenu *m_menu = nullptr;
};
