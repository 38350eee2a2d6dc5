#pragma once

#include "upkeep/SheetParentImportForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;
struct DocumentEngineContext;

// Accounts under one parent account from the marked rows of a sheet, each
// with its details (person type, national id, economic code, post code)
// and, when the row has a usable mobile number or address, a phone-book
// entry. Made for every fiscal period or for this one.
class TForm_Excel2CreateAcc : public SheetParentImportForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Excel2CreateAcc"); }
    static constexpr quint32 kFormCode = 992020000;

    explicit TForm_Excel2CreateAcc(Services services, QWidget *parent = nullptr);
    ~TForm_Excel2CreateAcc() override;

protected:
    void importRow() override;
    void afterRead() override;
    void beginTransfer() override;
    void finishTransfer() override;

private:
    void buildChoices();
    int personType() const;
    void writeDetails(qint64 account);
    void writeContact(qint64 account, const QString &name);

    QComboBox *RzCombo_StatusType = nullptr;
    QCheckBox *RzCheckBox_StatusType = nullptr;
    QRadioButton *RzRadioButton_AllYears = nullptr;
    QRadioButton *RzRadioButton_ThisYear = nullptr;
    std::unique_ptr<DocumentEngineContext> m_ctx;
};
