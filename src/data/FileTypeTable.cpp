/*
 * Keeps the program's file types in one function-local table, and derives dialog filters and name
 * matching from each type's semicolon-joined extensions. InitFileTypes runs the shell's types
 * first, then MyTypes, then FanTypes, and registerType ignores a name already present, so the
 * first registration of a name wins.
 */
#include "data/FileTypeTable.h"

#include "data/FanTypes.h"
#include "data/MyTypes.h"

QStringList FileType::extensionList() const
{
    QStringList out;
    // Empty pieces and pieces of only spaces are dropped: ".txt; ;.text" gives ".txt" and ".text".
    for (const QString& e : Extensions.split(u';', Qt::SkipEmptyParts)) {
        const QString t = e.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

QString FileType::filter() const
{
    QStringList patterns;
    for (const QString& e : extensionList())
        patterns.append(QLatin1Char('*') + e);
    // A type without extensions still gets a filter, "*", so the dialog lists every file.
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return (Label.isEmpty() ? Name : Label) + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')');
}

bool FileType::matches(const QString& fileName) const
{
    for (const QString& e : extensionList()) {
        if (e == QLatin1String(".*"))
            return true;
        if (fileName.endsWith(e, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace FileTypeTable {

namespace {
std::vector<FileType>& table()
{
    // A function-local static exists from its first use, so registration at start-up cannot reach
    // it before it is built.
    static std::vector<FileType> t;
    return t;
}
} // namespace

void registerType(const FileType& type)
{
    if (type.isNull() || isRegistered(type.Name))
        return;
    table().push_back(type);
}

bool isRegistered(const QString& name)
{
    for (const FileType& t : table())
        if (t.Name == name)
            return true;
    return false;
}

FileType find(const QString& name)
{
    for (const FileType& t : table())
        if (t.Name == name)
            return t;
    return {};
}

const std::vector<FileType>& all()
{
    return table();
}

void InitFileTypes(const std::function<void()>& shellTypes)
{
    if (shellTypes)
        shellTypes();
    MyTypes::_Initialize();
    FanTypes::_Initialize();
}

void clear()
{
    table().clear();
}

} // namespace FileTypeTable
