#include "data/MoodColor.h"

#include "data/ObjectExtends.h"
#include "data/RangeIndexer.h"
#include "engine/NumberFormat.h"

namespace {

// Characters that would end a field, a line or a record early.
QString itemField(QString s)
{
    s.remove(QChar(ColorSetFile::kRecordSeparator));
    s.remove(u'\r');
    s.remove(QChar(ColorSetFile::kFieldSeparator));
    return s;
}

} // namespace

MoodColor::MoodColor(const QString& systemName, int systemIndex, const EasyColor& color)
    : SystemName(systemName), SystemIndex(systemIndex), mColor(color)
{
}

std::optional<MoodColor> MoodColor::FromItem(const QString& item)
{
    const QStringList f = item.split(QChar(ColorSetFile::kFieldSeparator));
    if (f.size() < 6)
        return std::nullopt;
    const double L = NumberFormat::textToNumber(f[2]);
    const double a = NumberFormat::textToNumber(f[3]);
    const double b = NumberFormat::textToNumber(f[4]);
    return MoodColor(f[0], textToInt32(f[1]), EasyColor(L, a, b, f[5]));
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
