#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class CompanyCopyFrame;
class HubEnvironment;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// What the lists that copy documents into another company share: the list
// with its ticked rows and their sums in the footer, the frame that tests
// the other company, the optional new date that stands in for the listed
// one, the window's size and layout kept under the form's code, and the
// copy itself over the other company's connection.
class CompanyCopyListForm : public QWidget
{
    Q_OBJECT
public:
    CompanyCopyTarget &target() { return m_target; }
    MemoryTable &rows() { return m_rows; }

protected:
    struct Design
    {
        quint32 formCode = 0;
        int layoutOption = 0;
        QString idField;         // counted under the ticked rows
        QStringList sumFields;   // summed under the ticked rows
    };
    // A grid command: its menu item's name and text, and what it does.
    struct GridAction
    {
        QString name;
        QString text;
        std::function<void()> run;
    };

    CompanyCopyListForm(HubEnvironment &env, Design design, QWidget *parent);

    // The date edit of the list, which the new date stands in for.
    virtual QString listedDate() const = 0;
    // The list's own first state, before the frame starts.
    virtual void setUp() = 0;

    CompanyCopyFrame *buildFrame();
    DBGridEh *buildGrid(const QList<GridColumn> &columns);
    // The new-date box and edit, made in the panel given.
    void buildNewDate(const QString &caption, QWidget *panel);
    void addGridActions(const QList<GridAction> &actions);

    QString referenceDate() const;
    void newDateTicked();
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;
    void tellError(const QString &text) const;
    void clearTickedSums();
    void fillTickedSums();
    // The ticked rows' record numbers, lowest first.
    QList<int> tickedInOrder() const;
    // The copy of the ticked rows, dated by the new date or by the last
    // ticked row's date, through the other company's connection.
    bool runCopy(CompanyCopyRun::Copy copy, const CompanyCopyRun::Services &services);

    static QLineEdit *dateEdit(const QString &name, QWidget *parent);
    static QPushButton *button(const QString &name, const QString &text, QWidget *parent);
    static Qt::KeyboardModifiers modifiersOf(const QKeyEvent *event);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    HubEnvironment &m_env;
    Design m_design;
    CompanyCopyTarget m_target;
    MemoryTable m_rows;
    QString DateInMasEdit;
    QCheckBox *RzCheckBox_DateWork = nullptr;
    QLineEdit *MaskEdit_DateWork = nullptr;
    CompanyCopyFrame *m_frame = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
};
