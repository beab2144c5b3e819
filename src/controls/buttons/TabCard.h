#pragma once
// A small card against one edge of a panel. Condensed it shows a short caption
// or a faded icon on a shaded face; extended it grows along its edge to
// MaxExtend, shows its caption (and icon) in bold on CardColor with an outline,
// and moves one pixel towards the panel. The owner decides which card is
// extended and learns of every change through Extended and Condensed.
#include "controls/buttons/DoubleClickCanvas.h"
#include "controls/platform/OffscreenCanvas.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>
#include <QString>

class TabCard : public OffscreenCanvas<DoubleClickCanvas> {
    Q_OBJECT
public:
    explicit TabCard(QWidget* parent = nullptr);

    QString Caption;
    QImage TabIcon; // read once, when the card opens; a null image is no icon
    QColor InactiveCardColor = QColor(0, 0, 0);
    QColor BorderColor = QColor(0, 0, 0);
    QColor InactiveBorderColor = QColor(0, 0, 0);
    QColor CardColor = QColor(0, 0, 0);
    int MaxExtend = 0;
    QString SmallCaption;
    int Orientation = 0; // the open side: 0 bottom, 1 top, 2 right, 3 left
    bool RotateCaption = false;
    bool Autoexpand = false;
    bool MoveOnSet = true;

    virtual void Set(bool raise);
    virtual void UnSet(bool raise);
    virtual void InitMyFace();
    virtual bool Ready() const;
    virtual void SetCaption(const QString& text);

    const QImage& face() const { return picture(); }

    // Opens the card (also done by its first show): raises Open, measures the
    // card and makes its pictures.
    void Event_Open() override;

signals:
    void Extended();
    void Condensed();
    void Open();

private:
    void DrawState(Graphics& g);
    void UpdateMe();
    void drawIcon(Graphics& g, int x, int y);

    int State = 0;
    QImage myPicture, myMask;
    int UnsetWidth = 0;
    QImage iconPic, iconMask;
};
