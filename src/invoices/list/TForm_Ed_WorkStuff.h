#pragma once

#include "invoices/list/WorkStuffListBase.h"

class QCheckBox;
class QRadioButton;

// The invoice list ("ویرایش فاکتور"): the invoices of one kind in the fiscal
// period found by one key (invoice number, voucher, paper number, date, a
// word of a row's goods description or a row's unit price), one line per
// goods row. On the chosen row it edits, deletes, prints the invoice, its
// voucher and its store paper, copies the invoice into another kind, and
// opens the goods and account lookups; PgUp and PgDn step through the
// invoices by the focused key.
class TForm_Ed_WorkStuff : public WorkStuffListBase
{
    Q_OBJECT
public:
    static constexpr quint32 kFormNUpMenu = 1051100;
    static constexpr int kLayoutTopic = 6;

    explicit TForm_Ed_WorkStuff(WorkStuffListServices services, QWidget *parent = nullptr);
    ~TForm_Ed_WorkStuff() override;

    static QString className() { return QStringLiteral("TForm_Ed_WorkStuff"); }

    // Commands, as the buttons, keys and menus run them.
    void chooseKind(int kind);
    void Bit_PrintClick() override;
    void Bit_PrintDocClick();
    void printStorePaper();
    void printBarcode();

protected:
    ProcParams searchParams(SearchType type, const QString &key) const override;
    WorkStuffListRules::KeyCheck checkKey(SearchType type, const QString &key) const override;
    DocumentListStepping stepping() const override;
    FormSettings settings() const override;
    WorkStuffListRules::ExportNames exportNames() const override;
    void setUp() override;
    void afterSearch() override;

private:
    void buildUi();
    QWidget *buildKinds();
    void readKindSettings();
    void showProfitColumns();
    bool allUserManagerRights() const;

    QList<QRadioButton *> m_kindRadios;
    QCheckBox *CheckBox_ShowRemainAcc = nullptr;
    QCheckBox *CheckBox_PrintPayment4Booth = nullptr;
};
