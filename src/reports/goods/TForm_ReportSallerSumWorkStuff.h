#pragma once

#include "reports/goods/InvoiceWorkForm.h"

#include <QList>

class QLineEdit;
class QRadioButton;

// "مبلغ و تعداد فاکتور بازاریاب" (code 4120400): per marketer, for one
// invoice kind and a range of invoice dates or numbers, the number of
// invoices, their payable amounts, the marketer's shares and the rows per
// invoice, narrowed to chosen counterparties (or groups) and marketers,
// each picked several at a time.
class TForm_ReportSallerSumWorkStuff : public InvoiceWorkForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4120400;
    static constexpr int kFormNUpMenu = 4120400;
    static constexpr int kLayoutTopic = 4120400;
    static QString className() { return QStringLiteral("TForm_ReportSallerSumWorkStuff"); }

    explicit TForm_ReportSallerSumWorkStuff(InvoiceWorkServices services, QWidget *parent = nullptr);
    ~TForm_ReportSallerSumWorkStuff() override;

    void Bit_ViewClick();
    void Bit_PrintReportClick();
    QString exportSheet();
    void editMarketer();
    void marketerReport();
    DBGridEh *grid() const { return DBGrid_Work; }
    int factorType() const { return FactorType; }

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kind;
    static const QList<Kind> &kinds();

    QWidget *buildRange(QWidget *parent);
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildParty(QWidget *parent, const QString &title, const char *all, const char *chosen, const char *name,
                        const char *id, QRadioButton *&allRadio, QLineEdit *&nameEdit, QLineEdit *&idEdit);
    void workOutKind();
    const Kind *checkedKind() const;
    bool rangeHolds() const;
    void pick(bool marketer, int key, const QString &keyText);
    void tell(const QString &message) const;

    int FactorType = 0;
    QRadioButton *Radio_SFactorNum = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QLineEdit *Ed_FactorNum01 = nullptr;
    QLineEdit *Ed_FactorNum02 = nullptr;
    QLineEdit *MaskDate_01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<QRadioButton *> m_kindRadios;
    QRadioButton *Radio_AllAcc = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QRadioButton *Radio_AllSaller = nullptr;
    QLineEdit *Ed_Saller = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
};
