#include "engine/NameOrder.h"

#include <algorithm>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Every run of digits becomes its count of significant digits (three digits)
// followed by those digits: such texts order as their numbers do, character
// by character as well as under a collation that reads numbers itself.
QString numbersAsSortable(const QString& name)
{
    QString out;
    out.reserve(name.size() + 8);
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n;) {
        if (!isDigit(name[i])) {
            out += name[i++];
            continue;
        }
        qsizetype end = i;
        while (end < n && isDigit(name[end]))
            ++end;
        qsizetype first = i;
        while (first < end - 1 && name[first] == u'0')
            ++first;
        const qsizetype digits = std::min<qsizetype>(end - first, 999);
        out += QString::number(digits).rightJustified(3, u'0');
        out += QStringView(name).mid(first, end - first);
        i = end;
    }
    return out;
}

} // namespace

NameOrder::NameOrder(const QLocale& locale)
    : collator_(locale)
    , caseFold_(locale.language() == QLocale::C)
{
    collator_.setNumericMode(false);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

QString NameOrder::sortable(const QString& name) const
{
    const QString s = numbersAsSortable(name);
    return caseFold_ ? s.toCaseFolded() : s;
}

int NameOrder::compare(const QString& a, const QString& b) const
{
    // By the keys themselves: the collator's own compare differs from its keys
    // at the edges (an empty text, U+0000, code units against code points).
    const int c = sortKey(a).compare(sortKey(b));
    return (c > 0) - (c < 0);
}

QCollatorSortKey NameOrder::sortKey(const QString& name) const
{
    return collator_.sortKey(sortable(name));
}

void NameOrder::sort(QStringList& names) const
{
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
    keyed.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keyed.emplace_back(sortKey(names[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first.compare(y.first) < 0; });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& k : keyed)
        sorted.push_back(names[k.second]);
    names = std::move(sorted);
}
