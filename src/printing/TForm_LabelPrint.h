#pragma once

#include "printing/LabelPrintServices.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// "چاپ برچسب": a two-column label of a doctor, a colour shade, a patient
// and a date, previewed or designed through its template
// "Label4Dentist-2Col-01.fr3".
class TForm_LabelPrint : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kTemplate = QStringLiteral("Label4Dentist-2Col-01.fr3");

    explicit TForm_LabelPrint(LabelPrintServices services, QWidget *parent = nullptr);

    void print(bool design);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void fillDoctors();

    LabelPrintServices m_s;
    QComboBox *RzCombo_Doctore = nullptr;
    QComboBox *RzCombo_Color = nullptr;
    QLineEdit *Ed_Person = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLineEdit *Ed_PrintFileName = nullptr;
};
