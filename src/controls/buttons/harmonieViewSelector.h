#pragma once
// The harmonies window's choice of shown panels: three toggle picture buttons
// for the hue ("Komplementärkontrast"), lightness ("Helligkeitsvariation") and
// chroma ("Sättigungsvariation") views. The main screen's width decides once,
// at opening, how many views may be on together (one, two or three); between
// one and that many are on, the last one on cannot be released, and a further
// press while the most are on replaces the view switched on most recently.
#include "controls/buttons/GUIButton.h"
#include "controls/platform/OpensOnFirstShow.h"

#include <QList>
#include <QWidget>
#include <array>

class harmonieViewSelector : public OpensOnFirstShow<QWidget> {
    Q_OBJECT
public:
    explicit harmonieViewSelector(QWidget* parent = nullptr);

    // One view button of the row.
    class HLCGView : public GUIButton {
    public:
        explicit HLCGView(int index = 0, QWidget* parent = nullptr);
        int Index = 0;
    };

    int maxGroup = 0;
    int lastActivated = 0;
    std::array<int, 4> groupsWidths{};
    std::array<bool, 5> panelsViews{};
    int activeViews = 0;

    // Opens the selector (through open(), also done by its first show): opens
    // its buttons, decides the most views from the screen width, presses the
    // first ones and raises UpdateViews.
    void Event_Open() override;

    const QList<HLCGView*>& views() const { return HLCGViews; }

    void SetView(int index);
    void ButtonAction(int index);

signals:
    void UpdateViews(bool hue, bool lightness, bool chroma, bool fourth);

private:
    void HLCGView_ToggleUnpress(int index);
    void HLCGView_TogglePress(int index);
    void HLCGView_Open(int index);
    int CountPressed() const;
    void SetupPanels();

    QList<HLCGView*> HLCGViews;
};
