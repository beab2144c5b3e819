#include "controls/Platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

namespace Platform {

namespace {
std::function<qint64()>& clockFn()
{
    static std::function<qint64()> f;
    return f;
}
std::function<Qt::KeyboardModifiers()>& modsFn()
{
    static std::function<Qt::KeyboardModifiers()> f;
    return f;
}
std::function<QSize()>& screenFn()
{
    static std::function<QSize()> f;
    return f;
}
std::function<void(const QUrl&)>& openerFn()
{
    static std::function<void(const QUrl&)> f;
    return f;
}
std::function<void()>& beepFn()
{
    static std::function<void()> f;
    return f;
}
} // namespace

qint64 nowMs()
{
    if (clockFn())
        return clockFn()();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void setClock(std::function<qint64()> clock)
{
    clockFn() = std::move(clock);
}

Qt::KeyboardModifiers keyboardModifiers()
{
    if (modsFn())
        return modsFn()();
    return QGuiApplication::queryKeyboardModifiers();
}

void setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> source)
{
    modsFn() = std::move(source);
}

QSize screenSize()
{
    if (screenFn())
        return screenFn()();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

void setScreenSize(std::function<QSize()> source)
{
    screenFn() = std::move(source);
}

void openUrl(const QUrl& url)
{
    if (openerFn()) {
        openerFn()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<void(const QUrl&)> opener)
{
    openerFn() = std::move(opener);
}

void beep()
{
    if (beepFn()) {
        beepFn()();
        return;
    }
    QApplication::beep();
}

void setBeeper(std::function<void()> beeper)
{
    beepFn() = std::move(beeper);
}

int doubleClickTime()
{
    return QApplication::doubleClickInterval();
}

void reset()
{
    clockFn() = nullptr;
    modsFn() = nullptr;
    screenFn() = nullptr;
    openerFn() = nullptr;
    beepFn() = nullptr;
}

} // namespace Platform
