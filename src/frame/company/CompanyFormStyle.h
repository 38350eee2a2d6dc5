#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small look-and-feel rules the company form's panels share.
namespace CompanyFormStyle {

// The money-green of the panels laid over the company list.
void paintMoneyGreen(QWidget *panel);
// An edit of a company id: digits only, at most four.
void makeIdEdit(QLineEdit *edit);
// A password edit: what is typed is never shown.
void makePasswordEdit(QLineEdit *edit, int maxLength);

// The placeholders of a PostgreSQL server's edits: how a server and its
// login are written.
QString serverPlaceholder();
QString loginPlaceholder();
QString passwordPlaceholder();

// Controls carry the names the rest of the program finds them by.
QLineEdit *namedEdit(const QString &name, int maxLength, QWidget *parent);
QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent);
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);

} // namespace CompanyFormStyle
