#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class StyleFolder;
class TForm_Pro;

// The visual style form: lists the styles of the styles folder, previews
// the one pointed at and records the chosen one for the next start. The
// router opens it only for a user whose StrSkinProg switch is on.
class TForm_Skin : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_Skin"); }

    explicit TForm_Skin(TForm_Pro &pro, QWidget *parent = nullptr);

    void RzListBoxStyleClick();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void FormShow();
    StyleFolder folder() const;

    TForm_Pro &m_pro;
    QListWidget *m_list = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_active = nullptr;
};
