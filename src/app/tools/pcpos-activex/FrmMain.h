#pragma once

#include "platform/devices/IQuillex.h"
#include "platform/devices/PcPosComponentLoader.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace quillet {

// "Main": tries the Tolmo provider's Quillex control by hand: a sale, card
// information once or continuously, and the last logged transactions, each
// after the connection set-up; every answer the control reports is printed.
class FrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMain(PcPosComponentLoader components = PcPosComponentLoader(), QWidget *parent = nullptr);
    ~FrmMain() override;

    void btnSaleClick();
    void btnCardInfoClick();
    void chbCardInfoClick();
    void btnLogsClick();

    void pcPosSaleResult(const QuillexSaleResult &result);
    void pcPosCardInfoResult(const QStringList &info);
    void pcPosLogResult(const QList<QuillexLogEntry> &logs);

private:
    void buildUi();
    void FormLoad();
    // The connection set-up; setAgain sets the address and port once more
    // whichever type is chosen.
    void setUp(bool setAgain);
    // Runs a handler; an error goes to the box and the boxes keep their text.
    void guarded(const std::function<void()> &steps);
    int portNumber() const;

    PcPosComponentLoader m_components;
    std::unique_ptr<IQuillex> pcPos;
    QLineEdit *txtIP = nullptr;
    QLineEdit *txtPort = nullptr;
    QComboBox *cmbPorts = nullptr;
    QRadioButton *rbLan = nullptr;
    QRadioButton *rbSerial = nullptr;
    QLineEdit *txtAmount = nullptr;
    QComboBox *cmbDivisions = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *txtCardInfo = nullptr;
    QPlainTextEdit *txtResult = nullptr;
    QCheckBox *chbCardInfo = nullptr;
};

} // namespace quillet
