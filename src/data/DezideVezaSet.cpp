#include "data/DezideVezaSet.h"

#include "data/MyTypes.h"
#include "engine/AppFolders.h"
#include "engine/AtomicFile.h"
#include "engine/Seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace {

bool validCombination(int k)
{
    return k >= 0 && k < DezideVezaSet::kCombinations;
}

// True when files can be created in the folder.
bool canWriteIn(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.zelvo-probe-XXXXXX"));
    return probe.open();
}

} // namespace

DezideVezaSet::DezideVezaSet() : Name(QStringLiteral("Namenlos"))
{
    for (int k = 0; k < kCombinations; ++k)
        Combinations[k].Reset(QStringLiteral("Kombination ") + QString::number(k + 1));
}

void DezideVezaSet::AddColor(int combination, const QString& systemName, int systemIndex, const EasyColor& color)
{
    if (validCombination(combination))
        Combinations[combination].AddColor(MoodColor(systemName, systemIndex, color));
}

void DezideVezaSet::RemoveColor(int combination, int position)
{
    if (validCombination(combination))
        Combinations[combination].RemoveColor(position);
}

void DezideVezaSet::GetOrder(int combination, OrderList* list)
{
    if (validCombination(combination))
        Combinations[combination].GetOrder(list);
}

void DezideVezaSet::SetOrder(int combination, OrderList* list)
{
    if (validCombination(combination))
        Combinations[combination].SetOrder(list);
}

QByteArray DezideVezaSet::FileText() const
{
    QString text = ColorSetFile::oneLineName(Name);
    for (const MoodCombination& c : Combinations) {
        text += QChar(ColorSetFile::kRecordSeparator);
        text += c.SaveData();
    }
    return text.toUtf8();
}

void DezideVezaSet::ReadFileText(const QByteArray& bytes)
{
    const QStringList fields = QString::fromUtf8(bytes).split(QChar(ColorSetFile::kRecordSeparator));
    // Read into a fresh set first: the current set changes only as a whole.
    std::array<MoodCombination, kCombinations> read;
    for (int k = 0; k < kCombinations; ++k)
        read[k].SetFromData(fields.value(k + 1));
    Name = ColorSetFile::oneLineName(fields.value(0));
    Combinations = std::move(read);
}

bool DezideVezaSet::SaveTo(const QString& path) const
{
    if (path.isEmpty())
        return false;
    // The Mac type and creator codes of the colour-set type set nothing here.
    return AtomicFile::write(path, FileText());
}

bool DezideVezaSet::OpenFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    ReadFileText(bytes);
    fileReference = path;
    return true;
}

QString DezideVezaSet::SaveFileName(const QString& chosen)
{
    const QString ext = QStringLiteral(".nvms");
    const qsizetype slash = std::max(chosen.lastIndexOf(u'/'), chosen.lastIndexOf(QDir::separator()));
    const QString folder = chosen.left(slash + 1);
    QString name = chosen.mid(slash + 1);
    if (!name.endsWith(ext, Qt::CaseInsensitive))
        name += ext;
    const QString twice = ext + ext;
    while (name.contains(twice, Qt::CaseInsensitive))
        name.replace(twice, ext, Qt::CaseInsensitive);
    return folder + name;
}

QString DezideVezaSet::ColorSetsFolder()
{
    const QString beside = QFileInfo(AppFolders::colorSystemsFolder()).absolutePath() + QStringLiteral("/Color Sets");
    if (QDir().mkpath(beside) && canWriteIn(beside))
        return beside;
    const QString fallback = AppFolders::dataFolder() + QStringLiteral("/Color Sets");
    QDir().mkpath(fallback);
    return fallback;
}

Seam<QString(const DezideVezaSet::FileDialogRequest&)> DezideVezaSet::saveDialog;
Seam<QString(const DezideVezaSet::FileDialogRequest&)> DezideVezaSet::openDialog;

bool DezideVezaSet::Save()
{
    LastTrouble = FileTrouble::None;
    if (!fileReference.isEmpty()) {
        if (SaveTo(fileReference))
            return true;
        LastTrouble = FileTrouble::NotWritten;
        return false;
    }
    if (!saveDialog)
        return false;
    FileDialogRequest req;
    req.title = QStringLiteral("Farbsets");
    req.prompt = QStringLiteral("Speichern des aktuellen Farbstimmungs-Farbsets");
    req.folder = ColorSetsFolder();
    req.suggestedName = Name + QStringLiteral(".nvms");
    req.filter = MyTypes::VMSFile().filter();
    const QString chosen = saveDialog(req);
    if (chosen.isEmpty())
        return false;
    const QString path = SaveFileName(chosen);
    if (!SaveTo(path)) {
        LastTrouble = FileTrouble::NotWritten;
        return false;
    }
    fileReference = path;
    return true;
}

bool DezideVezaSet::Open()
{
    LastTrouble = FileTrouble::None;
    if (!openDialog)
        return false;
    FileDialogRequest req;
    req.title = QStringLiteral("Farbsets");
    req.prompt = QStringLiteral("Einen vorhandenen Farbstimmungs-Farbset öffnen");
    req.folder = ColorSetsFolder();
    req.filter = MyTypes::VMSFile().filter();
    const QString chosen = openDialog(req);
    if (chosen.isEmpty())
        return false;
    if (OpenFile(chosen))
        return true;
    LastTrouble = FileTrouble::NotRead;
    return false;
}
