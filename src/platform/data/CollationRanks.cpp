#include "CollationRanks.h"

#include <QHash>
#include <QSet>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

// Longest number a family member may end in: it fits a qint64.
constexpr qsizetype kMaxDigits = 18;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A digit of any script; the Arabic block's two sets of digits are told
// apart without the character tables.
bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return isAsciiDigit(c);
    if (u >= 0x0600 && u <= 0x06FF)
        return (u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9);
    return c.isDigit();
}

// Where a text's closing plain number starts, or -1 when the text is no
// family member: the number is 1 to kMaxDigits ASCII digits with no leading
// zero, and the part before it holds no digit of any script (nor anything
// outside the basic plane, whose digits a QChar cannot tell).
qsizetype numberStart(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && isAsciiDigit(text.at(start - 1)))
        --start;
    const qsizetype digits = text.size() - start;
    if (digits == 0 || digits > kMaxDigits || (digits > 1 && text.at(start) == u'0'))
        return -1;
    for (qsizetype i = 0; i < start; ++i)
        if (isDigit(text.at(i)) || text.at(i).isSurrogate())
            return -1;
    return start;
}

// Whether the text starts with head, head being as long as its start.
bool startsWith(QStringView text, QStringView head)
{
    return std::equal(head.begin(), head.end(), text.begin());
}

qint64 numberFrom(QStringView text, qsizetype start)
{
    qint64 n = 0;
    for (qsizetype i = start; i < text.size(); ++i)
        n = n * 10 + (text.at(i).unicode() - u'0');
    return n;
}

// Ranks of the distinct texts by their collation keys, ties sharing a rank.
std::vector<qint64> keyRanks(const std::vector<QString> &texts, const QCollator &collator)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &t : texts)
        keys.push_back(collator.sortKey(t));
    std::vector<int> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<qint64> rank(keys.size());
    for (size_t i = 0; i < byKey.size(); ++i) {
        const bool same = i > 0 && keys[size_t(byKey[i - 1])].compare(keys[size_t(byKey[i])]) == 0;
        rank[size_t(byKey[i])] = i == 0 ? 0 : rank[size_t(byKey[i - 1])] + (same ? 0 : 1);
    }
    return rank;
}

// The texts at the given positions, each distinct one once, and the index
// of each position's text among them.
struct Distinct
{
    std::vector<QString> texts;
    std::vector<qint64> indexOf;   // by position in the input

    // positions: every text when null.
    Distinct(const std::vector<QStringView> &all, const std::vector<size_t> *positions) : indexOf(all.size(), -1)
    {
        QHash<QStringView, qint64> seen;
        const size_t count = positions ? positions->size() : all.size();
        for (size_t i = 0; i < count; ++i) {
            const size_t p = positions ? (*positions)[i] : i;
            // A column read in its own order repeats each text down a run of
            // rows: the text of the row before needs no look-up.
            if (i > 0) {
                const size_t before = positions ? (*positions)[i - 1] : i - 1;
                if (all[p] == all[before]) {
                    indexOf[p] = indexOf[before];
                    continue;
                }
            }
            const auto found = seen.constFind(all[p]);
            if (found != seen.cend()) {
                indexOf[p] = *found;
                continue;
            }
            indexOf[p] = qint64(texts.size());
            seen.insert(all[p], qint64(texts.size()));
            texts.push_back(all[p].toString());
        }
    }
};

std::vector<qint64> plainRanks(const std::vector<QStringView> &texts, const QCollator &collator)
{
    const Distinct distinct(texts, nullptr);
    const std::vector<qint64> ranks = keyRanks(distinct.texts, collator);
    std::vector<qint64> out(texts.size());
    for (size_t p = 0; p < texts.size(); ++p)
        out[p] = ranks[size_t(distinct.indexOf[p])];
    return out;
}

// Numbers mostly this close together are indexed by a table as wide as
// their range rather than by a sort.
constexpr qint64 kDenseSpread = 4;

// The family of numbered texts under the prefix that more than half of the
// numbered texts share, if one does (found by a majority vote, so that no
// text is hashed). Empty when the family is less than half of the texts.
struct Family
{
    QString prefix;
    std::vector<size_t> members;   // positions in the input
    std::vector<size_t> others;
    std::vector<qint64> numbers;   // the members' distinct numbers, ascending
    std::vector<size_t> indexOf;   // by member: its number's place in numbers

    // Each text is read in two passes only: the first finds its number and
    // votes, the second tells whether it is a member.
    explicit Family(const std::vector<QStringView> &texts)
    {
        std::vector<qsizetype> starts(texts.size());
        std::vector<qint64> numberAt(texts.size());
        QStringView leader;
        qsizetype votes = 0;
        for (size_t p = 0; p < texts.size(); ++p) {
            starts[p] = numberStart(texts[p]);
            if (starts[p] < 0)
                continue;
            numberAt[p] = numberFrom(texts[p], starts[p]);
            if (votes == 0)
                leader = texts[p].left(starts[p]);
            votes += starts[p] == leader.size() && startsWith(texts[p], leader) ? 1 : -1;
        }
        if (votes <= 0)
            return;
        std::vector<qint64> numberOf;
        for (size_t p = 0; p < texts.size(); ++p) {
            if (starts[p] != leader.size() || !startsWith(texts[p], leader)) {
                others.push_back(p);
                continue;
            }
            members.push_back(p);
            numberOf.push_back(numberAt[p]);
        }
        if (members.size() < texts.size() / 2) {
            members.clear();
            return;
        }
        prefix = leader.toString();
        index(numberOf);
    }

    bool isEmpty() const { return members.empty(); }
    QString text(size_t index) const { return prefix + QString::number(numbers[index]); }

private:
    void index(const std::vector<qint64> &numberOf)
    {
        const auto [low, high] = std::minmax_element(numberOf.begin(), numberOf.end());
        const qint64 from = *low;
        if (*high - from <= kDenseSpread * qint64(numberOf.size())) {
            std::vector<qint64> place(size_t(*high - from + 1), -1);
            for (const qint64 n : numberOf)
                place[size_t(n - from)] = 0;
            for (size_t i = 0; i < place.size(); ++i)
                if (place[i] == 0) {
                    place[i] = qint64(numbers.size());
                    numbers.push_back(from + qint64(i));
                }
            for (const qint64 n : numberOf)
                indexOf.push_back(size_t(place[size_t(n - from)]));
            return;
        }
        numbers = numberOf;
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const qint64 n : numberOf)
            indexOf.push_back(size_t(std::lower_bound(numbers.begin(), numbers.end(), n) - numbers.begin()));
    }
};

// The other texts' rank classes in order, one text standing for each.
std::vector<QString> classesOf(const Distinct &others, const std::vector<qint64> &ranks)
{
    const qint64 count = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    std::vector<QString> classes(static_cast<size_t>(count));
    for (size_t i = 0; i < others.texts.size(); ++i)
        classes[size_t(ranks[i])] = others.texts[i];
    return classes;
}

// Places the classes among the family's members: the final rank of each
// member and of each class.
void merge(const Family &family, const std::vector<QString> &classes, const QCollator &collator,
           std::vector<qint64> &memberRank, std::vector<qint64> &classRank)
{
    const size_t members = family.numbers.size();
    std::vector<size_t> at(classes.size());   // how many members come before the class
    std::vector<bool> equal(classes.size());
    size_t from = 0;
    for (size_t k = 0; k < classes.size(); ++k) {
        size_t lo = from;
        size_t hi = members;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (collator.compare(family.text(mid), classes[k]) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        at[k] = from = lo;
        equal[k] = lo < members && collator.compare(family.text(lo), classes[k]) == 0;
    }
    memberRank.assign(members, 0);
    classRank.assign(classes.size(), 0);
    qint64 rank = 0;
    size_t k = 0;
    for (size_t m = 0; m <= members; ++m) {
        for (; k < classes.size() && at[k] == m && !equal[k]; ++k)
            classRank[k] = rank++;
        if (m == members)
            break;
        memberRank[m] = rank;
        for (; k < classes.size() && at[k] == m && equal[k]; ++k)
            classRank[k] = rank;
        ++rank;
    }
}

// Whether texts spread over the column repeat seldom: only then are the
// collation keys of the distinct texts many enough to be worth sparing.
// A column of few distinct texts takes them through a hash cheaply.
bool mostlyDistinct(const std::vector<QStringView> &texts)
{
    constexpr size_t kSample = 512;
    const size_t step = qMax(size_t(1), texts.size() / kSample);
    QSet<QStringView> seen;
    size_t taken = 0;
    for (size_t p = 0; p < texts.size() && taken < kSample; p += step, ++taken)
        seen.insert(texts[p]);
    return size_t(seen.size()) * 10 >= taken * 9;
}

bool sortsNumbersByValue(const QCollator &collator)
{
    return collator.numericMode() && collator.compare(u"a9"_s, u"a10"_s) < 0;
}

} // namespace

std::vector<qint64> CollationRanks::of(const std::vector<QStringView> &texts, const QCollator &collator)
{
    if (!sortsNumbersByValue(collator) || !mostlyDistinct(texts))
        return plainRanks(texts, collator);
    const Family family(texts);
    if (family.isEmpty())
        return plainRanks(texts, collator);
    const Distinct others(texts, &family.others);
    // Each other text costs a binary search of collation comparisons; past
    // about one comparison a member, keys for all are cheaper.
    const double searches = double(others.texts.size()) * std::log2(double(family.numbers.size()) + 2);
    if (searches > double(family.numbers.size()))
        return plainRanks(texts, collator);
    std::vector<qint64> memberRank;
    std::vector<qint64> classRank;
    const std::vector<qint64> otherRanks = keyRanks(others.texts, collator);
    merge(family, classesOf(others, otherRanks), collator, memberRank, classRank);
    std::vector<qint64> out(texts.size());
    for (size_t m = 0; m < family.members.size(); ++m)
        out[family.members[m]] = memberRank[family.indexOf[m]];
    for (const size_t p : family.others)
        out[p] = classRank[size_t(otherRanks[size_t(others.indexOf[p])])];
    return out;
}
