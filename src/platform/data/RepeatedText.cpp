#include "RepeatedText.h"

#include <QAnyStringView>
#include <QString>
#include <QUtf8StringView>

namespace RepeatedText {

QVariant of(QByteArrayView utf8, const QVariant *above)
{
    if (above && !utf8.isEmpty() && above->typeId() == QMetaType::QString
        && QAnyStringView::equal(*static_cast<const QString *>(above->constData()),
                                 QUtf8StringView(utf8.data(), utf8.size())))
        return *above;
    return QString::fromUtf8(utf8);
}

} // namespace RepeatedText
