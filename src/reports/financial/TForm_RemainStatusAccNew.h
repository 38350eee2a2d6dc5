#pragma once

#include "reports/financial/TForm_RemainStatusAcc.h"

// The balance status of the floating detail accounts (detail-account mode):
// always all of them, always as rows; the turnover is the detail-account
// turnover and the editor the detail-account editor.
class TForm_RemainStatusAccNew : public TForm_RemainStatusAcc
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4020700;
    static constexpr int kDetailTurnover = 4021100;
    static QString className() { return QStringLiteral("TForm_RemainStatusAccNew"); }

    explicit TForm_RemainStatusAccNew(StatementServices services, QWidget *parent = nullptr);
};
