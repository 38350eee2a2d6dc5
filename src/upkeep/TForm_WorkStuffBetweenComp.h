#pragma once

#include "platform/files/GridExporter.h"
#include "upkeep/CompanyCopyListForm.h"

#include <functional>
#include <optional>

class HubEnvironment;
class QLineEdit;
class QRadioButton;

// Copies chosen invoices of one kind of the current company, with their
// vouchers, goods rows and the cheque documents of those vouchers, into
// another company: the invoices of one date or one number of the period,
// of all accounts or one, of all marketers or one, are listed; the user
// ticks invoices, tests the other company and copies. The copies take the
// listed date, or the new date when its box is ticked.
class TForm_WorkStuffBetweenComp : public CompanyCopyListForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_WorkStuffBetweenComp"); }

    struct PickedAccount
    {
        qint64 id = 0;
        QString name;
    };

    struct Services
    {
        HubEnvironment *env = nullptr;
        CompanyCopyRun::Services copy;
        // The report right (position 4) of a rights column.
        std::function<bool(const QString &rightsColumn)> reportRight;
        // The hub's account picker near the form, with the source kind and
        // the text of the key that opened it.
        std::function<std::optional<PickedAccount>(QWidget *form, int sourceKind, const QString &keyText)> pickAccount;
        std::function<void(int idMain, int kind)> printInvoice;
        std::function<void(int kind, qint64 id)> editDocument;
        std::function<void(qint64 account)> editAccount;
        std::function<void(qint64 account, const QString &date)> accountReport;
        GridExporter::FileChooser exportChooser;
    };

    TForm_WorkStuffBetweenComp(Services services, QWidget *parent = nullptr);

    int FactorType = 0;

    void chooseKind(int kind);
    void Bit_ViewClick();
    bool Bit_WorkClick();
    QString exportList();

protected:
    QString listedDate() const override;
    void setUp() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Party
    {
        QRadioButton *all = nullptr;
        QRadioButton *one = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;
        bool marketer = false;
    };

    void buildUi();
    QWidget *buildKinds();
    QWidget *buildShow();
    QWidget *buildParty(Party &party, const QString &caption, const QString &nameEdit, const QString &idEdit);
    QWidget *buildCommands();
    void addMenus();
    bool filtersPass();
    void step(QLineEdit *edit, bool up);
    bool partyEvent(Party &party, QObject *watched, QEvent *event);
    void pick(Party &party, const QString &keyText);
    void setParty(Party &party, qint64 id, const QString &name);
    bool gridKey(const QKeyEvent *event);
    void editInvoice();
    void editAccount();
    void accountReport();
    void printInvoice();

    Services m_s;
    QList<QRadioButton *> m_kindRadios;
    QRadioButton *RB_Date = nullptr;
    QRadioButton *RB_Number = nullptr;
    QLineEdit *MaskDate_01 = nullptr;
    QLineEdit *Ed_FactorNum01 = nullptr;
    Party m_account;
    Party m_marketer;
};
