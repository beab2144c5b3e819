#pragma once
// A colour set: a name and exactly ten named combinations, stored one set per
// ".nvms" file.
#include "data/MoodCombination.h"
#include "engine/Seam.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

class DezideVezaSet {
public:
    static constexpr int kCombinations = 10;

    DezideVezaSet();

    // Writes the set to its file, or, without one, to the file chosen in the
    // save dialog (which then becomes the set's file). The write is atomic:
    // False when the dialog was cancelled or the file could not be written
    // (LastTrouble says which); the old file and the file reference are then
    // as they were.
    bool Save();
    // Reads the file chosen in the open dialog into this set. False, with the
    // set unchanged, when the dialog was cancelled or the file cannot be read
    // (LastTrouble says which).
    bool Open();

    void AddColor(int combination, const QString& systemName, int systemIndex, const EasyColor& color);
    void RemoveColor(int combination, int position);
    void GetOrder(int combination, OrderList* list);
    void SetOrder(int combination, OrderList* list);

    // The whole file text, UTF-8.
    QByteArray FileText() const;
    // Reads a colour-set file's bytes into the set: the name and all ten
    // combinations are replaced, whatever the bytes hold. What the file leaves
    // out is empty (an empty file is an empty set with empty names), and every
    // name is read as a one-line name.
    void ReadFileText(const QByteArray& bytes);
    // Writes the set to that file atomically; the file reference is not changed.
    bool SaveTo(const QString& path) const;
    // Reads that file; when it can be read it becomes the set's file.
    bool OpenFile(const QString& path);

    // The file name a name chosen in the save dialog gives: ".nvms" appended
    // unless it ends so, and every ".nvms.nvms" collapsed (any letter case).
    static QString SaveFileName(const QString& chosen);
    // The folder "Color Sets" beside "Color Systems", created when missing;
    // where that cannot be written, "Color Sets" in the user's data folder.
    static QString ColorSetsFolder();

    // The file dialogs. A dialog returns the chosen path, or an empty text when
    // the user cancels. The program installs them (install(), through its one
    // file chooser); tests put fakes in their place (set()). Without them a
    // dialog counts as cancelled.
    struct FileDialogRequest {
        QString title;
        QString prompt;
        QString folder;
        QString suggestedName; // save dialog only
        QString filter;
    };
    static Seam<QString(const FileDialogRequest&)> saveDialog;
    static Seam<QString(const FileDialogRequest&)> openDialog;

    // What the last Save() or Open() met beyond a cancelled dialog: a file
    // that could not be written or read, so that the window can say so.
    enum class FileTrouble { None, NotWritten, NotRead };
    FileTrouble LastTrouble = FileTrouble::None;

    QString Name;
    std::array<MoodCombination, kCombinations> Combinations;
    QString fileReference; // the set's file; empty until saved or opened
};
