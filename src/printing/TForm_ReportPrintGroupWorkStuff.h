#pragma once

#include "printing/PrintListForm.h"

class QRadioButton;

// "چاپ فاکتور" (form 6979): the invoices of one kind in a range of dates or
// numbers, of one counterparty and one seller when chosen, printed one after
// the other through the invoice print: the ticked ones, or the whole list
// from its first or current row, with a stop button. F10 in the grid prints
// the current invoice; elsewhere in the form it prints the list.
class TForm_ReportPrintGroupWorkStuff : public PrintListForm
{
    Q_OBJECT
public:
    static constexpr quint32 kFormNUpMenu = 4060500;
    static constexpr int kLayoutOption = 6;
    static constexpr int kAccountReport = 255;
    enum class Mode { Date, Number };

    explicit TForm_ReportPrintGroupWorkStuff(PrintListServices services, QWidget *parent = nullptr);

    qint16 FactorType = 0;

    void chooseKind(int kind);
    void Bit_ViewClick();
    // Answers the invoices printed.
    int groupPrint();
    void printThisInvoice();
    void printReport();
    void editInvoice();
    void editAccount();
    void accountReport();
    QString exportGrid();
    Mode mode() const { return m_mode; }
    // The counterparty or seller as the picker chose it (tests set it).
    void setCounterparty(qint64 id, const QString &name);
    void setSeller(qint64 id, const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Party
    {
        QRadioButton *all = nullptr;
        QRadioButton *one = nullptr;
        class QLineEdit *name = nullptr;
        qint64 id = 0;
    };

    void buildUi();
    QWidget *buildKinds();
    QWidget *buildRange();
    QWidget *buildParties();
    QWidget *buildCommands();
    void addMenus();
    void setUp();
    void chooseMode(Mode mode);
    bool filtersPass();
    void pick(Party &party, bool seller, const QString &keyText);
    void setParty(Party &party, qint64 id, const QString &name);
    QString kindTitle() const;

    Mode m_mode = Mode::Date;
    Party m_account;
    Party m_seller;
    QRadioButton *Radio_Date = nullptr;
    QRadioButton *Radio_Number = nullptr;
    class QLineEdit *Ed_FactorID01 = nullptr;
    class QLineEdit *Ed_FactorID02 = nullptr;
    QList<QRadioButton *> m_kindOptions;
};
