/*
 * Builds the balance status window in detail-account mode by passing true to the protected base
 * constructor.
 */
#include "reports/financial/TForm_RemainStatusAccNew.h"

TForm_RemainStatusAccNew::TForm_RemainStatusAccNew(StatementServices services, QWidget *parent)
    : TForm_RemainStatusAcc(std::move(services), true, parent)
{
    setObjectName(QStringLiteral("Form_RemainStatusAccNew"));
}
