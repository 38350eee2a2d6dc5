#include "database/procedures/ReadAhead.h"

#include "platform/data/EngineValue.h"
#include "platform/data/PreparedStatement.h"

#include <bit>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ReadAhead {

namespace {

// The rows a chunk holds.
constexpr int kChunkRows = 2048;

// The columns' places among a chunk's whole numbers or its texts; or, for
// readAll(), every column of the statement copied as the engine holds it
// (values), the statement's column names taken with the first rows.
struct Layout
{
    explicit Layout(const QList<Read> &columns)
    {
        for (const Read read : columns)
            places.push_back(read == Read::Whole ? wholes++ : texts++);
        reads = columns;
    }

    static Layout ofValues()
    {
        Layout layout({});
        layout.values = true;
        return layout;
    }

    QList<Read> reads;
    std::vector<int> places;
    int wholes = 0;
    int texts = 0;
    bool values = false;
};

// Rows copied from the engine's rows, their texts one after another in one
// string.
struct Chunk
{
    struct Text
    {
        size_t start = 0;
        qsizetype size = -1;   // -1: null
    };

    // A column copied as the engine holds it, in few bytes: a whole number
    // or a real's bits; a text's place in bytes (and its size); a value of
    // another kind, its place in others.
    struct Value
    {
        qint64 bits;
        qint32 size;
        qint32 type;
        EngineValue::Kind kind;
    };

    void clear()
    {
        rows = 0;
        wholes.clear();
        texts.clear();
        bytes.clear();
        values.clear();
        others.clear();
        names.clear();
    }

    void add(const PreparedStatement &s, const Layout &layout)
    {
        if (layout.values) {
            addValues(s);
            return;
        }
        for (int c = 0; c < int(layout.reads.size()); ++c) {
            if (layout.reads.at(c) == Read::Whole) {
                wholes.push_back(s.integer(c));
                continue;
            }
            const QByteArrayView text = s.utf8(c);
            if (text.isNull()) {
                texts.push_back({});
                continue;
            }
            texts.push_back({bytes.size(), text.size()});
            bytes.append(text.data(), size_t(text.size()));
        }
        ++rows;
    }

    void addValues(const PreparedStatement &s)
    {
        const int columns = s.columnCount();
        if (rows == 0)
            values.reserve(size_t(kChunkRows) * size_t(columns));
        for (int c = 0; c < columns; ++c) {
            const EngineValue v = s.engineValue(c);
            Value copied{v.whole, 0, qint32(v.type), v.kind};
            if (v.kind == EngineValue::Kind::Real) {
                copied.bits = std::bit_cast<qint64>(v.real);
            } else if (v.kind == EngineValue::Kind::Text) {
                copied.bits = qint64(bytes.size());
                copied.size = qint32(v.text.size());
                bytes.append(v.text.data(), size_t(v.text.size()));
            } else if (v.kind == EngineValue::Kind::Other) {
                copied.bits = qint64(others.size());
                others.push_back(s.driverValue(c, nullptr));
            }
            values.push_back(copied);
        }
        ++rows;
    }

    // The value of the copied column at, as the driver makes it; a text
    // equal to above is that one, shared.
    QVariant made(size_t at, const QVariant *above) const
    {
        const Value &v = values[at];
        switch (v.kind) {
        case EngineValue::Kind::Other:
            return others[size_t(v.bits)];
        case EngineValue::Kind::Text:
            return EngineValue::textOf(QByteArrayView(bytes.data() + v.bits, v.size)).made(above);
        case EngineValue::Kind::Real:
            return EngineValue::realOf(std::bit_cast<double>(v.bits)).made();
        default:
            return EngineValue{v.kind, v.type, v.bits, 0, {}}.made();
        }
    }

    int rows = 0;
    std::vector<qint64> wholes;
    std::vector<Text> texts;
    std::string bytes;
    std::vector<Value> values;
    std::vector<QVariant> others;
    // The statement's column names, in the first chunk of readAll().
    QStringList names;
};

class ChunkRow : public DirectQuery::Row
{
public:
    explicit ChunkRow(const Layout &layout) : m_layout(layout) {}

    void at(const Chunk *chunk, int row)
    {
        m_chunk = chunk;
        m_row = row;
    }

    QVariant value(int column) const override
    {
        if (m_layout.reads.at(column) == Read::Whole)
            return QVariant(qlonglong(integer(column)));
        const QByteArrayView text = utf8(column);
        return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(text));
    }

    qint64 integer(int column) const override
    {
        return m_chunk->wholes[size_t(m_row * m_layout.wholes + m_layout.places[size_t(column)])];
    }

    QByteArrayView utf8(int column) const override
    {
        const Chunk::Text &text = m_chunk->texts[size_t(m_row * m_layout.texts + m_layout.places[size_t(column)])];
        if (text.size < 0)
            return QByteArrayView();
        return QByteArrayView(m_chunk->bytes.data() + text.start, text.size);
    }

private:
    const Layout &m_layout;
    const Chunk *m_chunk = nullptr;
    int m_row = 0;
};

// The chunks between the worker and the caller: the read ones in order, the
// ones handed back for use again, and how the walk ended.
class Handover
{
public:
    // The worker's next chunk to fill; nullptr once the caller has stopped.
    std::unique_ptr<Chunk> empty()
    {
        std::unique_lock lock(m_mutex);
        if (m_stopped)
            return nullptr;
        if (m_empty.empty())
            return std::make_unique<Chunk>();
        std::unique_ptr<Chunk> chunk = std::move(m_empty.back());
        m_empty.pop_back();
        chunk->clear();
        return chunk;
    }

    void filled(std::unique_ptr<Chunk> chunk, bool last)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_full.push_back(std::move(chunk));
            m_ended = last;
        }
        m_changed.notify_all();
    }

    void failed(std::exception_ptr error)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_error = std::move(error);
            m_ended = true;
        }
        m_changed.notify_all();
    }

    // The caller's next chunk; nullptr after the last. The worker's error,
    // once the chunks before it are read, is thrown here.
    std::unique_ptr<Chunk> next()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_full.empty() || m_ended; });
        if (m_full.empty()) {
            if (m_error)
                std::rethrow_exception(m_error);
            return nullptr;
        }
        std::unique_ptr<Chunk> chunk = std::move(m_full.front());
        m_full.pop_front();
        return chunk;
    }

    void read(std::unique_ptr<Chunk> chunk)
    {
        const std::lock_guard lock(m_mutex);
        m_empty.push_back(std::move(chunk));
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Chunk>> m_full;
    std::vector<std::unique_ptr<Chunk>> m_empty;
    std::exception_ptr m_error;
    bool m_ended = false;
    bool m_stopped = false;
};

void fill(PreparedStatement &statement, const Layout &layout, Handover &handover)
{
    try {
        bool named = !layout.values;
        while (std::unique_ptr<Chunk> chunk = handover.empty()) {
            while (chunk->rows < kChunkRows && statement.next())
                chunk->add(statement, layout);
            // On PostgreSQL the columns are named once the answer has come.
            if (!named)
                chunk->names = statement.columnNames();
            named = true;
            const bool last = chunk->rows < kChunkRows;
            handover.filled(std::move(chunk), last);
            if (last)
                return;
        }
    } catch (...) {
        handover.failed(std::current_exception());
    }
}

// The worker stopped and waited for, however the caller's walk ends.
class Worker
{
public:
    Worker(PreparedStatement &statement, const Layout &layout, Handover &handover)
        : m_handover(handover), m_thread([&statement, &layout, &handover] { fill(statement, layout, handover); })
    {
    }

    ~Worker()
    {
        m_handover.stop();
        m_thread.join();
    }

private:
    Handover &m_handover;
    std::thread m_thread;
};

} // namespace

void each(Database &db, const QString &sql, const QVariantMap &params, const QList<Read> &columns,
          const std::function<void(const DirectQuery::Row &)> &row)
{
    const std::unique_ptr<PreparedStatement> statement =
        DirectQuery::started(db, sql, params, DirectQuery::Rows::OneByOne);
    if (!statement) {
        DirectQuery::each(db, sql, params, row);
        return;
    }
    const Layout layout(columns);
    Handover handover;
    const Worker worker(*statement, layout, handover);
    ChunkRow current(layout);
    while (std::unique_ptr<Chunk> chunk = handover.next()) {
        for (int r = 0; r < chunk->rows; ++r) {
            current.at(chunk.get(), r);
            row(current);
        }
        handover.read(std::move(chunk));
    }
}

DataSet readAll(Database &db, const QString &sql, const QVariantMap &params,
                const QList<PreparedStatement::FixedColumn> &fixed, const std::function<void(QVariantList &)> &made)
{
    const std::unique_ptr<PreparedStatement> statement =
        DirectQuery::started(db, sql, params, DirectQuery::Rows::OneByOne);
    if (!statement) {
        QVariantList values;
        PreparedStatement plain(db, PreparedStatement::positional(sql, params, values));
        DataSet read = plain.readAll(values, fixed);
        if (!made)
            return read;
        QStringList names = read.fieldNames();
        QVector<QVariantList> rows = std::move(read).allRows();
        for (QVariantList &row : rows)
            made(row);
        return DataSet(std::move(names), std::move(rows));
    }
    const Layout layout = Layout::ofValues();
    Handover handover;
    const Worker worker(*statement, layout, handover);
    PreparedStatement::Places places;
    size_t width = 0;
    QVector<QVariantList> rows;
    while (std::unique_ptr<Chunk> chunk = handover.next()) {
        if (places.names.isEmpty()) {
            width = size_t(chunk->names.size());
            places = PreparedStatement::placesOf(chunk->names, fixed);
        }
        for (int r = 0; r < chunk->rows; ++r) {
            const size_t first = size_t(r) * width;
            QVariantList row = places.row(fixed, rows.isEmpty() ? nullptr : &rows.constLast(),
                                          [&chunk, first](int column, const QVariant *above) {
                                              return chunk->made(first + size_t(column), above);
                                          });
            if (made)
                made(row);
            rows.append(std::move(row));
        }
        handover.read(std::move(chunk));
    }
    return DataSet(std::move(places.names), std::move(rows));
}

} // namespace ReadAhead
