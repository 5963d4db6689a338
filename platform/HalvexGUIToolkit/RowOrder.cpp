/*
 * Sorts row numbers by keys that are computed once per cell, before the first comparison. KeysOf
 * reads the column and replaces each text by its rank among the distinct texts, so the sort
 * compares integers and needs no collation. SortRows returns the resulting sequence of model rows
 * and leaves the model as it is.
 */
#include "HalvexGUIToolkit/RowOrder.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/ItemDataRole.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace HalvexGUIToolkit {

namespace {

// The order of declaration is the sort order: the defaulted comparison looks at the kind first,
// then at the value. For a text, the value is first the number from CTextRanking and later its
// rank.
struct SortKey
{
    enum class Kind
    {
        Empty,
        Number,
        Text,
    };

    Kind kind = Kind::Empty;
    qint64 value = 0;

    auto operator<=>(const SortKey&) const = default;
};

std::vector<int> Sequence(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// Numbers the distinct texts of a column, so that each is collated once.
class CTextRanking
{
public:
    int Add(const QString& text)
    {
        auto found = m_numbers.constFind(text);
        // Numbers run from 0 without gaps, which lets Ranks use them as positions in a vector.
        if (found == m_numbers.constEnd())
            found = m_numbers.insert(text, m_numbers.size());
        return *found;
    }

    /// For each number that Add gave, the text's place in the alphabet.
    std::vector<int> Ranks() const
    {
        const QCollator collator(GetGuiLocale());
        std::vector<std::pair<QCollatorSortKey, int>> texts;
        texts.reserve(m_numbers.size());
        for (auto text = m_numbers.cbegin(); text != m_numbers.cend(); ++text)
            texts.emplace_back(collator.sortKey(text.key()), text.value());
        // If "pear" was added as 0 and "apple" as 1, the sorted order is 1, 0 and the ranks become
        // {1, 0}.
        std::sort(texts.begin(), texts.end());

        std::vector<int> ranks(texts.size());
        for (int rank = 0; const auto& text : texts)
            ranks[text.second] = rank++;
        return ranks;
    }

private:
    QHash<QString, int> m_numbers;
};

SortKey KeyOf(const QVariant& value, CTextRanking& texts)
{
    using Kind = SortKey::Kind;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return {Kind::Number, value.toLongLong()};
    default:
        // Types not listed above, such as a double, are ordered by their text.
        const QString text = value.toString();
        return text.isEmpty() ? SortKey() : SortKey{Kind::Text, texts.Add(text)};
    }
}

std::vector<SortKey> KeysOf(const QAbstractItemModel& model, int column)
{
    CTextRanking texts;
    std::vector<SortKey> keys(model.rowCount());
    for (int row = 0; SortKey & key : keys) {
        const QModelIndex cell = model.index(row++, column);
        const QVariant value = cell.data(SortRole);
        key = KeyOf(value.isValid() ? value : cell.data(), texts);
    }

    // Ranks are known once the whole column is read, since a later text may come before an earlier
    // one.
    const std::vector<int> ranks = texts.Ranks();
    for (SortKey& key : keys) {
        if (key.kind == SortKey::Kind::Text)
            key.value = ranks[key.value];
    }
    return keys;
}

} // namespace

std::vector<int> SortRows(const QAbstractItemModel& model, int column, Qt::SortOrder order)
{
    std::vector<int> rows = Sequence(model.rowCount());
    if (column < 0 || column >= model.columnCount())
        return rows;

    const std::vector<SortKey> keys = KeysOf(model, column);
    const auto precedes = [&](int left, int right) {
        // Descending order swaps the operands. Negating the result would make equal rows precede
        // each other, which a stable sort does not allow. Empty cells come last then.
        return order == Qt::AscendingOrder ? keys[left] < keys[right] : keys[right] < keys[left];
    };
    // The longest lists come from the store in the order in which they are first shown.
    if (!std::ranges::is_sorted(rows, precedes))
        std::ranges::stable_sort(rows, precedes);
    return rows;
}

} // namespace HalvexGUIToolkit
