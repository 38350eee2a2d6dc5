#pragma once

#include "printing/PrintListForm.h"

class QLineEdit;

// "چاپ سند های قطعی شده" (form 1010): the vouchers of a range that have a
// final number, one line each with its row count, totals and balance. One
// voucher is printed or previewed, all listed vouchers printed in one run
// with a stop button, or each exported to its own PDF file.
class TForm_PrintDecisiveDoc : public PrintListForm
{
    Q_OBJECT
public:
    static constexpr quint32 kFormNUpMenu = 4010300;

    explicit TForm_PrintDecisiveDoc(PrintListServices services, QWidget *parent = nullptr);

    void Bit_ViewClick();
    void printOne(bool preview);
    // Answers the vouchers printed.
    int groupPrint();
    // Answers the folder written to; empty when nothing ran.
    QString exportPdf();
    void printReport();
    QString exportGrid();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QWidget *buildCommands();
    void setUp();
    bool canRun() const;
    void printCurrent(bool toPdf, const QString &folder);

};
