#pragma once
// A window's clipboard chip: a picture button that puts the owner's colour
// sample on the clipboard.
// - A plain click copies the sample in the chosen variant, then shows the
//   owner's note, which its single-shot timer hides three seconds later.
// - A contextual click (Ctrl+click) pops up the variants at the pointer, the
//   chosen one checked; an item chosen becomes the chosen variant. The sample
//   is copied also when the menu is dismissed, in the variant that stood; the
//   note does not show. The click answers False (no Action follows). Without
//   variants a contextual click does nothing.
// The owner makes the button and the note, with their look and place, and
// gives the variants, where the chosen variant is kept and the sample.
#include <QImage>
#include <QObject>
#include <QStringList>
#include <functional>

class GUIButton;
class QLabel;
class QTimer;

class ClipboardChip : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoteMilliseconds = 3000;

    struct Sample {
        // The menu's texts, item k for variant k.
        std::function<QStringList()> variants;
        // The chosen variant, kept by the owner (who may keep one per target).
        std::function<int&()> chosen;
        // The sample in a variant; a null picture leaves the clipboard as it was.
        std::function<QImage(int variant)> build;
        // Whether a plain click has anything to copy; none given: always.
        std::function<bool()> ready;
    };

    // Both must outlive the chip (the owner makes them all together).
    ClipboardChip(GUIButton* button, QLabel* note, Sample sample, QObject* parent);

    GUIButton* button() const { return button_; }
    QLabel* note() const { return note_; }
    QTimer* timer() const { return timer_; }

signals:
    // A plain click has copied and the note is about to show: the owner may
    // colour it against what lies beneath, or hide the notes of its other chips.
    void NoteShowing();

private:
    void copy();
    void button_Action();
    void button_ActionContextualClik(bool* accept);
    void timer_Action();

    GUIButton* button_;
    QLabel* note_;
    QTimer* timer_;
    Sample sample_;
};
