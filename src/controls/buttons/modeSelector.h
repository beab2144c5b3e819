#pragma once
// The colour-space tab strip: four tabs "La*b*", "HLC", "RGB" and "CMYK"
// (indexes 0 to 3), labels over a strip painted behind them. A click on a tab
// that is not selected selects it and raises Action with its index.
#include "controls/platform/OffscreenCanvas.h"
#include "data/Graphics.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QWidget>

class modeSelector : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit modeSelector(QWidget* parent = nullptr);

    // The selected tab: 0 La*b*, 1 HLC, 2 RGB, 3 CMYK.
    int Value = 0;

    // The tab labels, indexed as the tabs.
    class lblSelector : public QLabel {
    public:
        lblSelector(int index, modeSelector* strip);
        int index() const { return index_; }

    protected:
        void mousePressEvent(QMouseEvent* e) override;

    private:
        int index_;
        modeSelector* strip_;
    };
    const QList<lblSelector*>& labels() const { return lblSelectors; }

    // A press in label `index`; false: the label does not keep the mouse.
    bool lblSelector_MouseDown(int index, int x, int y);

    // Opens the strip (also done by its first show): selects La*b* and draws.
    void Event_Open() override;

signals:
    void Action(int value);

private:
    void PrepareTabs(Graphics& g);
    void DrawTabs(Graphics& g);
    void DrawMe();
    void styleLabel(QLabel* label, bool selected);

    QList<lblSelector*> lblSelectors;
    QImage myPicture, myMask;
};
