#include "CollationRanks.h"

#include <QHash>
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

// Where a text's closing plain number starts, or -1 when the text is no
// family member: the number is 1 to kMaxDigits ASCII digits with no leading
// zero, and the part before it holds no digit of any script (nor anything
// outside the basic plane, whose digits a QChar cannot tell).
qsizetype numberStart(const QString &text)
{
    qsizetype start = text.size();
    while (start > 0 && isAsciiDigit(text.at(start - 1)))
        --start;
    const qsizetype digits = text.size() - start;
    if (digits == 0 || digits > kMaxDigits || (digits > 1 && text.at(start) == u'0'))
        return -1;
    for (qsizetype i = 0; i < start; ++i)
        if (text.at(i).isDigit() || text.at(i).isSurrogate())
            return -1;
    return start;
}

qint64 numberFrom(const QString &text, qsizetype start)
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

    Distinct(const std::vector<QString> &all, const std::vector<size_t> &positions) : indexOf(all.size(), -1)
    {
        QHash<QString, qint64> seen;
        for (const size_t p : positions) {
            const auto found = seen.constFind(all[p]);
            if (found != seen.cend()) {
                indexOf[p] = *found;
                continue;
            }
            indexOf[p] = qint64(texts.size());
            seen.insert(all[p], qint64(texts.size()));
            texts.push_back(all[p]);
        }
    }
};

std::vector<qint64> plainRanks(const std::vector<QString> &texts, const QCollator &collator)
{
    std::vector<size_t> all(texts.size());
    std::iota(all.begin(), all.end(), size_t(0));
    const Distinct distinct(texts, all);
    const std::vector<qint64> ranks = keyRanks(distinct.texts, collator);
    std::vector<qint64> out(texts.size());
    for (size_t p = 0; p < texts.size(); ++p)
        out[p] = ranks[size_t(distinct.indexOf[p])];
    return out;
}

// The family of numbered texts under the most common prefix.
struct Family
{
    QString prefix;
    std::vector<size_t> members;   // positions in the input
    std::vector<size_t> others;
    std::vector<qint64> numbers;   // the members' distinct numbers, ascending

    Family(const std::vector<QString> &texts)
    {
        std::vector<qsizetype> starts(texts.size());
        QHash<QStringView, qsizetype> sizes;
        qsizetype largest = 0;
        for (size_t p = 0; p < texts.size(); ++p) {
            starts[p] = numberStart(texts[p]);
            if (starts[p] < 0)
                continue;
            const QStringView head = QStringView(texts[p]).left(starts[p]);
            const qsizetype size = ++sizes[head];
            if (size > largest) {
                largest = size;
                prefix = head.toString();
            }
        }
        for (size_t p = 0; p < texts.size(); ++p) {
            const bool member = starts[p] == prefix.size() && largest > 0 && texts[p].startsWith(prefix);
            (member ? members : others).push_back(p);
            if (member)
                numbers.push_back(numberFrom(texts[p], starts[p]));
        }
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }

    QString text(size_t index) const { return prefix + QString::number(numbers[index]); }
    size_t indexOf(const QString &member) const
    {
        const qint64 n = numberFrom(member, prefix.size());
        return size_t(std::lower_bound(numbers.begin(), numbers.end(), n) - numbers.begin());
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

bool sortsNumbersByValue(const QCollator &collator)
{
    return collator.numericMode() && collator.compare(u"a9"_s, u"a10"_s) < 0;
}

} // namespace

std::vector<qint64> CollationRanks::of(const std::vector<QString> &texts, const QCollator &collator)
{
    if (!sortsNumbersByValue(collator))
        return plainRanks(texts, collator);
    const Family family(texts);
    const Distinct others(texts, family.others);
    // Each other text costs a binary search of collation comparisons; past
    // about one comparison a member, keys for all are cheaper.
    const double searches = double(others.texts.size()) * std::log2(double(family.numbers.size()) + 2);
    if (family.members.size() < texts.size() / 2 || searches > double(family.numbers.size()))
        return plainRanks(texts, collator);
    std::vector<qint64> memberRank;
    std::vector<qint64> classRank;
    const std::vector<qint64> otherRanks = keyRanks(others.texts, collator);
    merge(family, classesOf(others, otherRanks), collator, memberRank, classRank);
    std::vector<qint64> out(texts.size());
    for (const size_t p : family.members)
        out[p] = memberRank[family.indexOf(texts[p])];
    for (const size_t p : family.others)
        out[p] = classRank[size_t(otherRanks[size_t(others.indexOf[p])])];
    return out;
}
