#pragma once
// Small services every window shares: the product name, the standard font of a
// window's framework controls, the help-page opener and the full-screen flag.
#include <QString>
#include <QUrl>

class QWidget;

namespace AppRelated {

// The product name, "Zelvo digital".
QString ApplicationName();

// True while the full-screen colour window is open; only that window writes it.
extern bool FullscreenOnAir;

// True once the application quits (set by its quit routine): a window that
// only hides on its close box closes for good then.
extern bool AppQuitting;

// Gives the framework controls that the window (or container control) holds as
// its own the program's standard font ("System" 10, our uiFont(10)): labels
// (link labels too), group boxes, list boxes, edit fields, push buttons, popup
// menus, check boxes and radio buttons. Bold, italic, colours and alignment stay.
// Plain QWidget holders (a main window's central widget) and group boxes are
// looked into; other custom widgets (owner-drawn controls, container controls
// with their own children) are left alone, as are their children.
void SetWin32Fonts(QWidget* windowOrContainer);

// "<application folder>/Help/deutsch".
QString helpFolder();

// Opens the help page of that file name (e.g. "index.htm") in the system's
// browser through Platform::openUrl when the file exists; otherwise nothing.
void ShowHelp(const QString& page);

} // namespace AppRelated
