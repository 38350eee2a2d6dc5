#pragma once

#include "upkeep/CompanyCopyListForm.h"

#include <functional>

class HubEnvironment;
class QLineEdit;
class QRadioButton;

// Copies chosen voucher rows of the current company into one new voucher
// of another company: the rows of one date or one voucher of the period
// are listed, the user ticks rows, tests the other company and copies.
// The new voucher takes the header of the last ticked row's voucher and the
// listed date, or the new date when its box is ticked.
class TForm_DocBetweenComp : public CompanyCopyListForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_DocBetweenComp"); }

    struct Services
    {
        HubEnvironment *env = nullptr;
        CompanyCopyRun::Services copy;
        std::function<void(int decisiveNum, int idMain)> printVoucher;
        std::function<void(int decisiveNum, int idMain)> printVoucherMulti;
        std::function<void(int kind, qint64 id, qint64 voucherId, qint64 rowId)> editDocument;
        std::function<void(int code, const QString &caption, qint64 objectId)> route;
    };

    TForm_DocBetweenComp(Services services, QWidget *parent = nullptr);

    void Bit_ViewClick();
    bool Bit_WorkClick();

protected:
    QString listedDate() const override;
    void setUp() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilter();
    QWidget *buildCommands();
    void addMenus();
    void dateLeft(QLineEdit *edit);
    void step(QLineEdit *edit, bool up);
    bool gridKey(const QKeyEvent *event);
    void editVoucher();
    void accountReport();
    void printSimple();
    void printCompound();

    Services m_s;
    QString m_listedDate;
    QRadioButton *RB_Date = nullptr;
    QRadioButton *RB_ID = nullptr;
    QLineEdit *Mask_Date01 = nullptr;
    QLineEdit *Ed_ID = nullptr;
};
