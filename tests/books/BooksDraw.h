#pragma once

#include <QList>
#include <QtGlobal>
#include <random>

// The walk's one source of chance: every choice of a run comes from this
// seed, so that a seed plays the same year on every engine and every time.
class BooksDraw
{
public:
    explicit BooksDraw(quint64 seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    qint64 between(qint64 low, qint64 high)
    {
        return std::uniform_int_distribution<qint64>(low, high)(m_engine);
    }
    // True in `percent` of the draws.
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename T>
    const T &oneOf(const QList<T> &items)
    {
        return items.at(int(between(0, items.size() - 1)));
    }

    // A quantity: mostly whole, sometimes in quarters (exact in binary, so
    // that a product of quantity and fee has one true value).
    double quantity()
    {
        const qint64 whole = between(1, 40);
        return chance(35) ? double(whole) + double(between(1, 3)) / 4.0 : double(whole);
    }

    // A fee from a few rials up to a line of about 10^12 rials.
    qint64 fee()
    {
        switch (between(0, 3)) {
        case 0:
            return between(1, 999);
        case 1:
            return between(1000, 999999);
        case 2:
            return between(1000000, 999999999);
        default:
            return between(1000000000, 25000000000LL);
        }
    }

private:
    std::mt19937_64 m_engine;
};
