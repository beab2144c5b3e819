/*
 * Keeps a colour set's saved and new flags and runs the save-before-replace flow. CheckSaved
 * guards NewSet and OpenSet. Save, ColourAdded, Changed and the renames update the flags and then
 * call tell, so the window's changed callback follows every change. Questions and file errors go
 * through Platform::ask.
 */
#include "tools/colorsets/SetSession.h"

#include "controls/platform/Platform.h"

QString SetSession::questionMessage()
{
    return QStringLiteral("Der aktuelle Farbset ist nicht gespeichert. Möchten Sie diesen Farbset speichern?");
}

QString SetSession::questionExplanation()
{
    return QStringLiteral("Wenn Sie nicht speichern, gehen die Änderungen verloren.");
}

SetSession::Answer SetSession::askToSave()
{
    // Action maps to Save and Alternate to DontSave; Cancel falls through to Cancel.
    switch (Platform::ask({questionMessage(), questionExplanation(), QStringLiteral("Speichern"),
                           QStringLiteral("Nicht speichern"), QStringLiteral("Abbruch")})) {
    case Platform::Answer::Action: return Answer::Save;
    case Platform::Answer::Alternate: return Answer::DontSave;
    case Platform::Answer::Cancel: break;
    }
    return Answer::Cancel;
}

void SetSession::tellFileTrouble()
{
    // After a message the trouble is reset, so each trouble is reported once.
    switch (MoodSet.LastTrouble) {
    case DezideVezaSet::FileTrouble::None: return;
    case DezideVezaSet::FileTrouble::NotWritten:
        Platform::ask({QStringLiteral("Der Farbset konnte nicht gespeichert werden."),
                       QStringLiteral("Die Datei ist vielleicht in einem anderen Programm geöffnet oder "
                                      "schreibgeschützt, oder der Datenträger ist voll."),
                       QStringLiteral("OK"), QString(), QString()});
        break;
    case DezideVezaSet::FileTrouble::NotRead:
        Platform::ask({QStringLiteral("Der Farbset konnte nicht geöffnet werden."),
                       QStringLiteral("Die Datei ist nicht lesbar."), QStringLiteral("OK"), QString(), QString()});
        break;
    }
    MoodSet.LastTrouble = DezideVezaSet::FileTrouble::None;
}

bool SetSession::CheckSaved(const Question& ask)
{
    if (isSaved)
        return true;
    // With no question function, an unsaved set counts as cancelled and is kept. A failed save
    // also returns false, so the set is not replaced.
    switch (ask ? ask() : Answer::Cancel) {
    case Answer::Save: return Save();
    case Answer::DontSave: return true;
    case Answer::Cancel: break;
    }
    return false;
}

bool SetSession::NewSet(const Question& ask)
{
    if (!CheckSaved(ask))
        return false;
    // Only a new set makes isNew true again; opening a file leaves isNew as it was.
    MoodSet = DezideVezaSet();
    isSaved = true;
    isNew = true;
    tell();
    return true;
}

bool SetSession::OpenSet(const Question& ask)
{
    if (!CheckSaved(ask))
        return false;
    // A failed or cancelled open returns before tell, leaving the flags and the callback
    // untouched.
    if (!MoodSet.Open())
        return false;
    isSaved = true;
    tell();
    return true;
}

bool SetSession::Save()
{
    // isSaved takes the save's outcome even when it is false, and the callback is told either way.
    isSaved = MoodSet.Save();
    tell();
    return isSaved;
}

void SetSession::ColourAdded()
{
    isSaved = false;
    isNew = false;
    tell();
}

void SetSession::Changed()
{
    isSaved = false;
    tell();
}

QString SetSession::TypedName(const QString& typed)
{
    // After the one-line rewrite, the set file's field separator is removed so that the name
    // cannot split a record.
    QString out = ColorSetFile::oneLineName(typed);
    out.remove(QChar(ColorSetFile::kFieldSeparator));
    return out;
}

bool SetSession::RenameSet(const QString& typed)
{
    const QString name = TypedName(typed);
    if (name.trimmed().isEmpty())
        return false;
    MoodSet.Name = name;
    Changed();
    return true;
}

bool SetSession::RenameCombination(int combination, const QString& typed)
{
    const QString name = TypedName(typed);
    // An out-of-range combination index is refused like a blank name, and nothing changes.
    if (combination < 0 || combination >= DezideVezaSet::kCombinations || name.trimmed().isEmpty())
        return false;
    MoodSet.Combinations[size_t(combination)].Name = name;
    Changed();
    return true;
}
