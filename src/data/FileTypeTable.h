#pragma once
// The program's table of file types. Each type keeps its name, its extensions
// and its Mac type and creator codes; on this platform the codes set nothing,
// and the table feeds the file dialogs' name filters.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct FileType {
    QString Name;       // the name the program refers to the type by
    QString Extensions; // one extension with its leading point, or several joined by ";"
    QString MacType;    // four characters, or empty
    QString MacCreator; // four characters
    QString Label = {}; // the name a file dialog shows; Name when empty

    bool isNull() const { return Name.isEmpty(); }
    // The extensions as a list ("*.nvms" style patterns are made by filter()).
    QStringList extensionList() const;
    // A file dialog name filter: "PDF-Dokument (*.pdf)", "Farbset-Datei (*.nvms)".
    QString filter() const;
    // True when the file name ends in one of the type's extensions (any letter case).
    bool matches(const QString& fileName) const;
};

namespace FileTypeTable {

// Registers a type. A type is registered at most once: registering a type
// whose name is already in the table does nothing.
void registerType(const FileType& type);
bool isRegistered(const QString& name);
// The registered type of that name, or a null type.
FileType find(const QString& name);
// Every registered type in order of registration.
const std::vector<FileType>& all();

// The file-type initialisation of start-up: the shell's own types (the
// function given, may be empty), then MyTypes, then FanTypes.
void InitFileTypes(const std::function<void()>& shellTypes);

// Empties the table (tests).
void clear();

} // namespace FileTypeTable
