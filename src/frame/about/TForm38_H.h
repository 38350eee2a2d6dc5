#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QFrame;
class TForm_Pro;

// The about form: the program's version, last update, support line,
// research line and the download address of the setup file. The router
// opens it for form code 5070000; while it shows, the main form is disabled.
class TForm38_H : public QDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm38_H"); }
    static QString caption() { return QStringLiteral("درباره وردا حسابگر"); }

    TForm38_H(TForm_Pro &pro, QWidget *mainForm, QWidget *parent = nullptr);

    QString lineText(const QString &valueName) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildUi();
    QLabel *infoLine(const QString &captionName, const QString &caption, const QString &valueName, int row);
    void FormShow();
    bool maintenanceInstallation() const;

    TForm_Pro &m_pro;
    QPointer<QWidget> m_mainForm;
    QFrame *m_work = nullptr;
    QLineEdit *m_download = nullptr;
};
