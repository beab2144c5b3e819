/*
 * Routes every contact with the clock, keyboard, mouse, screens, browser, clipboard, file choosers
 * and message boxes through one seam each. Each public function only calls its seam, and its set
 * function replaces the behaviour behind it. reset restores them through Seams::resetAll.
 */
#include "controls/platform/Platform.h"

#include "controls/platform/AppRelated.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

namespace Platform {

namespace {
using Chooser = std::function<QString(const QString&, const QString&, const QString&)>;

// The timer starts on the first call, so times count from then, not from program start.
Seam<qint64()> clockSeam{[] {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}};
Seam<Qt::KeyboardModifiers()> modifiersSeam{[] { return QGuiApplication::queryKeyboardModifiers(); }};
// Without a primary screen, 1024 by 768 is returned.
Seam<QSize()> screenSeam{[] {
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}};
Seam<void(const QUrl&)> openerSeam{[](const QUrl& url) { QDesktopServices::openUrl(url); }};
Seam<void()> beepSeam{[] { QApplication::beep(); }};
Seam<QPoint()> cursorSeam{[] { return QCursor::pos(); }};
Seam<Qt::MouseButtons()> buttonsSeam{[] { return QGuiApplication::mouseButtons(); }};
// Each screen's part is drawn at the area's own coordinates: with a screen starting at x 1920 and
// an area from x 1900, 100 wide, the part from 1920 to 1999 is grabbed at screen-local x 0 and
// drawn at x 20 of the result.
Seam<QImage(const QRect&)> samplerSeam{[](const QRect& area) {
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    // One grab per screen that the area touches; what lies on no screen stays black.
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect part = area.intersected(screen->geometry());
        if (part.isEmpty())
            continue;
        const QPoint local = part.topLeft() - screen->geometry().topLeft();
        const QPixmap grab = screen->grabWindow(0, local.x(), local.y(), part.width(), part.height());
        // A single failed grab makes the whole result null rather than partly black.
        if (grab.isNull())
            return QImage();
        p.drawPixmap(part.topLeft() - area.topLeft(), grab);
    }
    return out;
}};
Seam<void(const ClipboardContent&)> clipboardSeam{[](const ClipboardContent& content) {
    QClipboard* cb = QGuiApplication::clipboard();
    // An image takes precedence; text is put only when the content holds no image.
    if (!content.image.isNull())
        cb->setImage(content.image);
    else
        cb->setText(content.text);
}};
Seam<QString(const QString&, const QString&, const QString&)> openChooserSeam{
    [](const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    }};
Seam<QString(const QString&, const QString&, const QString&)> saveChooserSeam{
    [](const QString& caption, const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
    }};
Seam<Answer(const Question&)> questionSeam{[](const Question& q) {
    QMessageBox box(QMessageBox::Warning, AppRelated::ApplicationName(), q.message);
    box.setWindowModality(Qt::ApplicationModal);
    box.setInformativeText(q.explanation);
    QPushButton* action = box.addButton(q.action, QMessageBox::AcceptRole);
    // The alternate and cancel buttons are added only when their captions are given; the action
    // button is always added.
    QPushButton* alternate = q.alternate.isEmpty() ? nullptr : box.addButton(q.alternate, QMessageBox::DestructiveRole);
    QPushButton* cancel = q.cancel.isEmpty() ? nullptr : box.addButton(q.cancel, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    // Escape and the close box count as the cancel button.
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // Any other button, and closing without a cancel button, answers Cancel.
    if (clicked == action)
        return Answer::Action;
    if (alternate && clicked == alternate)
        return Answer::Alternate;
    return Answer::Cancel;
}};
Seam<void(const QString&, const QString&, const QImage&, QWidget*)> messageSeam{
    [](const QString& message, const QString& title, const QImage&, QWidget* parent) {
        // Carriage returns in the message become line feeds before the box shows it.
        QMessageBox box(QMessageBox::Information, title, QString(message).replace(QChar(13), QChar(10)),
                        QMessageBox::Ok, parent);
        box.exec();
    }};
} // namespace

void showMessage(const QString& message, const QString& title, const QImage& icon, QWidget* parent)
{
    messageSeam(message, title, icon, parent);
}
void setMessageBox(MessageShower box) { messageSeam.set(std::move(box)); }
// Installing puts the program's own box in place as the seam's standing behaviour; setMessageBox
// replaces it the way the other setters do.
void installMessageBox(MessageShower box) { messageSeam.install(std::move(box)); }

Answer ask(const Question& question) { return questionSeam(question); }
void setQuestionBox(std::function<Answer(const Question&)> box) { questionSeam.set(std::move(box)); }

qint64 nowMs() { return clockSeam(); }
void setClock(std::function<qint64()> clock) { clockSeam.set(std::move(clock)); }

Qt::KeyboardModifiers keyboardModifiers() { return modifiersSeam(); }
void setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> source) { modifiersSeam.set(std::move(source)); }

QSize screenSize() { return screenSeam(); }
void setScreenSize(std::function<QSize()> source) { screenSeam.set(std::move(source)); }

void openUrl(const QUrl& url) { openerSeam(url); }
void setUrlOpener(std::function<void(const QUrl&)> opener) { openerSeam.set(std::move(opener)); }

void beep() { beepSeam(); }
void setBeeper(std::function<void()> beeper) { beepSeam.set(std::move(beeper)); }

// The double-click time has no seam and always comes from the application.
int doubleClickTime()
{
    return QApplication::doubleClickInterval();
}

QPoint cursorPos() { return cursorSeam(); }
void setCursorPos(std::function<QPoint()> source) { cursorSeam.set(std::move(source)); }

Qt::MouseButtons mouseButtons() { return buttonsSeam(); }
void setMouseButtons(std::function<Qt::MouseButtons()> source) { buttonsSeam.set(std::move(source)); }

QImage sampleScreen(const QRect& area) { return samplerSeam(area); }
void setScreenSampler(std::function<QImage(const QRect&)> sampler) { samplerSeam.set(std::move(sampler)); }

void putOnClipboard(const ClipboardContent& content) { clipboardSeam(content); }
void setClipboard(std::function<void(const ClipboardContent&)> sink) { clipboardSeam.set(std::move(sink)); }

QString chooseOpenFile(const QString& caption, const QString& folder, const QString& filter)
{
    return openChooserSeam(caption, folder, filter);
}
void setOpenFileChooser(Chooser chooser) { openChooserSeam.set(std::move(chooser)); }

QString chooseSaveFile(const QString& caption, const QString& proposed, const QString& filter)
{
    return saveChooserSeam(caption, proposed, filter);
}
void setSaveFileChooser(Chooser chooser) { saveChooserSeam.set(std::move(chooser)); }

// One call resets the seams through Seams::resetAll rather than one by one here.
void reset()
{
    Seams::resetAll();
}

} // namespace Platform
