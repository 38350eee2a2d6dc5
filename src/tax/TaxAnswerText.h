#pragma once

#include <QString>

// How the tax client reads and shows the service's answers.
namespace TaxAnswerText {

// A text whose characters each carry one byte, read as UTF-8.
QString Utf8FromByteText(const QString &text);
// "JSON": indented by four spaces; "XML": re-indented; any other kind: the
// text as it is. A text that does not parse gives "error:" and the reason.
QString FormatXmlJsonText(const QString &kind, const QString &text);

} // namespace TaxAnswerText
