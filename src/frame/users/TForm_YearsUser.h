#pragma once

#include "frame/users/PeriodAccessRows.h"

#include <QWidget>

class DBGridEh;
class HubEnvironment;

// Which user may open which active fiscal period: Space switches a row,
// F5 saves after a question.
class TForm_YearsUser : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_YearsUser"); }

    explicit TForm_YearsUser(HubEnvironment &env, QWidget *parent = nullptr);

    void save();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();

    PeriodAccessRows m_rows;
    DBGridEh *m_grid = nullptr;
};
