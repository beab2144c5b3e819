#pragma once
// Fakes for the pipettes: a screen made of a picture (black beyond it), a
// pointer that the test moves, keys that the test holds, and a record of
// every area sampled.
#include "controls/pipette/KeyState.h"
#include "controls/platform/Platform.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <set>

namespace pipettetest {

struct FakeScreen {
    QImage screen;             // global pixel (x, y) is screen pixel (x, y)
    QPoint pointer{50, 40};
    std::set<KeyState::Key> held;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QList<QRect> sampled;
    QStringList clipboard;

    explicit FakeScreen(const QColor& fill = Qt::white, QSize size = QSize(200, 200))
        : screen(size, QImage::Format_RGB32)
    {
        screen.fill(fill);
        Platform::setCursorPos([this] { return pointer; });
        Platform::setScreenSampler([this](const QRect& area) {
            sampled << area;
            QImage out(area.size(), QImage::Format_RGB32);
            out.fill(Qt::black);
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    if (screen.rect().contains(area.x() + x, area.y() + y))
                        out.setPixel(x, y, screen.pixel(area.x() + x, area.y() + y));
            return out;
        });
        Platform::setKeyboardModifiers([this] { return mods; });
        Platform::setClipboard([this](const Platform::ClipboardContent& c) { clipboard << c.text; });
        KeyState::setSource([this](KeyState::Key k) { return held.count(k) > 0; });
    }

    // Paints one screen pixel.
    void put(int x, int y, const QColor& c) { screen.setPixel(x, y, c.rgb()); }
    // Fills the whole screen.
    void fill(const QColor& c) { screen.fill(c); }
};

} // namespace pipettetest
