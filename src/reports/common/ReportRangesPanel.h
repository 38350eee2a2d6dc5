#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QLineEdit;
class ReportDateBoxes;
class ReportRangeBox;

// The three filters the statements share, one line each: "تاریخ" with the
// start and end dates, "شناسه" with the first and last voucher id, "شماره"
// with the first and last final number. The controls carry the names the
// forms give them (RzCheck_Date, MaskEdit01, MaskEdit02, RzCheck_IDDoc,
// Ed_IDDoc01, Ed_IDDoc02, RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02).
class ReportRangesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReportRangesPanel(QWidget *parent);
    ~ReportRangesPanel() override;

    ReportDateBoxes &dates() const { return *m_dates; }
    const ReportRangeBox &ids() const { return *m_ids; }
    const ReportRangeBox &numbers() const { return *m_numbers; }

    // Dates ticked from start to end; both ranges unticked at "0".
    void reset(const QString &start, const QString &end);
    // The ticked filters as one text: each its lead, its two values and the
    // word between them, one after the other in this order (dates, numbers,
    // ids); a filter whose lead is empty is left out.
    struct Leads
    {
        QString dates, numbers, ids, between;
    };
    QString describe(const Leads &leads) const;

    QCheckBox *RzCheck_Date = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    QCheckBox *RzCheck_IDDoc = nullptr;
    QLineEdit *Ed_IDDoc01 = nullptr;
    QLineEdit *Ed_IDDoc02 = nullptr;
    QCheckBox *RzCheck_NumDoc = nullptr;
    QLineEdit *Ed_NumDoc01 = nullptr;
    QLineEdit *Ed_NumDoc02 = nullptr;

private:
    ReportDateBoxes *m_dates = nullptr;
    std::unique_ptr<ReportRangeBox> m_ids;
    std::unique_ptr<ReportRangeBox> m_numbers;
};
