#include "controls/pipette/KeyState.h"

#include "engine/Seam.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace KeyState {

namespace {

// A test's stand-in for the keyboard; without one the filter answers.
Seam<bool(Key)> source;

int indexOf(Key key)
{
    return static_cast<int>(key);
}

class Filter : public QObject {
public:
    bool down[4] = {false, false, false, false};
    unsigned presses[4] = {0, 0, 0, 0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        // A press that a shortcut takes arrives only as its ShortcutOverride.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            // A held key repeats as release and press pairs; it stays held.
            if (k->isAutoRepeat())
                break;
            const int i = keyIndex(k->key());
            if (i < 0)
                break;
            const bool press = event->type() != QEvent::KeyRelease;
            // One press reaches several objects (and its ShortcutOverride first).
            if (press && !down[i])
                ++presses[i];
            down[i] = press;
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Releases in another program never reach us.
            for (bool& d : down)
                d = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static int keyIndex(int key)
    {
        switch (key) {
        case Qt::Key_Return: return indexOf(Key::Return);
        case Qt::Key_Enter: return indexOf(Key::Enter);
        case Qt::Key_Escape: return indexOf(Key::Escape);
        case Qt::Key_C: return indexOf(Key::C);
        default: return -1;
        }
    }
};

Filter* filter()
{
    static Filter* f = nullptr;
    if (!f && QCoreApplication::instance()) {
        f = new Filter;
        f->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
    }
    return f;
}

} // namespace

void install()
{
    filter();
}

bool isDown(Key key)
{
    if (source)
        return source(key);
    const Filter* f = filter();
    return f && f->down[indexOf(key)];
}

void setSource(std::function<bool(Key)> fake)
{
    source.set(std::move(fake));
}

unsigned pressCount(Key key)
{
    if (source)
        return 0;
    const Filter* f = filter();
    return f ? f->presses[indexOf(key)] : 0;
}

FreshKeys::FreshKeys(std::initializer_list<Key> keys)
{
    for (Key k : keys) {
        armed_[indexOf(k)] = !KeyState::isDown(k);
        seen_[indexOf(k)] = pressCount(k);
    }
}

bool FreshKeys::isDown(Key key)
{
    const int i = indexOf(key);
    const unsigned count = pressCount(key);
    const bool tapped = count != seen_[i];
    seen_[i] = count;
    const bool down = KeyState::isDown(key);
    // A new press means the key was up in between.
    if (!down || tapped)
        armed_[i] = true;
    return (down || tapped) && armed_[i];
}

} // namespace KeyState
