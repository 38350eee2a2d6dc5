#pragma once

#include "reports/goods/InvoiceWorkServices.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// One filter of a trade report: "همه" or one chosen goods item or account,
// its name in a read-only edit whose keys open the picker, its id in a
// hidden edit. Entering the name edit ticks the second radio; clicking "همه"
// empties both edits.
class TradePartyFilter : public QObject
{
    Q_OBJECT
public:
    using Picked = InvoiceWorkServices::Picked;
    using Picker = std::function<std::optional<Picked>(const QString &keyText)>;

    struct Names
    {
        const char *all;
        const char *chosen;
        const char *name;
        const char *id;
    };

    TradePartyFilter(const QString &title, const QString &chosenCaption, const Names &names, QWidget *parent);

    QGroupBox *box() const { return m_box; }
    QRadioButton *allRadio() const { return m_all; }
    QRadioButton *chosenRadio() const { return m_chosen; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *idEdit() const { return m_id; }

    void setPicker(Picker picker) { m_picker = std::move(picker); }
    // "همه" as a click would choose it.
    void chooseAll();
    void choose(const Picked &picked);
    // The id the report passes: 0 for "همه" or for an empty id edit.
    qint64 passedId() const;
    // "همه" is chosen or an id is there.
    bool holds() const;

signals:
    void allClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pick(const QString &keyText);

    QGroupBox *m_box;
    QRadioButton *m_all;
    QRadioButton *m_chosen;
    QLineEdit *m_name;
    QLineEdit *m_id;
    Picker m_picker;
};
