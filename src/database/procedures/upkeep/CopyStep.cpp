/*
 * Runs a piece of work and rethrows its DbError or other standard exception as a DbError carrying
 * the step's failure text and the cause.
 */
#include "CopyStep.h"

#include "platform/data/DbError.h"

void CopyStep::run(const QString &failureText, const std::function<void()> &work)
{
    try {
        work();
    } catch (const DbError &e) {
        throw DbError::fromEngine(failureText + QLatin1Char('\n') + e.message(), DbError::Kind::Other, failureText);
    } catch (const std::exception &e) {
        throw DbError::fromEngine(failureText + QLatin1Char('\n') + QString::fromUtf8(e.what()), DbError::Kind::Other,
                                  failureText);
    }
}
