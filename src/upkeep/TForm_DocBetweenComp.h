#pragma once

#include "platform/data/MemoryTable.h"
#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"

#include <QWidget>
#include <functional>

class CompanyCopyFrame;
class DBGridEh;
class HubEnvironment;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Copies chosen voucher rows of the current company into one new voucher
// of another company: the rows of one date or one voucher of the period
// are listed, the user ticks rows, tests the other company and copies.
// The new voucher takes the header of the last ticked row's voucher and the
// listed date, or the new date when its box is ticked.
class TForm_DocBetweenComp : public QWidget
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

    CompanyCopyTarget &target() { return m_target; }
    MemoryTable &rows() { return m_rows; }

    void Bit_ViewClick();
    bool Bit_WorkClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFilter();
    QWidget *buildCommands();
    void addMenus();
    void setUp();
    void fillTickedSums();
    void clearTickedSums();
    QString referenceDate() const;
    void dateLeft(QLineEdit *edit);
    void step(QLineEdit *edit, bool up);
    bool gridKey(const QKeyEvent *event);
    void newDateTicked();
    qint64 currentWhole(const QString &field) const;
    bool hasRows() const;
    void tellError(const QString &text) const;
    void editVoucher();
    void accountReport();
    void printSimple();
    void printCompound();

    Services m_s;
    CompanyCopyTarget m_target;
    MemoryTable m_rows;
    QString DateInMasEdit;
    QString m_listedDate;
    QRadioButton *RB_Date = nullptr;
    QRadioButton *RB_ID = nullptr;
    QLineEdit *Mask_Date01 = nullptr;
    QLineEdit *Ed_ID = nullptr;
    QCheckBox *RzCheckBox_DateWork = nullptr;
    QLineEdit *MaskEdit_DateWork = nullptr;
    CompanyCopyFrame *m_frame = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
};
