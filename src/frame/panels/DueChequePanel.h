#pragma once

#include "frame/panels/ReportBarSlider.h"

#include <QWidget>

class DataSet;
class DBGridEh;
class HubEnvironment;
class MemoryTable;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class RightsSource;
struct GridColumn;

// The due-cheque panel of the main form (`Panel_ShowChek`) with the two
// cheque lists under it (`DBGridEh_InpCheck`, `DBGridEh_OutCheck`, hidden
// until asked for) and the movement of the report bar that takes their
// place when neither list is asked for.
//
// The cheques come from the data sets `DataSP4_RepInpCheck` (catalogue code
// 30) and `DataSP4_RepOutCheck` (code 20) through the catalogue; while the
// cheque procedures are not registered the lists stay empty.
//
// Hooking into the main form:
//   auto *cheques = new DueChequePanel(env, rights, mainForm);
//   cheques->setReportBar(RzGroupBar_ReportAll);
//   at start-up after login: cheques->PRO_Setting4ReportChek();
//     then, with the cheque rights, cheques->configureDataSets() and
//     fillCheques(DueChequeQuery::ReceivedCheques / PaidCheques) for the
//     reminders (the same sets serve the installment kinds).
class DueChequePanel : public QWidget
{
    Q_OBJECT

public:
    DueChequePanel(HubEnvironment &env, RightsSource &rights, QWidget *parent = nullptr);

    QFrame *panel() const { return m_panel; }
    QLineEdit *startEdit() const { return m_start; }
    QLineEdit *endEdit() const { return m_end; }
    DBGridEh *inputGrid() const { return m_inpGrid; }
    DBGridEh *outputGrid() const { return m_outGrid; }
    DataSet *DataSP4_RepInpCheck() const { return m_inpSet; }
    DataSet *DataSP4_RepOutCheck() const { return m_outSet; }
    ReportBarSlider &reportBarSlider() { return m_slider; }
    void setReportBar(QWidget *bar) { m_slider.setBar(bar); }

    // Both dates := today, or the period's last day when today is later.
    void PRO_Setting4ReportChek();
    // Configures the two data sets from the catalogue (once); false when a
    // code's procedure is not registered.
    bool configureDataSets();
    // Fills the received-cheque set (`input`) or the paid one with the given
    // document kind in the panel's date range; the number of rows.
    int fillCheques(bool input, int documentKind);

    void Bit_ShowCheckClick();
    void PRO_ShowPanelReport();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QLineEdit *dateEdit(const QString &name);
    DBGridEh *chequeGrid(const QString &name, MemoryTable *table, const QList<GridColumn> &columns);
    bool datesAreValid();
    bool mayReport(const QString &rightsColumn) const;
    void showList(bool input, bool wanted);
    int reportBarTop() const;

    HubEnvironment &m_env;
    RightsSource &m_rights;
    QFrame *m_panel = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QPushButton *m_show = nullptr;
    QCheckBox *m_inpCheck = nullptr;
    QCheckBox *m_outCheck = nullptr;
    DBGridEh *m_inpGrid = nullptr;
    DBGridEh *m_outGrid = nullptr;
    MemoryTable *m_inpTable = nullptr;
    MemoryTable *m_outTable = nullptr;
    DataSet *m_inpSet = nullptr;
    DataSet *m_outSet = nullptr;
    ReportBarSlider m_slider;
};
