#pragma once

#include "upkeep/RepairFormLinks.h"
#include "upkeep/StayOnTopDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TForm_Pro;

// Deleting every document of the current fiscal period, or of all periods
// (router code 1140600), after three questions. The deletion is one
// transaction: it deletes everything it should or nothing.
class TForm_DelOrTruncateDocComp : public StayOnTopDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_DelOrTruncateDocComp"); }

    TForm_DelOrTruncateDocComp(TForm_Pro &pro, RepairFormLinks links, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool mayClose() const override { return m_ready; }

private:
    void buildUi();
    void deleteDocuments();
    bool agreed();

    TForm_Pro &m_pro;
    RepairFormLinks m_links;
    // TS4CanDoWorking: cleared while the deletion runs.
    bool m_ready = true;
    QLineEdit *m_company = nullptr;
    QLineEdit *m_period = nullptr;
    QComboBox *m_periods = nullptr;
    QRadioButton *m_thisPeriod = nullptr;
    QRadioButton *m_allPeriods = nullptr;
};
