#pragma once

#include <QGroupBox>

class AccountHub;
class HubPickers;
class HubRecords;
class QLineEdit;
class QRadioButton;

// The "store or goods group" box of the bulk goods forms: a radio button and
// a name edit for each. Editing keys on a name edit (Backspace, Delete to
// "Z", the numeric pad, F3, a click) open the store picker or the goods
// picker; a choice is reported by key or id for the form to read. Enter on
// a name edit moves on when something is chosen, else opens the picker too.
class StoreOrGroupChoice : public QGroupBox
{
    Q_OBJECT
public:
    // pickers may be null: the name edits then open nothing.
    StoreOrGroupChoice(const QString &title, AccountHub &hub, HubRecords &records, HubPickers *pickers,
                       QWidget *parent = nullptr);

    // The name edits are Ed_Store and Ed_UpStuff unless a form names them
    // otherwise.
    void setEditNames(const QString &storeEdit, const QString &groupEdit);

    bool byStore() const;
    bool byGroup() const;
    void setStore(const QString &name);    // checks the store radio button
    void setGroup(const QString &name);    // checks the group radio button
    void clearStore();
    void clearGroup();
    bool chosen() const;
    // The caption of the checked radio button and the name chosen with it.
    QString chosenCaption() const;
    QString chosenName() const;

    void chooseStore();
    void chooseGroup();

signals:
    void storeChosen(int keyNum);
    void groupChosen(quint32 groupId);
    void moveOn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    QRadioButton *m_byStore = nullptr;
    QRadioButton *m_byGroup = nullptr;
    QLineEdit *m_storeName = nullptr;
    QLineEdit *m_groupName = nullptr;
};
