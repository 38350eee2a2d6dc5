/*
 * Scans the bytes once, tracking brace depth and string state, to find where the first object
 * closes.
 */
#include "platform/devices/JsonObjectEnd.h"

qsizetype JsonObjectEnd::find(const QByteArray &text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // Quotes count only inside an object; {"a":"}"} answers 9, as its quoted brace is skipped.
        if (c == '"' && depth > 0)
            inString = true;
        else if (c == '{')
            ++depth;
        else if (c == '}' && depth > 0 && --depth == 0)
            return i + 1;
    }
    return -1;
}
