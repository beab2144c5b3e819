#pragma once
// What a test cannot do for real sits behind these seams. Each has a real
// default; tests install a replacement and reset it afterwards with reset().
#include <QColor>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

namespace Platform {

// Milliseconds from a monotonic clock.
qint64 nowMs();
void setClock(std::function<qint64()> clock);

// The live state of Shift, Alt (Option), Ctrl (Command) and Meta.
Qt::KeyboardModifiers keyboardModifiers();
void setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> source);

// The main screen's size in pixels.
QSize screenSize();
void setScreenSize(std::function<QSize()> source);

// Opening a web page or a local file in the system's browser or default application.
void openUrl(const QUrl& url);
void setUrlOpener(std::function<void(const QUrl&)> opener);

// The system alert sound.
void beep();
void setBeeper(std::function<void()> beeper);

// The system's double-click interval in milliseconds.
int doubleClickTime();

// Puts every seam back to its real default.
void reset();

} // namespace Platform
