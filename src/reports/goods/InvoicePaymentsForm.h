#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/InvoicePaymentsServices.h"
#include "reports/goods/PaymentListKinds.h"

#include <QList>

class DBGridEh;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;

// The invoice payment lists: for one invoice kind at a time, each invoice
// of a date range with its payable amount, what was paid against it, what
// remains and the paid amount by means (AV_ReportPayment4WorkStuff),
// narrowed by counterparty, marketer and the user who entered it; totals
// of all and of the selected rows; print and export of the list; edit and
// print of the focused invoice, edit and turnover of its account. Every
// opening is a new window. The two lists differ in the points Variant
// names.
class InvoicePaymentsForm : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 6179;
    static constexpr int kAccountReport = 255;

    ~InvoicePaymentsForm() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_F2Click();
    void Bit_F10Click();
    void Bit_F11Click();
    void editRowAccount();
    void rowAccountReport();
    void columnSearch();
    // The file written; empty when nothing was.
    QString N_ExportEhGrid2ExcelClick();

    // The kind admitted by the last show (0 when none was).
    quint16 factorType() const { return FactorType; }
    // The kind code the marketer picker offers accounts of.
    int marketerPickerKind() const;
    DBGridEh *grid() const { return m_grid; }

    struct Variant
    {
        int formNUpMenu = 0;
        int layoutTopic = 0;
        const char *objectName = "";
        QString caption;
        const char *gridName = "DBGrid_Work";
        bool userFirst = false;
        // A click on a kind radio admits the kind only with the report right.
        bool clickChecksRight = false;
        // A change of the marketer id shows the list at once.
        bool marketerRefreshes = true;
        QString exportHeadingPrefix;
        QString exportDatePrefix;
        QSize least;
    };

protected:
    InvoicePaymentsForm(InvoicePaymentsServices services, const Variant &variant, QWidget *parent);

    void prepare() override;
    DataSet completedRows(DataSet rows) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilters();
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildParty(QWidget *parent, const QString &title, const char *all, const char *chosen, const char *name,
                        const char *id, QRadioButton *&allRadio, QRadioButton *&chosenRadio, QLineEdit *&nameEdit,
                        QLineEdit *&idEdit);
    QWidget *buildUsers(QWidget *parent);
    QWidget *buildButtons();
    void buildMenu();
    void kindClicked(int kind, const QString &rightsColumn);
    const PaymentListKinds::Kind *tickedKind() const;
    void applyDueDateRule();
    void showDueDate(bool shown);
    bool chosenId(QRadioButton *all, QLineEdit *id, const QString &missing, qint64 &value) const;
    void lookup(bool marketer, int key, const QString &keyText);
    bool lookupKey(QObject *watched, const QKeyEvent *key);
    bool dateHolds(const QString &date) const;
    QString chosenUserName() const;

    InvoicePaymentsServices m_s;
    Variant m_variant;
    quint16 FactorType = 0;

    DBGridEh *m_grid = nullptr;
    QWidget *Panel_Work = nullptr;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<QRadioButton *> m_kindRadios;
    QRadioButton *Radio_AllAcc = nullptr;
    QRadioButton *Radio_SelAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QRadioButton *Radio_AllSaller = nullptr;
    QRadioButton *Radio_SelSaller = nullptr;
    QLineEdit *Ed_Saller = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QComboBox *RzCombo_User = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
};
