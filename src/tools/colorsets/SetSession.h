#pragma once
// The colour set that the colour-sets window holds, with its two states, and
// the set's life cycle: a new set, opening a set file, saving, and the
// question asked before unsaved changes would be replaced. The window adds
// what it shows; everything here works without it.
//
// isSaved: the set has no unsaved changes. isNew: no colour has been added
// since the window opened or since the last new set (the report needs one).
// Every change that goes through the session is told to `changed`, so that
// what can be given (saving, the report) follows at once.
#include "data/DezideVezaSet.h"

#include <QString>
#include <functional>

class SetSession {
public:
    // The answers to "save the changes first?".
    enum class Answer { Save, DontSave, Cancel };
    using Question = std::function<Answer()>;

    // The question's texts.
    static QString questionMessage();
    static QString questionExplanation();
    // The question put in the platform's message box.
    static Answer askToSave();
    // Says in the platform's message box what the last save or opening met
    // beyond a cancelled dialog (a file not written or not read), once.
    void tellFileTrouble();

    // True when the set may be replaced: nothing is unsaved, the user gave
    // the changes up, or saved them. Asks only while something is unsaved.
    bool CheckSaved(const Question& ask);
    // Replaces the set by a new empty one; false when the user cancelled.
    bool NewSet(const Question& ask);
    // Reads a set file chosen in the open dialog into the set; false (the set
    // and both states as they were) when the user cancelled the question or
    // the dialog, or the file did not open.
    bool OpenSet(const Question& ask);
    // Writes the set to its file (asking for one when it has none); isSaved
    // tells the outcome.
    bool Save();

    // A colour was added: unsaved, and no longer new.
    void ColourAdded();
    // A colour was removed, a combination emptied or renamed: unsaved.
    void Changed();

    // Renaming with a typed text: a text that is blank after trimming changes
    // nothing (false); otherwise the text, untrimmed but without characters
    // that cannot stand in a set file, becomes the name and the set is unsaved.
    bool RenameSet(const QString& typed);
    bool RenameCombination(int combination, const QString& typed);

    // A typed name as a one-line name, without U+F8FF.
    static QString TypedName(const QString& typed);

    DezideVezaSet MoodSet;
    bool isSaved = true;
    bool isNew = true;
    // Told after every change of the set or of its two states made here.
    std::function<void()> changed;

private:
    void tell() const
    {
        if (changed)
            changed();
    }
};
