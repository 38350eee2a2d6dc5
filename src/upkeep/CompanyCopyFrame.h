#pragma once

#include <QGroupBox>
#include <functional>

class CompanyCopyTarget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "second company" panel of the copy forms: the company combo, the
// name, period and user the test found, the test button and its label.
class CompanyCopyFrame : public QGroupBox
{
    Q_OBJECT
public:
    // referenceDate: the date whose period receives the copies; empty for
    // the target's first period.
    CompanyCopyFrame(CompanyCopyTarget &target, std::function<QString()> referenceDate, QWidget *parent);

    // FormShow: the target forgotten, the company list read, none chosen.
    void start();
    // The target forgotten: a copy waits for another test.
    void untest();
    void BitBtn_TSDBClick();

private:
    void showTarget();

    CompanyCopyTarget &m_target;
    std::function<QString()> m_referenceDate;
    QComboBox *RzCombo_CompID = nullptr;
    QLineEdit *Ed_CompName = nullptr;
    QLineEdit *Ed_YearsTB = nullptr;
    QLineEdit *Ed_UserTB = nullptr;
    QPushButton *BitBtn_TSDB = nullptr;
    QLabel *Label_TSDB = nullptr;
};
