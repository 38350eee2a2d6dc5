#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The check of a party's national id with the tax system on the account
// editors' economic pages: the button "بررسی با سامانه مودیان" asks the tax
// system for the trimmed id of its edit and writes the six lines of the
// answer into its read-only memo. Nothing is copied into the form. The
// lookup belongs to the tax subsystem; until it is given, the button is off.
class EconomicCodeCheck : public QWidget
{
    Q_OBJECT
public:
    using Lookup = std::function<QStringList(const QString &nationalId)>;

    EconomicCodeCheck(QLineEdit *nationalId, QWidget *parent);

    void setLookup(Lookup lookup);
    void clear();
    void check();

private:
    QLineEdit *m_nationalId;
    Lookup m_lookup;
    QPushButton *Bit_TaxCheck = nullptr;
    QPlainTextEdit *Memo_Tax = nullptr;
};
