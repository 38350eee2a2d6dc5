/*
 * Joins the captions with bare carriage returns, leaving a blank line before the first caption and
 * another before the closing sentence.
 */
#include "frame/main/OpenFormsQuestion.h"

QString OpenFormsQuestion::text(const QStringList &captions)
{
    const QChar cr(u'\r');
    QString text = QStringLiteral("فرم های زير باز هستند  :") + cr;
    for (int i = 0; i < captions.size(); ++i)
        text += cr + QString::number(i + 1) + QStringLiteral(") ") + captions.at(i);
    return text + cr + cr + QStringLiteral("از برنامه خارج می شوید");
}
