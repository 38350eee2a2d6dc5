#pragma once

#include "treasury/cheques/ChequeAccountTools.h"

#include <QObject>
#include <QPoint>

class AccountHub;
class HubPickers;
class HubRecords;
class QKeyEvent;
class QLineEdit;
class QWidget;

// The header account of a document in a company that keeps detail
// accounts: the ledger account (Ed_NameAcc4_GroupTafsili, read-only, its
// picker opened by typing) and the floating detail account in its group
// (Ed_ShakhTafsili, Ed_NameAcc4_Tafsili), with the account's description
// (Ed_DescTafsili) and the hidden ids the save reads (Ed_IDAcc4_GroupTafsili,
// Ed_Ts4Tafsili_GroupTafsili, Ed_IdAcc4_Tafsili). The detail account's
// tools (menu PopupMenu_Acc, Ctrl+F2 edit, Ctrl+Insert create, Ctrl+F5 its
// turnover) act on the detail account. The form places the edits.
class DetailAccountHeader : public QObject
{
    Q_OBJECT
public:
    DetailAccountHeader(AccountHub &hub, HubRecords &records, ChequeAccountTools::ContextSource context,
                        QWidget *form);

    void setPickers(HubPickers *pickers) { m_pickers = pickers; }

    QLineEdit *accountName() const { return Ed_NameAcc4_GroupTafsili; }
    QLineEdit *tafsiliCode() const { return Ed_ShakhTafsili; }
    QLineEdit *tafsiliName() const { return Ed_NameAcc4_Tafsili; }
    QLineEdit *description() const { return Ed_DescTafsili; }
    QLineEdit *accountIdEdit() const { return Ed_IDAcc4_GroupTafsili; }
    QLineEdit *tafsiliIdEdit() const { return Ed_IdAcc4_Tafsili; }
    QLineEdit *tafsiliSwitchEdit() const { return Ed_Ts4Tafsili_GroupTafsili; }

    // The ids as the edits hold them; a text that is no number is 0.
    quint32 account() const;
    quint32 tafsili() const;
    // The ledger account asks for a detail account (switch 11).
    bool needsTafsili() const;

    // Shows the ledger account (an id that cannot be read empties it).
    void useAccount(quint32 accountId);
    // Shows the detail account (an id that cannot be read empties it).
    void useTafsili(quint32 tafsiliId);
    void clear();

    // The account picker at `at`; a picked account other than the one shown
    // drops the detail account. Answers whether one was picked.
    bool pickAccount(const QString &keyText, QPoint at);
    // The detail-account picker of the ledger account's group at `at`.
    bool pickTafsili(const QString &keyText, QPoint at);

    bool isAccountEdit(const QObject *watched) const;
    bool isTafsiliEdit(const QObject *watched) const;
    // Ctrl+F2, Ctrl+Insert and Ctrl+F5 in the detail-account edits.
    bool ctrlKey(const QObject *watched, const QKeyEvent &key);

    // Creates (0) or edits a floating detail account in the group of the
    // ledger account; an edited shown detail account shows its new name.
    void PRO_ShowCreateEditTafsili(qint32 IDTafsili4Work);

private:
    void act(ChequeAccountTools::Action action);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers = nullptr;
    ChequeAccountTools::ContextSource m_context;

    QLineEdit *Ed_NameAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_ShakhTafsili = nullptr;
    QLineEdit *Ed_NameAcc4_Tafsili = nullptr;
    QLineEdit *Ed_DescTafsili = nullptr;
    QLineEdit *Ed_IDAcc4_GroupTafsili = nullptr;
    QLineEdit *Ed_Ts4Tafsili_GroupTafsili = nullptr;
    QLineEdit *Ed_IdAcc4_Tafsili = nullptr;
};
