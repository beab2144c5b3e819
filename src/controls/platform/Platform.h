#pragma once
// What a test cannot do for real sits behind these seams. Each has a real
// default; tests install a replacement and reset it afterwards with reset(),
// best through a ScopedFakes. reset() puts back every seam of the program,
// also those of other places (App, WindowExtensions, PopupMenu, the colour
// sets' file dialogs, the fan's message): they are all engine/Seam.h seams.
#include "engine/Seam.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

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

// The pointer's global position and the mouse buttons held now.
QPoint cursorPos();
void setCursorPos(std::function<QPoint()> source);
Qt::MouseButtons mouseButtons();
void setMouseButtons(std::function<Qt::MouseButtons()> source);

// The screen's pixels in a rectangle of global coordinates: an image of the
// rectangle's size, black where no screen is; a null image when a screen that
// the rectangle touches cannot be read (a Wayland session).
QImage sampleScreen(const QRect& area);
void setScreenSampler(std::function<QImage(const QRect&)> sampler);

// The clipboard: a picture or a text replaces its content.
struct ClipboardContent {
    QImage image; // null when text was put
    QString text;
};
void putOnClipboard(const ClipboardContent& content);
void setClipboard(std::function<void(const ClipboardContent&)> sink);

// File choosers; an empty result means the user cancelled.
QString chooseOpenFile(const QString& caption, const QString& folder, const QString& filter);
void setOpenFileChooser(std::function<QString(const QString&, const QString&, const QString&)> chooser);
// `proposed` is the proposed path (folder and name).
QString chooseSaveFile(const QString& caption, const QString& proposed, const QString& filter);
void setSaveFileChooser(std::function<QString(const QString&, const QString&, const QString&)> chooser);

// A modal question with the warning icon: a message, its explanation and up to
// three buttons: the action (the default button), an alternate action and the
// cancel button (also Escape and the close box). An empty text leaves that
// button out.
struct Question {
    QString message;
    QString explanation;
    QString action;
    QString alternate;
    QString cancel;
};
enum class Answer { Action, Alternate, Cancel };
Answer ask(const Question& question);
void setQuestionBox(std::function<Answer(const Question&)> box);

// A modal message box: its message (lines separated by carriage returns),
// title and icon, over the parent window (nullptr: the window in front). A
// plain box stands in until the program installs its own (installMessageBox).
using MessageShower = std::function<void(const QString& message, const QString& title, const QImage& icon, QWidget* parent)>;
void showMessage(const QString& message, const QString& title, const QImage& icon, QWidget* parent = nullptr);
void setMessageBox(MessageShower box);
void installMessageBox(MessageShower box);

// Puts every seam of the program back to its real default.
void reset();

// Resets every seam when it goes out of scope, so that a failing test cannot
// leave its fakes behind for the next one.
using ScopedFakes = Seams::ScopedFakes;

} // namespace Platform
