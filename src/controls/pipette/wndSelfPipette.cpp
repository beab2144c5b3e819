/*
 * Builds the pipette sheet around a PipetteParts and polls the keys and the magnifier every 10
 * milliseconds from tmrCatcher. The FreshKeys made in the initialiser ignores any Return, Enter or
 * Escape already held when the sheet is made until that key has been released. A fresh Return or
 * Enter hands over the shown numbers and closes the sheet, Escape closes it, and every other tick
 * refreshes the magnifier.
 */
#include "controls/pipette/wndSelfPipette.h"

#include "controls/platform/AppRelated.h"
#include "controls/pipette/PipetteParts.h"
#include "controls/pipette/cvSPipette.h"
#include "controls/pipette/localePipette.h"
#include "controls/sliders/vSlider.h"
#include "data/ObjectExtends.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

using KeyState::Key;

wndSelfPipette::wndSelfPipette(QWidget* owner)
    : QDialog(owner, Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
    , keys_({Key::Return, Key::Enter, Key::Escape})
{
    KeyState::install();
    // Because close() also deletes the sheet, tmrCatcher_Action stops the timer before closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Farbpipette"));
    setFixedSize(225, 157);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    parts = new PipetteParts(this, {ObjectExtends::rgb(0xFF0000), ObjectExtends::rgb(0x14FF2E),
                                    ObjectExtends::rgb(0x7B83FE)});
    tmrCatcher = new QTimer(this);
    tmrCatcher->setInterval(10);
    lblHowTo = new QLabel(QStringLiteral("ENTER: Farbe aufnehmen"), this);
    lblHowTo->setGeometry(0, 137, 225, 20);
    lblHowTo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHowTo->setWordWrap(true);
    QPalette hint = lblHowTo->palette();
    hint.setColor(QPalette::WindowText, ObjectExtends::rgb(0xE5E5E5));
    lblHowTo->setPalette(hint);
    connect(tmrCatcher, &QTimer::timeout, this, &wndSelfPipette::tmrCatcher_Action);
    tmrCatcher->start();

    parts->openControls();
    Event_Open();
}

void wndSelfPipette::Event_Open()
{
    AppRelated::SetWin32Fonts(this);
    parts->sldAverage->setValue(localePipette::pipetteAverage);
}

void wndSelfPipette::ShowSheet()
{
    if (QWidget* owner = parentWidget()) {
        const QRect o = owner->window()->geometry();
        // The sheet is centred on the owner's top-level window at its top edge: an owner 625 wide
        // at x = 100 puts the 225-wide sheet at x = 300.
        move(o.x() + (o.width() - width()) / 2, o.y());
    }
    QDialog::open();
}

void wndSelfPipette::tmrCatcher_Action()
{
    if (keys_.isDown(Key::Return) || keys_.isDown(Key::Enter)) {
        // The colour handed over is what the numbers show, so it matches what the user saw; the
        // fourth value is always 0.
        const std::array<int, 3> rgb = parts->shownRGB();
        emit ColorPicked(QStringLiteral("RGB"), rgb[0], rgb[1], rgb[2], 0);
        tmrCatcher->stop();
        close();
    } else if (keys_.isDown(Key::Escape)) {
        tmrCatcher->stop();
        close();
    } else {
        // When tmpState is true, meaning the pointer rests over the magnifier, the magnifier shows
        // the checkerboard; otherwise it samples around the pointer.
        parts->cvGrid->Update(parts->tmpState);
    }
}

void wndSelfPipette::keyPressEvent(QKeyEvent* e)
{
    // Return, Enter and Escape act through the polling timer, never twice.
    switch (e->key()) {
    // Without this, QDialog would reject on Escape and act on a default button for Return or
    // Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
