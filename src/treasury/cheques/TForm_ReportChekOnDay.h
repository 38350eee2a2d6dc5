#pragma once

#include "platform/data/MemoryTable.h"

#include <QWidget>

class DataSet;
class DBGridEh;
class HubEnvironment;
class HubRecords;
class QLineEdit;
class QPushButton;
class RightsSource;

// The cheques of the day ("چک های روز"): for a range of due dates, the
// received cheques still with the cash box above the paid cheques not yet
// passed, each list under its report right. A reminder that reads only; the
// main form opens it after login when cheques fall due.
class TForm_ReportChekOnDay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 991030010;
    // The grid layouts' keys: received, paid.
    static constexpr int kReceivedLayout = 3;
    static constexpr int kPaidLayout = 2;

    TForm_ReportChekOnDay(HubEnvironment &env, HubRecords &records, RightsSource &rights, QWidget *parent = nullptr);
    ~TForm_ReportChekOnDay() override;

    static QString className() { return QStringLiteral("TForm_ReportChekOnDay"); }

    // Both dates: today, or the period's last day once today is past it.
    void setDefaultRange();
    void Bit_ShowCheckClick();

    MemoryTable &receivedRows() { return m_inpTable; }
    MemoryTable &paidRows() { return m_outTable; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    DBGridEh *chequeGrid(const char *name, MemoryTable *table, bool received);
    bool datesAreValid();
    bool mayReport(const QString &rightsColumn) const;
    // Reopens one side's data set over the range and shows its rows; a
    // side the user may not report on is left empty.
    void fill(DataSet *set, MemoryTable &table, int documentKind, const QString &rightsColumn);
    void configureDataSets();

    HubEnvironment &m_env;
    HubRecords &m_records;
    RightsSource &m_rights;
    DataSet *DataSP_4Rep_InpCheck = nullptr;
    DataSet *DataSP_4Rep_OutCheck = nullptr;
    MemoryTable m_inpTable;
    MemoryTable m_outTable;

    QLineEdit *Mask_CheckStart = nullptr;
    QLineEdit *Mask_CheckEnd = nullptr;
    QPushButton *Bit_ShowCheck = nullptr;
    QPushButton *Bit_Close = nullptr;
    DBGridEh *DBGridEh_Inp = nullptr;
    DBGridEh *DBGridEh_Out = nullptr;
};
