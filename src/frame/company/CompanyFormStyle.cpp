/*
 * Shared builders and settings for the company form's controls; the named controls belong to the
 * parent passed in, which deletes them.
 */
#include "CompanyFormStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QWidget>

namespace CompanyFormStyle {

void paintMoneyGreen(QWidget *panel)
{
    // Without this a plain child widget does not paint its Window colour, and the palette change
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    panel->setPalette(p);
}

void makeIdEdit(QLineEdit *edit)
{
    edit->setMaxLength(4);
    // The edit owns the validator, so both go together. Zero digits are accepted too, so an empty
    // or short id passes here; the validator does not stop text set by code.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
}

void makePasswordEdit(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    edit->setEchoMode(QLineEdit::Password);
}

QLineEdit *namedEdit(const QString &name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QString serverPlaceholder()
{
    return QStringLiteral("نشانی سرور PostgreSQL به شکل host:port یا host,port");
}

QString loginPlaceholder()
{
    return QStringLiteral("کاربر PostgreSQL");
}

QString passwordPlaceholder()
{
    return QStringLiteral("رمز کاربر PostgreSQL");
}

} // namespace CompanyFormStyle
