/*
 * Keeps error reports in a list, in the order they came, for a test to read after the call.
 */
#pragma once

#include "shared/TextNumberProcedures.h"

#include <QString>
#include <QVector>

// The routines with the shared form's reporter replaced by a recorder.
class RecordingProcedures : public TextNumberProcedures
{
public:
    struct Report
    {
        bool withException;
        bool showDialog;
        QString englishError;
        QString location;
    };
    QVector<Report> reports;

protected:
    void reportError(const std::exception *error, bool showDialog, const QString &englishError,
                     const QString &location) override
    {
        // Only the presence of an exception is noted; the pointer is not kept, as the exception
        // may be gone once its handler ends.
        reports.append({error != nullptr, showDialog, englishError, location});
    }
};
