#pragma once

#include "invoices/counter/ScaleFormServices.h"

#include "platform/files/GridExporter.h"

#include <QWidget>

#include <memory>

class DBGridEh;
class DataSet;
class MemoryTable;
class QMenu;
class QProgressBar;
class QSpinBox;

// "بازگذاری ترازوی فروشگاهی": the goods that carry a scale memory number,
// with their four sale prices, and the load of the scale at a chosen price
// level. The load is one call of Rilo_Ins2Tozin between two counted
// progress stretches; while it runs the buttons, F4 and Esc are idle, so a
// second load cannot start inside the first.
class TForm_Rilo_Ins2Tozin : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kListCode = 2222023;
    static constexpr int kLoadCode = 2222022;

    explicit TForm_Rilo_Ins2Tozin(ScaleFormServices services, QWidget *parent = nullptr);
    ~TForm_Rilo_Ins2Tozin() override;

    MemoryTable &rows() const { return *m_rows; }
    bool loading() const { return m_loading; }
    // The wait before each progress step (100 ms, the window answering).
    void setStepWait(std::function<void()> wait) { m_wait = std::move(wait); }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

    void Bit_LoadClick();    // F4
    void Bit_PrintClick();   // F11
    QString exportRows();    // "خروجی به اکسل"; the file written, empty when none

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    QWidget *buildMakers();
    void buildMenu();
    void loadList();
    void loadScale(int level);
    qint64 currentId() const;
    QString today() const;

    ScaleFormServices m_s;
    std::unique_ptr<DataSet> m_list;
    MemoryTable *m_rows = nullptr;
    DBGridEh *m_grid = nullptr;
    QSpinBox *m_level = nullptr;
    QProgressBar *m_progress = nullptr;
    QWidget *m_buttons = nullptr;
    QMenu *m_menu = nullptr;
    bool m_loading = false;
    std::function<void()> m_wait;
    GridExporter::FileChooser m_exportChooser;
};
