#pragma once

#include "platform/data/GroupPrintRun.h"
#include "reports/goods/InvoiceWorkForm.h"
#include "reports/goods/UserInvoicePrintTexts.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "چاپ فاکتورهای هرکاربر" (code 65469, form 4100300): the invoices of one
// kind in a range of dates or invoice numbers, of one counterparty and one
// marketer when chosen, narrowed on the loaded rows to the user who entered
// them, and printed one after the other through the invoice print: the
// ticked rows, or the list from its first or its current row, with a stop
// button between two invoices. F10 in the grid prints the focused invoice;
// F10 elsewhere prints the list.
class TForm_ReportPrintGroupUserWorkStuff : public InvoiceWorkForm
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 4100300;
    static constexpr int kLayoutTopic = 99;
    static constexpr int kAccountReport = 255;
    static QString className() { return QStringLiteral("TForm_ReportPrintGroupUserWorkStuff"); }

    explicit TForm_ReportPrintGroupUserWorkStuff(InvoiceWorkServices services, QWidget *parent = nullptr);

    qint16 FactorType = 0;

    void chooseKind(int kind);
    void Bit_ViewClick();
    // Answers the invoices printed.
    int printInvoices();
    void stopPrint() { m_run.stop(); }
    const GroupPrintRun &printRun() const { return m_run; }
    void printThisInvoice();
    void printList();
    void editInvoice();
    void editAccount();
    void accountReport();
    QString exportList();
    void columnSearch();
    DBGridEh *grid() const { return DBGrid_Work; }
    // The counterparty or marketer as the picker chose it.
    void setCounterparty(qint64 id, const QString &name);
    void setSaller(qint64 id, const QString &name);

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Party
    {
        QRadioButton *all = nullptr;
        QRadioButton *one = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;
        const char *missing = "";
    };

    void buildUi();
    QWidget *buildRange(QWidget *parent);
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildParty(QWidget *parent, Party &party, const QString &caption, const char *all, const char *one,
                        const char *name, const char *id);
    QWidget *buildUsers(QWidget *parent);
    QWidget *buildButtons();
    void addMenus();
    void addKeys();
    bool rangePasses();
    bool partyPasses(Party &party);
    void applyUserFilter();
    void pick(Party &party, const QString &keyText);
    void setParty(Party &party, qint64 id, const QString &name);
    qint64 partyId(const Party &party) const;
    bool byNumber() const;
    QString userName() const;
    UserInvoicePrintTexts::Range range() const;
    bool gridKey(QObject *watched, QEvent *event);
    bool partyEvent(QObject *watched, QEvent *event);
    bool editKey(QObject *watched, QEvent *event);

    GroupPrintRun m_run;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QRadioButton *Radio_SFactorNum = nullptr;
    QLineEdit *MaskDate_01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QLineEdit *Ed_FactorNum01 = nullptr;
    QLineEdit *Ed_FactorNum02 = nullptr;
    QList<QRadioButton *> m_kinds;
    Party m_acc;
    Party m_saller;
    QComboBox *RzCombo_User = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
};
