#pragma once

#include <QWidget>

class HubEnvironment;
class QPlainTextEdit;

// "گزینه ها چاپ" (form 64440): the company's closing text of sale invoice
// sheets (kind 6) and of sale pre-invoice sheets (kind 62), read each time
// the form shows. A box blank after trimming is not written, so the stored
// text of its kind stays.
class TForm_PrintSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 500;

    explicit TForm_PrintSetting(HubEnvironment *env, QWidget *parent = nullptr);

    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QPlainTextEdit *textBox(const QString &name);
    QString storedText(int kind) const;
    void save(QPlainTextEdit *box, int kind);

    HubEnvironment *m_env;
    QPlainTextEdit *Memo_SaleDesc = nullptr;
    QPlainTextEdit *Memo_PreSaleDesc = nullptr;
};
