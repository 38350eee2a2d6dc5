#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QWidget;

// The special-voucher group of the cheque sheets ("    ثبت سند حسابداری خاص  ",
// RzGroup_CustomDoc): no voucher at all (RzCheck_NoAccDoc) or only the
// notes side (RzCheck_1RowDoc). Unticking the group unticks both boxes.
class ChequeVoucherOptions : public QObject
{
    Q_OBJECT
public:
    ChequeVoucherOptions(const QString &notesOnlyCaption, QWidget *parent);

    QGroupBox *group() const { return m_group; }
    QCheckBox *noVoucher() const { return m_noVoucher; }
    QCheckBox *notesOnly() const { return m_notesOnly; }

    // Ticking one box unticks the other and warns (title "ثبت بدون سند")
    // with that box's text.
    using Warn = std::function<void(const QString &text)>;
    void excludeEachOther(const QString &notesOnlyWarning, Warn warn);

    // No voucher wins over the notes side only.
    ChequeVoucherOption option() const;

private:
    void ticked(QCheckBox *box);

    QGroupBox *m_group = nullptr;
    QCheckBox *m_noVoucher = nullptr;
    QCheckBox *m_notesOnly = nullptr;
    QString m_notesOnlyWarning;
    Warn m_warn;
};
