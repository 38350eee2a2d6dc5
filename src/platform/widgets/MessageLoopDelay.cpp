#include "MessageLoopDelay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <limits>

void MessageLoopDelay::wait(quint32 milliseconds)
{
    QCoreApplication::processEvents();
    if (milliseconds == 0)
        return;
    // Only this timer ends the loop; a precise one, as serial polling steps
    // are counted in tens of milliseconds.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(int(qMin<quint32>(milliseconds, quint32(std::numeric_limits<int>::max()))));
    loop.exec();
}
