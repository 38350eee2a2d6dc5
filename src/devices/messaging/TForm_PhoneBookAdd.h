#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

class HubEnvironment;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// "مخاطب تازه" / "ویرایش مخاطب": the one card that creates or edits a
// phone-book contact. Its opener (PRO_PhoneBookAddOrEdit) writes the four
// import edits and reads the export edit afterwards; a save answers the
// contact's id in TForm_Pro::IdPhone_ExpPhoneAdd.
class TForm_PhoneBookAdd : public QDialog
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PhoneBookAdd"); }

    explicit TForm_PhoneBookAdd(HubEnvironment &env, QWidget *parent = nullptr);

    void FormShow();
    void Bit_SaveClick();
    void Bit_FromCallerClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QLineEdit *addEdit(const char *name, const QString &label, int row, int column);
    QLineEdit *hiddenEdit(const char *name);
    QLineEdit *edit(const char *name) const { return m_edits.value(QLatin1String(name)); }
    QString text(const char *name) const;
    void clearEdits();
    void fillGroups();
    void checkGroups(const QList<int> &ids);
    QList<int> checkedGroups() const;
    void loadContact(int id);
    void selectCity(int cityId);
    void stateChosen(int index);
    int importNumber(const char *name) const;

    HubEnvironment &m_env;
    QHash<QString, QLineEdit *> m_edits;
    QListWidget *CheckListBox_Group = nullptr;
    QComboBox *RzComboBox_State = nullptr;
    QComboBox *RzComboBox_City = nullptr;
    QLabel *Label_Note = nullptr;
    int m_contactId = 0;
};
