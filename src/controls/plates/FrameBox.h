#pragma once
// The titled group frame of the tool windows: a rounded outline with a
// one-pixel relief and a black title plate cutting into its top edge. The
// whole look is built into a picture with a mask whenever a property is set
// or the owner calls UpdateMe; painting only shows that picture (the frame's
// backdrop) under its child controls.
#include "controls/platform/OffscreenCanvas.h"
#include "controls/pictures/RoundedOutline.h"
#include "data/ObjectExtends.h"

#include <QImage>

class FrameBox : public OffscreenCanvas<RoundedOutline> {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

    QString FrameText() const { return mFrametext; }
    void setFrameText(const QString& v);
    bool TextItalic() const { return mItalic; }
    void setTextItalic(bool v);
    bool TextBold() const { return mBold; }
    void setTextBold(bool v);
    int TextAlignment() const { return mTextalignment; }
    void setTextAlignment(int v);
    QColor TextColor() const { return mTextcolor; }
    void setTextColor(const QColor& v);

    // The layout values every frame of the program gets.
    void useLayoutValues();

    int clearH = 0; // height of the title plate, set by every drawing pass

    void UpdateMe();
    // Draws the visible picture (mask false) or the mask (mask true).
    void DrawElements(Graphics* g, bool mask);

    // Opens the frame (also done by its first show): draws it.
    void Event_Open() override { UpdateMe(); }

protected:
    void propertyChanged() override { UpdateMe(); }

private:
    QString mFrametext = QStringLiteral("Untitled Frame");
    bool mItalic = false;
    bool mBold = false;
    QImage myPic;
    int mTextalignment = 0;
    QColor mTextcolor = Qt::white;
};
