#pragma once

#include "hub/settings/TObjectApp_ItemDetails.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class HubEnvironment;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The main form's appearance for the logged-in user ("پیکربندی صفحه اصلی"):
// a working model of the main form's group bars, groups and side panels
// under the same names, over its background picture. A double click on a
// bar or a group opens a small editor for its font, colours and size; F5
// saves the look of every bar and group in the user's item rows and the
// picture in the user's background file of the company and period. The
// model starts from the picture the main form shows, and a save gives the
// main form the model's picture.
class TForm_SettingMainForm : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_SettingMainForm"); }

    // What the form reaches outside itself; the dialogs by default.
    struct Services
    {
        std::function<std::optional<QFont>(const QFont &initial, QWidget *parent)> chooseFont;
        std::function<std::optional<QColor>(const QColor &initial, QWidget *parent)> chooseColour;
        std::function<QString(QWidget *parent)> choosePicture;
        // Applies the user's stored look to the main form after a save.
        std::function<void()> applyToMainForm;
    };

    TForm_SettingMainForm(HubEnvironment &env, QWidget *mainForm, Services services, QWidget *parent = nullptr);

    // Opens the editor for a bar or group (a double click); false when the
    // user has no single row for it.
    bool editItem(QWidget *item);
    // The editor's buttons.
    void pickFont();
    void pickColour(const QString &field);
    void applyEdited();
    void closeEditor();
    void save();
    QString backgroundFile() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildModel();
    QWidget *buildEditor();
    QWidget *buildBar(bool reportBar);
    // The main form's background picture, when there is a main form.
    QLabel *mainPicture() const;
    void readRows();
    void applyRows();
    void tick();
    QList<QWidget *> items() const;
    static quint16 classOf(const QWidget *item);

    HubEnvironment &m_env;
    QPointer<QWidget> m_mainForm;
    Services m_services;
    QWidget *m_model = nullptr;
    QLabel *m_background = nullptr;
    QWidget *m_editor = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QPushButton *m_backColour = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
    QTimer *m_timer = nullptr;
    QString m_picture;
    // The user's rows by item name (a name with several rows keeps none).
    QHash<QString, QList<TObjectApp_ItemDetails>> m_rows;
    // The look each bar and group shows now.
    QHash<QString, TObjectApp_ItemDetails> m_looks;
    TObjectApp_ItemDetails m_edited;
    QPointer<QWidget> m_editedItem;
};
