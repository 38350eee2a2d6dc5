#pragma once

#include <QList>
#include <QString>

// The contact card's rules that need no screen: the groups text a contact
// keeps, the checks before a save and the texts the card answers.
namespace PhoneBookCardRules {

inline const QString kNote = QStringLiteral("موارد ستاره دارد را وارد نمایید (شماره تلفن ها 10 رقم بدون صفر اول)");
inline const QString kShortLastName = QStringLiteral("نام خانوادگی بیشتر از 3 حرف باشد");
inline const QString kNumberTaken = QStringLiteral("شماره های وارده شده برای شخص دیگری ثبت شده است");

// The answers of a save whose number belongs to another contact.
constexpr int kTakenByOther1 = -11;
constexpr int kTakenByOther2 = -22;

// The ids of the checked groups in list order, each followed by ", ".
QString groupText(const QList<int> &ids);
// The ids of a groups text, up to the first entry that is no number.
QList<int> groupsOf(const QString &text);
// The note line's text that refuses the save, empty when the card may save:
// a last name of at least 3 characters, a first telephone or first mobile
// of exactly 10 characters, and a group.
QString refusal(const QString &lastName, const QString &tel01, const QString &mobile01, bool hasGroup);
// Groups 6, 7, 15 and 16 are the document kinds that open the card.
bool isKindGroup(int unitCode);

} // namespace PhoneBookCardRules
