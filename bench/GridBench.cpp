// A grid over 200,000 rows: loading, sorting, scrolling, footer sums after an
// edit (aim: under 50 ms) and filter-as-you-type (aim: under 30 ms a key).
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

// Times a 200,000-row grid through its model: loads, sorts, scrolls, edits, ticks and searches.
// One generated data set is built on first use and shared, while each benchmark sets up its own
// table and grid ahead of its timed loop. Changes stay in that grid from one iteration to the
// next, so a sort or a search begins from what the last one left. Where drawing counts, the loop
// forces a repaint at once.
constexpr int kRows = 200000;

// Built once, by the first fixture, which lies ahead of the timed loop; later calls return the
// same object, so a load never times the generator.
const DataSet &bigRows()
{
    static const DataSet rows = [] {
        const QStringList words{QStringLiteral("صندوق"), QStringLiteral("بانک"), QStringLiteral("فروش"),
                                QStringLiteral("خرید"), QStringLiteral("انبار"), QStringLiteral("حقوق"),
                                QStringLiteral("پیش دریافت"), QStringLiteral("اسناد"), QStringLiteral("تنخواه")};
        QRandomGenerator random(1403);
        QVector<QVariantList> data;
        data.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            const QString name = words.at(random.bounded(int(words.size()))) + QLatin1Char(' ')
                                 + words.at(random.bounded(int(words.size()))) + QLatin1Char(' ') + QString::number(i);
            // Values go by position, in the order of the names below. Bed is widened before the
            // multiplication because 1,999,999,999 * 10 does not fit in 32 bits; Qty moves in
            // quarters from 0 to 249.75.
            data.append({qint64(i + 1), QStringLiteral("%1").arg(100000 + i), name,
                         qint64(random.bounded(1, 2000000000)) * 10, qint64(random.bounded(-5000000, 5000000)),
                         random.bounded(1000) / 4.0});
        }
        return DataSet({QStringLiteral("ID"), QStringLiteral("CodeAcc"), QStringLiteral("NameAcc"),
                        QStringLiteral("Bed"), QStringLiteral("Mande"), QStringLiteral("Qty")},
                       data);
    }();
    return rows;
}

QList<GridColumn> columns()
{
    const auto make = [](const char *field, GridColumn::Footer footer, const char *format) {
        GridColumn c;
        c.FieldName = QString::fromUtf8(field);
        c.Title = c.FieldName;
        c.FooterKind = footer;
        c.DisplayFormat = QString::fromUtf8(format);
        return c;
    };
    GridColumn tick;
    tick.FieldName = QStringLiteral("Tick");
    tick.Checkbox = true;
    return {tick, make("CodeAcc", GridColumn::Footer::Count, ""), make("NameAcc", GridColumn::Footer::None, ""),
            make("Bed", GridColumn::Footer::Sum, "###,"), make("Mande", GridColumn::Footer::Sum, "###,"),
            make("Qty", GridColumn::Footer::Sum, "##.##")};
}

// A shown grid over the big rows, as a form would have it.
struct Fixture
{
    Fixture()
    {
        grid.setGridColumns(columns());
        grid.setTable(&table);
        table.load(bigRows());
        grid.resize(1000, 700);
        grid.show();
        // Lets the events queued by the load and the show run now, so they are not charged to the
        // first iteration.
        QApplication::processEvents();
    }
    DataGridModel &model() { return *grid.dataModel(); }
    // Declared before the grid, which is given its address, so it is destroyed after the grid.
    MemoryTable table;
    DBGridEh grid;
};

void allFooters(DataGridModel &model)
{
    for (int c = 0; c < model.columnCount(); ++c)
        benchmark::DoNotOptimize(model.footerText(c));
}

void BM_LoadRowsIntoGrid(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        f.table.load(bigRows());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LoadRowsIntoGrid)->Unit(benchmark::kMillisecond);

void BM_SortByTitle(benchmark::State &state)
{
    Fixture f;
    const QString field = state.range(0) == 0 ? QStringLiteral("NameAcc") : QStringLiteral("Mande");
    for (auto _ : state) {
        f.model().toggleSort(field, false);   // alternates ascending and descending
        // repaint() paints before it returns; update() would only queue a paint that this loop
        // never lets run.
        f.grid.viewport()->repaint();
    }
    state.SetLabel(field.toStdString());
}
BENCHMARK(BM_SortByTitle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollAndPaint(benchmark::State &state)
{
    Fixture f;
    QScrollBar *bar = f.grid.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // Walks 97 even stops, then starts over: with a maximum of 199,000, step 1 gives 2051,
        // step 96 gives 196948 and step 97 gives 0. The product is taken in 64 bits, since a
        // maximum above about 22 million would overflow an int.
        bar->setValue(int((qint64(bar->maximum()) * (step++ % 97)) / 97));
        f.grid.viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_FooterSumsAfterAnEdit(benchmark::State &state)
{
    Fixture f;
    const int mande = f.model().columnOf(QStringLiteral("Mande"));
    qint64 value = 1000;
    for (auto _ : state) {
        // The value picks the row and is also what is written. The first edit puts 1010 in row
        // 1010; a lap of 20,000 edits later that row gets 201010, so a repeat visit still changes
        // the number.
        value += 10;
        f.model().setData(f.model().index(int(value % kRows), mande), QString::number(value));
        allFooters(f.model());
    }
}
BENCHMARK(BM_FooterSumsAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_TickedSumsAfterATick(benchmark::State &state)
{
    Fixture f;
    for (int r = 0; r < kRows; r += 3)
        f.model().setTicked(r, true);
    int row = 1;
    for (auto _ : state) {
        f.model().setTicked(row, !f.model().isTicked(row));
        // 7 shares no factor with 200,000, so all rows are visited before one repeats. Rows 1 and
        // 8 get ticked and row 15 unticked, so both directions are timed.
        row = (row + 7) % kRows;
        for (int c = 0; c < f.model().columnCount(); ++c)
            benchmark::DoNotOptimize(f.model().tickedFooterText(c));
    }
}
BENCHMARK(BM_TickedSumsAfterATick)->Unit(benchmark::kMillisecond);

// The kind is the benchmark's argument and must mean the same here, in searchLabel() and in
// openSearch(): 0 for NameAcc, 1 for the quick filter, anything else for Mande.
void search(DataGridModel &model, int kind, const QString &text)
{
    switch (kind) {
    case 0:
        model.setColumnSearch(QStringLiteral("NameAcc"), text);
        break;
    case 1:
        model.setQuickFilter(text);
        break;
    default:
        model.setColumnSearch(QStringLiteral("Mande"), text);   // equality on a number column
        break;
    }
}

const char *searchLabel(int kind)
{
    return kind == 0 ? "column search, text" : kind == 1 ? "quick filter" : "column search, number";
}

// Opening the F4 box or stepping into the quick filter readies the rows
// (packs the columns it searches), as the grid does.
void openSearch(DataGridModel &model, int kind)
{
    if (kind == 1)
        model.prepareQuickFilter();
    else
        model.prepareColumnSearch(kind == 0 ? QStringLiteral("NameAcc") : QStringLiteral("Mande"));
}

// One key of the F4 column search or of the quick filter, with the footer
// sums and the repaint it causes: each iteration types the next letter, or
// clears the text after the last one.
void BM_FilterAsYouType(benchmark::State &state)
{
    Fixture f;
    const int kind = int(state.range(0));
    const QString word = kind == 2 ? QStringLiteral("1234") : QStringLiteral("صندوق بانک");
    openSearch(f.model(), kind);
    int typed = 0;
    for (auto _ : state) {
        // Steps before use, so typing starts at one letter. "1234" gives 1, 12, 123, 1234 and then
        // the empty text, five steps in a cycle; the phrase of ten characters takes eleven.
        typed = (typed + 1) % (word.size() + 1);
        search(f.model(), kind, word.left(typed));
        allFooters(f.model());
        f.grid.viewport()->repaint();
    }
    state.SetLabel(searchLabel(kind));
}
BENCHMARK(BM_FilterAsYouType)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Drops any search and loads the rows again, as a form's refresh does.
void reload(Fixture &f, int kind)
{
    search(f.model(), kind, QString());
    f.table.load(bigRows());
    // Runs the load's queued events while the clock is paused, so they do not fall into the next
    // timed step.
    QApplication::processEvents();
}

// The first key right after the rows were loaded, the search box already open.
void BM_FirstKeyAfterLoad(benchmark::State &state)
{
    Fixture f;
    const int kind = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        reload(f, kind);
        openSearch(f.model(), kind);
        state.ResumeTiming();
        search(f.model(), kind, kind == 2 ? QStringLiteral("1") : QStringLiteral("ص"));
        allFooters(f.model());
        f.grid.viewport()->repaint();
    }
    state.SetLabel(searchLabel(kind));
}
// The count is fixed because the library would otherwise choose it from the timed part alone and
// repeat the untimed reload far more often.
BENCHMARK(BM_FirstKeyAfterLoad)->Arg(0)->Arg(1)->Arg(2)->Iterations(20)->Unit(benchmark::kMillisecond);

// What opening the search box costs right after a load (no key typed yet).
void BM_OpenSearchAfterLoad(benchmark::State &state)
{
    Fixture f;
    const int kind = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        reload(f, kind);
        state.ResumeTiming();
        openSearch(f.model(), kind);
    }
    state.SetLabel(searchLabel(kind));
}
BENCHMARK(BM_OpenSearchAfterLoad)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, which reads it; a platform already named in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
