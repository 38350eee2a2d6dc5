#pragma once

#include "reports/goods/StockReportServices.h"

#include <QObject>
#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// The choice of the stock reports "  انبار یا سرگروه    ": a store
// (Radio_Store, Ed_Store) or a goods group (Radio_Stuff, Ed_UpStuff), each
// picked through the hub's picker from a key or a click in its box, with
// the store's key number (Ed_StoreID) and the group's id and level
// (Ed_StuffID, Ed_StuffLv) in hidden edits. Entering a box checks its
// radio button; a new pick runs the report (changed()).
class StoreGroupChoice : public QObject
{
    Q_OBJECT
public:
    struct Chosen
    {
        int level = 0;     // 0 a store
        qint64 id = 0;     // 0 nothing chosen
    };

    // activity: the value the group picker is given (0 inactive goods too).
    StoreGroupChoice(StockReportServices services, std::function<int()> activity, QWidget *parent);

    QGroupBox *box() const { return m_box; }
    // The hidden edits, for the form's hidden panel.
    QList<QWidget *> carriers() const;

    void reset();
    // What Show runs with: the checked side's key or id; the other side's
    // name is cleared.
    Chosen take();
    bool storeChecked() const;
    QString storeName() const;
    QString groupName() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickStore(const QString &keyText);
    void pickGroup(const QString &keyText);

    StockReportServices m_services;
    std::function<int()> m_activity;
    QGroupBox *m_box = nullptr;
    QRadioButton *Radio_Store = nullptr;
    QRadioButton *Radio_Stuff = nullptr;
    QLineEdit *Ed_Store = nullptr;
    QLineEdit *Ed_UpStuff = nullptr;
    QLineEdit *Ed_StoreID = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffLv = nullptr;
};
