#pragma once

#include "hub/printing/TSettingWorkDoc.h"

#include <QHash>
#include <QWidget>
#include <functional>

class DataSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class HubEnvironment;
class QRadioButton;

// Document-window settings per user: for a user and one of seven document
// kinds, how the window behaves, how documents print and the kind's default
// report range. Reads through the hub's settings record, writes through
// AA_CreateEdit_SettingWorkDoc (data-set code 1020301).
// The settings come from the reader, which is the hub's PRO_GetSettingWorkDoc
// in the program.
class TForm_SettingWorkDoc : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingWorkDoc"); }

    using SettingsReader = std::function<TSettingWorkDoc(int kind, int user)>;

    TForm_SettingWorkDoc(HubEnvironment &env, SettingsReader reader, QWidget *parent = nullptr);

    int NowDocType = 1;
    int UserID_4WorkThis = 0;
    int ID_4Setting = 0;

    // Opens the report designer on a kind's template of a column
    // (PrintFileNameA4, A5 or A6), through the print service.
    using TemplateDesigner = std::function<void(int kind, const QString &column)>;
    void setTemplateDesigner(TemplateDesigner designer) { m_designer = std::move(designer); }
    // Reloads the logged-in user's default report range of a kind into the
    // hub after a save (whichever user was saved).
    using ReportRangeReload = std::function<void(int kind)>;
    void setReportRangeReload(ReportRangeReload reload) { m_reloadRange = std::move(reload); }

    void Bit_ViewClick();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TemplateRow
    {
        QCheckBox *box = nullptr;
        QLineEdit *edit = nullptr;
        QWidget *row = nullptr;
    };

    void buildUi();
    QWidget *buildMainPage();
    QWidget *buildPrintPage();
    QCheckBox *addSwitch(const QString &column, const QString &caption);
    TemplateRow addTemplateRow(const QString &column, bool withChooser);
    void FormShow();
    void chooseKind(int kind);
    void userChanged();
    void loadTemplate(TemplateRow &row, const QString &name);
    void chooseTemplateFile(TemplateRow &row);
    void fillParameters(DataSet &ds);
    void rangeBoxToggled(bool on);

    HubEnvironment &m_env;
    SettingsReader m_reader;
    TemplateDesigner m_designer;
    ReportRangeReload m_reloadRange;
    int CanShow4_Report = 0;
    bool m_shown = false;
    QComboBox *m_users = nullptr;
    QHash<int, QRadioButton *> m_radios;
    QHash<QString, QCheckBox *> m_switches;
    QHash<QString, TemplateRow> m_templates;
    QHash<QObject *, QString> m_chooserEdits;
    QCheckBox *m_printCountBox = nullptr;
    QComboBox *m_printCount = nullptr;
    QCheckBox *m_rangeBox = nullptr;
    QLineEdit *m_startDay = nullptr;
    QLineEdit *m_endDay = nullptr;
    QLabel *m_status = nullptr;
};
