/*
 * Converts one colour of a combination to and from its colour item: six fields joined by U+F8FF.
 * It also cleans names down to one line. SaveString passes the system name and the label through
 * itemField, so neither can carry a field separator or a line break. FromItem reads both back
 * through oneLineName, so the cleaning holds in both directions.
 */
#include "data/MoodColor.h"

#include "data/ObjectExtends.h"
#include "data/RangeIndexer.h"
#include "engine/NumberFormat.h"

namespace {

// Without the characters that would end a field, a line or a record early.
QString itemField(const QString& s)
{
    return ColorSetFile::oneLineName(s).remove(QChar(ColorSetFile::kFieldSeparator));
}

} // namespace

QString ColorSetFile::oneLineName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name[i];
        switch (c.unicode()) {
        case u'\r':
            // The LF of a CR LF pair is skipped, so the pair gives one space rather than two.
            if (i + 1 < n && name[i + 1] == u'\n')
                ++i; // CR LF is one break
            [[fallthrough]];
        case u'\n':
        case u'\t':
        case 0x0B:   // vertical tab: a line break in word processors' text
        case 0x0C:   // form feed
        case 0x85:   // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            out += u' ';
            break;
        default:
            // Any other control character, such as NUL or ESC, is dropped without a space.
            if (c.category() != QChar::Other_Control)
                out += c;
        }
    }
    return out;
}

MoodColor::MoodColor(const QString& systemName, int systemIndex, const EasyColor& color)
    : SystemName(systemName), SystemIndex(systemIndex), mColor(color)
{
}

std::optional<MoodColor> MoodColor::FromItem(const QString& item)
{
    const QStringList f = item.split(QChar(ColorSetFile::kFieldSeparator));
    // Fields after the sixth are ignored; a label that held U+F8FF would split here, which is why
    // itemField strips it on save.
    if (f.size() < 6)
        return std::nullopt;
    const double L = NumberFormat::textToNumber(f[2]);
    const double a = NumberFormat::textToNumber(f[3]);
    const double b = NumberFormat::textToNumber(f[4]);
    return MoodColor(ColorSetFile::oneLineName(f[0]), textToInt32(f[1]),
                     EasyColor(L, a, b, ColorSetFile::oneLineName(f[5])));
}

QString MoodColor::SaveString() const
{
    const QChar sep(ColorSetFile::kFieldSeparator);
    return itemField(SystemName) + sep + QString::number(SystemIndex) + sep + NumberFormat::numberToText(mColor.L) +
           sep + NumberFormat::numberToText(mColor.a) + sep + NumberFormat::numberToText(mColor.b) + sep +
           itemField(mColor.Name);
}

QColor MoodColor::DisplayColor() const
{
    return ObjectExtends::rgb(mColor.RGBColor());
}
