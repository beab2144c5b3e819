#include "controls/buttons/ClipboardChip.h"

#include "controls/buttons/GUIButton.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/platform/Platform.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

ClipboardChip::ClipboardChip(GUIButton* button, QLabel* note, Sample sample, QObject* parent)
    : QObject(parent), button_(button), note_(note), timer_(new QTimer(this)), sample_(std::move(sample))
{
    timer_->setSingleShot(true);
    timer_->setInterval(kNoteMilliseconds);
    connect(button_, &GUIButton::Action, this, &ClipboardChip::button_Action);
    connect(button_, &GUIButton::ActionContextualClik, this, &ClipboardChip::button_ActionContextualClik);
    connect(timer_, &QTimer::timeout, this, &ClipboardChip::timer_Action);
}

void ClipboardChip::copy()
{
    const QImage picture = sample_.build(sample_.chosen());
    if (picture.isNull())
        return;
    Platform::putOnClipboard({picture, QString()});
}

void ClipboardChip::button_Action()
{
    if (sample_.ready && !sample_.ready())
        return;
    copy();
    emit NoteShowing();
    note_->show();
    timer_->start();
}

void ClipboardChip::button_ActionContextualClik(bool* accept)
{
    if (accept)
        *accept = false;
    const QStringList variants = sample_.variants();
    if (variants.isEmpty())
        return;
    int& chosen = sample_.chosen();
    QMenu menu;
    for (int k = 0; k < variants.size(); ++k) {
        QAction* item = menu.addAction(variants[k]);
        item->setData(k);
        item->setCheckable(true);
        item->setChecked(k == chosen);
    }
    if (QAction* picked = PopupMenu::exec(menu, Platform::cursorPos()))
        chosen = picked->data().toInt();
    copy();
}

void ClipboardChip::timer_Action()
{
    note_->hide();
}
