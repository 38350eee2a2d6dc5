/*
 * Has libzip word the code, copying the text before the error object owning it is released.
 */
#include "platform/files/ZipErrorText.h"

#include <zip.h>

QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}
