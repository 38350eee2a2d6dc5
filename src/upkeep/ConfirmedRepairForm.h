#pragma once

#include "upkeep/RepairFormLinks.h"
#include "upkeep/StayOnTopDialog.h"

#include <QList>

class QCheckBox;
class QLabel;

// A whole-database repair the administrator starts after ticking every
// confirmation box: the index rebuild and the re-posting. The work runs on
// the database itself, after a backup; while it runs the form refuses to
// close.
class ConfirmedRepairForm : public StayOnTopDialog
{
    Q_OBJECT

public:
    // One confirmation box: its control name and caption.
    struct Confirmation
    {
        QString name;
        QString caption;
    };

    ConfirmedRepairForm(RepairFormLinks links, QWidget *parent);

protected:
    void buildUi(const QList<Confirmation> &boxes, const QString &runCaption, const QString &runName);
    void showEvent(QShowEvent *event) override;
    bool mayClose() const override { return !m_working; }
    // Connects to the database as configured; false with the message 301
    // or 302 in the status when it cannot.
    bool connectLocally();
    bool allConfirmed() const;
    void setResult(const QString &text);
    QString result() const;
    virtual void runWork() = 0;

    RepairFormLinks m_links;
    // TS4DocWork: set while the procedure runs.
    bool m_working = false;

private:
    QList<QCheckBox *> m_boxes;
    QLabel *m_result = nullptr;
};
